/*
 * Claims the shared `inst` on creation, or destroys the newcomer's entity when another registry
 * holds it.
 */
#include "common/pool/ObjectPoolManager.h"

#include "engine/core/Entity.h"

namespace duel {

void ObjectPoolManager::onCreated() {
  if (inst && inst.get() != this) {
    entity().destroy();
    return;
  }
  inst = Ref<ObjectPoolManager>(this);
}

}  // namespace duel
