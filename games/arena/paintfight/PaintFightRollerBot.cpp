/*
 * Steers the bot by a heading of length 1 that a timer, a bump or a bound can change, and hands it
 * to the body as a velocity on each frame of play.
 */
#include "games/arena/paintfight/PaintFightRollerBot.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "games/arena/paintfight/PaintFightManager.h"

namespace duel::paintfight {

void PaintFightRollerBot::SetRandomDirection() {
  const float angle = glm::radians(Rand::range(0.f, 360.f));
  movementDirection = {std::cos(angle), std::sin(angle)};
  changeTime = Rand::range(minTime, maxTime);
}

void PaintFightRollerBot::CheckBounds() {
  const Vec3 at = transform().position();
  // Setting the sign rather than flipping it gives the same result however many frames the roller
  // spends outside. A missing bound leaves its side open.
  if (leftBound && at.x < leftBound->transform().position().x) movementDirection.x = std::abs(movementDirection.x);
  if (rightBound && at.x > rightBound->transform().position().x) movementDirection.x = -std::abs(movementDirection.x);
  if (bottomBound && at.y < bottomBound->transform().position().y) movementDirection.y = std::abs(movementDirection.y);
  if (topBound && at.y > topBound->transform().position().y) movementDirection.y = -std::abs(movementDirection.y);
}

// The body rolls at the heading's speed, so the physics moves it and it
// bumps the other roller like a solid thing.
void PaintFightRollerBot::onFrame() {
  PaintFightManager* m = _paintFightManager.get();
  const bool playing = m && m->isBattleTime;
  if (!playing) {
    if (rb) rb->setVelocity(Vec2(0.f));
    return;
  }
  if (rb) rb->setVelocity(movementDirection * speed);
  // Heading up is 90 degrees, giving an angle of 180; the scene's half turn of the picture makes
  // that face up again.
  transform().setAngleZ(glm::degrees(std::atan2(movementDirection.y, movementDirection.x)) + 90.f);
  changeTime -= gameClock().frameTime;
  if (changeTime <= 0.f) SetRandomDirection();
  // Comes after the timer's new heading, so one pointing outward is already corrected when the
  // next frame uses it.
  CheckBounds();
}

}  // namespace duel::paintfight
