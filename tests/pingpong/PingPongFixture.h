#pragma once
#include <gtest/gtest.h>

#include "games/sports/pingpong/PingPongBall.h"
#include "games/sports/pingpong/PingPongBot.h"
#include "games/sports/pingpong/PingPongManager.h"
#include "games/sports/pingpong/PingPongPlayer.h"
#include "games/sports/pingpong/PingPongTable.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The ping-pong scene as the catalogue builds it, played in game time.
struct PingPongFixture : GameFixture {
  PingPongManager* manager = nullptr;
  PingPongPlayer* red = nullptr;
  PingPongPlayer* blue = nullptr;
  PingPongBot* bot = nullptr;
  PingPongBall* ball = nullptr;

  void start(bool pvp, int difficulty = 1, std::uint64_t seed = 1, Vec2 screen = kPhone) {
    openGame("PingPong", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<PingPongManager>();
    ASSERT_NE(manager, nullptr);
    red = manager->redPaddle();
    blue = manager->bluePaddle();
    bot = manager->botPaddle();
    ball = manager->ball.get();
    ASSERT_TRUE(red && blue && bot && ball);
  }
  // Plays until the ball waits for a serve.
  void toServe() {
    ASSERT_TRUE(runUntil([&] { return ball->entity().activeInHierarchy() && !ball->isMoving; }, 5.f));
  }
  bool ballShown() const { return ball->entity().activeInHierarchy(); }
  // Sends the ball off from `from` as a stroke of `side` would.
  void strike(Player side, Vec2 from, Vec2 dir, float multiplier) {
    ball->ResetBall();
    ball->transform().setPosition2(from);
    ball->entity().setActive(true);
    ball->Hit(side, multiplier, glm::normalize(dir));
  }
  Vec2 ballAt() const { return ball->transform().position2(); }
};

}  // namespace duel::testing
