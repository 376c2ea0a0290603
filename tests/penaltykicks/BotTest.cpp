// The bot's two roles: the keeper that reads a kick with the difficulty's
// chance, and the kicker that misses with its chance and kicks 5 s after
// the turn comes to it.
#include <array>

#include "PenaltyFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
constexpr int kDraws = 3000;

struct Strength {
  int difficulty;
  float save, miss;
};
constexpr Strength kStrengths[] = {{0, 0.5f, 0.6f}, {1, 0.7f, 0.3f}, {2, 0.9f, 0.15f}};
}  // namespace

TEST_F(PenaltyFixture, TheDifficultySetsTheBotsChances) {
  for (const Strength& s : kStrengths) {
    start(false, s.difficulty);
    EXPECT_FLOAT_EQ(controller->BotKeeperSaveProbability, s.save);
    EXPECT_FLOAT_EQ(controller->BotBallMissProbability, s.miss);
  }
}

// Against kicks spread over the three places, the keeper stands where the
// ball goes about as often as its chance to read the kick.
TEST_F(PenaltyFixture, TheBotKeeperReadsKicksWithItsDifficultysChance) {
  for (const Strength& s : kStrengths) {
    start(false, s.difficulty);
    int read = 0;
    for (int i = 0; i < kDraws; ++i) {
      const int kick = 1 + i % 3;
      if (controller->BotKeeperPlace(kick) == kick - 1) ++read;
    }
    EXPECT_NEAR(read / static_cast<float>(kDraws), s.save, 0.03f) << "difficulty " << s.difficulty;
  }
  // A wrong guess at a kick down the middle goes to either side.
  controller->BotKeeperSaveProbability = 0.f;
  std::array<int, 3> places{};
  for (int i = 0; i < 400; ++i) ++places[static_cast<std::size_t>(controller->BotKeeperPlace(2))];
  EXPECT_GT(places[0], 150);
  EXPECT_GT(places[2], 150);
  EXPECT_LT(places[1], 10) << "a wrong guess at the middle kick leaves the middle";
}

// Poor kicks go wide or at the keeper; good ones away from where it stands.
TEST_F(PenaltyFixture, TheBotKickerMissesWithItsDifficultysChance) {
  for (const Strength& s : kStrengths) {
    start(false, s.difficulty);
    int poor = 0;
    for (int i = 0; i < kDraws; ++i) {
      const int t = controller->BotKickTarget();
      if (t == 0 || t == 4 || t == 2) ++poor;  // the keeper stands in the middle
    }
    EXPECT_NEAR(poor / static_cast<float>(kDraws), s.miss, 0.03f) << "difficulty " << s.difficulty;
  }
  // With the keeper on its left, a good kick is never to the left.
  controller->BotBallMissProbability = 0.f;
  keeper->transform().setLocalPosition(keeper->leftPosition->transform().localPosition());
  for (int i = 0; i < 200; ++i) EXPECT_NE(controller->BotKickTarget(), 1);
}

TEST_F(PenaltyFixture, TheBotKeeperDivesAFractionAfterRedsKick) {
  start(false, 2);
  untilBattle();
  swipeFromBall(towardsGoal(-0.3f));
  const double kicked = now() - 5 * kFrame;  // the kick went off mid-swipe
  ASSERT_EQ(controller->lastTarget(), 1);
  EXPECT_TRUE(keeper->standsAt(keeper->centerPosition));
  ASSERT_TRUE(h.runUntil([this] { return controller->goalKeeper->sprite().texture == keeper->GoalKeeperBlueSprites[1].texture; }, 1.f));
  EXPECT_NEAR(now() - kicked, PenaltyKicksController::kBotKeeperWait, 0.1);
}

TEST_F(PenaltyFixture, TheBotKicksFiveSecondsAfterTheTurnComesToIt) {
  start(false, 1);
  untilBattle();
  swipeFromBall(towardsGoal(1.5f));  // wide
  ASSERT_TRUE(h.runUntil([this] { return !redKicks(); }, 3.f));
  const double turned = now();
  ASSERT_TRUE(h.runUntil([this] { return controller->kicks() == 2; }, 6.f));
  EXPECT_NEAR(now() - turned, PenaltyKicksController::kBotKickWait, 0.05);
  // Red's swipes kick nothing while the bot kicks.
  EXPECT_FALSE(controller->canShoot);
}
