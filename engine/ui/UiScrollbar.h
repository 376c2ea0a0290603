#pragma once
#include "engine/ui/UiTrackControl.h"

namespace duel {

// A track whose handle covers `size` of it (the visible share of a scroll
// view's content). Bound to a vertical scroll view, value 1 is the top of
// the content and 0 the bottom.
class UiScrollbar : public UiTrackControl {
 public:
  UiScrollbar() { direction = SlideDirection::BottomToTop; }

  float size() const { return size_; }
  void setSize(float share);

 protected:
  float handleShare() const override { return size_; }

 private:
  float size_ = 0.2f;
};

}  // namespace duel
