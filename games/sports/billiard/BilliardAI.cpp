/*
 * Plays one shot for the bot each time MakeMove is called. Difficulty picks one of two sequences;
 * both pause to think, hold until play is on or the game is over, choose a direction and a random
 * power, then strike through the cue. The sequences keep target, direction and power in shared
 * fields, so only one may run at a time.
 */
#include "games/sports/billiard/BilliardAI.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "games/sports/billiard/BilliardBall.h"
#include "games/sports/billiard/BilliardCue.h"
#include "games/sports/billiard/BilliardManager.h"
#include "shell/GameManager.h"
#include "shell/GameModes.h"

namespace duel {

void BilliardAI::MakeMove() {
  if (isSequenceRunning(move_)) return;  // one shot per turn
  const bool easy = GameManager::Instance().DifficultyStatus == static_cast<int>(Difficulty::Easy);
  move_ = runSequence(easy ? moveEasyWait() : moveHardWait());
}

Vec2 BilliardAI::RandomDirection() {
  Vec2 v = Rand::insideUnitCircle();
  float len = glm::length(v);
  // A random point too near the centre has no usable direction, and dividing by its tiny length
  // would be unstable, so zero is returned.
  return len > kNoDirection ? v / len : Vec2(0.f);
}

bool BilliardAI::IsOnTable(const Ref<Entity>& ball) const {
  if (!ball) return false;
  const auto* b = ball->get<BilliardBall>();
  // An entity without a BilliardBall counts as on the table, since nothing records it as pocketed.
  return !b || !b->isPocketed();
}

Sequence BilliardAI::WaitForPlay(bool& playOn) {
  // A missing manager counts as decided, so the wait below neither reads through it nor hangs on
  // it.
  auto decided = [this] { return !_billiardManager || _billiardManager->isGameOver; };
  if (!decided() && !_billiardManager->isBattleTime)
    co_await until([this, decided] { return decided() || _billiardManager->isBattleTime; });
  playOn = !decided();
}

Sequence BilliardAI::moveEasyWait() {
  co_await wait(kThinkSeconds);
  bool playOn = false;
  co_await WaitForPlay(playOn);
  if (!playOn) co_return;
  directionToHit = RandomDirection();
  powerToApply = Rand::range(kMinPower, kMaxPower);
  co_await ExecuteShot(directionToHit, powerToApply);
}

Sequence BilliardAI::moveHardWait() {
  co_await wait(kThinkSeconds);
  bool playOn = false;
  co_await WaitForPlay(playOn);
  if (!playOn) co_return;
  targetBall = _billiardManager->BluePoints < kPointsBeforeBlack ? FindNearestBall() : blackBall;
  if (!IsOnTable(targetBall)) {
    // The ball it had in mind is gone: choose again rather than stand still.
    nearestBall = nullptr;
    targetBall = FindNearestBall();
    if (!IsOnTable(targetBall)) targetBall = blackBall;
  }
  if (IsOnTable(targetBall) && cueBall) {
    Vec2 to = targetBall->transform().position2() - cueBall->transform().position2();
    float len = glm::length(to);
    directionToHit = len > kNoDirection ? to / len : Vec2(0.f);
  } else {
    directionToHit = RandomDirection();  // nothing left to aim at: the turn still goes on
  }
  powerToApply = Rand::range(kMinPower, kMaxPower);
  co_await ExecuteShot(directionToHit, powerToApply);
}

Ref<Entity> BilliardAI::FindNearestBall() {
  // minDistance restarts with each search but nearestBall does not, so when no ball qualifies the
  // earlier pick is returned; moveHardWait clears it before searching again.
  minDistance = std::numeric_limits<float>::max();
  for (const Ref<Entity>& pocket : pockets) {
    if (!pocket) continue;
    const Vec2 at = pocket->transform().position2();
    for (const Ref<Entity>& ball : balls) {
      if (!IsOnTable(ball) || ball == cueBall) continue;
      distanceTemp = glm::distance(ball->transform().position2(), at);
      if (distanceTemp < minDistance) {
        minDistance = distanceTemp;
        nearestBall = ball;
      }
    }
  }
  return nearestBall;
}

Sequence BilliardAI::ExecuteShot(Vec2 direction, float power) {
  if (cue) cue->StrikeBall(direction, power);
  co_await wait(kAfterShotSeconds);
}

}  // namespace duel
