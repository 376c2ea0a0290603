// The bot: it looks along its rocket's line and fires at a star on it, by
// the table of its difficulty.
#include "ExplodeFixture.h"

#include <optional>

using namespace duel;
using namespace duel::testing;

namespace {

struct Bot : ExplodeFixture {
  ExplodeStar* star = nullptr;
  // A bot at `difficulty` with its wheel held pointing straight down the
  // field and every star off it.
  void startHeld(int difficulty) {
    start(false, difficulty);
    manager->StartBot();
    clearStars();
    star = stars()[0];
    bot->wheelSpeed = 0.f;
    aim(*bot, 180.f);
    h.step();
  }
  // A star on the aim line for exactly one frame: whether the bot fires
  // within `window` s, and how long after the frame it did.
  std::optional<double> glimpse(double window) {
    if (!bot->readyToFire) bot->ResetRocket();
    parkStar(star, {0.f, -0.5f});
    const double seen = now();
    h.step();
    parkStar(star, {0.f, 50.f});
    const double end = seen + window;
    while (now() < end) {
      if (bot->rocket->isMoving) return now() - seen;
      h.step();
    }
    return std::nullopt;
  }
};

}  // namespace

TEST_F(Bot, ItWaitsForTheStartPanelAndFiresOnlyAtAStarOnItsLine) {
  start(false, 2);
  clearStars();
  const float wheelAtStart = bot->wheel->transform().angleZ();
  runFor(1.0);
  EXPECT_FALSE(bot->isActive);
  EXPECT_FLOAT_EQ(bot->wheel->transform().angleZ(), wheelAtStart) << "its wheel rests until play begins";
  ASSERT_TRUE(runUntil([&] { return bot->isActive; }, 4.f)) << "the start panel's close starts it";
  runFor(1.0);
  EXPECT_NE(bot->wheel->transform().angleZ(), wheelAtStart);
  for (int i = 0; i < 180; ++i) {
    h.step();
    ASSERT_FALSE(bot->rocket->isMoving) << "no star, no shot";
  }
}

// The table: in a frame with a star on the line Easy and Medium take their
// chance three times in five, Hard always; Easy reacts within 0.3 s,
// Medium and Hard within 0.2 s.
TEST_F(Bot, EachFrameWithAStarOnTheLineFiresByTheDifficultyTable) {
  struct Row {
    int difficulty;
    int firesAtLeast, firesAtMost;  // of kGlimpses
    double quickest, slowest;      // the reaction, seconds
  };
  constexpr int kGlimpses = 60;
  const double frame = kFrame + 1e-3;
  for (const Row& row : {Row{0, 25, 47, 0.0, 0.3}, Row{1, 25, 47, 0.0, 0.2}, Row{2, kGlimpses, kGlimpses, 0.0, 0.2}}) {
    startHeld(row.difficulty);
    int fired = 0;
    double slowest = 0.0;
    for (int i = 0; i < kGlimpses; ++i)
      if (auto t = glimpse(0.35)) {
        ++fired;
        slowest = std::max(slowest, *t);
      }
    EXPECT_GE(fired, row.firesAtLeast) << "difficulty " << row.difficulty;
    EXPECT_LE(fired, row.firesAtMost) << "difficulty " << row.difficulty;
    EXPECT_LE(slowest, row.slowest + 2 * frame) << "difficulty " << row.difficulty;
    if (row.difficulty == 0) EXPECT_GT(slowest, 0.2 + frame) << "Easy is the slowest to react";
  }
}

// The bot looks only while its rocket is seated, and the other reactions to
// a sighting are spent once the rocket is off: a rocket back on the wheel
// soon after (from a clash near the wheel) is not fired at nothing.
TEST_F(Bot, OneShotPerStarSighting) {
  startHeld(2);
  parkStar(star, {0.f, -0.5f});
  for (int i = 0; i < 6; ++i) h.step();  // six frames of sight: six reactions pending
  parkStar(star, {0.f, 50.f});
  ASSERT_TRUE(runUntil([&] { return bot->rocket->isMoving; }, 0.3f));
  bot->ResetRocket();
  runFor(0.4);
  EXPECT_FALSE(bot->rocket->isMoving);
}

// The bot's rocket scores for blue, and the bot stops once the match is won.
TEST_F(Bot, ItsHitsScoreForBlueAndItRestsAfterTheWin) {
  startHeld(2);
  parkStar(star, {0.f, -0.5f});
  ASSERT_TRUE(runUntil([&] { return manager->player2Score == 1; }, 1.5f));
  EXPECT_EQ(manager->player1Score, 0);
  manager->player1Score = manager->maxScore - 1;
  manager->GiveScore(Player::Player1, Vec3(0.f));
  ASSERT_TRUE(manager->isCompleted);
  bot->wheelSpeed = ExplodeBot::kAimLength;  // would turn if it still played
  ASSERT_TRUE(runUntil([&] { return bot->readyToFire; }, 2.f));
  parkStar(star, {0.f, -0.5f});
  runFor(0.5);
  EXPECT_FALSE(bot->rocket->isMoving) << "no shots after the win";
  EXPECT_FLOAT_EQ(bot->wheel->angularVelocity(), 0.f);
}
