// The bot: its table of pace and misses, what one step does, and how fast it
// scores at each strength (measured in game time).
#include <cstdio>

#include "CutTheTreeFixture.h"
#include "engine/core/Random.h"

using namespace duel;
using namespace duel::testing;

namespace {

using Bot = CutTheTreeTest;

TEST_F(Bot, TheDifficultySetsThePaceAndTheMissChance) {
  struct Row {
    int difficulty;
    float gap, miss;
  };
  for (Row r : {Row{0, 0.35f, 0.12f}, Row{1, 0.22f, 0.075f}, Row{2, 0.18f, 0.02f}, Row{7, 0.3f, 0.2f}}) {
    start(false, r.difficulty);
    EXPECT_FLOAT_EQ(c->AICuttingTimeGap, r.gap) << r.difficulty;
    EXPECT_FLOAT_EQ(c->MissProbability, r.miss) << r.difficulty;
  }
}

// With a branch coming down on its side, a bot that does not miss steps
// round the trunk and chops there; one that misses is hit, scores nothing,
// still slides its tree, and chops again only 2 s + its gap later.
TEST_F(Bot, UnderABranchTheBotSwitchesSidesOrIsHitOnAMiss) {
  for (bool misses : {false, true}) {
    SCOPED_TRACE(misses ? "miss" : "success");
    startQuietPlay(false);
    clearBranches(false);
    c->BlueMoveToRight();
    placeBranch(false, 1, 1);
    h.step();
    c->MissProbability = misses ? 1.f : 0.f;
    const int points = manager->BluePoints, slides = c->aiTreeMoveCounter;
    c->BotControler();
    EXPECT_EQ(c->aiTreeMoveCounter, slides + 1);
    EXPECT_EQ(stunned(false), misses);
    EXPECT_EQ(onLeft(false), !misses);
    runFor(0.1);
    EXPECT_EQ(manager->BluePoints, points + (misses ? 0 : 1));
    if (misses) {
      c->MissProbability = 0.f;
      runFor(c->AICuttingTimeGap + 2.f - 0.2f);
      EXPECT_EQ(manager->BluePoints, points) << "a miss costs 2 s";
      runFor(0.2);
      EXPECT_EQ(manager->BluePoints, points + 1);
    }
  }
}

// One step leads to exactly one next step, whatever it did.
TEST_F(Bot, EveryStepSchedulesOneNextStep) {
  startQuietPlay(false);
  for (float miss : {0.f, 1.f}) {
    c->MissProbability = miss;
    c->cancelCall("BotControler");
    c->BotControler();
    runFor(0.1);
    EXPECT_TRUE(c->isCallPending("BotControler")) << miss;
    c->cancelCall("BotControler");
    EXPECT_FALSE(c->isCallPending("BotControler")) << "more than one next step";
  }
}

// Seconds of play the bot needs per point at each strength, over a stretch
// of play against an idle red: Hard scores fastest and Easy slowest. Frames
// of 1/30 s keep the stretch cheap; the bot's pauses are far longer.
TEST_F(Bot, HarderBotsChopFaster) {
  constexpr double kStretch = 10.0;
  constexpr float kCoarseFrame = 1.f / 30.f;
  double perPoint[3] = {};
  for (int d = 0; d < 3; ++d) {
    start(false, d, kPhone, 7);
    while (now() < kPlay + kStretch) h.stepFrame(kCoarseFrame);
    ASSERT_GT(manager->BluePoints, 0);
    perPoint[d] = kStretch / manager->BluePoints;
    std::printf("bot difficulty %d: %d points in %.0f s (%.2f s a point)\n", d, manager->BluePoints, kStretch,
                perPoint[d]);
  }
  EXPECT_GT(perPoint[0], perPoint[1]);
  EXPECT_GT(perPoint[1], perPoint[2]);
}

}  // namespace
