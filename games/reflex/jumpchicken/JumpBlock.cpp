#include "games/reflex/jumpchicken/JumpBlock.h"

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "games/reflex/jumpchicken/JumpChickenManager.h"

namespace duel {

void JumpBlock::SetTargetPos(Vec3 target) {
  targetPos = target;
  const Vec3 at = transform().position();
  transform().setPosition({at.x, target.y, 0.f});  // a block only ever slides sideways
}

// Moves by the physics step, through the body, so the contact with a
// chicken it runs into is reported on the step it happens.
void JumpBlock::onPhysicsStep() {
  if (isMoving) MovingToTarget(Clock::kFixedStep);
}

void JumpBlock::MovingToTarget(float dt) {
  const Vec3 at = rb ? Vec3(rb->position(), 0.f) : transform().position();
  const Vec3 to = targetPos - at;
  const float left = glm::length(to);
  Vec3 next = left <= speed * dt ? targetPos : at + to / left * (speed * dt);
  if (glm::length(targetPos - next) < kArriveDistance) {
    isMoving = false;
    onTarget = true;
    next = targetPos;
  }
  if (rb) rb->moveTo(Vec2(next));
  else transform().setPosition(next);
}

void JumpBlock::Player1Land() { Land(player1Sprite, true); }

void JumpBlock::Player2Land() { Land(player2Sprite, false); }

void JumpBlock::Land(const Sprite& look, bool red) {
  for (auto& r : renderers)
    if (r) r->setSprite(look);
  if (JumpChickenManager* m = JumpChickenManager::inst.get()) {
    if (red) m->GiveScorePlayer1(scoreToGive);
    else m->GiveScorePlayer2(scoreToGive);
  }
  givenScore = true;
  PlayParticles();
}

void JumpBlock::PlayParticles() {
  for (auto& p : particles) {
    if (!p) continue;
    p->entity().setActive(true);
    p->play();
  }
}

}  // namespace duel
