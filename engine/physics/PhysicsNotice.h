#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace duel {

// A contact or sensor event of one physics step, waiting to be delivered
// once the step is over. `a` and `b` are weak: a side destroyed in the
// meantime drops the notice.
struct PhysicsNotice {
  enum class Kind { ContactBegin, ContactStay, ContactEnd, SensorBegin, SensorStay, SensorEnd };
  Kind kind = Kind::ContactBegin;
  Ref<Collider> a, b;
  std::vector<Vec2> points;    // world contact points
  Vec2 normal{0.f};            // from b towards a
  Vec2 relativeVelocity{0.f};  // a's velocity minus b's
};

// Two colliders, smaller serial first.
using ColliderPair = std::pair<std::uint64_t, std::uint64_t>;
inline ColliderPair pairOf(const Collider& a, const Collider& b) {
  return a.serial() < b.serial() ? ColliderPair{a.serial(), b.serial()} : ColliderPair{b.serial(), a.serial()};
}

}  // namespace duel
