#include "ArcheryFixture.h"

#include "engine/core/Engine.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct Bot : ArcheryFixture {};

// Blue's points after `seconds` of the bot against a red side that shoots
// its arrows wide as soon as it may, so the rounds keep coming.
int botPoints(Bot& f, int difficulty, std::uint64_t seed, double seconds) {
  f.startPlaying(false, difficulty, seed);
  const double end = f.now() + seconds;
  while (f.now() < end && !f.manager->isCompleted) {
    if (f.manager->input->player1Input && f.manager->player1Count > 0) f.shoot(f.red, {-2.6f, -4.2f}, {-2.6f, -4.2f});
    else f.h.step();
  }
  return f.manager->player2Score;
}
}  // namespace

// A bot that can never line up still shoots: kForcedShot seconds after the
// round started, and again that long after its last shot.
TEST_F(Bot, ABotThatNeverLinesUpIsMadeToShootAfterSixSeconds) {
  start(false, 2);
  bot->points.clear();  // nothing to aim at: it never chooses a shot of its own
  toPlay();
  bot->pointCols.clear();
  bot->shoot = false;
  const double from = now();
  ASSERT_TRUE(h.runUntil([&] { return manager->player2Count == 2; }, 8.f));
  EXPECT_NEAR(now() - from, ArcherBot::kForcedShot, 0.1);
  ASSERT_TRUE(h.runUntil([&] { return manager->player2Count == 1; }, 8.f));
  EXPECT_NEAR(now() - from, 2.0 * ArcherBot::kForcedShot, 0.2);
}

// Each turning step is the same size however fast the frames come: at a
// thousand frames a second the bot turns as it does at sixty.
TEST_F(Bot, ATurningStepDoesNotShrinkWithTheFrameTime) {
  float turned[2];
  const float frames[2] = {1.f / 60.f, 1.f / 1000.f};
  for (int i = 0; i < 2; ++i) {
    startPlaying(false, 2);
    h.frameTime = frames[i];
    bot->targetPoint = {2.f, 0.f, 0.f};
    bot->shoot = false;
    bot->bow->transform().setLocalEuler(Vec3(0.f));
    h.step();
    bot->RotateToTarget();
    turned[i] = bot->bow->transform().localEuler().z;
  }
  EXPECT_GT(std::abs(turned[0]), 1.f);
  EXPECT_NEAR(turned[1], turned[0], 1e-3f);
}

// The scene keeps to the display's rate while it lasts and gives the app
// its own setting back when it ends.
TEST_F(Bot, TheSceneKeepsTheDisplaysFrameRateAndRestoresTheAppsAfter) {
  AppSettings& settings = h.engine().settings;
  settings.targetFrameRate = 30;
  settings.displayFrameRate = 144;
  start(false);
  EXPECT_EQ(settings.targetFrameRate, 144);
  h.engine().scenes.load(GameRegistry::kMenuIndex);
  h.step(2);
  ASSERT_TRUE(inMenu());
  EXPECT_EQ(settings.targetFrameRate, 30);
}

// The bot aims where the targets crowd: AdvancedDetect picks the aiming
// point with most targets round it.
TEST_F(Bot, AdvancedDetectAimsWhereMostTargetsAre) {
  startPlaying(false, 2);
  auto targets = liveTargets();
  keepOnly({targets.back()});
  h.step(2);  // the physics sees the change
  bot->AdvancedDetect();
  const Vec2 left = targets.back()->transform().position2();
  float nearest = 1e9f;
  for (auto& p : bot->points) nearest = std::min(nearest, glm::length(p->transform().position2() - left));
  EXPECT_NEAR(glm::length(Vec2(bot->targetPoint) - left), nearest, 0.8f);
  EXPECT_TRUE(bot->shoot);
}

// The difficulties differ as their tables say: over seeded 40-second
// stretches against a red side that shoots wide, Hard scores more than
// Medium and Medium more than Easy.
TEST_F(Bot, HarderBotsScoreMoreInTheSameTime) {
  constexpr double kStretch = 40.0;
  int total[3] = {0, 0, 0};
  for (int d = 0; d < 3; ++d)
    for (std::uint64_t seed = 1; seed <= 4; ++seed) total[d] += botPoints(*this, d, seed, kStretch);
  RecordProperty("easy", total[0]);
  RecordProperty("medium", total[1]);
  RecordProperty("hard", total[2]);
  std::printf("bot points in 4 x %.0f s: easy %d, medium %d, hard %d\n", kStretch, total[0], total[1], total[2]);
  EXPECT_LT(total[0], total[1]);
  EXPECT_LT(total[1], total[2]);
}
