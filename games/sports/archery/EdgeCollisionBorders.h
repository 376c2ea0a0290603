#pragma once
#include "engine/core/Component.h"
#include "engine/physics/BoxCollider.h"

namespace duel {

// A trigger around the whole field: an arrow that flies out of it goes back
// to its bow, and when neither side has an arrow left the manager checks
// whether the round is over.
class EdgeCollisionBorders : public Component {
 public:
  Ref<BoxCollider> box;

  void onSensorEnd(Collider& other) override;
};

}  // namespace duel
