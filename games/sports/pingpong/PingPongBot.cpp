#include "games/sports/pingpong/PingPongBot.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "games/sports/pingpong/PingPongBall.h"
#include "games/sports/pingpong/PingPongManager.h"
#include "games/sports/pingpong/PingPongStroke.h"

namespace duel {

namespace {
// Moves `from` towards `to` by the fraction rate × frame time, at most all the way.
float approach(float from, float to, float rate) {
  return from + (to - from) * std::clamp(rate * gameClock().frameTime, 0.f, 1.f);
}
}  // namespace

void PingPongBot::onCreated() { lastPos = targetPos = myTrans().position(); }

void PingPongBot::onFrame() {
  if (!isActive || !ball || !manager) return;
  const bool serving = manager->playerTurn == 2 && ball->entity().activeInHierarchy() && !ball->isMoving;
  if (serving) {
    TurnHit();
  } else {
    SetVectors();
  }
  MovePlayerToPosition();
}

// This frame's rates, drawn from the difficulty's row (whole numbers for
// the sideways rate, the upper bound left out; the depth rate anywhere in
// its range).
bool PingPongBot::DrawRates(bool serving) {
  switch (difficulty) {
    case Difficulty::Easy:
      xSpeed = static_cast<float>(Rand::range(2, 4));
      moveSpeed = Rand::range(1.f, 1.5f);
      return true;
    case Difficulty::Medium:
      xSpeed = static_cast<float>(serving ? Rand::range(3, 5) : Rand::range(5, 7));
      moveSpeed = serving ? Rand::range(1.f, 2.f) : Rand::range(2.f, 4.f);
      return true;
    case Difficulty::Hard:
      xSpeed = static_cast<float>(serving ? Rand::range(5, 8) : Rand::range(6, 9));
      moveSpeed = serving ? Rand::range(2.f, 4.f) : Rand::range(2.5f, 5.f);
      return true;
  }
  return false;
}

void PingPongBot::Aim() {
  const Vec3 at = myTrans().position();
  if (point1) pos1 = point1->transform().position() - at;
  if (point2) pos2 = point2->transform().position() - at;
  ballPos = ball->transform().position();
}

void PingPongBot::TurnHit() {
  Aim();
  if (!DrawRates(true)) return;
  const Vec3 at = myTrans().position();
  targetPos.x = approach(at.x, ballPos.x, xSpeed);
  targetPos.y = approach(at.y, ballPos.y, moveSpeed);
}

void PingPongBot::SetVectors() {
  Aim();
  if (DrawRates(false)) SetTarget();
}

void PingPongBot::SetTarget() {
  const Vec3 at = myTrans().position();
  targetPos.x = approach(at.x, ballPos.x, xSpeed);
  const bool comingAtMe = ball->playerHit != player && ball->isColliding && ball->isMoving;
  if (comingAtMe && ballTipPoint && ballPos.y >= ballTipPoint->transform().position().y) {
    targetPos.y = approach(at.y, ballPos.y, moveSpeed);
  } else if (stayPoint) {
    targetPos.y = approach(at.y, stayPoint->transform().position().y, startYSpeed);
  }
}

void PingPongBot::MovePlayerToPosition() {
  targetPos.z = 0.f;
  multiplier = PingPongStroke::multiplier(Vec2(targetPos), Vec2(lastPos));
  myTrans().setPosition(targetPos);
  const Vec2 stroke = PingPongStroke::direction(Vec2(targetPos - lastPos), Vec2(pos1), Vec2(pos2), false);
  const Vec2 toCenter = Vec2(center - ballPos);
  const Vec2 bent = stroke + (glm::length(toCenter) > 0.f ? glm::normalize(toCenter) : Vec2(0.f));
  // Bent halfway towards the middle of red's half; straight down if the two cancel out.
  ballDirection = glm::length(bent) > 1e-5f ? Vec3(glm::normalize(bent), 0.f) : Vec3(0.f, -1.f, 0.f);
  lastPos = targetPos;
}

Vec2 PingPongBot::RotateVectorToAngle(Vec2 v, float angle) const {
  return PingPongStroke::RotateVectorToAngle(v, angle);
}

void PingPongBot::ResetBot() {
  isActive = false;
  if (stayPoint) {
    const Vec3 rest = stayPoint->transform().position() + Vec3(Rand::range(-kRestSpread, kRestSpread), 0.f, 0.f);
    tween::travel(entity(), rest, kGlideSeconds);
  }
  callLater("ActiveBot", kRestSeconds, [this] { ActiveBot(); });
}

// Back in play after a point, unless the match is over: under the win panel
// the bot neither serves nor scores.
void PingPongBot::ActiveBot() {
  if (manager && manager->isCompleted) return;
  lastPos = targetPos = myTrans().position();
  isActive = true;
}

void PingPongBot::HitImpact() {
  if (manager) manager->PlayImpact(impactPart, myTrans().position());
}

}  // namespace duel
