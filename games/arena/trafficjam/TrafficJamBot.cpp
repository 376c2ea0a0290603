#include "games/arena/trafficjam/TrafficJamBot.h"

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace duel {

const TrafficJamBot::Skill* TrafficJamBot::SkillOf(int d) {
  // Easy roams the whole road and decides seldom; Medium keeps off the very
  // edges and decides twice as often; Hard hugs the middle line on its own
  // side, clear of the traffic lanes, and decides all the time.
  static constexpr float kWholeRoad = 1e9f;  // held to the box itself below
  static constexpr Skill kSkills[] = {
      {-kWholeRoad, kWholeRoad, 1.0f, 1.5f},  // Easy
      {-3.1f, 3.9f, 0.4f, 0.8f},              // Medium
      {0.4f, 1.4f, 0.1f, 0.4f},               // Hard
  };
  if (d < 0 || d > 2) return nullptr;
  return &kSkills[d];
}

void TrafficJamBot::onFirstFrame() {
  TrafficJamCar::onFirstFrame();
  minRange = -YRange;
  maxRange = YRange;
}

void TrafficJamBot::onFrame() {
  if (!isActive || isDead) return;
  time += gameClock().frameTime;
  if (time >= timeForDirection) {
    time = 0.f;
    SetDirection();
  }
  Drive(Vec2(minRange, maxRange));
}

void TrafficJamBot::SetDirection() {
  if (isCollided) return;
  if (const Skill* s = SkillOf(static_cast<int>(difficulty))) {
    minRange = std::max(s->minRange, -YRange);
    maxRange = std::min(s->maxRange, YRange);
    timeForDirection = Rand::range(s->minWait, s->maxWait);
  }
  if (!ObstacleDetected()) RandomDirection();
}

// Three rays ahead, against the oncoming traffic: something dead ahead sends
// the car straight for the middle line, something on one side to the other.
bool TrafficJamBot::ObstacleDetected() {
  PhysicsWorld& world = scene().system<PhysicsWorld>();
  auto sees = [&](const Ref<Entity>& probe) {
    if (!probe) return false;
    const Transform& t = probe->transform();
    return world.raycast(t.position2(), -Vec2(t.right()), kLookAhead).has_value();
  };
  if (sees(center)) {
    direction = UnitOrZero({0.f, -transform().position().y, 0.f});  // on the middle line: stay
  } else if (sees(upper)) {
    direction = {0.f, -1.f, 0.f};
  } else if (sees(lower)) {
    direction = {0.f, 1.f, 0.f};
  } else {
    return false;
  }
  return true;
}

void TrafficJamBot::RandomDirection() {
  const int x = Rand::range(-1, 1);  // -1 or 0
  const int y = Rand::range(-1, 1);
  direction = UnitOrZero({static_cast<float>(x), static_cast<float>(y), 0.f});
}

}  // namespace duel
