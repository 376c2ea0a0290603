#pragma once
#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayers.h"

namespace duel {

class Collider;

// Which colliders a query sees.
struct QueryFilter {
  unsigned layerMask = kDefaultQueryMask;
  bool includeSensors = true;
};

// One collider crossed by a ray.
struct RaycastHit {
  Collider* collider = nullptr;
  Vec2 point{0.f};   // where the ray enters the collider
  Vec2 normal{0.f};  // surface normal there
  float distance = 0.f;
  float fraction = 0.f;  // distance / the ray's length
};

// An axis-aligned box in world units.
struct Aabb {
  Vec2 min{0.f};
  Vec2 max{0.f};

  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace duel
