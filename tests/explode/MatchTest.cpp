// The match around the play: firing from the start, the blue side against
// the bot, the win, and nothing counted after it.
#include "ExplodeFixture.h"

#include "shell/StartPanel.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct Match : ExplodeFixture {};
}  // namespace

TEST_F(Match, ThePlayersMayFireBeforeTheStartPanelCloses) {
  start(true);
  runFor(0.3);
  ASSERT_LT(now(), StartPanel::kLength);
  tapRed();
  tapBlue();
  EXPECT_TRUE(red->rocket->isMoving);
  EXPECT_TRUE(blue->rocket->isMoving);
}

TEST_F(Match, AgainstTheBotTouchesOnTheBlueSideDoNothing) {
  start(false);
  clearStars();  // the bot has nothing to fire at
  runTo(StartPanel::kLength + 0.2);
  ASSERT_TRUE(bot->isActive);
  for (int i = 0; i < 5; ++i) {
    tapBlue();
    EXPECT_FALSE(bot->rocket->isMoving);
    EXPECT_FALSE(red->rocket->isMoving);
    EXPECT_FALSE(blue->entity().activeInHierarchy());
  }
}

// The first to the target wins once: the Complete reports at once, the
// panel 2 s later, the menu 4 s after the winning point. Points after it do
// not count, the fingers no longer fire, rockets in flight fly on and the
// human wheels keep turning.
TEST_F(Match, TheFirstToTheTargetWinsOnceAndNothingCountsAfter) {
  start(true);
  clearStars();
  aim(*blue, 180.f);
  h.step();
  tapBlue();  // a rocket in flight as the match ends
  manager->player2Score = manager->maxScore - 1;
  manager->GiveScore(Player::Player2, Vec3(0.f));
  const double won = now();
  EXPECT_TRUE(manager->isCompleted);
  EXPECT_EQ(reports("Progression", "Complete"), 1);
  EXPECT_EQ(manager->scoreText2->text, std::to_string(manager->maxScore));

  manager->GiveScore(Player::Player1, Vec3(0.f));
  manager->GiveScore(Player::Player2, Vec3(0.f));
  manager->Player1Win();
  EXPECT_EQ(manager->player1Score, 0);
  EXPECT_EQ(manager->player2Score, manager->maxScore);

  red->wheelSpeed = 90.f;
  const float redTurn = red->wheel->transform().angleZ();
  tapRed();
  EXPECT_FALSE(red->rocket->isMoving) << "the fingers no longer fire";
  runFor(0.2);
  EXPECT_TRUE(blue->rocket->isMoving) << "the rocket in flight flies on";
  EXPECT_NE(red->wheel->transform().angleZ(), redTurn) << "the wheels keep turning";

  runTo(won + StartPanelManager::kPanelDelay + 0.05);
  EXPECT_TRUE(manager->completePanelBlue->activeSelf());
  EXPECT_FALSE(manager->completePanelRed->activeSelf());
  EXPECT_EQ(reports("Progression", "Complete"), 1) << "one win, one report";
  runTo(won + StartPanelManager::kPanelDelay + StartPanelManager::kHomeDelay + 0.1);
  EXPECT_TRUE(inMenu());
}

TEST_F(Match, BackLeavesWithTheExitReport) {
  start(false);
  runFor(0.5);
  h.pressBack();
  h.step(2);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event", "Exit"), 1);
}
