/*
 * Scrolls content by writing its anchoredPosition.y, which is itself the scroll position. A drag
 * sets it directly while onAfterFrame measures the drag's speed; after release onAfterFrame uses
 * that speed to glide or spring back. syncScrollbar then either writes the position to the bar or,
 * if the bar was moved meanwhile, takes the bar's value.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiScrollbar.h"

namespace duel {

namespace {

// How far content pulled `over` past an end shows: less and less the
// further it is pulled, never more than one viewport.
float rubberBand(float over, float view) {
  if (!(view > 0.f)) return 0.f;
  // With a view of 1000, a pull of 100 shows about 52 and a pull of 1000 about 355.
  float shown = (1.f - 1.f / (std::fabs(over) * 0.55f / view + 1.f)) * view;
  return over < 0.f ? -shown : shown;
}

// A critically damped spring towards target reaching it in about `time` seconds.
float springToward(float current, float target, float& velocity, float time, float dt) {
  time = std::max(time, 1e-4f);
  float omega = 2.f / time;
  float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame cannot make the
  // spring blow up.
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0.f) == (out > target)) {  // overshot: stop on the target
    out = target;
    velocity = 0.f;
  }
  return out;
}

}  // namespace

void ScrollView::onCreated() {
  UiControl::onCreated();
  // A viewport set before this point is kept.
  if (!viewport_) setViewport(rect());
}

void ScrollView::setViewport(RectLayout* v) {
  viewport_ = v;
  if (v && !v->entity().get<UiMask>()) v->entity().add<UiMask>();
}

RectLayout* ScrollView::viewport() const {
  RectLayout* v = viewport_.get();
  return v ? v : rect();
}

void ScrollView::setScrollbar(UiScrollbar* bar) {
  scrollbar_ = bar;
  // -1 means nothing written yet, so the first sync writes to the new bar instead of reading from
  // it.
  lastWritten_ = -1.f;
  if (!bar) return;
  Ref<ScrollView> self(this);
  Ref<UiScrollbar> bound(bar);
  // The handler stays on a bar that is later replaced, so it checks that its bar is still the
  // bound one before moving the view.
  bar->onValueChanged.add([self, bound](float v) {
    ScrollView* view = self.get();
    if (view && bound && view->scrollbar_ == bound) view->setNormalizedPosition(v);
  });
  syncScrollbar();
}

float ScrollView::viewHeight() const {
  RectLayout* v = viewport();
  return v ? v->referenceSize().y : 0.f;
}

float ScrollView::scrollOffset() const {
  RectLayout* c = content.get();
  return c ? c->anchoredPosition.y : 0.f;
}

float ScrollView::scrollRange() const {
  RectLayout* c = content.get();
  if (!c) return 0.f;
  float range = c->referenceSize().y - viewHeight();
  return std::isfinite(range) ? std::max(range, 0.f) : 0.f;
}

float ScrollView::normalizedPosition() const {
  float range = scrollRange();
  // With a range of 500, an offset of 125 gives 0.75. Content that fits reports 1, the top.
  return range > 0.f ? std::clamp(1.f - scrollOffset() / range, 0.f, 1.f) : 1.f;
}

void ScrollView::setNormalizedPosition(float v) {
  if (!std::isfinite(v)) return;
  v = std::clamp(v, 0.f, 1.f);
  // Until the first onAfterFrame the range may still change, so the wanted position is remembered
  // and applied again there.
  if (!appliedFirst_) pending_ = v;
  velocity_ = 0.f;
  setOffset((1.f - v) * scrollRange());
  // Keeps the jump from being measured as drag speed on the next frame.
  previousOffset_ = scrollOffset();
  syncScrollbar();
}

void ScrollView::setOffset(float offset) {
  if (RectLayout* c = content.get(); c && std::isfinite(offset)) c->anchoredPosition.y = offset;
}

float ScrollView::localY(Vec2 screen) const {
  RectLayout* v = viewport();
  // NAN makes fingerMove ignore the event.
  return v ? v->frame().toLocalPoint(screen).y : NAN;
}

void ScrollView::fingerDown(const FingerEvent& e) {
  dragging_ = true;
  velocity_ = 0.f;
  dragStartOffset_ = scrollOffset();
  dragStartY_ = localY(e.position);
}

void ScrollView::fingerMove(const FingerEvent& e) {
  RectLayout* v = viewport();
  float y = localY(e.position);
  if (!v || !std::isfinite(y) || !std::isfinite(dragStartY_)) return;
  // Measured from the start of the drag, not from the last move, so the rubber band is never
  // applied to an already shortened offset. At scale 0.5, a move of 100 pixels scrolls 200 units.
  float target = dragStartOffset_ + (y - dragStartY_) / v->canvasScale();
  float range = scrollRange();
  if (ends == ScrollEnds::Clamped) target = std::clamp(target, 0.f, range);
  else if (target < 0.f) target = rubberBand(target, viewHeight());
  else if (target > range) target = range + rubberBand(target - range, viewHeight());
  setOffset(target);
}

void ScrollView::fingerUp(const FingerEvent&) { dragging_ = false; }

void ScrollView::onAfterFrame() {
  if (!appliedFirst_) {
    appliedFirst_ = true;
    if (pending_ >= 0.f) setNormalizedPosition(pending_);
    pending_ = -1.f;
  }
  float dt = scene().engine().clock.unscaledFrameTime;
  float offset = scrollOffset();
  if (dt > 0.f && content) {
    if (dragging_) {
      // Smooths the speed: a frame of 0.016 s moves it 16% of the way to the measured value, so a
      // finger that rests before release loses its glide. The cap stops frames over 0.1 s from
      // overshooting.
      float t = std::min(dt * 10.f, 1.f);
      velocity_ += ((offset - previousOffset_) / dt - velocity_) * t;
    } else {
      float range = scrollRange();
      float bound = std::clamp(offset, 0.f, range);
      if (ends == ScrollEnds::Elastic && offset != bound) {
        offset = springToward(offset, bound, velocity_, elasticity, dt);
        // The spring only creeps towards its target, so the last hundredth of a unit is skipped to
        // end the motion.
        if (std::fabs(offset - bound) < 0.01f) {
          offset = bound;
          velocity_ = 0.f;
        }
      } else {
        if (inertia && velocity_ != 0.f) {
          // Using dt as the exponent makes the slowdown independent of frame rate: at 0.135, half
          // a second keeps about 0.37 of the speed.
          velocity_ *= std::pow(std::clamp(decelerationRate, 0.f, 1.f), dt);
          if (std::fabs(velocity_) < 1.f) velocity_ = 0.f;
          offset += velocity_ * dt;
        } else {
          velocity_ = 0.f;
        }
        // Clamped ends also hold content that shrank, or a viewport that grew, in range.
        if (ends == ScrollEnds::Clamped && (offset < 0.f || offset > range)) {
          offset = std::clamp(offset, 0.f, range);
          velocity_ = 0.f;
        }
      }
      setOffset(offset);
    }
  }
  // Taken after all movement, as the starting point for the next frame's speed measurement.
  previousOffset_ = scrollOffset();
  syncScrollbar();
}

void ScrollView::syncScrollbar() {
  UiScrollbar* bar = scrollbar_.get();
  if (!bar) return;
  if (lastWritten_ >= 0.f && std::fabs(bar->value() - lastWritten_) > 1e-6f) {
    // Moved without an event (setValue(v, false)): follow it.
    lastWritten_ = -1.f;
    // This calls syncScrollbar again; lastWritten_ is already -1, so the nested call writes the
    // bar instead of recursing further.
    setNormalizedPosition(bar->value());
    return;
  }
  RectLayout* c = content.get();
  float contentHeight = c ? c->referenceSize().y : 0.f;
  // A scrollbar shows only when there is something to scroll.
  bar->entity().setActive(scrollRange() > kScrollbarSlack);
  // A view of 800 over content of 2000 gives a handle size of 0.4.
  bar->setSize(contentHeight > 0.f ? viewHeight() / contentHeight : 1.f);
  bar->setValue(normalizedPosition(), false);
  // Read back from the bar, so that a value the bar adjusted is not taken for a move by someone
  // else.
  lastWritten_ = bar->value();
}

}  // namespace duel
