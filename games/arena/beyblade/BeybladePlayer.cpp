#include "games/arena/beyblade/BeybladePlayer.h"

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/arena/beyblade/BeybladeManager.h"
#include "games/arena/beyblade/BeybladeStage.h"
#include "shell/GameManager.h"

namespace duel {

Vec2 directionOrZero(Vec2 from, Vec2 to, float minLength) {
  const Vec2 d = to - from;
  const float length = glm::length(d);
  if (!(length >= minLength)) return Vec2(0.f);  // also catches a NaN length
  return d / length;
}

void BeybladePlayer::onFirstFrame() {
  Spin();
  if (!isRedBeyblade && !GameManager::Instance().IsPlayerVsPlayer) SetDifficulty();
}

void BeybladePlayer::Spin() {
  if (rb) rb->setAngularVelocity(spinSpeed);
}

void BeybladePlayer::SetDifficulty() {
  const int level = GameManager::Instance().DifficultyStatus;
  if (level < 0 || level >= static_cast<int>(kBotCenterMovementSpeed.size())) {
    DebugLog::write("Beyblade: unknown difficulty " + std::to_string(level) + ", the bot keeps its speed");
    currentCooldownTime = attackCooldown;
    return;
  }
  const auto i = static_cast<std::size_t>(level);
  centerMovementSpeed = kBotCenterMovementSpeed[i];
  attackCooldown = kBotAttackCooldown[i];
  currentCooldownTime = attackCooldown;
}

bool BeybladePlayer::isJoystickControl() const {
  return joystick && (joystick->vertical() != 0.f || joystick->horizontal() != 0.f);
}

void BeybladePlayer::DisableCollidedParameter() { isCollided = false; }

Vec2 BeybladePlayer::position() const { return Vec2(transform().position()); }

Vec2 BeybladePlayer::centre() const { return centerPoint ? Vec2(centerPoint->transform().position()) : Vec2(0.f); }

BeybladePlayer* BeybladePlayer::opponent() const {
  return OpponentSpinner ? OpponentSpinner->get<BeybladePlayer>() : nullptr;
}

bool BeybladePlayer::playing() const { return _beybladeManager && _beybladeManager->isBattleTime; }

void BeybladePlayer::setStepVelocity(Vec2 direction, float factor) {
  if (rb) rb->setVelocity(direction * factor * Clock::kFixedStep);
}

void BeybladePlayer::suspendSteering() {
  isCollided = true;
  currentCooldownTime = attackCooldown;
  // A fresh knock or return gets its own whole pause.
  cancelCall("DisableCollidedParameter");
  callLater("DisableCollidedParameter", kKnockSeconds, [this] { DisableCollidedParameter(); });
}

void BeybladePlayer::MoveToCenter() {
  setStepVelocity(directionOrZero(position(), centre(), kSamePoint), centerMovementSpeed);
}

void BeybladePlayer::MoveAI() {
  if (BeybladePlayer* other = opponent()) setStepVelocity(directionOrZero(position(), other->position(), kSamePoint), moveSpeed);
  suspendSteering();
}

void BeybladePlayer::onPhysicsStep() {
  if (!playing() || !canMove || isCollided || !rb) return;  // knocked: the physics has the top
  if (isJoystickControl()) {
    // The stick's values as they come: a diagonal push is a little faster.
    setStepVelocity({joystick->horizontal(), joystick->vertical()}, moveSpeed);
    return;
  }
  const BeybladePlayer* other = opponent();
  if (other && !other->canMove) {
    // Nobody to fight: back to the middle, slowing on the way.
    setStepVelocity(centre() - position(), centerMovementSpeed);
    return;
  }
  const bool chases = !isRedBeyblade && !_beybladeManager->isPlayervsPlayer && other;
  if (chases) setStepVelocity(directionOrZero(position(), other->position(), kSamePoint), centerMovementSpeed);
  else MoveToCenter();
}

void BeybladePlayer::onContactBegin(const Contact& contact) {
  BeybladePlayer* other = contact.otherEntity ? contact.otherEntity->get<BeybladePlayer>() : nullptr;
  if (!other) return;
  // A top that has fallen is out of the fight until it comes back.
  if (!canMove || !other->canMove) return;
  knockedBy(*other, contact);
}

void BeybladePlayer::knockedBy(BeybladePlayer& other, const Contact& contact) {
  if (isRedBeyblade && hitParticle) {
    hitParticle->transform().setPosition(Vec3(contact.point(), 0.f));
    hitParticle->play();
  }
  if (_beybladeManager) _beybladeManager->PlayHitSound();
  if (isCollided) return;  // already reeling: no second push
  suspendSteering();
  if (rb) rb->setVelocity(Vec2(0.f));
  collisionDirection = directionOrZero(other.position(), position(), kSamePoint);
  // The top that rams keeps the upper hand: a still top hit by a steered one flies twice as far.
  const float force = !isJoystickControl() && other.isJoystickControl() ? extraCollisionForce : collisionForce;
  if (rb) rb->addForce(collisionDirection * force);
}

void BeybladePlayer::onSensorEnd(Collider& other) {
  if (other.entity().get<BeybladeStage>()) fallOut();
}

void BeybladePlayer::fallOut() {
  // One point per fall: a fallen top knocked back over the rim scores nothing more.
  if (!canMove) return;
  canMove = false;
  if (auto* trail = entity().get<TrailRenderer>()) trail->emitting = false;  // the ribbon would not shrink with it
  // Slow at first, then gone: it drops away over the rim, keeping its speed and spin.
  tween::resize(entity(), 0.f, kShrinkSeconds).ease(Ease::QuadIn);
  callLater("RegenerateBeyblade", kRegenerateSeconds, [this] { RegenerateBeyblade(); });
  // Once the match is won, a top drifting out on its own scores nothing: one winner, one final score.
  if (!playing()) return;
  if (isRedBeyblade) _beybladeManager->AddBluePoint();
  else _beybladeManager->AddRedPoint();
}

void BeybladePlayer::RegenerateBeyblade() {
  scene().system<TweenSystem>().stopTweensOf(entity());
  const Vec3 at = transform().position();
  Vec2 c = centre();
  // Both tops back on the very same point would stay fused: the physics has
  // no way apart from one point. Then this one comes back a hair towards
  // its own side, and the physics parts them.
  const BeybladePlayer* other = opponent();
  if (other && other->canMove && glm::length(other->position() - c) < kSamePoint)
    c.y += isRedBeyblade ? -kBesideCentre : kBesideCentre;
  transform().setPosition({c.x, c.y, at.z});
  if (rb) rb->setVelocity(Vec2(0.f));  // back in play from a standstill, not flying on
  transform().setLocalScale(Vec3(kRegeneratedScale));
  if (auto* trail = entity().get<TrailRenderer>()) {  // no streak from the rim to the centre
    trail->clear();
    trail->emitting = true;
  }
  canMove = true;
  suspendSteering();  // it sits for a moment before control comes back
}

}  // namespace duel
