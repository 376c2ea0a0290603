// The bot: it waits for the start panel, weighs the balls around its lunge
// point, lunges at least every five seconds, and looks more often and more
// reliably the harder it is.
#include "SnakeEatFixture.h"

using namespace duel;
using duel::testing::SnakeEatFixture;

namespace {

struct BotTest : SnakeEatFixture {
  // Spots inside the bot's look box but out of its mouth's way, so the
  // balls parked there stay for as long as a test needs them.
  std::vector<Vec2> lookSpots() const {
    Vec2 c(bot->targetPos);
    return {c + Vec2(-1.5f, 0.f), c + Vec2(1.5f, 0.f), c + Vec2(-1.5f, -0.8f), c + Vec2(1.5f, -0.8f)};
  }
  // Parks `blueCount` blue and `redCount` red balls in the look box.
  void fill(int blueCount, int redCount) {
    clearField();
    auto spots = lookSpots();
    auto blues = balls(Player::Player2), reds = balls(Player::Player1);
    std::size_t next = 0;
    for (int i = 0; i < blueCount; ++i) park(blues[i], spots[next++]);
    for (int i = 0; i < redCount; ++i) park(reds[i], spots[next++]);
  }
  // Starts against the bot and plays until it is active.
  void startBot(int difficulty, std::uint64_t seed = 1) {
    startWithBalls(false, difficulty, seed);
    runTo(StartPanel::kLength + 0.05);
    ASSERT_TRUE(bot->isActive);
  }
  // Runs until the bot starts a lunge; the seconds it took, or -1.
  double secondsToLunge(double limit) {
    const double from = now();
    bool lunged = false;
    while (now() < from + limit && !lunged) {
      h.step();
      lunged = bot->isEating;
    }
    return lunged ? now() - from : -1.0;
  }
};

struct SkillCase {
  const char* name;
  int difficulty;
  float minLook, maxLook;
  double realShare;  // looks that weigh the balls
};

const SkillCase kSkillCases[] = {
    {"easy", 0, 0.6f, 1.0f, 0.6},
    {"medium", 1, 0.3f, 1.0f, 0.8},
    {"hard", 2, 0.1f, 0.3f, 1.0},
};

}  // namespace

TEST_F(BotTest, TheDifficultyTableSetsHowOftenAndHowWellTheBotLooks) {
  for (const SkillCase& c : kSkillCases) {
    SCOPED_TRACE(c.name);
    startBot(c.difficulty);
    EXPECT_EQ(bot->difficulty, static_cast<Difficulty>(c.difficulty));
    fill(2, 0);  // a look that weighs the balls always finds a bite here
    constexpr int kLooks = 120;
    int looks = 0, real = 0;
    float shortest = 10.f, longest = 0.f;
    while (looks < kLooks) {
      h.step();
      if (bot->time != 0.f) continue;  // the frame of a look resets the clock
      ++looks;
      shortest = std::min(shortest, bot->targetTime);
      longest = std::max(longest, bot->targetTime);
      if (bot->launchTime == 0.f) ++real;
    }
    EXPECT_GE(shortest, c.minLook);
    EXPECT_LE(longest, c.maxLook);
    EXPECT_LT(shortest, c.minLook + 0.1f) << "the whole range is used";
    EXPECT_GT(longest, c.maxLook - 0.1f);
    EXPECT_NEAR(static_cast<double>(real) / looks, c.realShare, 0.09);
  }
}

TEST_F(BotTest, TheBotStaysStillUntilTheStartPanelClosesAndFirstLooksTwoSecondsLater) {
  start(false, 2);
  while (!bot->isActive) {
    ASSERT_LT(now(), StartPanel::kLength + 0.05);
    h.step();
    if (bot->isActive) break;
    ASSERT_FALSE(bot->isEating);
    ASSERT_EQ(bot->launchTime, 0.f) << "not even its clock runs";
  }
  const double activated = now();
  EXPECT_NEAR(activated, StartPanel::kLength, 0.02);
  fill(2, 0);
  const double took = secondsToLunge(3.0);
  ASSERT_GT(took, 0.0);
  EXPECT_NEAR(now() - activated, 2.0, 0.05);
}

TEST_F(BotTest, OnHardItWeighsTheBallsAroundItsLungePoint) {
  struct FieldCase {
    const char* name;
    int blue, red;
    bool lunges;
  };
  const FieldCase cases[] = {
      {"two blue", 2, 0, true},          {"two blue, one red", 2, 1, true}, {"three blue", 3, 0, true},
      {"two blue, two red", 2, 2, false}, {"one blue", 1, 0, false},          {"two red", 0, 2, false},
  };
  startBot(2);
  runFor(2.1);  // past the first look
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(runUntil([&] { return !bot->isEating; }, 1.f));
    fill(c.blue, c.red);
    bot->launchTime = 0.f;
    double took = secondsToLunge(0.35);
    if (c.lunges) {
      EXPECT_GT(took, 0.0);
      EXPECT_LE(took, 0.32);
    } else {
      EXPECT_LT(took, 0.0);
    }
  }
}

TEST_F(BotTest, WithNothingWorthABiteItStillLungesAboutEveryFiveSeconds) {
  startBot(2);
  runFor(2.1);
  ASSERT_TRUE(runUntil([&] { return !bot->isEating; }, 1.f));
  fill(0, 2);
  bot->launchTime = 0.f;
  const double took = secondsToLunge(6.0);
  EXPECT_GE(took, SnakeBot::kLungeAtLeastEvery - 0.02);
  EXPECT_LE(took, SnakeBot::kLungeAtLeastEvery + 0.32);
  EXPECT_EQ(bot->launchTime, 0.f);
}

TEST_F(BotTest, ADifficultyOutsideTheTableIsHeldToItsNearestRow) {
  struct Case {
    int given;
    Difficulty played;
    const char* line;
  };
  const Case cases[] = {
      {7, Difficulty::Hard, "SnakeEat: difficulty 7 is not 0, 1 or 2; the bot plays at 2."},
      {-1, Difficulty::Easy, "SnakeEat: difficulty -1 is not 0, 1 or 2; the bot plays at 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    start(false, c.given);
    EXPECT_EQ(bot->difficulty, c.played);
    EXPECT_TRUE(DebugLog::contains(c.line));
  }
}
