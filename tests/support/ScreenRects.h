#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/render/WorldRect.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectLayout.h"

namespace duel::testing {

// Screen rectangles as x, y, width, height in pixels, for layout tests that
// check play pieces against the interface.
inline bool overlaps(Vec4 a, Vec4 b) { return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w; }

// Where a world rectangle lands on the screen.
inline Vec4 screenRectOf(const Camera& cam, const WorldRect& r) {
  const Vec2 a = cam.worldToScreen(Vec3(r.min, 0.f)), b = cam.worldToScreen(Vec3(r.max, 0.f));
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The match interface every count-down game shows over its play: both
// scores and the back button.
inline std::vector<Vec4> matchHudRects(Harness& h) {
  std::vector<Vec4> out;
  for (const char* name : {"RedPointsTxt", "BluePointsTxt", "BackButton"})
    if (Entity* e = h.find(name)) out.push_back(e->get<RectLayout>()->screenRect());
  return out;
}

}  // namespace duel::testing
