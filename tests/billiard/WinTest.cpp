// The black ball decides the frame, once: the win sequence, and nothing
// after it (no bot shot, no second winner, no more points).
#include "BilliardFixture.h"

using namespace duel;
using duel::testing::BilliardFixture;

namespace {

struct BilliardWin : BilliardFixture {
  void setUp(bool pvp, int difficulty = 1) {
    start(pvp, difficulty);
    toPlay();
    clearTable();
    h.step();
  }
  // Rolls a ball into the top-left pocket with a real shot; returns the moment it dropped.
  double pot(Entity* target) {
    lineUpForTopLeft(target);
    strike(-kDiagonal, 2.5f);
    EXPECT_TRUE(h.runUntil([&] { return target->get<BilliardBall>()->isPocketed(); }, 3.f));
    return now();
  }
  // Counts the strikes of the white ball: each start from rest.
  int strikesWhile(float seconds) {
    int strikes = 0;
    bool resting = speed(cueBall) == 0.f;
    for (int i = 0; i < static_cast<int>(seconds * 60.f) && !inMenu(); ++i) {
      h.step();
      if (inMenu()) break;
      bool still = speed(cueBall) == 0.f;
      if (resting && !still) ++strikes;
      resting = still;
    }
    return strikes;
  }
};

}  // namespace

TEST_F(BilliardWin, TheBlackBallWinsTheFrameWithSevenOwnPointsAndLosesItWithFewer) {
  struct Case {
    BilliardTurn shooter;
    int red, blue;
    bool redWins;
  };
  const Case cases[] = {
      {BilliardTurn::RedTurn, 6, 0, false},
      {BilliardTurn::RedTurn, 7, 3, true},
      {BilliardTurn::BlueTurn, 0, 6, true},
      {BilliardTurn::BlueTurn, 2, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.red) + ":" + std::to_string(c.blue) +
                 (c.shooter == BilliardTurn::RedTurn ? " red pots" : " blue pots"));
    setUp(true);
    giveTurnTo(c.shooter);
    manager->RedPoints = c.red;
    manager->BluePoints = c.blue;
    Entity* black = ball("BlackBall");
    const double dropped = pot(black);
    EXPECT_FALSE(manager->isBattleTime);  // at once
    EXPECT_TRUE(manager->isGameOver);
    EXPECT_EQ(manager->RedPoints, c.red);  // the black ball scores nothing
    EXPECT_EQ(manager->BluePoints, c.blue);
    Entity* winner = c.redWins ? manager->RedWinPanel.get() : manager->BlueWinPanel.get();
    Entity* loser = c.redWins ? manager->BlueWinPanel.get() : manager->RedWinPanel.get();
    runTo(dropped + 0.95);
    EXPECT_FALSE(winner->activeSelf());
    runTo(dropped + 1.05);
    EXPECT_TRUE(winner->activeSelf());
    EXPECT_FALSE(loser->activeSelf());
    EXPECT_TRUE(manager->WinSound->isPlaying());
    EXPECT_NE(h.find("BlackBall"), nullptr);  // it stays in its pocket
    runTo(dropped + 3.95);
    EXPECT_FALSE(inMenu());
    runTo(dropped + 4.05);
    h.step();
    EXPECT_TRUE(inMenu());
    EXPECT_EQ(reports("Progression", "Complete"), 1);
  }
}

TEST_F(BilliardWin, OnceTheBlackBallHasDecidedTheBotNeverShootsAndNoOtherWinFollows) {
  setUp(false, 2);
  pot(ball("BlackBall"));  // red pots it with no ball of its own down: blue wins
  manager->RedWin();       // a button press after the frame is decided
  manager->BlueWin();
  turns->ChangePlayerTurn();        // a late end-of-shot
  EXPECT_EQ(strikesWhile(3.f), 0);  // the menu comes 4 s after the black ball dropped
  EXPECT_EQ(turns->billiardTurn, BilliardTurn::RedTurn);
  EXPECT_FALSE(turns->canShoot);
  EXPECT_TRUE(manager->BlueWinPanel->activeSelf());
  EXPECT_FALSE(manager->RedWinPanel->activeSelf());
  h.run(1.5f);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

TEST_F(BilliardWin, ABotStillThinkingWhenTheFrameIsDecidedNeverShoots) {
  setUp(false, 1);
  turns->ChangePlayerTurn();  // red's shot potted nothing: the bot thinks for 2 s
  ASSERT_EQ(turns->billiardTurn, BilliardTurn::BlueTurn);
  h.run(1.f);
  manager->RedWin();
  EXPECT_EQ(strikesWhile(3.f), 0);
  EXPECT_FALSE(manager->StickSound->isPlaying());
}

TEST_F(BilliardWin, BallsThatDropAfterTheFrameIsDecidedChangeNothing) {
  setUp(true);
  manager->RedPoints = 7;
  pot(ball("BlackBall"));
  Entity* red = ball("RedBall 1");
  Entity* blue = ball("BlueBall 1");
  place(red, pocketAt(1) + glm::normalize(Vec2(1.f, 1.f)) * 0.5f);
  place(blue, pocketAt(2) + glm::normalize(Vec2(-1.f, 1.f)) * 0.5f);
  h.step();
  body(red)->setVelocity(glm::normalize(Vec2(-1.f, -1.f)) * 2.f);
  body(blue)->setVelocity(glm::normalize(Vec2(1.f, -1.f)) * 2.f);
  EXPECT_TRUE(h.runUntil(
      [&] { return red->get<BilliardBall>()->isPocketed() && blue->get<BilliardBall>()->isPocketed(); }, 2.f));
  EXPECT_EQ(manager->RedPoints, 7);
  EXPECT_EQ(manager->BluePoints, 0);
  EXPECT_FALSE(turns->ballPocketed);
  h.run(1.5f);
  EXPECT_TRUE(manager->RedWinPanel->activeSelf());
  EXPECT_FALSE(manager->BlueWinPanel->activeSelf());
}

TEST_F(BilliardWin, ResetLevelCountsDownAgainUnlessTheFrameIsDecided) {
  setUp(true);
  manager->ResetLevel();
  const double from = now();
  EXPECT_TRUE(manager->CountDownPanel->activeSelf());
  h.run(0.3f);
  manager->ResetLevel();  // one count-down at a time
  runTo(from + 2.55);
  EXPECT_TRUE(manager->CountDownPanel->activeSelf());
  runTo(from + 2.65);
  EXPECT_FALSE(manager->CountDownPanel->activeSelf());
  EXPECT_TRUE(manager->isBattleTime);
  h.run(0.5f);
  EXPECT_FALSE(manager->CountDownPanel->activeSelf());

  manager->RedWin();
  manager->ResetLevel();
  EXPECT_FALSE(manager->CountDownPanel->activeSelf());
  EXPECT_FALSE(manager->isBattleTime);
}
