#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace duel {

// One convex piece of a collider's outline, already placed in its body's frame.
struct ShapePiece {
  enum class Kind { Circle, Polygon, Segment };
  Kind kind = Kind::Polygon;
  std::vector<Vec2> points;  // circle: its centre; polygon: a convex ring; segment: two ends
  float radius = 0.f;        // circle radius, or the rounding of a polygon's corners
};

}  // namespace duel
