/*
 * Connects the chicken to its side's input, so that a press makes it jump.
 */
#include "games/reflex/jumpchicken/JumpChickenPlayer.h"

#include "games/reflex/jumpchicken/JumpChickenManager.h"
#include "games/reflex/jumpchicken/JumpInput.h"

namespace duel {

void JumpChickenPlayer::onFirstFrame() {
  if (!manager) return;
  // The handler tests this Ref, so a press after the chicken is gone does nothing.
  Ref<JumpChicken> self(this);
  auto jump = [self] {
    if (self) self->Jump();
  };
  if (player == Player::Player1) {
    if (manager->input1) manager->input1->OnPlayer1Down.add(jump);
  } else if (manager->input2) {
    manager->input2->OnPlayer2Down.add(jump);
  }
}

}  // namespace duel
