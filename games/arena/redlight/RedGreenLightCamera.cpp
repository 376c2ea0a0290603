/*
 * Each frame picks a target height from the runners in play and eases the camera one step towards
 * it.
 */
#include "games/arena/redlight/RedGreenLightCamera.h"

#include "engine/core/Clock.h"
#include "engine/core/DampedFollow.h"
#include "engine/core/Entity.h"

namespace duel {

void RedGreenLightCamera::onFirstFrame() {
  if (!cam) cam = entity().get<Camera>();
}

void RedGreenLightCamera::onAfterFrame() {
  if (!cam) return;
  Transform& t = cam->entity().transform();
  const Vec3 at = t.position();
  targetPos = at;
  for (const Ref<Entity>& runner : {player1, player2, bot}) {
    if (!runner || !runner->activeInHierarchy()) continue;
    const float a = runner->transform().position().y - offsetY;
    // With distanceMax at 0.4, a lead of 0.6 sets the target and raises the bar to 0.6, which the
    // next runner must beat.
    if (at.y < a && a - at.y > distanceMax) {
      distanceMax = a - at.y;
      targetPos.y = a;
    }
  }
  DampedFollow follow{smoothTime, refVector};
  t.setPosition(follow.step(at, targetPos, gameClock().frameTime));
  // The follow is rebuilt each frame, so its velocity must be carried over.
  refVector = follow.velocity;
}

}  // namespace duel
