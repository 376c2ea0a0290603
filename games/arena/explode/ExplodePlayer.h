#pragma once
#include "games/arena/explode/ExplodeLauncher.h"
#include "shell/GameModes.h"

namespace duel {

// A launcher played by a finger: a touch on its side's touch area fires.
// Its wheel turns from the first frame, so it may fire before the start
// panel has closed.
class ExplodePlayer : public ExplodeLauncher {
 public:
  Player player = Player::Player1;  // Player1 red (bottom), Player2 blue (top)

  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace duel
