#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace duel {

class RectLayout;

// One finger as an interface control sees it, in screen pixels.
struct FingerEvent {
  int fingerId = 0;
  Vec2 position{0.f};
  Vec2 pressPosition{0.f};  // where the finger landed
  Vec2 delta{0.f};          // moved since the last event
};

// A widget that fingers drive (button, slider, scrollbar, scroll view,
// joystick). The interface system hands it at most one finger at a time:
// down, drags, then up (lifted) or cancel (taken away: the finger became a
// scroll, the control was switched off). Its rect is where it is touched.
class UiControl : public Component {
 public:
  bool interactable = true;

  virtual bool acceptsFinger() const { return isLive() && interactable; }
  virtual void fingerDown(const FingerEvent&) {}
  virtual void fingerMove(const FingerEvent&) {}
  virtual void fingerUp(const FingerEvent&) {}
  virtual void fingerCancel() {}
  // A control that only cares about taps gives a finger that starts to drag
  // to the scroll view around it.
  virtual bool yieldsDragToScroll() const { return false; }

  bool isHeld() const { return finger_ >= 0; }
  RectLayout* rect() const;

  void onCreated() override;

 private:
  friend class UiSystem;
  int finger_ = -1;
};

}  // namespace duel
