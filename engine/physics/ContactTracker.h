#pragma once
#include <box2d/box2d.h>

#include <map>
#include <vector>

#include "engine/physics/PhysicsNotice.h"

namespace duel {

class PhysicsWorld;

// Follows which pairs of solid colliders touch, from the world's contact
// callbacks, and turns that into begin, stay and end notices once a step is
// over. It also decides which fixtures may collide (layers; sensors are left
// to the SensorTracker, so no sensor pair is ever reported twice).
//
// A pair ends only when it has no touching contact left at the end of a
// step: rebuilding a fixture or switching a body's type drops its contacts,
// the world makes them again in the next step, and the pair simply stays.
class ContactTracker : public b2ContactFilter, public b2ContactListener {
 public:
  explicit ContactTracker(const PhysicsWorld& physics) : physics_(physics) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // After a step: begins in the order they happened, then stays and ends.
  void collect(std::vector<PhysicsNotice>& out);

  bool touching(const Collider& a, const Collider& b) const;
  bool touchingLayers(const Collider& c, unsigned layerMask) const;

 private:
  struct Pair {
    Ref<Collider> a, b;
    std::vector<b2Contact*> contacts;  // touching contacts between them
    bool began = false;                // in this step
  };

  const PhysicsWorld& physics_;
  std::map<ColliderPair, Pair> pairs_;
  std::vector<PhysicsNotice> begun_;
};

}  // namespace duel
