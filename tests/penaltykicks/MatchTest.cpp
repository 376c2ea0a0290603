// The match around the kicks: the count-down, three goals win, and nothing
// scores or kicks after that.
#include "PenaltyFixture.h"
#include "engine/audio/AudioSource.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct Match : PenaltyFixture {
  // The kicking side scores: the keeper is sent to the far side first.
  void score() {
    ASSERT_TRUE(untilReady());
    if (manager->isPlayervsPlayer) {
      keeperSwipe(-150.f);
      settle();
    }
    swipeFromBall(towardsGoal());
    ASSERT_TRUE(untilOutcome());
  }
};
}  // namespace

TEST_F(Match, TheCountDownOpensPlayAndRedKicksFirst) {
  start(true);
  EXPECT_TRUE(manager->isPlayervsPlayer);
  EXPECT_EQ(manager->TotalPointsCounter, 0);
  swipeFromBall(towardsGoal());
  EXPECT_EQ(controller->kicks(), 0) << "no kick during the count-down";
  untilBattle();
  EXPECT_NEAR(now(), Level::kCountDownLength, 1e-3);
  EXPECT_TRUE(redKicks());
  EXPECT_TRUE(controller->canShoot);
}

TEST_F(Match, ThreeGoalsWinAndNothingKicksOrScoresAfterThat) {
  start(true);
  untilBattle();
  for (int goal = 0; goal < 3; ++goal) {
    score();  // red
    if (goal < 2) {
      ASSERT_TRUE(untilReady());
      swipeFromBall(towardsGoal(1.5f));  // blue kicks wide
      ASSERT_TRUE(untilOutcome());
    }
  }
  EXPECT_EQ(manager->RedPoints, 3);
  EXPECT_EQ(manager->BluePoints, 0);
  EXPECT_FALSE(manager->isBattleTime);
  EXPECT_TRUE(manager->winSequenceStarted());
  const double won = now();
  runTo(won + 2.05);
  EXPECT_TRUE(manager->RedWinPanel->activeSelf());
  EXPECT_FALSE(manager->BlueWinPanel->activeSelf());
  EXPECT_TRUE(manager->WinSound->isPlaying());
  ASSERT_TRUE(untilReady());
  swipeFromBall(towardsGoal());
  EXPECT_EQ(controller->kicks(), 5) << "no kick after the win";
  runTo(won + 5.1);
  EXPECT_TRUE(inMenu());
  EXPECT_GE(reports("Progression", "Complete"), 1);
}

TEST_F(Match, TheBotKicksNoMoreOnceRedHasWon) {
  start(false, 0);
  untilBattle();
  manager->RedPoints = 2;
  controller->BotKeeperSaveProbability = -1.f;  // never reads the kick
  score();
  ASSERT_EQ(controller->outcome(), PenaltyKicksController::Outcome::Goal);
  EXPECT_EQ(manager->RedPoints, 3);
  const int kicks = controller->kicks();
  h.run(4.9f);  // the turn has come to the bot, and its five seconds have passed
  EXPECT_FALSE(redKicks());
  EXPECT_EQ(controller->kicks(), kicks);
  EXPECT_EQ(manager->BluePoints, 0);
}
