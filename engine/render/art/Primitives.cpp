/*
 * Builds the basic shapes as a distance function, negative inside and positive outside, paired
 * with a box that encloses the shape. Input is checked when a shape is made, so the distance
 * functions can divide and take roots without checks of their own. Painter::scan skips pixels by
 * the distance it reads, so a formula here must not change by more than one per pixel moved.
 * Polylines, stars and arrows are put together from capsules and polygons.
 */
#include "engine/render/art/Primitives.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace duel::art::shapes {

namespace {

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
// NaN fails the comparison and infinity fails the second test.
bool positive(float v) { return v > 0.f && std::isfinite(v); }

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 e = b - a, w = p - a;
  float ee = glm::dot(e, e);
  // Held to 0 … 1 so that points past an end measure to that end, which rounds a capsule's caps.
  // Equal ends give t = 0, the plain distance to a point.
  float t = ee > 0.f ? std::clamp(glm::dot(w, e) / ee, 0.f, 1.f) : 0.f;
  return glm::length(w - e * t);
}

}  // namespace

Shape circle(Vec2 centre, float radius) {
  if (!finite(centre) || !positive(radius)) return {};
  return {[centre, radius](Vec2 p) { return glm::length(p - centre) - radius; },
          Bounds::around(centre, Vec2(radius))};
}

Shape ring(Vec2 centre, float outerRadius, float innerRadius) {
  float outer = std::max(outerRadius, innerRadius), inner = std::min(outerRadius, innerRadius);
  if (!finite(centre) || !positive(outer) || !std::isfinite(inner)) return {};
  if (inner <= 0.f) return circle(centre, outer);
  // Radii 10 and 6 give middle 8 and half 2, so a point 9 from the centre is at |9 - 8| - 2 = -1,
  // one pixel inside.
  float middle = (outer + inner) * 0.5f, half = (outer - inner) * 0.5f;
  if (!(half > 0.f)) return {};
  return {[centre, middle, half](Vec2 p) { return std::abs(glm::length(p - centre) - middle) - half; },
          Bounds::around(centre, Vec2(outer))};
}

Shape roundedBox(Vec2 centre, Vec2 halfSize, float cornerRadius) {
  if (!finite(centre) || !positive(halfSize.x) || !positive(halfSize.y)) return {};
  float r = std::isfinite(cornerRadius) ? std::clamp(cornerRadius, 0.f, std::min(halfSize.x, halfSize.y)) : 0.f;
  // The box is shrunk by r and the distance then reduced by r, so the sides stay at halfSize and
  // only the corners round off.
  Vec2 inner = halfSize - Vec2(r);
  return {[centre, inner, r](Vec2 p) {
            Vec2 q = glm::abs(p - centre) - inner;
            // The first term counts outside the inner box, the second within it. For halfSize (10,
            // 5) and r = 2 the centre has q = (-8, -3), giving 0 - 3 - 2 = -5, the depth to the
            // nearest side.
            return glm::length(glm::max(q, Vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
          },
          Bounds::around(centre, halfSize)};
}

Shape capsule(Vec2 a, Vec2 b, float radius) {
  if (!finite(a) || !finite(b) || !positive(radius)) return {};
  return {[a, b, radius](Vec2 p) { return segmentDistance(p, a, b) - radius; },
          Bounds{glm::min(a, b), glm::max(a, b)}.expanded(radius)};
}

Shape polyline(const std::vector<Vec2>& points, float width) {
  if (points.size() == 1) return circle(points.front(), width * 0.5f);
  std::vector<Shape> parts;
  // Neighbouring capsules share an end point, so their caps also round the joins. No points, or a
  // width that is not positive, leaves nothing to unite and gives the empty shape.
  for (std::size_t i = 1; i < points.size(); ++i) parts.push_back(capsule(points[i - 1], points[i], width * 0.5f));
  return unite(parts);
}

Shape arc(Vec2 centre, float radius, float startDegrees, float endDegrees, float width) {
  float span = endDegrees - startDegrees;
  if (!finite(centre) || !positive(radius) || !positive(width) || !std::isfinite(span) || span <= 0.f) return {};
  float half = width * 0.5f;
  // A stroke wider than the circle makes the inner radius negative, which ring turns into a full
  // disc.
  if (span >= 360.f) return ring(centre, radius + half, radius - half);
  float a0 = glm::radians(startDegrees), a1 = glm::radians(endDegrees);
  Vec2 e0 = centre + radius * Vec2(std::cos(a0), std::sin(a0));
  Vec2 e1 = centre + radius * Vec2(std::cos(a1), std::sin(a1));
  // The ends and whichever of the four extreme points the arc passes.
  Bounds bounds{glm::min(e0, e1), glm::max(e0, e1)};
  for (int quarter = 0; quarter < 4; ++quarter) {
    // Degrees counter-clockwise from the start, wrapped to 0 … 360. For an arc from 350 to 380,
    // the point at 0° gives -350, then 10, and lies within the span of 30; the one at 90° gives
    // 100 and does not.
    float along = std::fmod(90.f * quarter - startDegrees, 360.f);
    if (along < 0.f) along += 360.f;
    if (along > span) continue;
    Vec2 extreme = centre + radius * Vec2(quarter == 0 ? 1.f : quarter == 2 ? -1.f : 0.f,
                                          quarter == 1 ? 1.f : quarter == 3 ? -1.f : 0.f);
    bounds = bounds.united({extreme, extreme});
  }
  return {[=](Vec2 p) {
            Vec2 q = p - centre;
            float angle = glm::degrees(std::atan2(q.y, q.x));
            float along = std::fmod(angle - startDegrees, 360.f);
            if (along < 0.f) along += 360.f;
            // Beyond the span the nearest part of the stroke's middle line is one of its ends,
            // which gives the round caps.
            float d = along <= span ? std::abs(glm::length(q) - radius)
                                    : std::min(glm::length(p - e0), glm::length(p - e1));
            return d - half;
          },
          bounds.expanded(half)};
}

Shape polygon(std::vector<Vec2> points, FillRule rule) {
  if (points.size() < 3 || !std::all_of(points.begin(), points.end(), finite)) return {};
  Bounds bounds;
  for (Vec2 v : points) bounds = bounds.united({v, v});
  // Shared, so copying the shape or wrapping it in a transform does not copy the points.
  auto pts = std::make_shared<const std::vector<Vec2>>(std::move(points));
  return {[pts, rule](Vec2 p) {
            const std::vector<Vec2>& v = *pts;
            float nearest = 1e30f;
            int crossings = 0, winding = 0;
            // j starts at the last point, so the closing edge is included and callers need not
            // repeat the first point.
            for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
              Vec2 a = v[j], b = v[i];
              nearest = std::min(nearest, segmentDistance(p, a, b));
              // Edges crossing the ray from p towards +x.
              if ((a.y <= p.y) != (b.y <= p.y)) {
                // The ends lie on different sides of p.y, so the divisor is not zero. A vertex
                // level with p counts as below it for both its edges, so an outline passing
                // through it is counted once.
                float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
                if (p.x < x) {
                  ++crossings;
                  winding += b.y > a.y ? 1 : -1;
                }
              }
            }
            // In the middle of a five-pointed star drawn as one crossing line, the ray meets two
            // edges running the same way round: EvenOdd leaves a hole, NonZero fills it.
            bool inside = rule == FillRule::EvenOdd ? (crossings & 1) != 0 : winding != 0;
            return inside ? -nearest : nearest;
          },
          bounds};
}

Shape star(Vec2 centre, int points, float outerRadius, float innerRadius, float degrees) {
  if (points < 2 || !positive(outerRadius) || !positive(innerRadius)) return {};
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    float r = i % 2 == 0 ? outerRadius : innerRadius;
    // Tips and notches alternate, 180 / points degrees apart: 36 for five tips. A NaN centre or
    // turn ends up in the vertices, where polygon rejects it.
    float a = glm::radians(90.f + degrees + 180.f * i / points);
    v.push_back(centre + r * Vec2(std::cos(a), std::sin(a)));
  }
  return polygon(std::move(v));
}

