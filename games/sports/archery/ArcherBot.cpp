/*
 * Runs the computer's side of a round from frame timers. While the bot is active, onFrame picks a
 * target and a wait, then either turns the bow through RotateToTarget or, if no shot has come for
 * too long, calls LaunchArrow directly. Picking a target sets `shoot`, and a lined-up turn spends
 * it on a shot. The last arrow clears isActive, which stops the loop until ResetBot sets it again.
 */
#include "games/sports/archery/ArcherBot.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "games/sports/archery/ArcherArrow.h"
#include "games/sports/archery/ArcheryManager.h"

namespace duel {

void ArcherBot::onFirstFrame() {
  takeUpBow();
  SetArrows();
  pointCols.clear();
  for (const Ref<Entity>& p : points)
    if (p)
      if (auto* c = p->get<CircleCollider>()) pointCols.emplace_back(c);
}

void ArcherBot::SetArrows() {
  if (manager) makeArrows(manager->player2Count);
}

void ArcherBot::own(ArcherArrow& a) { a.SetArcher(this); }

// The roll is 1 to 100, as the upper bound is exclusive, so 70 passes on 70 rolls of 100. The
// clamp means 0 still passes on a roll of 1.
bool ArcherBot::PercentChance(int percent) { return Rand::range(1, 101) <= std::clamp(percent, 1, 100); }

void ArcherBot::onFrame() {
  if (!isActive || !manager || manager->isCompleted) return;
  // Target and wait are drawn afresh each active frame, so a step uses the latest pick, and one
  // low draw is enough to end the wait.
  FindTargetPoint();
  const float dt = gameClock().frameTime;
  time += dt;
  launchTime += dt;
  if (time >= targetTime) {
    RotateToTarget();
    time = 0.f;
  } else if (launchTime > kForcedShot) {
    LaunchArrow();
  }
}

void ArcherBot::randomPoint() {
  if (points.empty()) return;
  const Ref<Entity>& p = points[static_cast<std::size_t>(Rand::range(0, static_cast<int>(points.size())))];
  if (!p) return;
  targetPoint = p->transform().position();
  shoot = true;
}

void ArcherBot::FindTargetPoint() {
  switch (difficulty) {
    case Difficulty::Easy:
      if (PercentChance(70)) {
        randomPoint();
        targetTime = Rand::range(0.5f, 2.f);
      } else {
        MissArrow();
        targetTime = Rand::range(0.5f, 1.f);
      }
      break;
    case Difficulty::Medium:
      // The second roll only happens after the first fails: 10% miss, then 45% AdvancedDetect and
      // 45% a random point.
      if (PercentChance(10)) MissArrow();
      else if (PercentChance(50)) AdvancedDetect();
      else randomPoint();
      targetTime = Rand::range(0.5f, 1.f);
      break;
    case Difficulty::Hard:
      if (PercentChance(90)) AdvancedDetect();
      else randomPoint();
      targetTime = Rand::range(0.2f, 0.5f);
      break;
  }
}

void ArcherBot::MissArrow() {
  targetPoint = Vec3(PercentChance(50) ? kMissX : -kMissX, 0.f, 0.f);
  shoot = true;
}

void ArcherBot::AdvancedDetect() {
  PhysicsWorld& world = scene().system<PhysicsWorld>();
  QueryFilter filter;
  filter.layerMask = targetMask;
  // Starting below zero lets a point with no overlaps win; on a tie the earlier point stays.
  int best = -1;
  for (const Ref<CircleCollider>& c : pointCols) {
    if (!c) continue;
    const float r = c->radius() * std::max(std::abs(c->transform().lossyScale().x), std::abs(c->transform().lossyScale().y));
    const int n = static_cast<int>(world.overlapCircle(c->transform().position2(), r, filter).size());
    if (n > best) {
      best = n;
      targetPoint = c->transform().position();
    }
  }
  if (best >= 0) shoot = true;
}

void ArcherBot::RotateToTarget() {
  if (!bow) return;
  const Vec2 from = Vec2(targetPoint);
  const Vec2 to = bow->transform().position2();
  if (glm::length(to - from) < 1e-5f) return;
  // The aim runs from the target to the bow, so the bow's up turns away from the target.
  const Vec2 aim = glm::normalize(to - from);
  // With rotSpeed 5 this is 5/60, about 0.083, so a 60 degree gap closes by 5 degrees.
  const float f = std::clamp(rotSpeed * kTurnStepFrame, 0.f, 1.f);
  // Turn by the share f of the angle between the bow's up and the aim.
  const float current = bow->transform().angleZ();
  const float wanted = glm::degrees(std::atan2(-aim.x, aim.y));
  // Wraps the difference to take the short way round: wanted 170 and current -170 give 880, then
  // 160, then -20 rather than 340.
  float diff = std::fmod(wanted - current + 540.f, 360.f) - 180.f;
  bow->transform().setAngleZ(current + f * diff);
  const Vec2 up = Vec2(bow->transform().up());
  if (glm::length(up - aim) <= kLinedUp && shoot) {
    shoot = false;
    LaunchArrow();
  }
}

void ArcherBot::LaunchArrow() {
  // Both timers restart even if no arrow is left to shoot.
  time = 0.f;
  launchTime = 0.f;
  if (!manager || !shootNocked(manager->player2Count)) return;
  if (arrow) return;
  if (manager->input) manager->input->player2Input = false;
  ResetBow();
  ResetArrowPosition();
  isActive = false;
}

void ArcherBot::announceShot() {
  manager->Player2CountCheck();
  manager->PlayShoot();
}

void ArcherBot::ResetBot() {
  resetArrows();
  isActive = true;
  time = 0.f;
  launchTime = 0.f;
  targetTime = 3.f;
}

}  // namespace duel
