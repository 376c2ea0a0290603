#pragma once
#include "engine/core/Event.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiControl.h"

namespace duel {

// Which way the value grows across the track.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value 0 … 1 shown by a handle on a track: what sliders and scrollbars
// share. A finger that lands on the handle drags it from where it was
// grabbed; one that lands elsewhere on the control makes the handle jump
// there and drags on from that point. With numberOfSteps ≥ 2 the value snaps
// to that many evenly spaced positions (3 steps: 0, 0.5, 1).
class UiTrackControl : public UiControl {
 public:
  SlideDirection direction = SlideDirection::LeftToRight;
  int numberOfSteps = 0;     // 0 (or 1): continuous
  Ref<RectLayout> handleRect;  // slides inside its parent rect, the track
  Event<float> onValueChanged;  // raised only when the value really changes

  float value() const { return value_; }
  void setValue(float v, bool notify = true);
  // The value a raw one snaps and clamps to.
  float snapped(float v) const;

  void fingerDown(const FingerEvent& e) override;
  void fingerMove(const FingerEvent& e) override;

  void onAfterFrame() override { refreshVisuals(); }

 protected:
  // Share of the track the handle covers (0 for a slider's knob).
  virtual float handleShare() const { return 0.f; }
  // Places handle (and fill) for the current value.
  virtual void refreshVisuals();
  int axis() const;
  bool reversed() const;
  // Sets one axis of a rect's anchors to a span of its parent, in track fractions.
  void anchorSpan(RectLayout& r, float from, float to) const;

 private:
  float trackFraction(Vec2 screen) const;  // 0 … 1 along the direction, unclamped
  void follow(Vec2 screen);
  float value_ = 0.f;
  float grab_ = 0.f;  // where along the handle the finger holds it
};

}  // namespace duel
