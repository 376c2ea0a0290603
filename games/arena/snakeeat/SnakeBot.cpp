/*
 * Decides when the bot's snake lunges, using two clocks fed by frame time: time runs towards the
 * next look, launchTime towards a lunge made whatever the field holds. A look counts the balls of
 * each colour around the lunge point and bites when there is enough blue and little enough red.
 */
#include "games/arena/snakeeat/SnakeBot.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "games/arena/snakeeat/SnakeBall.h"
#include "games/arena/snakeeat/SnakeEatManager.h"

namespace duel {

const SnakeBot::Skill& SnakeBot::SkillOf(Difficulty d) {
  // Easy looks seldom and misses two looks in five; Hard looks all the time
  // and never misses one.
  static constexpr Skill kSkills[] = {
      {0.6f, 1.0f, 41},  // Easy: a real look 60 % of the time
      {0.3f, 1.0f, 21},  // Medium: 80 %
      {0.1f, 0.3f, 1},   // Hard: always
  };
  int i = std::clamp(static_cast<int>(d), 0, 2);
  return kSkills[i];
}

void SnakeBot::onFrame() {
  if (!isActive || !manager || manager->isCompleted) return;
  const float dt = gameClock().frameTime;
  launchTime += dt;
  time += dt;
  if (time < targetTime) return;

  time = 0.f;
  const Skill& skill = SkillOf(difficulty);
  targetTime = Rand::range(skill.minLook, skill.maxLook);
  // The draw is 1 to 100, so with lookFrom 41 the 60 values from 41 up lead to a look.
  if (Rand::range(1, 101) >= skill.lookFrom) AdvancedDetect();
  // Tested only when a look falls due, so this lunge can come up to maxLook late, about a second
  // on Easy.
  if (launchTime >= kLungeAtLeastEvery) {
    Eat();
    launchTime = 0.f;
  }
}

void SnakeBot::AdvancedDetect() {
  auto* world = scene().findSystem<PhysicsWorld>();
  if (!world) return;
  int blue = 0, red = 0;
  for (Collider* c : world->overlapBox(Vec2(targetPos), kLookBox)) {
    const SnakeBall* ball = c->entity().get<SnakeBall>();
    if (!ball) continue;
    if (ball->player == Player::Player1) ++red;
    else ++blue;
  }
  if (blue >= kOwnBallsWanted && red <= kRedBallsAllowed) {
    Eat();
    launchTime = 0.f;
  }
}

bool SnakeBot::PercentChance(int percent) const { return duel::PercentChance(percent); }

}  // namespace duel
