/*
 * Flies a launched rocket along a curve and settles what it touches. FireRocket puts the body into
 * the simulation and sets isMoving, which gates both steering and contacts; StopRocket undoes
 * both. A star lets the rocket fly on, while a blocker or another flying rocket hides it and has
 * its launcher seat it at once.
 */
#include "games/arena/explode/ExplodeRocket.h"

#include <algorithm>

#include "common/screen/RocketBlocker.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "games/arena/explode/ExplodeLauncher.h"
#include "games/arena/explode/ExplodeManager.h"
#include "games/arena/explode/ExplodeStar.h"

namespace duel {

void ExplodeRocket::onCreated() { rb = Ref<Rigidbody>(entity().get<Rigidbody>()); }

void ExplodeRocket::FireRocket() {
  if (fire) fire->setActive(true);
  isMoving = true;
  if (rb) rb->setSimulated(true);
  // Sets the velocity now instead of on the next frame.
  Move();
}

void ExplodeRocket::StopRocket() {
  isMoving = false;
  if (fire) fire->setActive(false);
  if (rb) {
    rb->setVelocity({0.f, 0.f});
    rb->setSimulated(false);  // a seated rocket meets nothing
  }
}

void ExplodeRocket::DestroyRocket() {
  if (manager) {
    manager->ParticleExplosion(transform().position());
    manager->PlayExplosion();
  }
  StopRocket();
  entity().setActive(false);
}

void ExplodeRocket::onFrame() {
  if (isMoving) Move();
}

void ExplodeRocket::Move() {
  const Vec2 u(transform().up());
  const Vec2 r(transform().right());
  // The heading works out as up - kCurve * k * right. At speed 7 and a 1/60 s frame, k is 0.9 * 7
  // / 60 = 0.105, a turn of about 0.24 degrees; the clamp limits the turn in a long frame.
  const float k = std::clamp(kCurveRate * speed * gameClock().frameTime, 0.f, 1.f);
  const Vec2 heading = u + (u - kCurve * r - u) * k;
  // Up is angle 0 for the transform but 90 degrees for atan2, hence the subtraction.
  if (glm::length(heading) > 1e-6f)
    transform().setAngleZ(glm::degrees(std::atan2(heading.y, heading.x)) - 90.f);
  if (rb) rb->setVelocity(heading * speed);
}

void ExplodeRocket::RecallStar(ExplodeStar& star) {
  if (manager) manager->CallResetStar(star);
}

void ExplodeRocket::onSensorBegin(Collider& other) {
  // Only a rocket in flight meets anything: seated on its wheel it is out of
  // play, and one that has just exploded waits for its launcher.
  if (!isMoving) return;
  Entity& hit = other.entity();
  if (auto* star = hit.get<ExplodeStar>()) {
    // A star that is burst and waiting to return gives no second point.
    if (star->isShown()) HitStar(*star);
  } else if (hit.get<RocketBlocker>()) {
    DestroyRocket();
    if (manager)
      if (ExplodeLauncher* owner = manager->launcherOf(playerType)) owner->ResetRocket();
  } else if (auto* rocket = hit.get<ExplodeRocket>()) {
    if (rocket->isMoving && rocket != this) MeetRocket(*rocket);
  }
}

void ExplodeRocket::HitStar(ExplodeStar& star) {
  star.Destroy();
  RecallStar(star);
  if (manager) manager->GiveScore(playerType, star.transform().position());
}

void ExplodeRocket::MeetRocket(ExplodeRocket& other) {
  if (manager) {
    manager->ParticleExplosion((transform().position() + other.transform().position()) * 0.5f);
    manager->PlayExplosion();
  }
  // Clearing isMoving on both makes the other rocket's own contact callback return early, so the
  // crash is handled once.
  for (ExplodeRocket* r : {this, &other}) {
    r->StopRocket();
    r->entity().setActive(false);
  }
  if (!manager) return;
  for (Player side : {playerType, other.playerType})
    if (ExplodeLauncher* owner = manager->launcherOf(side)) owner->ResetRocket();
}

}  // namespace duel
