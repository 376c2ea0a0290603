/*
 * Carries a knife from its throw to one of two ends. Launch records the owner and frees the knife,
 * onFrame drives it along its own up axis, and a sensor contact settles it: it becomes a child of
 * the target, or is knocked back and closed after a delay. isLaunched gates both the drive and the
 * contacts, so each ending clears it. Both endings report through CheckHitCounts.
 */
#include "games/reflex/knifethrow/KnifeObject.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "games/reflex/knifethrow/KnifeTarget.h"
#include "games/reflex/knifethrow/KnifeThrowBot.h"
#include "games/reflex/knifethrow/KnifeThrowManager.h"
#include "games/reflex/knifethrow/KnifeThrowPlayer.h"

namespace duel {

namespace {

// The unit vector of `v`, or nothing for a vector too short to have a
// direction.
Vec2 unitOrZero(Vec2 v) {
  const float length = glm::length(v);
  // A knife exactly on the target's centre gets (0, 0) here instead of a division by zero.
  return length < 1e-5f ? Vec2(0.f) : v / length;
}

}  // namespace

Rigidbody *KnifeObject::body() {
  // Looked up on first need, so it also works before onFirstFrame has run.
  if (!rigidBody) rigidBody = Ref<Rigidbody>(entity().get<Rigidbody>());
  return rigidBody.get();
}

void KnifeObject::onFirstFrame() { body(); }

KnifeThrower *KnifeObject::thrower() const {
  // The bot wins if both owners are set.
  if (bot) return bot.get();
  if (player) return player.get();
  return nullptr;
}

void KnifeObject::Launch(KnifeThrowPlayer *_player) {
  if (!_player) return;
  player = Ref<KnifeThrowPlayer>(_player);
  LaunchBy(*_player);
}

void KnifeObject::Launch(KnifeThrowBot *_bot) {
  if (!_bot) return;
  bot = Ref<KnifeThrowBot>(_bot);
  LaunchBy(*_bot);
}

void KnifeObject::LaunchBy(KnifeThrower &t) {
  isLaunched = true;
  transform().setParent(nullptr);
  if (KnifeThrowManager *m = KnifeThrowManager::inst.get()) {
    // The knife is spent at the throw, so a miss costs one as well.
    if (t.IsBlue())
      m->player2Count -= 1;
    else
      m->player1Count -= 1;
    m->PlayThrow();
  }
}

void KnifeObject::onFrame() {
  if (!isLaunched) return;
  // Only the sign of direction matters: up (0, 1) with direction -2 and speed 10 gives (0, -10).
  if (Rigidbody *rb = body()) rb->setVelocity(unitOrZero(Vec2(transform().up()) * direction) * speed);
}

void KnifeObject::onSensorBegin(Collider &other) {
  if (!isLaunched || isStuck) return;
  if (auto *target = other.entity().get<KnifeTarget>()) {
    // The wood and a stuck knife's blade at once: the knife is what it meets.
    if (TouchesStuckKnife())
      HitKnife();
    else
      StickToTarget(*target);
    return;
  }
  if (auto *knife = other.entity().get<KnifeObject>(); knife && knife->isStuck) HitKnife();
  // Anything else (another flying knife) it passes.
}

bool KnifeObject::TouchesStuckKnife() const {
  const auto *own = entity().get<Collider>();
  if (!own) return false;
  // Asks for the overlaps as they stand now, so the result doesn't depend on which contact is
  // reported first.
  for (Collider *c : scene().system<PhysicsWorld>().overlapCollider(*own)) {
    auto *knife = c->entity().get<KnifeObject>();
    if (knife && knife != this && knife->isStuck) return true;
  }
  return false;
}

void KnifeObject::StickToTarget(KnifeTarget &target) {
  isStuck = true;
  // Cleared so that onFrame can't set the flight speed again after the stop below.
  isLaunched = false;
  KnifeThrowManager *m = KnifeThrowManager::inst.get();
  if (m) m->PlayHit();
  if (KnifeThrower *t = thrower()) t->PlayHitParticle();
  if (Rigidbody *rb = body()) rb->setVelocity(Vec2(0.f));
  // Into the rim where it struck, pointing at the middle.
  const float s = direction >= 0.f ? 1.f : -1.f;
  // With radius 2 and offset 0.3, a knife flying along its up axis sits 1.7 from the centre, and
  // one flying the other way 2.3.
  const float r = target.Radius() - radiusOffset * s;
  const Vec2 centre = target.WorldCentre();
  const Vec2 dir = unitOrZero(transform().position2() - centre);
  transform().setPosition(Vec3(centre + r * dir, 0.f));
  transform().setParent(&target.transform());
  CheckHitCounts(true);
}

void KnifeObject::HitKnife() {
  entity().layer = kOutOfPlayLayer;  // its collider is off for the game
  CheckHitCounts(false);
  isHit = true;
  KnifeThrowManager *m = KnifeThrowManager::inst.get();
  // With no current target, the knock-back points away from the world origin.
  const Vec2 centre = m && m->currentTarget ? m->currentTarget->WorldCentre() : Vec2(0.f);
  backVector = Vec3(unitOrZero(transform().position2() - centre), 0.f);
  // Must be false before the bounce, or onFrame would overwrite the impulse's velocity.
  isLaunched = false;
  Bounce();
  callLater("CloseKnife", kCloseAfterBounce, [this] { CloseKnife(); });
}

void KnifeObject::Bounce() {
  if (Rigidbody *rb = body()) {
    // Comes first because impulses move only a dynamic body.
    rb->setType(BodyType::Dynamic);
    rb->setVelocity(Vec2(0.f));  // knocked back from where it struck, not carried on
    rb->addImpulse(kBounceImpulse * Vec2(backVector));
    rb->addAngularImpulse(kBounceSpin);
  }
  if (KnifeThrowManager *m = KnifeThrowManager::inst.get()) m->PlayMiss();
  if (KnifeThrower *t = thrower()) t->PlayMissParticle();
}

void KnifeObject::CheckHitCounts(bool hit) {
  KnifeThrower *t = thrower();
  // The thrower hears of the landing before the manager counts it, and even when there is no
  // manager.
  if (t) t->KnifeLanded();
  KnifeThrowManager *m = KnifeThrowManager::inst.get();
  if (!m || !t) return;
  if (t->IsBlue())
    m->Player2CountCheck(hit);
  else
    m->Player1CountCheck(hit);
}

}  // namespace duel
