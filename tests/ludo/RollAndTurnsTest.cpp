// The die, the turns and the token moves of a match.
#include <set>

#include "LudoFixture.h"

using namespace duel;
using namespace duel::ludo;

namespace {

// The tumble's second is a literal here, so it has to change together with the die's own rollTime,
// which is measured separately further down.
constexpr float kRollToValue = 1.f + LudoDice::kAfterRestSeconds;  // tumble, then the pause

struct Rolls : ludo::testing::LudoFixture {};

}  // namespace

// Both sides take their opening roll in one match. NextMove hands over at the end of red's pass,
// because red's six would otherwise keep the turn.
TEST_F(Rolls, EachSidesFirstRollIsASixThatBringsATokenOutAndRollsAgain) {
  open(true);
  for (LudoPlayer* side : {&red(), &blue()}) {
    SCOPED_TRACE(side->isRed ? "red" : "blue");
    ASSERT_TRUE(waitForRollControl(*side));
    tapRoll(*side, 1);
    ASSERT_TRUE(side->_myDice->isRolling);
    EXPECT_FALSE(rollShown(*side));
    ASSERT_TRUE(h.runUntil([&] { return !side->_myDice->isRolling; }, 2.f));
    EXPECT_EQ(side->_myDice->shownValue, 6);
    // The six shows as soon as the die stops, but the tokens are offered only after the pause, so
    // this is a second wait.
    ASSERT_TRUE(h.runUntil([&] { return offered(*side) > 0; }, 1.f));
    EXPECT_EQ(offered(*side), LudoBoard::kTokensPerSide);  // all four may come out
    EXPECT_TRUE(side->isSix);
    EXPECT_TRUE(side->chooseCue->activeSelf()) << "MOVE! beside the die";

    LudoToken& t = token(*side, 2);
    tapToken(t);
    EXPECT_EQ(offered(*side), 0) << "the rings go once a token is chosen";
    EXPECT_FALSE(side->chooseCue->activeSelf());
    EXPECT_FALSE(t.isLocked);
    // The step count is set at the tap, ahead of the token's travel, so the position is checked
    // only after the move and the square's arranging time.
    EXPECT_EQ(t.stepNum, 0);
    ASSERT_TRUE(finishMove(*side));
    h.run(LudoWayPoint::kArrangeSeconds);
    EXPECT_NEAR(glm::distance(t.transform().position(), square(*side, 0).transform().position()), 0.f, 1e-3f);
    EXPECT_TRUE(rollShown(*side)) << "a six rolls again";
    // The second roll is the die's own; move on to the other side.
    side->NextMove();
  }
}

TEST_F(Rolls, TheDieTumblesForOneSecondAndHandsOverItsValueHalfASecondLater) {
  open(true);
  h.run(Level::kCountDownLength);
  LudoDice& die = *red()._myDice;
  die.RollDice();
  const double rolled = now();
  std::set<int> faces;
  while (die.isRolling) {
    faces.insert(die.shownValue);
    // If this call restarted the tumble, every frame would begin it anew and the measured time
    // would overrun rollTime.
    die.RollDice();  // ignored while it tumbles
    h.step();
  }
  EXPECT_NEAR(now() - rolled, die.rollTime, 0.02);
  // The set keeps each face once, so this asks for four different faces, not four changes.
  EXPECT_GE(faces.size(), 4u) << "the tumble shows one face after another";
  EXPECT_EQ(die.shownValue, 6);
  EXPECT_EQ(offered(red()), 0);
  // The offer is bracketed: nothing 0.02 s before the value is due, all four tokens 0.02 s after.
  runTo(rolled + kRollToValue - 0.02);
  EXPECT_EQ(offered(red()), 0);
  runTo(rolled + kRollToValue + 0.02);
  EXPECT_EQ(offered(red()), 4);
  // Fails only if both flags are set: once the six is handed over, the die may no longer count as
  // unrolled.
  EXPECT_FALSE(red().isSix && red()._myDice->isFirstTime);
}

