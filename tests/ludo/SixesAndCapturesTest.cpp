// Sixes, the run of sixes, captures and what the mended faults now do.
#include "LudoFixture.h"

using namespace duel;
using namespace duel::ludo;

namespace {

struct Sixes : ludo::testing::LudoFixture {
  void SetUp() override {
    open(true);
    h.run(Level::kCountDownLength);
  }
};
using Captures = Sixes;

}  // namespace

TEST_F(Sixes, AThirdSixInARowEndsTheTurnAndSoDoesTheNextSixUntilAnotherNumberComes) {
  LudoToken& t = token(red(), 0);
  put(t, 4);
  roll(red(), 6);
  EXPECT_EQ(red().NumberOfSixesInRow, 1);
  EXPECT_GT(offered(red()), 0);
  red().OffCircles();
  roll(red(), 6);
  EXPECT_EQ(red().NumberOfSixesInRow, 2);
  red().OffCircles();
  roll(red(), 6);  // the third
  EXPECT_EQ(offered(red()), 0);
  EXPECT_FALSE(red().isSix);
  EXPECT_EQ(state(), GameStateLudo::Player2Turn);

  giveTurn(red());
  roll(red(), 6);  // the next turn's first roll: still the same run
  EXPECT_EQ(offered(red()), 0);
  EXPECT_EQ(state(), GameStateLudo::Player2Turn);

  giveTurn(red());
  roll(red(), 2);
  EXPECT_EQ(red().NumberOfSixesInRow, 0);
  EXPECT_EQ(offered(red()), 1);
}

// Mended: a side whose every token was captured after a third six could
// never bring one out again, since only a roll with a token out reset the run.
TEST_F(Sixes, WithEveryTokenInTheYardAnyOtherNumberEndsTheRunOfSixes) {
  red().NumberOfSixesInRow = LudoPlayer::kMaxSixesInRow;
  red().isAnyOneOpenToMove = false;
  roll(red(), 2);
  EXPECT_EQ(red().NumberOfSixesInRow, 0);
  EXPECT_EQ(state(), GameStateLudo::Player2Turn);
  giveTurn(red());
  roll(red(), 6);
  EXPECT_EQ(offered(red()), LudoBoard::kTokensPerSide) << "a six brings a token out again";
}

// Mended: a six that no token can use used to leave the side neither moving
// nor rolling, and the bot without a choice to make.
TEST_F(Sixes, ASixThatNoTokenCanUsePassesTheTurn) {
  for (int i = 0; i < LudoBoard::kTokensPerSide; ++i) put(token(blue(), i), blue().pathLength() - 2 - i % 2);
  giveTurn(blue());
  roll(blue(), 6);
  EXPECT_EQ(offered(blue()), 0);
  EXPECT_FALSE(blue().isSix);
  EXPECT_EQ(state(), GameStateLudo::Player1Turn);
}

TEST_F(Sixes, AgainstTheBotASixThatNoTokenCanUseLeavesTheBotNothingToChoose) {
  open(false, 2);
  h.run(Level::kCountDownLength);
  for (int i = 0; i < LudoBoard::kTokensPerSide; ++i) put(token(blue(), i), blue().pathLength() - 3);
  giveTurn(blue());
  roll(blue(), 6);
  EXPECT_FALSE(ai().isCallPending("_AI_Deciison_To_Move"));
  EXPECT_TRUE(blue().availableTokensForAI.empty());
  EXPECT_EQ(state(), GameStateLudo::Player1Turn);
  EXPECT_TRUE(rollShown(red()));
}

TEST_F(Captures, LandingOnTwoOpposingTokensSendsBothHomeAndRollsAgain) {
  // Red's path square 10 is an ordinary loop square; blue reaches it as its own 36.
  const int square = 10, blueIndex = square + LudoBoard::kLoopLength - LudoBoard::kBlueStart;
  ASSERT_EQ(&this->square(red(), square), &this->square(blue(), blueIndex)) << "one shared square";
  ASSERT_FALSE(this->square(red(), square).isSafePlace);
  LudoToken& b0 = token(blue(), 0);
  LudoToken& b1 = token(blue(), 1);
  put(b0, blueIndex);
  put(b1, blueIndex);
  LudoToken& r = token(red(), 0);
  put(r, square - 4);
  roll(red(), 4);
  tapToken(r);
  ASSERT_TRUE(h.runUntil([&] { return b0.isLocked; }, 3.f));
  EXPECT_TRUE(b1.isLocked);
  for (LudoToken* b : {&b0, &b1}) {
    EXPECT_EQ(b->stepNum, -1) << "back to the start of its path";
    EXPECT_TRUE(inYard(*b));
    EXPECT_FALSE(b->isOffered());
  }
  EXPECT_TRUE(manager().killEffect->isRunning());
  const double captured = now();
  ASSERT_TRUE(finishMove(red()));
  EXPECT_FALSE(blue().isAnyOneOpenToMove) << "blue has no token out any more";
  EXPECT_EQ(state(), GameStateLudo::Player1Turn) << "a capture earns another roll";
  EXPECT_TRUE(rollShown(red()));
  runTo(captured + LudoToken::kHomeSeconds + 0.02);
  EXPECT_NEAR(glm::distance(b0.transform().localPosition(), b0.startPos), 0.f, 1e-4f);
}

TEST_F(Captures, ASafeSquareSharedWithAnOpposingTokenCapturesNothing) {
  const int safe = 8;  // the star past red's start
  ASSERT_TRUE(square(red(), safe).isSafePlace);
  LudoToken& b = token(blue(), 0);
  put(b, safe + LudoBoard::kLoopLength - LudoBoard::kBlueStart);
  LudoToken& r = token(red(), 0);
  put(r, safe - 3);
  roll(red(), 3);
  tapToken(r);
  ASSERT_TRUE(finishMove(red()));
  EXPECT_FALSE(b.isLocked);
  EXPECT_EQ(square(red(), safe).tokens().size(), 2u);
  EXPECT_EQ(state(), GameStateLudo::Player2Turn);
  h.run(LudoWayPoint::kArrangeSeconds + 0.05f);
  EXPECT_GT(glm::distance(b.transform().position(), r.transform().position()), 0.1f) << "two slots side by side";
}

// Mended: a captured token kept its step count and came out of the yard as
// far along as it had been.
TEST_F(Captures, ATokenCapturedNearItsGoalComesOutAgainOnItsStartSquare) {
  LudoToken& b = token(blue(), 0);
  put(b, LudoBoard::kLoopSquaresOnPath - 1);  // the last loop square before its home column
  b.OnDeath();
  blue().CheckAllLocked();
  EXPECT_EQ(b.stepNum, -1);
  // The bot reads a yard token's six literally: the square before the sixth,
  // not (as with the old step count) its goal.
  ai().stepCount = 6;
  EXPECT_EQ(ai().targetOf(b), &square(blue(), 5));
  giveTurn(blue());
  roll(blue(), 6);
  ASSERT_TRUE(b.isOffered());
  tapToken(b);
  ASSERT_TRUE(finishMove(blue()));
  EXPECT_EQ(b.stepNum, 0);
  EXPECT_EQ(b.transform().parent(), &square(blue(), 0).tokenParent->transform());
}
