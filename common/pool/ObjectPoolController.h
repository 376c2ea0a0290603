#pragma once
#include <vector>

#include "common/pool/ObjectPoolerBase.h"
#include "common/pool/PoolObjectType.h"
#include "engine/core/Sequence.h"

namespace duel {

// The pool a scene places for one kind of short-lived object (the score
// pop-ups): each copy handed out by Spawn(position) goes back by itself
// timeToDespawn seconds later. Every enabling builds a fresh, empty pool.
class ObjectPoolController : public ObjectPoolerBase<PoolObjectType> {
 public:
  Recipe poolObjectTypePrefab;  // builds the template object
  int initialCount = 8;
  int maxCount = 8;  // at least 1
  bool collectionChecks = true;
  float timeToDespawn = 1.f;  // seconds

  // A copy at `position`, released timeToDespawn seconds from now.
  PoolObjectType* Spawn(Vec3 position);
  // A copy somewhere within 2 units of the world origin, out until Despawn.
  PoolObjectType* Spawn();
  void Despawn(PoolObjectType* poolObject);

 protected:
  void whenEnabled() override;

 private:
  struct Timer {
    Ref<PoolObjectType> copy;
    SequenceId sequence;
  };
  Sequence Despawning(Ref<PoolObjectType> obj);
  PoolObjectType* handOut(Vec3 position);
  // Each copy has at most one timed return; one released early loses its timer,
  // so that the timer cannot release it again while it is out on its next life.
  void dropTimer(const PoolObjectType& copy);

  std::vector<Timer> timers_;
};

}  // namespace duel
