/*
 * Turns fingers on one half into that side's events, ignoring them while the input is gone or not
 * live.
 */
#include "games/reflex/jumpchicken/JumpTapArea.h"

namespace duel {

void JumpTapArea::fingerDown(const FingerEvent&) {
  if (!input || !input->isLive()) return;
  if (red) input->CallPlayer1Down();
  else input->CallPlayer2Down();
}

void JumpTapArea::fingerUp(const FingerEvent&) {
  if (!input || !input->isLive()) return;
  if (red) input->CallPlayer1Up();
  else input->CallPlayer2Up();
}

// A cancelled finger counts as lifted.
void JumpTapArea::fingerCancel() { fingerUp({}); }

}  // namespace duel
