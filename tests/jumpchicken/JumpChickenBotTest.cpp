#include "tests/jumpchicken/JumpChickenFixture.h"

namespace duel::testing {

struct JumpChickenBotPlay : JumpChickenFixture {};

TEST_F(JumpChickenBotPlay, TheReactionTableFollowsTheStrength) {
  struct Case {
    Difficulty d;
    int minRoll;
    float maxDelay;
  };
  for (const Case c : {Case{Difficulty::Easy, 51, 0.5f}, Case{Difficulty::Medium, 21, 0.5f},
                       Case{Difficulty::Hard, 1, 0.3f}, Case{static_cast<Difficulty>(7), JumpBotTrigger::kNever, 0.f}}) {
    const JumpBotTrigger::Reaction r = JumpBotTrigger::ReactionFor(c.d);
    EXPECT_EQ(r.minRoll, c.minRoll);
    EXPECT_FLOAT_EQ(r.maxDelay, c.maxDelay);
  }
}

// Against the computer the upper view follows the bot, whose sensor climbs
// the tower with it; the bot waits for the start panel.
TEST_F(JumpChickenBotPlay, TheUpperCameraAndTheSensorFollowTheBot) {
  start(false, 2);
  EXPECT_EQ(manager->camUp->target.get(), &bot->entity());
  EXPECT_FALSE(bot->isActive);
  EXPECT_FALSE(manager->input2->entity().activeSelf());
  EXPECT_FALSE(blue->entity().activeSelf());
  runFor(StartPanel::kLength + 0.05f);
  EXPECT_TRUE(bot->isActive);
  auto* eye = bot->entity().getInChildren<JumpBotTrigger>();
  ASSERT_NE(eye, nullptr);
  const float gap = y(*eye) - y(*bot);
  ASSERT_TRUE(runUntil([&] { return manager->player2Score >= 3; }, 30.f));
  EXPECT_NEAR(y(*eye) - y(*bot), gap, 1e-3f);
  EXPECT_GT(y(*bot), 1.f);
}

// The camera keeps still while its chicken is within 2 units of its height,
// follows beyond that, and never looks below the ground's level 0.
TEST_F(JumpChickenBotPlay, TheCameraHasADeadZoneAndAFloor) {
  start(true);
  Entity* mark = h.scene().create("Mark");
  manager->camDown->target = mark;
  auto camY = [&] { return y(*manager->camDown); };
  mark->transform().setPosition({JumpCamera::kRedX, 1.9f, 0.f});
  runFor(1.f);
  EXPECT_FLOAT_EQ(camY(), 0.f);
  mark->transform().setPosition({JumpCamera::kRedX, 6.f, 0.f});
  runFor(2.f);
  EXPECT_NEAR(camY(), 4.f, 0.2f);  // stops once within the dead zone
  mark->transform().setPosition({JumpCamera::kRedX, -20.f, 0.f});
  runFor(3.f);
  EXPECT_NEAR(camY(), 0.f, 1e-3f);
  EXPECT_GE(camY(), 0.f);
  EXPECT_FLOAT_EQ(manager->camDown->transform().position().x, JumpCamera::kRedX);
}

// How the strengths play, over a few seeded stretches of 25 s against an
// idle red: points scored and knock-offs taken.
TEST_F(JumpChickenBotPlay, StrongerBotsScoreFasterAndFallLess) {
  float points[3] = {}, falls[3] = {};
  for (int d = 0; d < 3; ++d) {
    for (std::uint64_t seed : {3u, 4u, 5u}) {
      startPlaying(false, d, {.seed = seed});
      bool wasOff = false;
      for (int i = 0; i < 60 * 25 && !manager->isCompleted; ++i) {
        h.step();
        if (bot->isKnockedOff() && !wasOff) falls[d] += 1;
        wasOff = bot->isKnockedOff();
      }
      points[d] += manager->player2Score;
    }
    std::printf("bot difficulty %d: %.1f points and %.1f knock-offs in 25 s\n", d, points[d] / 3, falls[d] / 3);
  }
  EXPECT_LE(points[0], points[1]);
  EXPECT_LT(points[1], points[2]);
  EXPECT_GE(falls[0], falls[1]);
  EXPECT_GT(falls[1], falls[2]);
}

}  // namespace duel::testing
