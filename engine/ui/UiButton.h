#pragma once
#include "engine/core/Event.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiGraphic.h"

namespace duel {

// A tap target. A click is a finger that goes down on the button and comes
// up on it; lifting it elsewhere, or dragging it into a scroll, cancels.
// While pressed its target graphic darkens; when not interactable it greys.
class UiButton : public UiControl {
 public:
  Ref<UiGraphic> target;  // the entity's own image or text unless set
  Color normalColor = colors::white;
  Color pressedColor{0.7f, 0.7f, 0.7f, 1.f};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
  Event<> onClick;

  // Clicks from code (keyboard, tests): raised only while live and interactable.
  void click();
  bool isPressed() const { return pressed_; }

  void fingerDown(const FingerEvent& e) override;
  void fingerMove(const FingerEvent& e) override;
  void fingerUp(const FingerEvent& e) override;
  void fingerCancel() override;
  bool yieldsDragToScroll() const override { return true; }

  void onAfterFrame() override;
  void onDisabled() override;

 private:
  bool inside(Vec2 screen) const;
  void refreshLook();
  bool pressed_ = false;
};

}  // namespace duel
