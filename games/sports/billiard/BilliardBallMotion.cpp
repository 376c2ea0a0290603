/*
 * Slows a dynamic body by a fixed amount each physics step, whatever its speed.
 */
#include "games/sports/billiard/BilliardBallMotion.h"

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/physics/Rigidbody.h"

namespace duel {

void BilliardBallMotion::onPhysicsStep() {
  auto* rb = entity().get<Rigidbody>();
  if (!rb || rb->type() != BodyType::Dynamic) return;
  const Vec2 v = rb->velocity();
  const float speed = glm::length(v);
  if (speed <= 0.f) return;
  const float slower = speed - rollingDeceleration * Clock::kFixedStep;
  // The stop also catches a negative result, which would otherwise send the ball backwards.
  rb->setVelocity(slower < restSpeed ? Vec2(0.f) : v * (slower / speed));
}

}  // namespace duel
