#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace duel::art {

// An axis-aligned box in painter pixels that holds a shape. Empty by default.
struct Bounds {
  Vec2 min{1e30f, 1e30f};
  Vec2 max{-1e30f, -1e30f};

  static Bounds around(Vec2 centre, Vec2 halfSize) { return {centre - halfSize, centre + halfSize}; }
  bool empty() const { return !(min.x <= max.x && min.y <= max.y); }
  Bounds expanded(float by) const;
  Bounds united(const Bounds& o) const;
  Bounds intersected(const Bounds& o) const;
  // Distance from p to the box, 0 inside.
  float distance(Vec2 p) const;
};

// Whether a stroke band lies across the edge, inside the shape or outside it.
enum class StrokeAlign { Centre, Inside, Outside };

// A 2D shape as a signed distance function in painter pixels: negative
// inside, positive outside, |value| the distance to the edge (or less). The
// function must not grow faster than the distance does (1 px per px); every
// shape made here keeps to that, which lets the painter jump over empty and
// full runs of pixels. Shapes are small values: copying one shares its function.
class Shape {
 public:
  using Sdf = std::function<float(Vec2)>;

  Shape() = default;  // the empty shape
  Shape(Sdf sdf, Bounds bounds);

  float sdf(Vec2 p) const { return sdf_ ? sdf_(p) : 1e30f; }
  float sdf(float x, float y) const { return sdf({x, y}); }
  bool contains(Vec2 p) const { return sdf(p) < 0.f; }
  const Bounds& bounds() const { return bounds_; }
  bool empty() const { return !sdf_ || bounds_.empty(); }

  Shape translate(Vec2 by) const;
  // Counter-clockwise, in degrees, about the pivot.
  Shape rotate(float degrees, Vec2 pivot = {0.f, 0.f}) const;
  // Uniform scale about the pivot; factors at or below zero give the empty shape.
  Shape scale(float factor, Vec2 pivot = {0.f, 0.f}) const;
  // Grows the shape by `by` pixels (shrinks it when negative); growing rounds its corners.
  Shape offset(float by) const;
  // The band of `width` pixels along the edge.
  Shape outline(float width, StrokeAlign align = StrokeAlign::Centre) const;

 private:
  Sdf sdf_;
  Bounds bounds_;
};

Shape unite(const Shape& a, const Shape& b);
// One union of many parts; parts far from a point are not evaluated there.
Shape unite(const std::vector<Shape>& parts);
Shape subtract(const Shape& from, const Shape& cut);
Shape intersect(const Shape& a, const Shape& b);

}  // namespace duel::art
