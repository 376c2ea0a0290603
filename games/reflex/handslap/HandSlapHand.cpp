/*
 * Runs a hand's slap and pull-away as timed sequences that start tweens and wait out their
 * lengths, switching the trigger and the hittable collider in between. Attack and Defend refuse to
 * start twice; the flags they set are cleared in GotHit or by the subclasses when a move ends. The
 * manager's turn changes arrive as moves to a resting position.
 */
#include "games/reflex/handslap/HandSlapHand.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"
#include "games/reflex/handslap/HandSlapManager.h"
#include "games/reflex/handslap/HandSlapTrigger.h"

namespace duel {

void HandSlapHand::onCreated() { spriteRenderer = Ref<SpriteRenderer>(entity().get<SpriteRenderer>()); }

void HandSlapHand::Attack() {
  if (isAttacking) return;
  isAttacking = true;
  OnAttackStarted();
  runSequence(AttackSequence());
}

void HandSlapHand::Defend() {
  if (isDefending) return;
  isDefending = true;
  OnDefendStarted();
  runSequence(DefendSequence());
}

Sequence HandSlapHand::WindUp(float seconds) { co_await wait(seconds); }

Sequence HandSlapHand::AttackSequence() {
  // Copied once, so a new multiplier takes effect from the next slap.
  const float m = attackMulti;
  const float windUp = attackMove1.length() * m;
  const float slap = attackMove2.length() * m;

  Travel(attackMove1.pointPos, windUp);
  Resize(attackMove1.pointScale, windUp);
  co_await WindUp(windUp);

  SetTriggerActive();
  Travel(attackMove2.pointPos, slap);
  Resize(attackMove2.pointScale, slap);
  co_await wait(slap);

  SetTriggerInactive();
  // A set skipTurn marks a slap that landed, so the miss sound stays out.
  if (manager && !manager->skipTurn) manager->PlayMiss();
  Travel(attackPos, kSlapReturnSeconds * m);
  Resize(Vec3(1.f), kSlapReturnSeconds * m);
  co_await wait(kSlapReturnSeconds * m);

  TurnEnd();
}

Sequence HandSlapHand::DefendSequence() {
  const float d = defendMulti;
  const float pull = defendMove.length() * d;

  Travel(defendMove.pointPos, pull);
  // For a pull-away of 0.4 s the hand stays hittable for 0.12 s, then is out of reach for 0.28 s
  // and the first 0.1 s of the way back.
  co_await wait(kStillHittableShare * pull);

  SetDefendColliderOff();
  co_await wait((1.f - kStillHittableShare) * pull);

  // The resting place is read only now, because the turn may have changed while the hand was out.
  Travel(restsAsAttacker_ ? attackPos : defendPos, kPullBackSeconds * d);
  co_await wait(kPullBackHalf * d);

  SetDefendColliderOn();
  co_await wait(kPullBackHalf * d);

  FalseDefend();
}

void HandSlapHand::MoveToAttackPos() {
  restsAsAttacker_ = true;
  Travel(attackPos, kRestMoveSeconds);
  RestingAsAttacker();
}

void HandSlapHand::MoveToDefendPos() {
  restsAsAttacker_ = false;
  Travel(defendPos, kRestMoveSeconds);
  RestingAsDefender();
}

void HandSlapHand::GotHit() {
  // This also ends a running pull-away before its FalseDefend, so isDefending has to be cleared
  // here.
  stopAllSequences();
  isDefending = false;
  // A pull-away cut short may have left the hand unhittable; at rest it is hittable again.
  SetDefendColliderOn();
  MoveToDefendPos();
  if (manager) manager->PlayHit();
}

void HandSlapHand::SetTriggerActive() {
  if (trigger) trigger->entity().setActive(true);
}

void HandSlapHand::SetTriggerInactive() {
  if (trigger) trigger->entity().setActive(false);
}

void HandSlapHand::SetDefendColliderOn() {
  if (defendCollider) defendCollider->setActive(true);
}

void HandSlapHand::SetDefendColliderOff() {
  if (defendCollider) defendCollider->setActive(false);
}

void HandSlapHand::SetSortingOrder(int order) {
  if (spriteRenderer) spriteRenderer->orderInLayer = order;
}

void HandSlapHand::SetMultiplier(float attack, float defend) {
  attackMulti = attack;
  defendMulti = defend;
}

void HandSlapHand::Travel(Vec3 to, float seconds) {
  move_.stop();
  move_ = tween::travel(entity(), to, seconds);
}

void HandSlapHand::Resize(Vec3 to, float seconds) {
  // Kept apart from the position tween, so both can run together and each replaces only its own
  // kind.
  resize_.stop();
  resize_ = tween::resize(entity(), to, seconds);
}

}  // namespace duel
