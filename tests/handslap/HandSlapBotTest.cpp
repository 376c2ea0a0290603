// The bot: its difficulty table (slap speeds, waits between slaps, reaction
// delays) measured in game time, and when it holds its slap.
#include <algorithm>
#include <vector>

#include "HandSlapFixture.h"

using namespace duel;
using duel::testing::expectNear;
using duel::testing::HandSlapFixture;

namespace {

struct Row {
  int difficulty;
  float attackMulti;
  float waitMin, waitMax;
  float reactionMin, reactionMax;
};

// The difficulty table as the game's rules give it; the tests below measure it in game time.
const Row kTable[] = {
    {0, 1.8f, 2.f, 2.f, 0.1f, 0.3f},
    {1, 1.4f, 1.f, 1.f, 0.f, 0.3f},
    {2, 1.0f, 0.5f, 2.f, 0.f, 0.18f},
};

struct BotTest : HandSlapFixture {};

}  // namespace

TEST_F(BotTest, SlapSpeedsOfTheBotAndOfRedFollowTheDifficulty) {
  for (const Row& row : kTable) {
    SCOPED_TRACE(row.difficulty);
    start(false, row.difficulty);
    EXPECT_EQ(bot->difficulty, static_cast<Difficulty>(row.difficulty));
    EXPECT_FLOAT_EQ(bot->attackMulti, row.attackMulti);
    EXPECT_FLOAT_EQ(red->attackMulti, row.attackMulti);
    EXPECT_FLOAT_EQ(bot->defendMulti, 1.f);
    EXPECT_FLOAT_EQ(red->defendMulti, 1.f);
  }
  // Two people play at even speeds.
  start(true, 0);
  EXPECT_FLOAT_EQ(red->attackMulti, 1.f);
  EXPECT_FLOAT_EQ(blue->attackMulti, 1.f);
}

TEST_F(BotTest, ADifficultyOutsideTheTableLeavesTheSpeedsAlone) {
  DebugLog::clear();
  start(false, 7);
  EXPECT_FLOAT_EQ(bot->attackMulti, 1.f);
  EXPECT_FLOAT_EQ(red->attackMulti, 1.f);
  EXPECT_TRUE(logged("HandSlapBot: difficulty 7"));
  // It still plays, with Medium's wait between slaps.
  runFor(StartPanel::kLength + 0.05f);
  blueAttacks();
  manager->maxScore = 100;
  ASSERT_TRUE(runUntil([&] { return bot->isAttacking; }, 4.f));
  ASSERT_TRUE(runUntil([&] { return bot->isReadyToAttack; }, 3.f));
  const double rested = now();
  ASSERT_TRUE(runUntil([&] { return bot->isAttacking; }, 3.f));
  EXPECT_NEAR(now() - rested, 1.0, 2 * kFrame);
}

// The bot slaps 3 s after it first rests in attack position, then after each
// wait of its row. Red never moves, so every slap lands and the bot keeps the turn.
TEST_F(BotTest, WaitsBeforeEachSlapFollowTheDifficulty) {
  for (const Row& row : kTable) {
    SCOPED_TRACE(row.difficulty);
    startPlaying(false, row.difficulty);
    manager->maxScore = 100;
    manager->SetTurnPlayer2();
    const double firstRest = now();
    bot->time = 0.f;  // the start panel's turn may have given the bot some time already
    std::vector<double> waits;
    double restedAt = firstRest;
    bool wasAttacking = false, wasReady = true;
    while (waits.size() < 6 && now() < firstRest + 40.0) {
      h.step();
      if (bot->isAttacking && !wasAttacking) waits.push_back(now() - restedAt);
      if (bot->isReadyToAttack && !wasReady) restedAt = now();
      wasAttacking = bot->isAttacking;
      wasReady = bot->isReadyToAttack;
    }
    ASSERT_EQ(waits.size(), 6u);
    EXPECT_NEAR(waits[0], 3.0, 2 * kFrame);
    for (std::size_t i = 1; i < waits.size(); ++i) {
      EXPECT_GE(waits[i], row.waitMin - kFrame) << i;
      EXPECT_LE(waits[i], row.waitMax + 2 * kFrame) << i;
    }
    auto [lo, hi] = std::minmax_element(waits.begin() + 1, waits.end());
    if (row.waitMin == row.waitMax) EXPECT_LT(*hi - *lo, 2 * kFrame);
    else EXPECT_GT(*hi - *lo, 0.2);  // a different wait each time
    EXPECT_EQ(manager->player2Score, 5);  // the sixth slap is still coming down
  }
}

