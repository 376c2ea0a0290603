#pragma once
#include "engine/core/Component.h"

namespace duel {

class ObjectPoolController;

// The mark of a pooled copy: it knows the pool that handed it out.
class PoolObjectType : public Component {
 public:
  Ref<ObjectPoolController> poolController;

  // Goes back to its pool now (for scene wiring, e.g. the end of a pop-up's
  // animation); a pending timed return of this copy is dropped.
  void Despawn();
  void SetPoolController(ObjectPoolController* _poolController);
};

}  // namespace duel
