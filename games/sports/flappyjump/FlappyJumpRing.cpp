/*
 * Renews the hoop's leftward velocity at each physics step and checks once a frame whether it has
 * passed leftEdge.
 */
#include "games/sports/flappyjump/FlappyJumpRing.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "games/sports/flappyjump/FlappyJumpRingSpawner.h"

namespace duel {

void FlappyJumpRing::onPhysicsStep() {
  if (auto* body = entity().get<Rigidbody>()) body->setVelocity({-moveSpeed, 0.f});
}

void FlappyJumpRing::onFrame() {
  if (transform().position().x >= leftEdge) return;
  // Leaves the shared list before destruction, so the bot stops choosing it.
  if (FlappyJumpRingSpawner::instance) FlappyJumpRingSpawner::instance->RemoveHopeFromList(this);
  entity().destroy();
}

}  // namespace duel
