#pragma once
#include "games/reflex/jumpchicken/JumpChicken.h"
#include "shell/GameModes.h"

namespace duel {

// A human's chicken: it jumps on its side's taps (red's through input1,
// blue's through input2), bound when it starts.
class JumpChickenPlayer : public JumpChicken {
 public:
  Player player = Player::Player1;

  void onFirstFrame() override;

 protected:
  bool landsAsRed() const override { return player == Player::Player1; }
};

}  // namespace duel