Shape heart(Vec2 centre, float width) {
  if (!finite(centre) || !positive(width)) return {};
  // A unit heart: two round lobes of radius √2/4 at (±¼, ¾) over the tip at the
  // origin; it spans ±(¼ + √2/4) across and 0 … ¾ + √2/4 high.
  const float lobe = std::sqrt(2.f) / 4.f;
  const float unitWidth = 2.f * (0.25f + lobe), unitHeight = 0.75f + lobe;
  float k = width / unitWidth;
  Vec2 base = centre - Vec2(0.f, unitHeight * 0.5f * k);
  return {[base, k, lobe](Vec2 p) {
            Vec2 q = (p - base) / k;
            // The heart is symmetric, so the left half is folded onto the right and one lobe and
            // one side are enough.
            q.x = std::abs(q.x);
            float d;
            if (q.y + q.x > 1.f) {
              d = glm::length(q - Vec2(0.25f, 0.75f)) - lobe;
            } else {
              // Below the line x + y = 1 the nearest edge is either the dip at (0, 1) or the
              // straight side along x = y, whose nearest point is never below the tip. Left of
              // that side is inside.
              Vec2 toTop = q - Vec2(0.f, 1.f);
              Vec2 toSide = q - Vec2(0.5f * std::max(q.x + q.y, 0.f));
              d = std::sqrt(std::min(glm::dot(toTop, toTop), glm::dot(toSide, toSide))) * (q.x > q.y ? 1.f : -1.f);
            }
            return d * k;
          },
          Bounds::around(centre, Vec2(unitWidth, unitHeight) * 0.5f * k)};
}

Shape arrow(Vec2 tail, Vec2 tip, float shaftWidth, float headLength, float headWidth) {
  if (!finite(tail) || !finite(tip) || !positive(shaftWidth) || !positive(headLength) || !positive(headWidth))
    return {};
  float length = glm::length(tip - tail);
  if (!(length > 0.f)) return {};
  Vec2 dir = (tip - tail) / length, side(-dir.y, dir.x);
  // A head longer than the arrow is cut to its length, leaving no shaft. The repeated points this
  // gives are harmless, as segmentDistance handles an edge of no length.
  Vec2 base = tip - dir * std::min(headLength, length);
  float s = shaftWidth * 0.5f, h = std::max(headWidth, shaftWidth) * 0.5f;
  return polygon({tail + side * s, base + side * s, base + side * h, tip, base - side * h, base - side * s,
                  tail - side * s});
}

}  // namespace duel::art::shapes
