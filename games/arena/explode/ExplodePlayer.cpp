/*
 * Turns the wheel every frame and launches on its side's touch event.
 */
#include "games/arena/explode/ExplodePlayer.h"

#include "games/arena/explode/ExplodeManager.h"

namespace duel {

void ExplodePlayer::onFirstFrame() {
  readyToFire = true;
  if (!manager || !manager->input) return;
  MultiTouchRayInput& input = *manager->input;
  // The handler may outlive this launcher, so it checks a Ref first.
  Ref<ExplodePlayer> self(this);
  (player == Player::Player1 ? input.OnPlayer1Down : input.OnPlayer2Down).add([self] {
    if (self) self->FireRocket();
  });
}

void ExplodePlayer::onFrame() { RotateWheel(); }

}  // namespace duel
