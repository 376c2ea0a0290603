/*
 * Carries a chicken through its jumps, landings and knock-offs. Each contact is sorted by the
 * block's state and by which sensor overlaps it: a moving block at the side starts a knock-off,
 * while one below gives the jump back. The knock-off is a chain in which each step schedules the
 * next, and the end of the return tween restores the collider, body, spawner and camera target
 * changed on the way. Contacts are ignored from the first step until that end.
 */
#include "games/reflex/jumpchicken/JumpChicken.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tweens.h"
#include "games/reflex/jumpchicken/JumpBlock.h"
#include "games/reflex/jumpchicken/JumpBlockSpawner.h"
#include "games/reflex/jumpchicken/JumpCamera.h"
#include "games/reflex/jumpchicken/JumpChickenManager.h"

namespace duel {

namespace {
void show(const Ref<Entity>& e, bool on) {
  if (e) e->setActive(on);
}
}  // namespace

void JumpChicken::onCreated() {
  collider = entity().get<BoxCollider>();
  rb = entity().get<Rigidbody>();
}

void JumpChicken::Jump() {
  // A jump uses up the flag and a later landing gives it back, so a second tap in the air does
  // nothing.
  if (!isReadyToJump || !rb) return;
  if (animator) {
    animator->setEnabled(true);
    animator->play(kFlapClip);
  }
  rb->addImpulse({0.f, force});
  isReadyToJump = false;
  if (manager) manager->PlayJump();
}

void JumpChicken::StopAnimation() {
  if (!animator) return;
  animator->stop();
  animator->reset();
}

void JumpChicken::ShowPicture(bool on) {
  if (animator) animator->entity().setActive(on);
}

// Every overlap counts, however many other colliders touch the sensor too:
// the block beside a chicken standing between two tower blocks is still found.
bool JumpChicken::touches(const Ref<BoxCollider>& sensor, const JumpBlock& block) const {
  if (!sensor) return false;
  const Collider* blockCollider = block.entity().get<Collider>();
  if (!blockCollider) return false;
  const std::vector<Collider*> hits = scene().system<PhysicsWorld>().overlapCollider(*sensor, contactFilter);
  return std::find(hits.begin(), hits.end(), blockCollider) != hits.end();
}

void JumpChicken::onContactBegin(const Contact& c) {
  if (knockedOff_) return;
  StopAnimation();
  JumpBlock* block = c.otherEntity ? c.otherEntity->get<JumpBlock>() : nullptr;
  if (!block) {
    isReadyToJump = true;
    return;
  }
  if (block->isMoving) {
    // The side is tested before the underside, so a sliding block that overlaps both sensors
    // knocks the chicken off.
    if (touches(sideCol, *block)) {
      const float middle = collider && collider->bounds() ? collider->bounds()->center().x : transform().position().x;
      // Points from the chicken towards the block; a block exactly level with the middle counts as
      // being on the left.
      directionOfBlock = block->transform().position().x > middle ? Vec2(1.f, 0.f) : Vec2(-1.f, 0.f);
      ColliderFromSide();
      block->hitPlayer = true;
      return;
    }
    if (touches(downCol, *block)) {
      block->StopMoving();  // stopped short for good: it never scores
      isReadyToJump = true;
    }
    return;
  }
  if (touches(downCol, *block) && block->onTarget && !block->givenScore && !block->hitPlayer) {
    if (landsAsRed()) block->Player1Land();
    else block->Player2Land();
  }
  // Any block at rest gives the jump back, even one that has already scored or has struck a
  // chicken.
  isReadyToJump = true;
}

void JumpChicken::ColliderFromSide() {
  knockedOff_ = true;
  isReadyToJump = false;
  if (collider) collider->setEnabled(false);
  if (rb) {
    rb->setFreezeX(false);
    rb->setFreezeRotation(false);
  }
  // Without a target the camera stays where it is, and ResetPlayer takes its position as the start
  // of the way back.
  if (jumpCamera) jumpCamera->target = Ref<Entity>();
  if (spawner) spawner->entity().setActive(false);  // no new blocks meanwhile
  show(trail, true);
  show(falling, true);
  ShowPicture(false);
  if (rb) {
    rb->setVelocity({0.f, 0.f});
    // The fling goes up and away from the block: one on the right, direction (1, 0), gives 5 *
    // ((0, 2) - (1, 0)) = (-5, 10). The old velocity is cleared first so that it doesn't add to
    // this.
    rb->addImpulse(kFlingImpulse * (2.f * Vec2(0.f, 1.f) - directionOfBlock));
  }
  if (manager) manager->PlayHit();
  PlayParticleHit();
  callLater("PlayerOff", kFlungSeconds, [this] { PlayerOff(); });
}

void JumpChicken::PlayerOff() {
  // A static body ignores gravity, so the chicken hangs still and the tween can then carry it; the
  // tween's end makes it dynamic again.
  if (rb) rb->setType(BodyType::Static);
  callLater("ResetPlayer", kHeldSeconds, [this] { ResetPlayer(); });
}

void JumpChicken::ResetPlayer() {
  // Rotation was free during the fling, so any tumble is undone before the picture shows again.
  transform().setEuler({0.f, 0.f, 0.f});
  if (jumpCamera) transform().setPosition(jumpCamera->transform().position() + cameraOffset);
  show(trail, false);
  show(falling, false);
  ShowPicture(true);
  if (animator) {
    animator->setEnabled(true);
    animator->play(kFlapClip);
  }
  // The goal is fixed here, 2 units above the last block in the list: a block at y 6 gives 8.
  // Without a block the chicken rises 2 from where the camera put it.
  Vec3 to = transform().position() + kAboveTop;
  if (spawner && !spawner->blocks.empty() && spawner->blocks.back())
    to = spawner->blocks.back()->transform().position() + kAboveTop;
  comeBack_ = tween::travel(entity(), to, kReturnSeconds);
  comeBack_.tieTo(*this);
  comeBack_.whenDone([this] {
    if (collider) collider->setEnabled(true);
    if (rb) {
      rb->setType(BodyType::Dynamic);
      rb->setVelocity({0.f, 0.f});
      // Everything the knock-off let go is held again: no sideways drift and
      // no tumbling on the way down.
      rb->setFreezeX(true);
      rb->setFreezeRotation(true);
    }
    if (spawner) spawner->entity().setActive(true);
    if (jumpCamera) jumpCamera->target = Ref<Entity>(&entity());
    StopAnimation();
    // Jump enables the animator again before it plays the clip.
    if (animator) animator->setEnabled(false);
    knockedOff_ = false;
    isReadyToJump = true;
  });
}

void JumpChicken::PlayParticleHit() {
  if (!hitParticle) return;
  hitParticle->transform().setPosition(transform().position());
  hitParticle->entity().setActive(true);
  hitParticle->play();
}

}  // namespace duel
