/*
 * Steers each caught rocket's velocity, once per physics step, towards a swirl around the hole
 * plus a pull inwards.
 */
#include "games/arena/starcatcher/StarCatcherBlackholePull.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "games/arena/starcatcher/StarCatcherRocketController.h"

namespace duel {

void StarCatcherBlackholePull::onPhysicsStep() {
  const Vec2 middle = transform().position2();
  // The clamp stops a large grip from overshooting the wanted velocity.
  const float k = std::clamp(grip * Clock::kFixedStep, 0.f, 1.f);
  for (const Ref<StarCatcherRocketController>& rocket : rockets) {
    if (!rocket || !rocket->isBlackHole || !rocket->rb) continue;
    const Vec2 toMiddle = middle - rocket->transform().position2();
    const float distance = glm::length(toMiddle);
    Vec2 swirl(0.f);
    // At the very middle there is no direction to divide out, so the swirl stays zero.
    if (distance > 1e-4f) {
      const Vec2 across(-toMiddle.y / distance, toMiddle.x / distance);
      // Inside the rim the swirl weakens with distance: halfway in, 2 becomes 1.
      swirl = across * swirlSpeed * std::min(distance / std::max(radius, 1e-3f), 1.f);
    }
    const Vec2 wanted = swirl + toMiddle * inward;
    const Vec2 v = rocket->rb->velocity();
    rocket->rb->setVelocity(v + (wanted - v) * k);
  }
}

}  // namespace duel
