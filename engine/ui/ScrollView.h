#pragma once
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiControl.h"

namespace duel {

class UiScrollbar;

// What happens when the content is pulled past its ends.
enum class ScrollEnds { Elastic, Clamped };

// A vertical window (the viewport, clipped) onto content taller than it.
//
// The content is a child of the viewport anchored to its top (anchors y = 1,
// pivot y = 1); its anchoredPosition.y is the scroll offset in reference
// units: 0 shows the top, scrollRange() the bottom. A finger drags the
// content; after release it glides on and slows by decelerationRate (the
// share of speed kept after one second). Elastic ends stretch under the
// finger and spring back in about `elasticity` seconds; clamped ends stop.
// normalizedPosition() is 1 at the top and 0 at the bottom, like the bound
// scrollbar's value: moving either moves the other.
class ScrollView : public UiControl {
 public:
  Ref<RectLayout> content;
  ScrollEnds ends = ScrollEnds::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;

  // The viewport is the scroll view's own rect unless set; it gets a mask.
  void setViewport(RectLayout* viewport);
  RectLayout* viewport() const;
  void setScrollbar(UiScrollbar* scrollbar);
  UiScrollbar* scrollbar() const { return scrollbar_.get(); }

  float scrollOffset() const;
  float scrollRange() const;  // reference units, 0 when the content fits
  float normalizedPosition() const;
  // Jumps there and stops gliding. Set while the scene is still being built,
  // it is applied on the first frame, once the content has its size.
  void setNormalizedPosition(float v);
  float velocity() const { return velocity_; }  // reference units per second, + scrolls down the content
  bool isDragging() const { return dragging_; }

  void fingerDown(const FingerEvent& e) override;
  void fingerMove(const FingerEvent& e) override;
  void fingerUp(const FingerEvent& e) override;
  void fingerCancel() override { dragging_ = false; }

  void onCreated() override;
  void onFirstFrame() override { started_ = true; }
  void onAfterFrame() override;

  // Reference units of overflow below which the content counts as fitting.
  static constexpr float kScrollbarSlack = 0.5f;

 private:
  float localY(Vec2 screen) const;
  void setOffset(float offset);
  void syncScrollbar();
  float viewHeight() const;

  Ref<RectLayout> viewport_;
  Ref<UiScrollbar> scrollbar_;
  float velocity_ = 0.f;
  float previousOffset_ = 0.f;
  float dragStartOffset_ = 0.f;
  float dragStartY_ = 0.f;
  float lastWritten_ = -1.f;  // the scrollbar value this view wrote last
  float pending_ = -1.f;      // a position set before the first frame
  bool dragging_ = false;
  bool started_ = false;
  bool appliedFirst_ = false;
};

}  // namespace duel
