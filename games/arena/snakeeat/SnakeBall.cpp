/*
 * Holds a moving ball at its slow or fast speed by rescaling its velocity every frame, so a bounce
 * changes only its heading. The trail emits only in the fast state. A fast ball that touches a
 * slow one asks the spawner to swap their states, which happens after a short wait.
 */
#include "games/arena/snakeeat/SnakeBall.h"

#include <glm/geometric.hpp>

#include "engine/core/Entity.h"
#include "engine/physics/Contact.h"
#include "games/arena/snakeeat/SnakeBallSpawner.h"

namespace duel {

void SnakeBall::onCreated() { body(); }

void SnakeBall::onFirstFrame() {
  rigidbody = Ref<Rigidbody>(entity().get<Rigidbody>());
  if (!fastTrail) fastTrail = Ref<TrailRenderer>(entity().get<TrailRenderer>());
  ShowFastTrail();
}

void SnakeBall::onEnabled() {
  // Back from being eaten at another spot: no streak across the field.
  if (fastTrail) fastTrail->clear();
}

Rigidbody* SnakeBall::body() {
  if (!rigidbody) rigidbody = Ref<Rigidbody>(entity().get<Rigidbody>());
  return rigidbody.get();
}

void SnakeBall::SpawnVelocity() {
  if (Rigidbody* rb = body()) rb->setVelocity(direction);
}

void SnakeBall::SetSpawner(SnakeBallSpawner* ballSpawner) { spawner = Ref<SnakeBallSpawner>(ballSpawner); }

void SnakeBall::SetToHighSpeed() {
  isHighVelocity = true;
  ShowFastTrail();
}

void SnakeBall::SetToLowSpeed() {
  isHighVelocity = false;
  ShowFastTrail();
}

void SnakeBall::ShowFastTrail() {
  if (!fastTrail) fastTrail = Ref<TrailRenderer>(entity().get<TrailRenderer>());
  if (fastTrail) fastTrail->emitting = isHighVelocity;
}

void SnakeBall::onFrame() {
  if (!isUpdating) return;
  Rigidbody* rb = body();
  if (!rb) return;
  Vec2 v = rb->velocity();
  float now = glm::length(v);
  // A resting ball has no heading to scale, and dividing by a zero length would spoil the
  // velocity.
  if (now <= kAtRest) return;
  // A fast ball slowed to (3, 0) gets (3, 0) / 3 * 5 = (5, 0).
  rb->setVelocity(v / now * speed());
}

void SnakeBall::onContactBegin(const Contact& contact) { PassFastState(contact); }

void SnakeBall::PassFastState(const Contact& contact) {
  // Only the fast ball asks, so one collision starts one hand-over even when both balls are told
  // of it.
  if (!isHighVelocity || !spawner || !contact.otherEntity) return;
  SnakeBall* other = contact.otherEntity->get<SnakeBall>();
  if (other && !other->isHighVelocity) spawner->ChangeVelocity(other, this);
}

}  // namespace duel
