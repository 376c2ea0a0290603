#include "games/sports/billiard/BilliardBallMotion.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"

namespace duel {

void BilliardBallMotion::onPhysicsStep() {
  auto* rb = entity().get<Rigidbody>();
  if (!rb || rb->type() != BodyType::Dynamic) return;
  const Vec2 v = rb->velocity();
  const float speed = glm::length(v);
  if (speed <= 0.f) return;
  const float slower = speed - rollingDeceleration * Clock::kFixedStep;
  rb->setVelocity(slower < restSpeed ? Vec2(0.f) : v * (slower / speed));
}

void BilliardBallMotion::onContactBegin(const Contact& contact) {
  auto* rb = entity().get<Rigidbody>();
  if (!rb || rb->type() != BodyType::Dynamic || !contact.collider || !contact.otherCollider) return;
  // How fast this ball closed on the other one before the step.
  const float closing = -glm::dot(contact.relativeVelocity, contact.normal);
  if (closing <= 0.f || closing >= kDeadContactSpeed) return;
  const float bounce = std::max(contact.collider->bounciness(), contact.otherCollider->bounciness());
  // Against another ball of the same weight each takes half of the bounce;
  // against a cushion, which does not move, this ball takes all of it.
  const bool otherMoves = contact.otherBody && contact.otherBody->type() == BodyType::Dynamic;
  const float share = otherMoves ? 0.5f : 1.f;
  rb->setVelocity(rb->velocity() + contact.normal * (bounce * closing * share));
}

}  // namespace duel
