/*
 * Turns a round body at a goal spin, flips that goal from time to time and eases the body across.
 * Enabling copies angularVelocity into changedValue, which onFrame then steers by, so the starting
 * spin must be set before that. onFrame does nothing until isUpdating is set, and StopRotations
 * clears it again.
 */
#include "games/reflex/knifethrow/KnifeTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"

namespace duel {

CircleCollider *KnifeTarget::circle() const { return entity().get<CircleCollider>(); }

void KnifeTarget::onCreated() { rigidbody = Ref<Rigidbody>(entity().get<Rigidbody>()); }

void KnifeTarget::onEnabled() {
  if (!rigidbody) rigidbody = Ref<Rigidbody>(entity().get<Rigidbody>());
  // One shaker for the target's whole life, however often it is enabled.
  if (!shake) shake = Ref<duel::Shake>(entity().add<duel::Shake>());
  changedValue = angularVelocity;
}

Vec2 KnifeTarget::WorldCentre() const {
  const CircleCollider *c = circle();
  return Vec2(transform().pointToWorld(Vec3(c ? c->offset() : Vec2(0.f), 0.f)));
}

float KnifeTarget::Radius() const {
  const CircleCollider *c = circle();
  return c ? c->radius() : 0.f;
}

void KnifeTarget::Rotation() {
  if (rigidbody) rigidbody->setAngularVelocity(angularVelocity);
}

// Only the goal flips here; onFrame moves the body over. A second call during an ease heads back
// to the former spin.
void KnifeTarget::ChangeRotation() {
  changingRotation = true;
  changedValue = -changedValue;
}

void KnifeTarget::onFrame() {
  if (!isUpdating || !rigidbody) return;
  const float dt = gameClock().frameTime;
  time += dt;
  if (time >= timeToChange) {
    ChangeRotation();
    time = 0.f;
    timeToChange = static_cast<float>(Rand::range(kChangeMin, kChangeMaxExclusive));
  }
  if (changingRotation) {
    const float now = rigidbody->angularVelocity();
    // Each frame closes a share of the gap that is left: at 0.02 s it is 0.04, so 100 heading for
    // -100 goes to 92 first. The cap of 1 keeps a long frame from overshooting the goal.
    float next = now + std::min(kEaseRate * dt, 1.f) * (changedValue - now);
    if (std::abs(changedValue - next) < kSpinTolerance) {
      next = changedValue;
      changingRotation = false;
    }
    rigidbody->setAngularVelocity(next);
  } else if (isRotating) {
    rigidbody->setAngularVelocity(changedValue);  // the spin it eased to, not the first one
  }
}

void KnifeTarget::StopRotations() {
  isUpdating = false;
  if (rigidbody) {
    rigidbody->setType(BodyType::Static);
    rigidbody->setAngularVelocity(0.f);
  }
  if (CircleCollider *c = circle()) c->setEnabled(false);
  // Stuck knives are children with bodies of their own, so each is frozen too.
  for (Transform *child : transform().children())
    if (auto *rb = child->entity().get<Rigidbody>()) rb->setType(BodyType::Static);
}

void KnifeTarget::Shake() {
  if (!shake) return;
  shake->SetShakeValues(0.05f, 0.01f);
  shake->Shake2D(&entity(), 0.02f);
}

}  // namespace duel
