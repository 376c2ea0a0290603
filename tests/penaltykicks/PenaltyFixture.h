#pragma once
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/SpriteRenderer.h"
#include "games/sports/penaltykicks/PenaltyKicksController.h"
#include "games/sports/penaltykicks/PenaltyKicksGoalKeeper.h"
#include "games/sports/penaltykicks/PenaltyKicksManager.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The penalty kicks scene from the catalogue, and the swipes of its two roles.
struct PenaltyFixture : GameFixture {
  PenaltyKicksManager* manager = nullptr;
  PenaltyKicksController* controller = nullptr;
  PenaltyKicksGoalKeeper* keeper = nullptr;
  Entity* ball = nullptr;

  void start(bool pvp, int difficulty = 1, Vec2 screen = kPhone, std::uint64_t seed = 5) {
    openGame("PenaltyKicks", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<PenaltyKicksManager>();
    controller = h.findComponent<PenaltyKicksController>();
    keeper = h.findComponent<PenaltyKicksGoalKeeper>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(keeper, nullptr);
    ball = controller->ball.get();
    ASSERT_NE(ball, nullptr);
  }

  bool redKicks() const { return controller->ballKickTurn == BallKickTurn::RedTurn; }
  // Runs until the count-down has opened play.
  void untilBattle() { ASSERT_TRUE(h.runUntil([this] { return manager->isBattleTime; }, 4.f)); }
  // Runs until the ball waits on its spot for the next kick.
  bool untilReady(float seconds = 8.f) { return h.runUntil([this] { return controller->canShoot; }, seconds); }
  // Runs until the kick in flight has its outcome.
  bool untilOutcome(float seconds = 3.f) {
    return h.runUntil([this] { return controller->outcome() != PenaltyKicksController::Outcome::None; }, seconds);
  }

  Vec2 screenOf(Vec2 world) { return h.worldToScreen(Vec3(world, 0.f)); }
  Vec2 ballOnScreen() { return screenOf(ball->transform().position2()); }

  // A kicker's swipe from the ball, `pixelsPerFrame` at a time for `frames`
  // frames in a screen direction, then the lift.
  void swipeFromBall(Vec2 direction, int frames = 8, float pixelsPerFrame = 25.f, int finger = 3) {
    const Vec2 from = ballOnScreen();
    const Vec2 d = glm::normalize(direction);
    h.press(finger, from);
    h.step();
    for (int i = 1; i <= frames; ++i) {
      h.move(finger, from + d * (pixelsPerFrame * static_cast<float>(i)));
      h.step();
    }
    h.release(finger, from + d * (pixelsPerFrame * static_cast<float>(frames)));
    h.step();
  }
  // Straight at the goal from whichever end the ball is kicked.
  Vec2 towardsGoal(float sideways = 0.f) { return redKicks() ? Vec2(sideways, 1.f) : Vec2(-sideways, -1.f); }

  // A keeper's swipe in its half (the goal's end), `dx` screen pixels across; 0 is a tap.
  void keeperSwipe(float dx, int finger = 4) {
    const Vec2 from = screenOf({0.f, redKicks() ? 2.f : -2.f});
    h.press(finger, from);
    h.step();
    h.move(finger, from + Vec2(dx * 0.5f, 0.f));
    h.step();
    h.release(finger, from + Vec2(dx, 0.f));
    h.step();
  }
  // Waits out a swipe's jump.
  void settle() { h.run(0.3f); }

  Entity* target(int i) { return controller->targetPositions[static_cast<std::size_t>(i)].get(); }
  int ballOrder() { return ball->get<SpriteRenderer>()->orderInLayer; }
  float pitchTurn() { return controller->ParentObj->transform().localEuler().z; }
};

}  // namespace duel::testing
