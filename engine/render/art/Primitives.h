#pragma once
#include <vector>

#include "engine/render/art/Shape.h"

// The basic shapes, in painter pixels (origin at the image's bottom-left
// corner, y up, angles in degrees counter-clockwise from +x). Degenerate
// input (no size, too few points, NaN) gives the empty shape.
namespace duel::art::shapes {

enum class FillRule { EvenOdd, NonZero };

Shape circle(Vec2 centre, float radius);
// The annulus between two radii (in either order).
Shape ring(Vec2 centre, float outerRadius, float innerRadius);
// A box with rounded corners; the radius is held to half the shorter side.
Shape roundedBox(Vec2 centre, Vec2 halfSize, float cornerRadius = 0.f);
// Everything within `radius` of the segment a–b: a line with round caps.
Shape capsule(Vec2 a, Vec2 b, float radius);
// Round-capped strokes through the points, `width` across.
Shape polyline(const std::vector<Vec2>& points, float width);
// The stroke along a circular arc from startDegrees counter-clockwise to
// endDegrees, with round caps; a span of 360° or more is a full ring.
Shape arc(Vec2 centre, float radius, float startDegrees, float endDegrees, float width);
// Any simple or self-crossing polygon, convex or concave.
Shape polygon(std::vector<Vec2> points, FillRule rule = FillRule::NonZero);
// A star of `points` tips; the first tip points up, turned by `degrees`.
Shape star(Vec2 centre, int points, float outerRadius, float innerRadius, float degrees = 0.f);
// A heart `width` across, tip down, centred on its bounds.
Shape heart(Vec2 centre, float width);
// An arrow from tail to tip: a shaft `shaftWidth` across and a triangular
// head `headLength` long and `headWidth` across.
Shape arrow(Vec2 tail, Vec2 tip, float shaftWidth, float headLength, float headWidth);

}  // namespace duel::art::shapes
