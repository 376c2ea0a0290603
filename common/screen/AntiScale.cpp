/*
 * Waits a short delay, then divides the parent's x stretch out of this object's scale and draws a
 * random x for it; a missing parent or an unusable stretch stops both steps.
 */
#include "common/screen/AntiScale.h"

#include <cmath>

#include "common/screen/ScreenMetrics.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace duel {

void AntiScale::onFirstFrame() {
  callLater("RevertScale", kRevertDelay, [this] { RevertScale(); });
}

void AntiScale::RevertScale() {
  if (!scaleRef) return;
  float stretch = scaleRef->transform().localScale().x;
  if (!(std::isfinite(stretch) && stretch != 0.f)) {
    DebugLog::write("'" + entity().name + "': the parent's x scale of " + std::to_string(stretch) +
                    " cannot be undone.");
    return;
  }
  // With scale 1 under a parent stretched to 2, x becomes 0.5, and the two multiply back to 1.
  transform().setLocalScale(Vec3(scale / stretch, scale, scale));
  PlaceX();
}

void AntiScale::PlaceX() {
  Camera* cam = screen::mainCameraFor(*this);
  if (!cam) return;
  float lo = cam->viewportToWorld({0.3f, 0.f}).x;
  float hi = cam->viewportToWorld({0.7f, 0.f}).x;
  float x = 0.f;
  for (int i = 0; i < kMaxDraws; ++i) {
    x = Rand::range(lo, hi);
    if (x <= -kKeepClear || x >= kKeepClear) break;
  }
  // Still inside the gap only when every draw failed: 0.4 moves to 1 and -0.4 to -1, even if that
  // lies outside lo..hi.
  if (x > -kKeepClear && x < kKeepClear) x = x < 0.f ? -kKeepClear : kKeepClear;
  transform().setLocalPosition(Vec3(x, 0.f, 0.f));
}

}  // namespace duel
