/*
 * A pull sets a target and raises isMoving; MovePlayer then covers a share of the remaining way
 * per call and clears the flag on arrival.
 */
#include "games/reflex/pulltherope/PullTheRopeMover.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "games/reflex/pulltherope/PullTheRopeManager.h"

namespace duel {

void PullTheRopeMover::SetCenterPoint() {
  targetPosition = Vec3(0.f, CenterPoint ? CenterPoint->transform().position().y : 0.f, 0.f);
}

void PullTheRopeMover::MovePlayer() {
  Transform& rope = transform();
  // Clamped to 1 so a long frame cannot overshoot: at speed 5, 0.1 s covers half the remaining way
  // and 0.3 s all of it.
  const float f = std::clamp(speed * scene().engine().clock.frameTime, 0.f, 1.f);
  const Vec3 at = rope.position() + (targetPosition - rope.position()) * f;
  if (glm::length(targetPosition - at) < kArrived) {
    rope.setPosition(targetPosition);
    isMoving = false;
  } else {
    rope.setPosition(at);
  }
}

void PullTheRopeMover::aimOneStep() {
  isMoving = true;
  targetPosition = Vec3(0.f, transform().position().y + pullDistance, 0.f);
}

bool PullTheRopeMover::playOn() const { return _pullTheRopeManager && _pullTheRopeManager->isBattleTime; }

}  // namespace duel
