/*
 * Combines and transforms shapes, each a distance function with a box around it. Every operation
 * wraps copies of its sources in a new function and leaves the sources unchanged, so chained calls
 * nest and each adds work per sampled point. The box has to be kept in step with the function: the
 * painter samples only near it, and unite and subtract use it to avoid evaluating parts that are
 * too far away to matter.
 */
#include "engine/render/art/Shape.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace duel::art {

Bounds Bounds::expanded(float by) const {
  if (empty()) return *this;
  return {min - Vec2(by), max + Vec2(by)};
}

Bounds Bounds::united(const Bounds& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return {glm::min(min, o.min), glm::max(max, o.max)};
}

// Boxes that do not meet come out with min beyond max: 0 … 4 and 6 … 9 give 6 … 4.
Bounds Bounds::intersected(const Bounds& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }

float Bounds::distance(Vec2 p) const {
  // Zero on an axis where p lies within the box; for a box 0 … 10, the point (13, 14) gives (3, 4)
  // and distance 5.
  Vec2 d = glm::max(glm::max(min - p, p - max), Vec2(0.f));
  return glm::length(d);
}

Shape::Shape(Sdf sdf, Bounds bounds) : sdf_(std::move(sdf)), bounds_(bounds) {}

Shape Shape::translate(Vec2 by) const {
  if (empty()) return {};
  auto f = sdf_;
  return {[f, by](Vec2 p) { return f(p - by); }, {bounds_.min + by, bounds_.max + by}};
}

Shape Shape::rotate(float degrees, Vec2 pivot) const {
  if (empty()) return {};
  float rad = glm::radians(degrees);
  float c = std::cos(rad), s = std::sin(rad);
  auto f = sdf_;
  // Sample the source at the point turned back by the angle.
  Shape out{[f, c, s, pivot](Vec2 p) {
              Vec2 q = p - pivot;
              return f(Vec2(c * q.x + s * q.y, -s * q.x + c * q.y) + pivot);
            },
            {}};
  // The corners turn forward while samples turn back. The new box encloses the turned old box, so
  // it can be looser than the shape.
  const Vec2 corners[4] = {bounds_.min, {bounds_.max.x, bounds_.min.y}, bounds_.max, {bounds_.min.x, bounds_.max.y}};
  for (Vec2 k : corners) {
    Vec2 q = k - pivot;
    Vec2 r = Vec2(c * q.x - s * q.y, s * q.x + c * q.y) + pivot;
    out.bounds_ = out.bounds_.united({r, r});
  }
  return out;
}

Shape Shape::scale(float factor, Vec2 pivot) const {
  if (empty() || !(factor > 0.f) || !std::isfinite(factor)) return {};
  auto f = sdf_;
  // Multiplying by the factor keeps the distance in pixels, which the painter's edge ramp and
  // skipping depend on.
  return {[f, factor, pivot](Vec2 p) { return factor * f((p - pivot) / factor + pivot); },
          {(bounds_.min - pivot) * factor + pivot, (bounds_.max - pivot) * factor + pivot}};
}

Shape Shape::offset(float by) const {
  if (empty() || !std::isfinite(by)) return *this;
  auto f = sdf_;
  // A negative amount shrinks the shape but keeps the old box, which still encloses it.
  return {[f, by](Vec2 p) { return f(p) - by; }, bounds_.expanded(std::max(by, 0.f))};
}

Shape Shape::outline(float width, StrokeAlign align) const {
  if (empty() || !(width > 0.f) || !std::isfinite(width)) return {};
  // Width 4 gives half 2. Inside puts the middle at -2, covering distances -4 … 0, and the box
  // does not grow; Outside covers 0 … 4 and the box grows by 4.
  float half = width * 0.5f;
  // The band's middle line sits at this distance from the edge (negative: inside).
  float middle = align == StrokeAlign::Inside ? -half : align == StrokeAlign::Outside ? half : 0.f;
  auto f = sdf_;
  return {[f, middle, half](Vec2 p) { return std::abs(f(p) - middle) - half; },
          bounds_.expanded(std::max(middle + half, 0.f))};
}

Shape unite(const Shape& a, const Shape& b) { return unite(std::vector<Shape>{a, b}); }

Shape unite(const std::vector<Shape>& parts) {
  auto kept = std::make_shared<std::vector<Shape>>();
  Bounds bounds;
  for (const Shape& s : parts) {
    if (s.empty()) continue;
    kept->push_back(s);
    bounds = bounds.united(s.bounds());
  }
  if (kept->empty()) return {};
  if (kept->size() == 1) return kept->front();
  // Outside its bounds a part counts as no nearer than they are, so a part
  // whose bounds lie farther than the best distance so far cannot change the
  // minimum and is not evaluated.
  return {[kept](Vec2 p) {
            float best = 1e30f;
            for (const Shape& s : *kept) {
              float reach = s.bounds().distance(p);
              if (reach > 0.f && reach >= best) continue;
              float d = s.sdf(p);
              // Taking at least the reach gives an evaluated part the same lower limit the skip
              // relies on, so the order of the parts does not alter the result.
              best = std::min(best, reach > 0.f ? std::max(d, reach) : d);
            }
            return best;
          },
          bounds};
}

Shape subtract(const Shape& from, const Shape& cut) {
  if (from.empty() || cut.empty()) return from;
  // Where the cut's bounds are farther than the depth inside `from`, the cut
  // cannot reach the point.
  return {[from, cut](Vec2 p) {
            float a = from.sdf(p);
            float reach = cut.bounds().distance(p);
            // With a = -3 and a reach of 5, the cut's term is at most -5, so the maximum stays -3.
            if (reach > 0.f && reach >= -a) return a;
            float b = cut.sdf(p);
            return std::max(a, -(reach > 0.f ? std::max(b, reach) : b));
          },
          from.bounds()};
}

Shape intersect(const Shape& a, const Shape& b) {
  if (a.empty() || b.empty()) return {};
  Bounds bounds = a.bounds().intersected(b.bounds());
  if (bounds.empty()) return {};
  // The larger distance is negative only where both are, that is, inside both shapes.
  return {[a, b](Vec2 p) { return std::max(a.sdf(p), b.sdf(p)); }, bounds};
}

}  // namespace duel::art
