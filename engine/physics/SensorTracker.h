#pragma once
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsNotice.h"

class b2World;

namespace duel {

class PhysicsWorld;

// Our own overlap pass for sensors, run after every step. The world makes no
// contacts between two bodies that are not dynamic (a kinematic sensor over a
// still wall, a sensor without a body over another), so every pair with a
// sensor in it is found here, whatever the bodies, and the world's own
// contacts never see sensors.
class SensorTracker {
 public:
  void update(const b2World& world, const std::vector<Collider*>& colliders, const PhysicsWorld& physics,
              std::vector<PhysicsNotice>& out);

  bool overlapping(const Collider& a, const Collider& b) const;
  bool overlappingLayers(const Collider& c, unsigned layerMask) const;

 private:
  std::map<ColliderPair, std::pair<Ref<Collider>, Ref<Collider>>> pairs_;
};

}  // namespace duel
