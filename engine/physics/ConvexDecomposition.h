#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace duel {

// Splits a simple polygon (either winding, no holes) into convex pieces of
// at most `maxVertices` corners each, counter-clockwise. Repeated and
// collinear corners are dropped; a path that encloses no area gives nothing.
// A self-crossing path still gives pieces (and never hangs), though they
// need not match its outline.
std::vector<std::vector<Vec2>> decomposeConvex(const std::vector<Vec2>& path, std::size_t maxVertices);

// Signed area of a ring (positive when counter-clockwise).
float signedArea(const std::vector<Vec2>& ring);

}  // namespace duel
