/*
 * Follows the target's height with damped steps, carrying the speed from frame to frame in
 * refVelocity, and stays put without a target.
 */
#include "games/reflex/jumpchicken/JumpCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"

namespace duel {

void JumpCamera::onFirstFrame() { cam = entity().get<Camera>(); }

void JumpCamera::onFrame() {
  if (!target) return;
  const Vec3 at = transform().position();
  const float y = target->transform().position().y;
  if (std::abs(y - at.y) <= kDeadZone) {
    refVelocity = Vec3(0.f);  // at rest: the next chase starts from still
    return;
  }
  // A chicken at y -3 gives a goal of 0, the lowest the view goes.
  const Vec3 goal(player == Player::Player1 ? kRedX : kBlueX, std::clamp(y, 0.f, kHighest), kDepth);
  DampedFollow follow{speed, refVelocity};
  transform().setPosition(follow.step(at, goal, gameClock().frameTime));
  refVelocity = follow.velocity;
}

}  // namespace duel
