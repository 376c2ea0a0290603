// The pulls: the first tap of each human, the steps towards each side, who
// stops whose movement, which touches pull, and the feet that follow.
#include <cmath>

#include "PullTheRopeFixture.h"
#include "engine/ui/RectLayout.h"

using namespace duel;
using duel::testing::PullTheRopeFixture;

namespace {

using Pull = PullTheRopeFixture;

constexpr float kStep = 0.3f;  // a person's pull in this scene

// Lets every running movement finish.
void settle(PullTheRopeFixture& f) { f.h.run(2.f); }

TEST_F(Pull, EachHumansFirstTapOnlySoundsAndEveryTapAfterPullsAStepTowardsTheirOwnLine) {
  struct Case {
    bool red;
    float dir;  // where the rope goes: red's line is below
  };
  for (Case c : {Case{true, -1.f}, Case{false, 1.f}}) {
    SCOPED_TRACE(c.red ? "red" : "blue");
    start(true);
    untilBattle();
    AudioSource* sound = (c.red ? manager->RedTapSound : manager->BlueTapSound).get();
    ParticleSystem* sparks = (c.red ? manager->RedTapParticles : manager->BlueTapParticles).get();
    c.red ? tapRed() : tapBlue();
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_TRUE(sparks->isPlaying());
    settle(*this);
    EXPECT_FLOAT_EQ(ropeY(), 0.f) << "the first tap moved the rope";
    EXPECT_FALSE(c.red ? red->isFirstPullPlayer1 : blue->isFirstPullPlayer2);

    c.red ? tapRed() : tapBlue();
    settle(*this);
    EXPECT_NEAR(ropeY(), c.dir * kStep, 1e-4f);
    c.red ? tapRed() : tapBlue();
    settle(*this);
    EXPECT_NEAR(ropeY(), c.dir * 2.f * kStep, 1e-4f);
    EXPECT_FALSE(red->isMoving);
    EXPECT_FALSE(blue->isMoving);
  }
}

TEST_F(Pull, EachPullHeavesItsTeamBackAndTheTeamComesForwardAgain) {
  start(true);
  untilBattle();
  Transform& team = h.find("RedTeam")->transform();
  Transform& other = h.find("BlueTeam")->transform();
  const Vec3 rest = team.localPosition(), otherRest = other.localPosition();
  tapRed();
  EXPECT_LT(team.localPosition().y, rest.y - 0.03f);  // thrown back, away from the middle
  EXPECT_EQ(other.localPosition(), otherRest);
  h.run(0.5f);
  EXPECT_EQ(team.localPosition(), rest);
}

TEST_F(Pull, AMovementEasesOutAndLandsExactlyOnItsTarget) {
  start(true);
  untilBattle();
  tapRed();
  tapRed();
  ASSERT_TRUE(red->isMoving);
  float before = ropeY();
  h.step();
  const float firstFrame = before - ropeY();
  EXPECT_NEAR(firstFrame, kStep * red->speed / 60.f, 0.005f);  // speed 5: a twelfth of the way in a frame
  before = ropeY();
  h.run(0.3f);
  EXPECT_LT(ropeY(), before);
  EXPECT_TRUE(h.runUntil([&] { return !red->isMoving; }, 3.f));
  EXPECT_EQ(ropeY(), red->targetPosition.y);
}

TEST_F(Pull, WithTwoPlayersEachPullStopsTheOthersMovement) {
  start(true);
  untilBattle();
  tapRed();
  tapBlue();
  settle(*this);
  tapRed();
  ASSERT_TRUE(red->isMoving);
  tapBlue();
  EXPECT_FALSE(red->isMoving);
  EXPECT_TRUE(blue->isMoving);
  // Blue's step goes from where red's was cut short, not from red's target.
  EXPECT_GT(blue->targetPosition.y, red->targetPosition.y + kStep + 0.05f);
  EXPECT_LT(blue->targetPosition.y, kStep);
  settle(*this);
  EXPECT_EQ(ropeY(), blue->targetPosition.y);
  tapRed();
  EXPECT_FALSE(blue->isMoving);
}

TEST_F(Pull, AgainstTheBotRedsPullLeavesTheBotGoingButTheBotsPullStopsRed) {
  start(false, 0);  // Easy: 0.4 s between bot pulls, room to watch
  untilBattle();
  tapRed();  // red's first tap, on the round's first frames with the bot's silent first pull
  h.run(0.5f);
  ASSERT_GE(bot->pullCounter, 2);
  ASSERT_TRUE(bot->isMoving);
  tapRed();
  EXPECT_TRUE(red->isMoving);
  EXPECT_TRUE(bot->isMoving) << "red's pull stopped the bot";
  ASSERT_TRUE(h.runUntil([&] { return bot->pullCounter == 4; }, 1.f));
  EXPECT_FALSE(red->isMoving) << "the bot's pull left red going";
  EXPECT_TRUE(bot->isMoving);
}

TEST_F(Pull, AgainstTheBotTheBlueHalfPullsNothing) {
  start(false, 0);
  untilBattle();
  for (int i = 0; i < 3; ++i) tapBlue();
  EXPECT_TRUE(blue->isFirstPullPlayer2);
  EXPECT_FALSE(blue->isMoving);
}

TEST_F(Pull, ATouchOnTheMiddleLinePullsForNobody) {
  start(true);
  untilBattle();
  for (int i = 0; i < 2; ++i) h.tapWorld({1.f, 0.f}, 3);
  EXPECT_TRUE(red->isFirstPullPlayer1);
  EXPECT_TRUE(blue->isFirstPullPlayer2);
}

TEST_F(Pull, ATouchOnTheInterfacePullsNothingAndHidesTheTouchesAfterItThatFrame) {
  start(true);
  untilBattle();
  const Vec4 back = h.find("BackButton")->get<RectLayout>()->screenRect();
  const Vec2 onBack{back.x + back.z * 0.5f, back.y + back.w * 0.5f};
  // A finger on the back button and, in the same frame, one on each half.
  h.press(0, onBack);
  h.pressWorld(1, redHalf);
  h.pressWorld(2, blueHalf);
  h.step();
  EXPECT_TRUE(red->isFirstPullPlayer1);
  EXPECT_TRUE(blue->isFirstPullPlayer2);
  h.release(1);
  h.release(2);
  h.step();
  EXPECT_FALSE(inMenu());  // the back button acts on its release only
}

TEST_F(Pull, TapsDuringTheCountDownThePauseOrTheWinSequenceDoNothing) {
  start(true);
  auto tryBoth = [&](const char* when) {
    SCOPED_TRACE(when);
    const float at = ropeY();
    tapRed();
    tapBlue();
    EXPECT_TRUE(red->isFirstPullPlayer1);
    EXPECT_TRUE(blue->isFirstPullPlayer2);
    EXPECT_FALSE(manager->RedTapSound->isPlaying());
    EXPECT_FALSE(manager->BlueTapSound->isPlaying());
    EXPECT_EQ(ropeY(), at);
  };
  runTo(1.0);
  tryBoth("count-down");
  double decided = decideRound(true);
  runTo(decided + 1.0);
  tryBoth("pause");
  decideRound(true);
  decided = decideRound(false);
  runTo(decided + 2.5);
  ASSERT_TRUE(manager->RedWinPanel->activeSelf());
  tryBoth("win sequence");
}

TEST_F(Pull, WhenALineIsReachedTheRopeTheControllersAndTheFeetFreeze) {
  start(true);
  untilBattle();
  tapRed();
  tapRed();
  h.run(0.1f);
  ASSERT_TRUE(red->isMoving);
  bowOnto(true);
  untilDecided(1.f);
  const float rope = ropeY(), feet = legsY();
  h.run(1.5f);
  EXPECT_EQ(ropeY(), rope);
  EXPECT_EQ(legsY(), feet);
  EXPECT_TRUE(red->isMoving);  // it stays set: nothing moves it until the reset clears it
}

TEST_F(Pull, TheFeetStayPlantedThenStepAfterTheRope) {
  start(true);
  untilBattle();
  tapRed();
  int steps = 0, slides = 0;
  for (int i = 0; i < 6; ++i) {
    tapRed();
    for (int f = 0; f < 24; ++f) {
      const float feet = legsY(), was = ropeY();
      h.step();
      if (ropeY() != was) ++slides;
      if (legsY() != feet) {
        ++steps;
        EXPECT_EQ(legsY(), ropeY());  // the step lands right under the rope
      }
      EXPECT_LE(std::abs(ropeY() - legsY()), legs->pullDistance + 1e-4f);
    }
  }
  EXPECT_GE(steps, 3);
  EXPECT_LT(steps * 10, slides);  // a step now and then while the rope slides, not a glide
  EXPECT_EQ(legs->transform().position().z, 0.f);
}

}  // namespace