TEST_F(BotTest, ReactionDelaysOfThePullAwayFollowTheDifficulty) {
  for (const Row& row : kTable) {
    SCOPED_TRACE(row.difficulty);
    startPlaying(false, row.difficulty);
    redAttacks();
    double shortest = 10.0, longest = 0.0;
    for (int trial = 0; trial < 40; ++trial) {
      ASSERT_TRUE(bot->isReadyToDefend);
      bot->AdvancedDefend();
      const double told = now();
      ASSERT_TRUE(runUntil([&] { return bot->isDefending; }, 1.f));
      shortest = std::min(shortest, now() - told);
      longest = std::max(longest, now() - told);
      bot->GotHit();  // back to rest, ready for the next notice
      runFor(0.25f);
    }
    // Each delay starts on the frame after the notice at the earliest and ends on a whole frame.
    EXPECT_GE(shortest, std::max<double>(row.reactionMin, kFrame) - 1e-4);
    EXPECT_LE(longest, row.reactionMax + kFrame + 1e-4);
    EXPECT_GT(longest - shortest, 0.5 * (row.reactionMax - row.reactionMin));
  }
}

TEST_F(BotTest, TheBotIsToldHalfWayThroughRedsWindUpAndOnlyWhenResting) {
  startPlaying(false, 2);
  redAttacks();
  tapRed();
  const double slapped = now();
  ASSERT_TRUE(runUntil([&] { return bot->isCallPending("Defend") || bot->isDefending; }, 1.f));
  EXPECT_NEAR(now() - slapped, 0.5 * red->attackMove1.length() * red->attackMulti, kFrame + 1e-4);

  // Not resting in defence (it is pulling away already): no second pull-away is lined up.
  runUntil([&] { return bot->isDefending; }, 1.f);
  bot->AdvancedDefend();
  EXPECT_FALSE(bot->isCallPending("Defend"));
}

TEST_F(BotTest, TheBotHoldsItsSlapWhileRedsHandIsPulledAway) {
  startPlaying(false, 1);
  blueAttacks();
  bot->time = bot->targetTime - 0.5f * kFrame;  // the attempt is due next frame
  red->SetDefendColliderOff();                // red's hand is out of reach
  h.step();
  EXPECT_FALSE(bot->isAttacking);
  EXPECT_FLOAT_EQ(bot->time, 0.f);
  EXPECT_FLOAT_EQ(bot->targetTime, 1.f);  // Medium's next wait
  red->SetDefendColliderOn();
  runFor(1.f - 2 * kFrame);
  EXPECT_FALSE(bot->isAttacking);  // no retry before the next wait is over
  runFor(3 * kFrame);
  EXPECT_TRUE(bot->isAttacking);
}

TEST_F(BotTest, TheBotWaitsOnlyWhileRestingInAttackPosition) {
  startPlaying(false, 1);
  redAttacks();
  bot->time = 0.f;
  runFor(5.f);  // red's turn: the bot's clock stands still
  EXPECT_FLOAT_EQ(bot->time, 0.f);
  EXPECT_FALSE(bot->isAttacking);
}

TEST_F(BotTest, TouchesOnTheBlueSideDoNothingAgainstTheBot) {
  startPlaying(false, 1);
  EXPECT_FALSE(manager->input->collider2->entity().activeSelf());
  redAttacks();
  tapBlue();
  runFor(1.f);
  EXPECT_FALSE(bot->isDefending);
  EXPECT_EQ(manager->player1Score + manager->player2Score, 0);
}
