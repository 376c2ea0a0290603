#include "common/pool/ObjectPoolController.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace duel {

void ObjectPoolController::whenEnabled() { InitPool(poolObjectTypePrefab, initialCount, maxCount, collectionChecks); }

PoolObjectType* ObjectPoolController::handOut(Vec3 position) {
  PoolObjectType* obj = Get();
  if (!obj) return nullptr;
  obj->SetPoolController(this);
  obj->transform().setPosition(position);
  return obj;
}

PoolObjectType* ObjectPoolController::Spawn(Vec3 position) {
  PoolObjectType* obj = handOut(position);
  if (!obj) return nullptr;
  std::erase_if(timers_, [](const Timer& t) { return !t.copy; });
  timers_.push_back({Ref<PoolObjectType>(obj), 0});
  timers_.back().sequence = runSequence(Despawning(Ref<PoolObjectType>(obj)));
  return obj;
}

PoolObjectType* ObjectPoolController::Spawn() { return handOut(Rand::insideUnitBall() * 2.f); }

void ObjectPoolController::Despawn(PoolObjectType* poolObject) {
  if (poolObject) dropTimer(*poolObject);
  Release(poolObject);
}

void ObjectPoolController::dropTimer(const PoolObjectType& copy) {
  for (const Timer& t : timers_)
    if (t.copy == &copy) stopSequence(t.sequence);
  std::erase_if(timers_, [&](const Timer& t) { return !t.copy || t.copy == &copy; });
}

Sequence ObjectPoolController::Despawning(Ref<PoolObjectType> obj) {
  co_await wait(timeToDespawn);
  if (!obj) co_return;  // the scene destroyed the copy meanwhile
  try {
    Despawn(obj.get());
  } catch (const PoolNotReadyError& e) {
    // The pool was rebuilt and refused since this copy went out: nothing can
    // keep it, and it must not stay on screen for ever.
    DebugLog::write("'" + entity().name + "': " + e.what() + " The copy is destroyed instead.");
    obj->entity().destroy();
  }
}

}  // namespace duel
