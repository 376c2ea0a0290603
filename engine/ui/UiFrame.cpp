/*
 * Converts between a rectangle's local pixels and the screen; hit tests go through local space,
 * where even a rotated rectangle is a plain min/max box.
 */
#include "engine/ui/UiFrame.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

namespace duel {

Vec2 UiFrame::toScreenPoint(Vec2 local) const { return Vec2(toScreen * glm::vec3(local, 1.f)); }

Vec2 UiFrame::toLocalPoint(Vec2 screen) const {
  float det = glm::determinant(toScreen);
  // Written as a negation so that a NaN determinant is caught along with a near-zero one.
  if (!(std::fabs(det) > 1e-12f)) return Vec2(NAN);
  return Vec2(glm::inverse(toScreen) * glm::vec3(screen, 1.f));
}

void UiFrame::screenCorners(Vec2 out[4]) const {
  out[0] = toScreenPoint(min);
  out[1] = toScreenPoint({max.x, min.y});
  out[2] = toScreenPoint(max);
  out[3] = toScreenPoint({min.x, max.y});
}

bool UiFrame::contains(Vec2 screen) const {
  Vec2 p = toLocalPoint(screen);
  return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;  // false for NaN
}

Vec4 UiFrame::screenBounds() const {
  Vec2 c[4];
  screenCorners(c);
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The first column is where one local pixel along x ends up: scale 2 with a quarter turn gives (0,
// 2), length 2. Only the x axis is measured.
float UiFrame::screenScale() const { return glm::length(Vec2(toScreen[0])); }

Vec2 UiFrame::directionToScreen(Vec2 local) const {
  // The third component 0 leaves the translation out; points use 1.
  Vec2 d = Vec2(toScreen * glm::vec3(local, 0.f));
  float s = screenScale();
  return s > 1e-12f ? d / s : Vec2(0.f);
}

Vec4 intersectBoxes(Vec4 a, Vec4 b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
  // Boxes spanning 0 to 10 and 20 to 30 give 10 - 20 = -10, clamped to width 0.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool boxContains(Vec4 box, Vec2 p) { return p.x >= box.x && p.y >= box.y && p.x <= box.x + box.z && p.y <= box.y + box.w; }

}  // namespace duel
