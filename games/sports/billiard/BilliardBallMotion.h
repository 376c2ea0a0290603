#pragma once
#include "engine/core/Component.h"

namespace duel {

// How a ball moves on the cloth, on top of its body: a steady drag that
// brings it to a real stop (damping alone leaves an endless creep), and the
// bounce of slow contacts. The physics world treats contacts slower than
// about a unit a second as dead, which would make soft shots stick to the
// balls and cushions they reach; the bounce they should have had is put back.
class BilliardBallMotion : public Component {
 public:
  // Contacts that close slower than this come out of the physics step without a bounce.
  static constexpr float kDeadContactSpeed = 1.f;

  float rollingDeceleration = 1.f;  // units per second, every second
  float restSpeed = 0.05f;          // slower than this, the ball lies still

  void onPhysicsStep() override;
  void onContactBegin(const Contact& contact) override;
};

}  // namespace duel
