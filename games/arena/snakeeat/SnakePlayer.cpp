/*
 * Subscribes the snake to its own side's touch-down event, once its base has started, so that a
 * touch there calls Eat.
 */
#include "games/arena/snakeeat/SnakePlayer.h"

#include "games/arena/snakeeat/SnakeEatManager.h"

namespace duel {

void SnakePlayer::onFirstFrame() {
  Snake::onFirstFrame();
  if (!manager || !manager->input) return;
  MultiTouchRayInput& input = *manager->input;
  Ref<SnakePlayer> self(this);
  (side() == Player::Player1 ? input.OnPlayer1Down : input.OnPlayer2Down).add([self] {
    if (self) self->Eat();
  });
}

}  // namespace duel
