/*
 * Sends a pooled copy back through the controller it was given; without a live controller, Despawn
 * does nothing.
 */
#include "common/pool/PoolObjectType.h"

#include "common/pool/ObjectPoolController.h"

namespace duel {

void PoolObjectType::Despawn() {
  if (ObjectPoolController* pool = poolController.get()) pool->Despawn(this);
}

void PoolObjectType::SetPoolController(ObjectPoolController* _poolController) {
  poolController = Ref<ObjectPoolController>(_poolController);
}

}  // namespace duel
