/*
 * Keeps the feet planted during play until the rope is too far off, then snaps them onto it in one
 * frame, with dust.
 */
#include "games/reflex/pulltherope/PullTheRopeLegsFollowing.h"

#include "engine/core/Entity.h"
#include "games/reflex/pulltherope/PullTheRopeManager.h"

namespace duel {

void PullTheRopeLegsFollowing::onFirstFrame() { defaultPosition = transform().position(); }

void PullTheRopeLegsFollowing::onFrame() {
  if (!_pullTheRopeManager || !_pullTheRopeManager->isBattleTime || !targetTransform) return;
  // The comparison is strict: with the scene's 0.35, a rope 0.3 away leaves the feet where they
  // are.
  if (glm::distance(transform().position2(), targetTransform->transform().position2()) > pullDistance) MoveLegs();
}

void PullTheRopeLegsFollowing::MoveLegs() {
  if (!targetTransform) return;
  transform().setPosition(Vec3(targetTransform->transform().position2(), 0.f));
  for (const Ref<ParticleSystem>& dust : stepDust)
    if (dust) dust->play();
}

void PullTheRopeLegsFollowing::ResetLegs() { transform().setPosition(defaultPosition); }

}  // namespace duel
