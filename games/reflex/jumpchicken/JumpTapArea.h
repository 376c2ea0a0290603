#pragma once
#include "engine/ui/UiControl.h"
#include "games/reflex/jumpchicken/JumpInput.h"

namespace duel {

// A side's half of the screen as an interface widget: the game's views are
// drawn by two cameras of their own, so a finger is taken here, on the
// interface, and turned into its side's down and up events.
class JumpTapArea : public UiControl {
 public:
  Ref<JumpInput> input;
  bool red = true;  // raises the Player1 events, or the Player2 ones

  void fingerDown(const FingerEvent&) override;
  void fingerUp(const FingerEvent&) override;
  void fingerCancel() override;
};

}  // namespace duel
