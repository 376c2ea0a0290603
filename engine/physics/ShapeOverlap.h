#pragma once
#include <box2d/box2d.h>

#include <vector>

namespace duel {

// Every fixture whose broad-phase box meets `box`, each once, in the order
// the world reports them.
std::vector<b2Fixture*> fixturesNear(const b2World& world, const b2AABB& box);

// The tight world box of a shape.
b2AABB shapeBox(const b2Shape& shape, const b2Transform& xf);

// True when a shape placed at `xf` overlaps the fixture (any child of either).
bool overlaps(const b2Shape& shape, const b2Transform& xf, const b2Fixture& fixture);

}  // namespace duel
