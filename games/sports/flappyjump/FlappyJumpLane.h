#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace duel {

// Eases a ball back to its lane across the screen after a hoop's rim has
// knocked it sideways, so both balls keep meeting the hoops at the same
// place and neither side gets the hoops first.
class FlappyJumpLane : public Component {
 public:
  Ref<Rigidbody> rb;
  float homeX = 0.f;
  float stiffness = 6.f;  // per second squared
  float damping = 5.f;    // per second

  void onPhysicsStep() override;
};

}  // namespace duel
