/*
 * Turns stick input or the bot's aim into a rocket's velocity and heading, and turns physics
 * events into bumps, catches and capture. While the manager's isBattleTime is set, each frame
 * takes one of two control paths; tinting and wrapping follow in any phase. A catch goes from the
 * sensor event to the spawner, then to the manager for the point, then back to the spawner for the
 * next star. isBlackHole links the two halves: the sensor event sets it, both paths withhold
 * thrust while it holds, and DisableBlackhole clears it.
 */
#include "games/arena/starcatcher/StarCatcherRocketController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "games/arena/starcatcher/StarCatcherBlackhole.h"
#include "games/arena/starcatcher/StarCatcherManager.h"
#include "games/arena/starcatcher/StarCatcherStarID.h"
#include "games/arena/starcatcher/StarCatcherStarSpawner.h"
#include "shell/GameManager.h"

namespace duel {

namespace {
float frameTime(const Component& c) { return c.scene().engine().clock.frameTime; }

// A unit vector, or zero for a zero-length one (never a NaN direction).
Vec2 unitOrZero(Vec2 v) {
  const float len = glm::length(v);
  return len > 1e-6f ? v / len : Vec2(0.f);
}
}  // namespace

void StarCatcherRocketController::onFirstFrame() {
  if (!isAI) return;
  SetDifficulty();
  callLater("EnableCanFollow", kBotStartDelay, [this] { EnableCanFollow(); });
}

void StarCatcherRocketController::SetDifficulty() {
  const int d = GameManager::Instance().DifficultyStatus;
  // An index outside 0 to 2 leaves starFollowSpeed as it was, so the table is not read past its
  // end.
  if (d >= 0 && d < 3) starFollowSpeed = kStarFollowSpeeds[d];
}

void StarCatcherRocketController::EnableCanFollow() {
  canFollow = true;
  // isAI marks the blue rocket even when a second player flies it, so the flame waits for that
  // player's stick.
  if (isBotFlown()) setFlame(true);
}

bool StarCatcherRocketController::isBotFlown() const {
  return isAI && !GameManager::Instance().IsPlayerVsPlayer;
}

Entity* StarCatcherRocketController::currentStar() const {
  // A star marked for destruction can still be referenced here, so it counts as none.
  Entity* s = Star.get();
  return s && !s->isDestroying() ? s : nullptr;
}

void StarCatcherRocketController::onFrame() {
  if (_starCatcherManager && _starCatcherManager->isBattleTime) {
    if (isBotFlown()) AIControl();
    else PlayerControl();
  }
  if (look) look->setTint(isBlackHole ? caughtTint : colors::white);
  screenWrap();
}

void StarCatcherRocketController::turnTowards(float targetAngle) {
  const float rotation = transform().angleZ();
  // Turns at most rotationSpeed times the frame time: 200 degrees a second over 1/60 s is about
  // 3.3 degrees. The duel:: prefix is needed because this method's name hides the free function.
  transform().setAngleZ(duel::turnTowards(rotation, targetAngle, rotationSpeed * frameTime(*this)));
}

void StarCatcherRocketController::setFlame(bool on) {
  ParticleSystem* flame = rocketParticle.get();
  if (!flame) return;
  if (on && !flame->isPlaying()) flame->play();
  if (!on && flame->isPlaying()) flame->stop();
}

void StarCatcherRocketController::PlayerControl() {
  Joystick* stick = _redJoystick.get();
  horizontal = stick ? stick->horizontal() : 0.f;
  vertical = stick ? stick->vertical() : 0.f;
  const float dt = frameTime(*this);
  if (horizontal == 0.f && vertical == 0.f) {
    setFlame(false);
    // The exponent counts 1/60 s steps: a frame of 1/30 s keeps 0.95 squared, about 0.90, the same
    // as two short frames.
    if (rb) rb->setVelocity(rb->velocity() * std::pow(dampingFactor, dt / kDampingFrame));
    if (rocketSound) rocketSound->stop();
    return;
  }
  angle = glm::degrees(std::atan2(vertical, horizontal));
  turnTowards(angle);
  const Vec2 stickVector(horizontal, vertical);
  // Half a push asks for 2.5 of the 5 units a second; the cap stops a stick vector longer than 1
  // from exceeding maxSpeed.
  targetSpeed = std::min(glm::length(stickVector), 1.f) * maxSpeed;
  const Vec2 direction = unitOrZero(stickVector);
  // A held rocket still turns and burns, but its stick adds no velocity.
  if (!isBlackHole && rb) {
    const Vec2 v = rb->velocity();
    // Closes a share of the gap to the wanted velocity: 5 × 1/60 is about 8% a frame. The clamp
    // stops a frame longer than 0.2 s from overshooting it.
    rb->setVelocity(v + (direction * targetSpeed - v) * std::clamp(acceleration * dt, 0.f, 1.f));
  }
  setFlame(true);
  if (rocketSound && !rocketSound->isPlaying()) rocketSound->play();
}

void StarCatcherRocketController::AIControl() {
  if (!canFollow || isBlackHole) return;
  if (Entity* star = currentStar()) {
    targetPosition = star->transform().position2();
    followSpeed = starFollowSpeed;
  } else if (RedRocket) {
    targetPosition = RedRocket->transform().position2();
    followSpeed = rocketFollowSpeed;
  }
  const Vec2 direction = unitOrZero(targetPosition - transform().position2());
  // Exactly on the target there is no direction, and atan2 of two zeros would swing the nose to
  // the right.
  if (direction != Vec2(0.f)) turnTowards(glm::degrees(std::atan2(direction.y, direction.x)));
  if (rb) rb->setVelocity(direction * followSpeed);
  if (aiRocketSound && !aiRocketSound->isPlaying()) aiRocketSound->play();
}

void StarCatcherRocketController::DisableBlackhole() {
  isBlackHole = false;
  if (aiRocketSound) aiRocketSound->stop();
}

// Out through one edge, in through the opposite one at the same place along
// it. The sideways wrap reads the height from before the vertical one, so a
// rocket leaving through a corner takes two frames to come back.
void StarCatcherRocketController::screenWrap() {
  Camera* cam = mainCamera.get();
  if (!cam) return;
  const Vec3 at = transform().position();
  const Vec2 vp = cam->worldToViewport(at);
  // A NaN would slip through the checks below, since it differs even from itself, and end up in
  // the position.
  if (!std::isfinite(vp.x) || !std::isfinite(vp.y)) return;
  Vec2 moved = vp;
  // Only a strict crossing wraps, so a rocket put at exactly 0 or 1 is not sent straight back. For
  // example, (1.02, 0.4) becomes (0, 0.4).
  if (vp.y > 1.f) moved = {vp.x, 0.f};
  else if (vp.y < 0.f) moved = {vp.x, 1.f};
  if (vp.x > 1.f) moved = {0.f, vp.y};
  else if (vp.x < 0.f) moved = {1.f, vp.y};
  if (moved == vp) return;
  newPosition = cam->viewportToWorld(moved, at.z);
  transform().setPosition(newPosition);
}

void StarCatcherRocketController::onContactBegin(const Contact& c) {
  if (!c.otherEntity) return;
  auto* other = c.otherEntity->get<StarCatcherRocketController>();
  if (!other) return;
  // Points from this rocket to the other, so the impulse drives the other one away; coinciding
  // centres give no push.
  pushDirection = unitOrZero(other->transform().position2() - transform().position2());
  if (other->rb) other->rb->addImpulse(kPushImpulse * pushDirection);
  if (_starCatcherManager) _starCatcherManager->PlayHitSound();
}

void StarCatcherRocketController::onSensorBegin(Collider& other) {
  Entity& e = other.entity();
  if (e.get<StarCatcherStarID>()) catchStar(e);
  else if (e.get<StarCatcherBlackhole>()) isBlackHole = true;
}

// A star scores once, for the side of the first rocket to reach it, and only
// while play is on. The point comes before the next star is asked for, so
// the winning catch (which ends play) schedules none.
void StarCatcherRocketController::catchStar(Entity& star) {
  StarCatcherManager* manager = _starCatcherManager.get();
  if (star.isDestroying() || !manager || !manager->isBattleTime) return;
  Star = {};
  // The star is still readable after this call: StarCaught takes its position for the sparks. The
  // destroying mark makes a second rocket's catch return early.
  star.destroy();
  StarCatcherStarSpawner* spawner = _starCatcherStarSpawner.get();
  if (spawner) spawner->StarCaught(star, isAI ? colors::blue : colors::red);
  if (isAI) manager->AddBluePoint();
  else manager->AddRedPoint();
  if (spawner) spawner->InstantiateStar();
}

}  // namespace duel
