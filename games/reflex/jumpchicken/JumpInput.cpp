/*
 * Empties all four tap events, so chickens bound earlier hear nothing.
 */
#include "games/reflex/jumpchicken/JumpInput.h"

namespace duel {

void JumpInput::UnBindAllEvents() {
  OnPlayer1Down.clear();
  OnPlayer2Down.clear();
  OnPlayer1Up.clear();
  OnPlayer2Up.clear();
}

}  // namespace duel
