#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace duel {

class Collider;
class Entity;
class Rigidbody;

// What a component is told about a touch between two solid colliders. Seen
// from "this" side: `collider` is the one on this entity (or on a child of
// this body), the other fields describe the other side. The pointers are
// valid during the call only; keep a Ref to hold on to anything.
struct Contact {
  Collider* collider = nullptr;
  Collider* otherCollider = nullptr;
  Entity* otherEntity = nullptr;   // the other collider's entity
  Rigidbody* otherBody = nullptr;  // the body the other collider moves with; null without one
  std::vector<Vec2> points;        // world contact points; empty when the touch ends
  Vec2 normal{0.f};                // unit, from the other collider towards this one
  Vec2 relativeVelocity{0.f};      // this side's velocity minus the other's, at the contact

  Vec2 point() const { return points.empty() ? Vec2(0.f) : points.front(); }
};

}  // namespace duel
