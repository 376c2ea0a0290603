/*
 * Turns a finger's position into a value from 0 to 1, and that value back into the handle's
 * anchors. A touch stores its hold offset in grab_, then follow() measures the track fraction,
 * removes the offset and hands the result to setValue(). That snaps it, and only a real change
 * moves the handle and raises the event.
 */
#include "engine/ui/UiTrackControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"

namespace duel {

int UiTrackControl::axis() const {
  return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}

bool UiTrackControl::reversed() const {
  return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

float UiTrackControl::snapped(float v) const {
  if (!std::isfinite(v)) return value_;
  v = std::clamp(v, 0.f, 1.f);
  if (numberOfSteps >= 2) {
    float n = static_cast<float>(numberOfSteps - 1);
    // With 5 steps n is 4, so 0.6 becomes 2.4, rounds to 2 and gives 0.5.
    v = std::round(v * n) / n;
  }
  return v;
}

void UiTrackControl::setValue(float v, bool notify) {
  v = snapped(v);
  if (v == value_) return;
  value_ = v;
  refreshVisuals();
  if (notify) onValueChanged.raise(value_);
}

void UiTrackControl::anchorSpan(RectLayout& r, float from, float to) const {
  int a = axis();
  if (reversed()) {
    // Mirroring swaps the ends, so 0.2 to 0.5 becomes 0.5 to 0.8 and from stays below to.
    float f = 1.f - to;
    to = 1.f - from;
    from = f;
  }
  r.anchorMin[a] = from;
  r.anchorMax[a] = to;
}

void UiTrackControl::refreshVisuals() {
  RectLayout* h = handleRect.get();
  if (!h) return;
  float share = std::clamp(handleShare(), 0.f, 1.f);
  float from = value_ * (1.f - share);
  anchorSpan(*h, from, from + share);
}

float UiTrackControl::trackFraction(Vec2 screen) const {
  RectLayout* h = handleRect.get();
  Entity* trackEntity = h && h->entity().parent() ? h->entity().parent() : &entity();
  RectLayout* track = trackEntity->get<RectLayout>();
  if (!track) return NAN;
  UiFrame f = track->frame();
  Vec2 local = f.toLocalPoint(screen);
  int a = axis();
  float span = f.max[a] - f.min[a];
  // Written as a negation so that a NaN span is refused along with a flat one.
  if (!(std::fabs(span) > 1e-6f)) return NAN;
  float t = (local[a] - f.min[a]) / span;
  return reversed() ? 1.f - t : t;
}

void UiTrackControl::follow(Vec2 screen) {
  float t = trackFraction(screen);
  if (!std::isfinite(t)) return;
  float share = std::clamp(handleShare(), 0.f, 1.f);
  if (share >= 1.f) return;  // the handle fills the track: nothing to move
  // Inverts the placement in refreshVisuals(): with share 0.2 and no grab, a finger at 0.5 gives
  // 0.4 / 0.8 = 0.5.
  setValue((t - grab_ - share * 0.5f) / (1.f - share));
}

void UiTrackControl::fingerDown(const FingerEvent& e) {
  grab_ = 0.f;
  RectLayout* h = handleRect.get();
  if (h && h->entity().activeInHierarchy() && h->frame().contains(e.position)) {
    float share = std::clamp(handleShare(), 0.f, 1.f);
    float centre = value_ * (1.f - share) + share * 0.5f;
    float t = trackFraction(e.position);
    if (std::isfinite(t)) grab_ = t - centre;
  }
  follow(e.position);
}

void UiTrackControl::fingerMove(const FingerEvent& e) { follow(e.position); }

}  // namespace duel