TEST_F(Rolls, ARollThatMovesNothingPassesTheTurnAndTheTableTurnsBlue) {
  open(true);
  h.run(Level::kCountDownLength);
  ASSERT_EQ(state(), GameStateLudo::Player1Turn);
  roll(red(), 3);  // every token in the yard
  EXPECT_EQ(state(), GameStateLudo::Player2Turn);
  EXPECT_FALSE(glowShown(red()));
  EXPECT_TRUE(glowShown(blue()));
  EXPECT_TRUE(rollShown(blue()));
  // The tint is compared exactly, so the fade must have run out first.
  h.run(LudoManager::kBackgroundFade + 0.05f);
  EXPECT_EQ(manager().bgSprite->tint(), manager().bgColorPlayer_2);
  roll(blue(), 2);
  EXPECT_EQ(state(), GameStateLudo::Player1Turn);
}

TEST_F(Rolls, ATokenHopsOneSquareAtATimeAndTheTurnPassesAfterItsLastHop) {
  open(true);
  LudoToken& t = token(red(), 0);
  // With the other three in the yard, a 4 can move only this token, hence the single offer below.
  put(t, 10);
  roll(red(), 4);
  ASSERT_EQ(offered(red()), 1);
  tapToken(t);
  // The tap has already used up a frame, so one is taken off to get the moment of choice.
  const double chosen = now() - h.frameTime;
  for (int k = 1; k <= 4; ++k) {
    // Count and parent change as a hop begins: just after the choice the token is on 11, and three
    // step times later on 14. Its position arrives only when the fourth hop ends.
    runTo(chosen + (k - 1) * LudoToken::kStepSeconds + 0.01);
    EXPECT_EQ(t.stepNum, 10 + k) << "hop " << k;
    EXPECT_EQ(t.transform().parent(), &square(red(), 10 + k).tokenParent->transform());
  }
  runTo(chosen + 4 * LudoToken::kStepSeconds + 0.1);
  EXPECT_NEAR(glm::distance(t.transform().position(), square(red(), 14).transform().position()), 0.f, 1e-3f);
  EXPECT_EQ(state(), GameStateLudo::Player2Turn);
}

TEST_F(Rolls, LongFramesStillLandEveryHopOnItsSquare) {
  open(true);
  // Hops may begin and end inside one frame, yet the token must still go from 3 to exactly 8.
  h.frameTime = 0.3f;  // a phone that stutters
  LudoToken& t = token(red(), 0);
  put(t, 3);
  roll(red(), 5);
  tapToken(t);
  ASSERT_TRUE(finishMove(red()));
  h.run(0.3f);
  EXPECT_EQ(t.stepNum, 8);
  EXPECT_NEAR(glm::distance(t.transform().position(), square(red(), 8).transform().position()), 0.f, 1e-3f);
}

TEST_F(Rolls, ATokenTooNearItsGoalCannotOvershootAndAnExactRollWins) {
  open(true);
  LudoToken& t = token(red(), 0);
  const int goal = red().pathLength() - 1;
  // Three squares short of the goal, a 4 would overshoot by one and a 5 by two. A 6 could not show
  // this, as it also offers the tokens in the yard.
  put(t, goal - 3);
  for (int value : {4, 5}) {
    // Each refused roll passes the turn to blue, so red has to be given it back.
    giveTurn(red());
    roll(red(), value);
    EXPECT_EQ(offered(red()), 0) << value;
    EXPECT_EQ(state(), GameStateLudo::Player2Turn) << value;
  }
  giveTurn(red());
  roll(red(), 3);
  ASSERT_EQ(offered(red()), 1);
  tapToken(t);
  ASSERT_TRUE(h.runUntil([&] { return state() == GameStateLudo::GameOver; }, 3.f));
  // The end is timed from here: the state and the effect change at once, the panel follows after
  // kWinnerDelay, and the menu five seconds after the panel.
  const double home = now();
  EXPECT_EQ(manager().redWin, 1);
  EXPECT_TRUE(manager().redWinEffect->isRunning());
  EXPECT_FALSE(glowShown(red()));
  runTo(home + LudoManager::kWinnerDelay - 0.05);
  EXPECT_FALSE(manager().RedWinPanel->activeSelf());
  runTo(home + LudoManager::kWinnerDelay + 0.05);
  EXPECT_TRUE(manager().RedWinPanel->activeSelf());
  EXPECT_FALSE(rollShown(blue())) << "nobody rolls after the match is decided";
  runTo(home + LudoManager::kWinnerDelay + 5.f - 0.05);
  EXPECT_FALSE(inMenu());
  runTo(home + LudoManager::kWinnerDelay + 5.f + 0.05);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
  EXPECT_EQ(reports("Event", "Complete"), 1);
}
