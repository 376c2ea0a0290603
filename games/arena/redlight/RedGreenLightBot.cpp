/*
 * Plays a runner without a joystick. StartMoving and StopMoving, called by the doll, only draw a
 * reaction time and schedule AllowMove or StopMove, which flip isMoving. onFrame steers on each
 * frame in play and then runs or stands by that flag, so a late StopMove leaves the runner going
 * into the doll's aim, where Moving ends it through Death.
 */
#include "games/arena/redlight/RedGreenLightBot.h"

#include <glm/geometric.hpp>

#include "common/screen/AntiScale.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "games/arena/redlight/RedGreenLightHitman.h"
#include "games/arena/redlight/RedGreenLightManager.h"

namespace duel {

namespace {
// A reaction time: with `chance` percent a slow one in [slowLo, slowHi], else
// an ordinary one in [lo, hi].
float reaction(const RedGreenLightManager& m, int chance, float slowLo, float slowHi, float lo, float hi) {
  return m.PercentChance(chance) ? Rand::range(slowLo, slowHi) : Rand::range(lo, hi);
}
}  // namespace

float RedGreenLightBot::startDelay() const {
  if (!manager) return -1.f;
  switch (difficulty) {
    case Difficulty::Easy: return reaction(*manager, 30, 1.5f, 2.f, 0.5f, 1.5f);
    case Difficulty::Medium: return reaction(*manager, 10, 1.5f, 2.f, 0.5f, 1.5f);
    case Difficulty::Hard: return Rand::range(0.3f, 1.f);
  }
  return -1.f;
}

float RedGreenLightBot::stopDelay() const {
  if (!manager) return -1.f;
  // The doll aims 0.2 s after it calls StopMoving, so a draw of 0.1 halts the bot in time, while
  // 0.3 leaves it running into the aim.
  switch (difficulty) {
    case Difficulty::Easy: return reaction(*manager, 15, 0.5f, 0.7f, 0.f, 0.4f);
    case Difficulty::Medium: return reaction(*manager, 10, 0.3f, 0.6f, 0.f, 0.4f);
    case Difficulty::Hard: return reaction(*manager, 5, 0.3f, 0.5f, 0.f, 0.3f);
  }
  return -1.f;
}

void RedGreenLightBot::StartMoving() {
  const float d = startDelay();
  if (d >= 0.f) callLater("AllowMove", d, [this] { AllowMove(); });
}

void RedGreenLightBot::StopMoving() {
  const float d = stopDelay();
  if (d >= 0.f) callLater("StopMove", d, [this] { StopMove(); });
}

void RedGreenLightBot::AllowMove() {
  if (isDead || won) return;
  isMoving = true;
  if (animator) {
    animator->reset();
    animator->play(kRunClip);
  }
}

void RedGreenLightBot::StopMove() {
  isMoving = false;
  // A winner is being walked on by Winning, and standing here would zero that velocity.
  if (!won) stand();
}

void RedGreenLightBot::SetDirection() {
  moveDirection = {0.f, 1.f};
  auto obstacleAhead = [this](const Ref<Entity>& probe) {
    if (!probe) return false;
    // AntiScale marks the crates, tyres and barriers; the ditches and the finish line lack it, so
    // hits on them are passed over.
    for (const RaycastHit& hit :
         scene().system<PhysicsWorld>().raycastAll(probe->transform().position2(), {0.f, 1.f}, kProbeReach))
      if (hit.collider && hit.collider->entity().get<AntiScale>()) return true;
    return false;
  };
  // With both sides blocked the left probe decides and the bot veers right. Normalizing keeps the
  // pace: at speed 2 a diagonal climbs about 1.41 units a second.
  if (obstacleAhead(left)) moveDirection = glm::normalize(Vec2(1.f, 1.f));
  else if (obstacleAhead(right)) moveDirection = glm::normalize(Vec2(-1.f, 1.f));
}

void RedGreenLightBot::Moving() {
  run(moveDirection * speed);
  const RedGreenLightHitman* doll = manager ? manager->hitman.get() : nullptr;
  // Only a doll still at work shoots: nobody is shot after the race.
  if (doll && doll->isActive && doll->isAiming) Death();
}

void RedGreenLightBot::onFrame() {
  if (!isActive || won || isDead) return;
  SetDirection();
  if (isMoving) Moving();
  else stand();
}

}  // namespace duel
