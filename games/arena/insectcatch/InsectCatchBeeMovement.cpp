/*
 * Flies one insect with two parts that run side by side: a looping sequence picks headings and
 * pauses, and the frame step turns them into velocity and a gradual turn of the picture. They
 * share movementDirection and isPaused. The body is fetched on creation, before the first frame
 * starts the sequence. Being eaten stops both.
 */
#include "games/arena/insectcatch/InsectCatchBeeMovement.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace duel {

void InsectCatchBeeMovement::onCreated() { rb = entity().get<Rigidbody>(); }

void InsectCatchBeeMovement::onFirstFrame() {
  if (Camera* cam = Camera::main(scene())) screenBounds = Vec2(cam->halfWidth(), cam->size);
  runSequence(MoveRandomly());
}

Sequence InsectCatchBeeMovement::MoveRandomly() {
  for (;;) {
    if (Rand::value() < kPauseChance) {
      isPaused = true;
      if (rb) rb->setVelocity(Vec2(0.f));
      co_await wait(Rand::range(pauseTimeMin, pauseTimeMax));
      isPaused = false;
    }
    headTo(Rand::range(0.f, 360.f));
    interval = Rand::range(changeDirectionIntervalMin, changeDirectionIntervalMax);
    co_await wait(interval);
  }
}

void InsectCatchBeeMovement::ChangeDirection() { headTo(Rand::range(0.f, 360.f)); }

void InsectCatchBeeMovement::headTo(float degrees) {
  targetAngle = degrees;
  const float rad = glm::radians(degrees);
  movementDirection = Vec2(std::cos(rad), std::sin(rad));
}

void InsectCatchBeeMovement::onFrame() {
  if (!canMove || !rb) return;
  if (!isPaused) {
    rb->setVelocity(movementDirection * speed);
    if (movementDirection != Vec2(0.f)) {
      angle2 = glm::degrees(std::atan2(movementDirection.y, movementDirection.x));
      angle = transform().angleZ();
      transform().setAngleZ(turnTowards(angle, angle2, rotationSpeed * gameClock().frameTime));
    }
  }
  const Vec2 p = transform().position2();
  // This runs after the velocity is set, so the new heading takes hold on the next frame. It also
  // overrides random headings picked out here: with bounds (3, 5), an insect at (4, 0) gets (−1,
  // 0).
  if (std::abs(p.x) > screenBounds.x || std::abs(p.y) > screenBounds.y) {
    const float len = glm::length(p);
    directionToCenter = len > 0.f ? -p / len : Vec2(0.f);
    movementDirection = directionToCenter;
  }
}

void InsectCatchBeeMovement::DestroyBee() {
  if (eaten_) return;
  eaten_ = true;
  // With this off, onFrame returns early and cannot set the velocity again after it is zeroed
  // below.
  canMove = false;
  stopAllSequences();
  if (rb) {
    rb->setVelocity(Vec2(0.f));
    rb->setType(BodyType::Static);
  }
  // Nothing else may bite it or see it on its way into the mouth.
  for (Collider* c : entity().getAllInChildren<Collider>()) c->setEnabled(false);
  entity().destroy(kEatenSeconds);
}

}  // namespace duel
