/*
 * Finds the fixtures near a box and tests a placed shape against one fixture. fixturesNear
 * compares boxes only, so its results are candidates that overlaps can confirm child by child.
 */
#include "engine/physics/ShapeOverlap.h"

#include <algorithm>

namespace duel {

namespace {
class Gather : public b2QueryCallback {
 public:
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    // The world reports a fixture once for each of its children's boxes.
    if (std::find(found.begin(), found.end(), f) == found.end()) found.push_back(f);
    return true;
  }
};

b2AABB childBox(const b2Shape& shape, const b2Transform& xf, int32 child) {
  b2AABB box;
  shape.ComputeAABB(&box, xf, child);
  return box;
}
}  // namespace

std::vector<b2Fixture*> fixturesNear(const b2World& world, const b2AABB& box) {
  Gather g;
  world.QueryAABB(&g, box);
  return std::move(g.found);
}

b2AABB shapeBox(const b2Shape& shape, const b2Transform& xf) {
  // Child 0 seeds the box because a default b2AABB has uninitialised corners, which Combine would
  // read.
  b2AABB box = childBox(shape, xf, 0);
  for (int32 i = 1; i < shape.GetChildCount(); ++i) box.Combine(childBox(shape, xf, i));
  return box;
}

bool overlaps(const b2Shape& shape, const b2Transform& xf, const b2Fixture& fixture) {
  const b2Shape& other = *fixture.GetShape();
  const b2Transform& xo = fixture.GetBody()->GetTransform();
  for (int32 i = 0; i < shape.GetChildCount(); ++i) {
    b2AABB a = childBox(shape, xf, i);
    // The cheap box test comes first, so the costlier b2TestOverlap on shapes runs only for child
    // pairs whose boxes meet.
    for (int32 j = 0; j < other.GetChildCount(); ++j)
      if (b2TestOverlap(a, childBox(other, xo, j)) && b2TestOverlap(&shape, i, &other, j, xf, xo)) return true;
  }
  return false;
}

}  // namespace duel
