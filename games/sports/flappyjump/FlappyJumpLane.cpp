/*
 * Damped spring towards homeX; scaling by mass makes the acceleration independent of the ball's
 * weight.
 */
#include "games/sports/flappyjump/FlappyJumpLane.h"

namespace duel {

void FlappyJumpLane::onPhysicsStep() {
  if (!rb) return;
  const float pull = stiffness * (homeX - rb->position().x) - damping * rb->velocity().x;
  rb->addForce({rb->mass() * pull, 0.f});
}

}  // namespace duel
