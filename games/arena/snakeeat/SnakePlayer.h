#pragma once
#include "games/arena/snakeeat/Snake.h"

namespace duel {

// A snake played by a finger: a touch on its side's touch area makes it lunge.
class SnakePlayer : public Snake {
 public:
  Player player = Player::Player1;  // Player1 red (bottom), Player2 blue (top)

  Player side() const override { return player == Player::Player1 ? Player::Player1 : Player::Player2; }

  // Rests, and lets its side's touch area start its lunges.
  void onFirstFrame() override;
};

}  // namespace duel
