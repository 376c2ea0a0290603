// The end of a match: the winning bite, one win only, the reports, the
// panel and the way home.
#include "SnakeEatFixture.h"

using namespace duel;
using duel::testing::SnakeEatFixture;

namespace {

// Brings snake matches to their deciding point and checks what follows. Scores are set near the
// target by hand, and the last points then come from a real bite or a direct GiveScorePlayer call.
// redBitesOwnBall watches for a score different from scoreBefore_, so a test must store red's
// current score there before calling it.
struct WinTest : SnakeEatFixture {
  // Red's snake bites a red ball parked in its way; true once it is eaten.
  bool redBitesOwnBall() {
    clearField();
    park(balls(Player::Player1).front(), biteSpot(*red));
    tapRed();
    return runUntil([&] { return manager->player1Score != scoreBefore_; }, 0.5f);
  }
  int scoreBefore_ = 0;
};

}  // namespace

TEST_F(WinTest, AnOwnBallAtOneShortOfTheTargetWinsOnceAndGoesHome) {
  startWithBalls(true);
  // One short of the target, so the two points of an own ball overshoot it: maxScore - 1 + 2 =
  // maxScore + 1. A score capped at the target would show.
  manager->player1Score = manager->maxScore - 1;
  scoreBefore_ = manager->player1Score;
  ASSERT_TRUE(redBitesOwnBall());
  const double won = now();
  EXPECT_EQ(manager->player1Score, manager->maxScore + 1) << "the last bite counts in full";
  EXPECT_TRUE(manager->isCompleted);
  EXPECT_EQ(reports("Progression", "Complete"), 1) << "reported with the win itself";
  EXPECT_EQ(reports("Event", "Complete"), 1);
  EXPECT_FALSE(manager->input->enabled());
  EXPECT_FALSE(manager->input->OnPlayer1Down.hasHandlers());
  EXPECT_FALSE(manager->input->OnPlayer2Down.hasHandlers());

  // Blue can no longer lunge, and no later bite or point changes the result.
  ASSERT_TRUE(runUntil([&] { return !red->isEating; }, 1.f));
  tapBlue();
  EXPECT_FALSE(blue->isEating);
  // Called directly, past the disabled input, so the ball parked below tests the mouth itself and
  // not just the missing tap.
  blue->Eat();
  clearField();
  SnakeBall* ball = park(balls(Player::Player2).front(), biteSpot(*blue));
  runFor(0.3);
  EXPECT_TRUE(ball->entity().activeSelf()) << "the mouths take nothing once the match is decided";
  manager->GiveScorePlayer(Player::Player2);
  manager->RemoveScorePlayer(Player::Player1);
  EXPECT_EQ(manager->player2Score, 0);
  EXPECT_EQ(manager->player1Score, manager->maxScore + 1);

  // Times count from the bite: the panel shows at 2 s and the menu loads at 4 s, each checked just
  // before and at its moment.
  runTo(won + 1.98);
  EXPECT_FALSE(manager->completePanelRed->activeSelf());
  runTo(won + 2.0);
  EXPECT_TRUE(manager->completePanelRed->activeSelf());
  EXPECT_FALSE(manager->completePanelBlue->activeSelf());
  EXPECT_TRUE(manager->source->isPlaying());
  runTo(won + 3.98);
  EXPECT_FALSE(inMenu());
  runTo(won + 4.0);
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1) << "not a second time from the panel";
  EXPECT_EQ(reports("Interstitial"), 1);
}

TEST_F(WinTest, ALossNeverWins) {
  startWithBalls(true);
  manager->player2Score = manager->maxScore + 4;  // past the target, but points off never check for a win
  manager->RemoveScorePlayer(Player::Player2);
  EXPECT_FALSE(manager->isCompleted);
  // Red gets the points but blue wins: giving points to either side runs the check, and blue's
  // total is the one past the target.
  manager->GiveScorePlayer(Player::Player1);
  EXPECT_TRUE(manager->isCompleted);
  EXPECT_TRUE(manager->isCallPending("BluePanel"));
  EXPECT_FALSE(manager->isCallPending("RedPanel"));
}

TEST_F(WinTest, TheBallsFlyOnAfterTheWinAndTheBotStops) {
  startWithBalls(false, 2);
  runTo(StartPanel::kLength + 0.1);
  ASSERT_TRUE(bot->isActive);
  manager->player2Score = manager->maxScore - 2;
  manager->GiveScorePlayer(Player::Player2);
  ASSERT_TRUE(manager->isCompleted);
  const float launchTime = bot->launchTime;
  // Stops short of the 2 s at which the panel comes, so the balls and the bot are still in the
  // match scene.
  runFor(1.5);
  EXPECT_EQ(bot->launchTime, launchTime) << "the bot does nothing more";
  EXPECT_FALSE(bot->isEating);
  for (SnakeBall* b : balls()) EXPECT_GT(glm::length(b->rigidbody->velocity()), 1.f);
}

TEST_F(WinTest, BackLeavesAtOnceWithAnExitReport) {
  start(true);
  h.pressBack();
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event", "Exit"), 1);
  EXPECT_EQ(reports("Progression"), 0);
}
