#pragma once
#include "engine/core/Component.h"

namespace duel {

// How a ball moves on the cloth, on top of its body: a steady drag that
// brings it to a real stop (damping alone leaves an endless creep).
class BilliardBallMotion : public Component {
 public:
  float rollingDeceleration = 1.f;  // units per second, every second
  float restSpeed = 0.05f;          // slower than this, the ball lies still

  void onPhysicsStep() override;
};

}  // namespace duel
