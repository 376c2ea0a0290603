#pragma once
#include "engine/core/Component.h"

namespace duel {

// Marks a hazard on the road: a car whose trigger it enters is knocked aside
// and loses `damage` health. Every traffic car carries one.
class TrafficHitTrigger : public Component {
 public:
  int damage = 1;
};

}  // namespace duel
