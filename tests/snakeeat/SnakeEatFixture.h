#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/input/MultiTouchRayInput.h"
#include "common/pool/ObjectPoolManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Camera.h"
#include "games/arena/snakeeat/SnakeBall.h"
#include "games/arena/snakeeat/SnakeBallSpawner.h"
#include "games/arena/snakeeat/SnakeBot.h"
#include "games/arena/snakeeat/SnakeEatManager.h"
#include "games/arena/snakeeat/SnakePlayer.h"
#include "shell/StartPanel.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The snake-eat scene as the catalogue builds it, in a harness with a
// stand-in menu, played by scripted fingers in game time.
struct SnakeEatFixture : GameFixture {
  // Where a finger lands on each side: clear of the snakes, the scores and the back button.
  static constexpr Vec2 kRedSpot{1.f, -1.f};
  static constexpr Vec2 kBlueSpot{-1.f, 1.f};
  // By then every ball of the first spawn is out and moving.
  static constexpr double kAllBallsOut = 3.2;

  Vec2 screen;
  SnakeEatManager* manager = nullptr;
  SnakePlayer* red = nullptr;
  SnakePlayer* blue = nullptr;  // the human blue snake
  SnakeBot* bot = nullptr;
  SnakeBallSpawner* spawner = nullptr;

  explicit SnakeEatFixture(Vec2 onScreen = kPhone) : screen(onScreen) {}

  // Loads the scene in the given mode and runs its first frame.
  void start(bool pvp, int difficulty = 1, std::uint64_t seed = 1) {
    openGame("SnakeEat", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<SnakeEatManager>();
    ASSERT_NE(manager, nullptr);
    red = manager->redSnake();
    blue = manager->blueSnake();
    bot = manager->botSnake();
    spawner = manager->spawner.get();
    ASSERT_TRUE(red && blue && bot && spawner);
  }
  // Loads the scene and plays until every ball of the first spawn is moving.
  void startWithBalls(bool pvp, int difficulty = 1, std::uint64_t seed = 1) {
    start(pvp, difficulty, seed);
    runTo(kAllBallsOut);
  }

  // A finger lands on one side and lifts a frame later; the side acts in the first of those frames.
  void tapRed() { h.tapWorld(kRedSpot, 1); }
  void tapBlue() { h.tapWorld(kBlueSpot, 2); }

  // The blue snake of this mode.
  Snake* blueSide() const {
    if (manager->mode == PlayMode::Bot) return bot;
    return blue;
  }

  std::vector<SnakeBall*> balls() const { return spawner->allBalls(); }
  std::vector<SnakeBall*> balls(Player colour) const {
    std::vector<SnakeBall*> out;
    for (SnakeBall* b : balls())
      if (b->player == colour) out.push_back(b);
    return out;
  }
  // Takes every ball out of play, so a test can put the ones it needs back,
  // and lets any hand-over of the fast state already under way finish.
  void clearField() {
    for (SnakeBall* b : balls()) b->entity().setActive(false);
    runFor(SnakeBallSpawner::kHandOverWait + 0.05);
  }
  // Puts a ball into play at rest at `at`: it stays there until something moves it.
  SnakeBall* park(SnakeBall* ball, Vec2 at) {
    ball->entity().setActive(true);
    ball->transform().setPosition(Vec3(at, 0.f));
    ball->rigidbody->setVelocity({0.f, 0.f});
    return ball;
  }
  // Sets a ball moving from `at` along `dir` at its own speed.
  SnakeBall* launch(SnakeBall* ball, Vec2 at, Vec2 dir) {
    park(ball, at);
    ball->direction = glm::normalize(dir);
    ball->SpawnVelocity();
    return ball;
  }
  // Where a snake's mouth is at the end of its lunge.
  static Vec2 biteSpot(const Snake& s) { return Vec2(s.targetPos) + Vec2(0.f, 0.35f * s.towardsMiddle()); }

  // The pop-ups out now, from one pool.
  std::vector<PoolObjectType*> popupsOutOf(const Ref<ObjectPoolController>& pool) {
    std::vector<PoolObjectType*> out;
    for (PoolObjectType* p : h.scene().findComponents<PoolObjectType>())
      if (p->entity().activeSelf() && p->poolController == pool.get()) out.push_back(p);
    return out;
  }
  std::size_t popupCopies() { return h.scene().findAll("ScorePopup").size(); }

  float halfWidth() { return Camera::main(h.scene())->halfWidth(); }
};

inline void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
}

}  // namespace duel::testing
