// Falling out of the arena: the point, the shrink, the return to the centre,
// the match's end, and the falls that must not score.
#include "BeybladeFixture.h"
#include "engine/core/Clock.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UiText.h"

using namespace duel;
using duel::testing::BeybladeFixture;

TEST_F(BeybladeFixture, AFallenTopShrinksGivesAPointAndComesBackAtTheCentreStill) {
  start(true);
  untilBattle();
  // Red steers hard out over the rim.
  place(red, {0.f, -1.8f});
  push(red, {0.f, -1.f});
  ASSERT_TRUE(h.runUntil([this] { return !red->canMove; }, 1.f));
  const double fell = now();
  lift(red);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(manager->RedPoints, 0);
  EXPECT_EQ(manager->BluePointsTxt->text, "1");
  EXPECT_GT(fromCentre(red), 2.3f);
  EXPECT_GT(speed(red), 1.f);  // it keeps its speed while it shrinks

  runTo(fell + 0.5);
  EXPECT_LT(red->transform().localScale().x, BeybladePlayer::kRegeneratedScale - 0.1f);
  EXPECT_GT(red->transform().localScale().x, 0.2f);  // still there to see
  runTo(fell + BeybladePlayer::kShrinkSeconds + 0.05);
  EXPECT_LT(red->transform().localScale().x, 0.01f);
  EXPECT_FALSE(red->canMove);

  ASSERT_TRUE(h.runUntil([this] { return red->canMove; }, 1.5f));
  EXPECT_NEAR(now(), fell + BeybladePlayer::kRegenerateSeconds, 0.02);
  EXPECT_TRUE(red->isCollided);
  EXPECT_FLOAT_EQ(red->transform().localScale().x, BeybladePlayer::kRegeneratedScale);
  EXPECT_FLOAT_EQ(red->currentCooldownTime, red->attackCooldown);
  // Back in the middle from a standstill: it does not fly on with its old speed.
  EXPECT_LT(fromCentre(red), 0.05f);
  EXPECT_LT(speed(red), 0.05f);
  EXPECT_LE(red->entity().get<TrailRenderer>()->points().size(), 1u) << "no ribbon from the rim to the centre";
  runTo(fell + BeybladePlayer::kRegenerateSeconds + BeybladePlayer::kKnockSeconds + 0.05);
  EXPECT_FALSE(red->isCollided);
  EXPECT_EQ(manager->BluePoints, 1);
}

TEST_F(BeybladeFixture, AFallenTopKnockedBackOverTheRimScoresOnlyOnce) {
  start(true);
  untilBattle();
  throwOut(blue);
  runFor(0.1);
  ASSERT_EQ(manager->RedPoints, 1);
  // Still shrinking, it is carried back in and out again.
  place(blue, {1.f, 0.f});
  runFor(0.1);
  throwOut(blue, {-1.f, 0.f});
  runFor(0.1);
  EXPECT_EQ(manager->RedPoints, 1);
  // A fallen top takes no part in clashes either.
  place(blue, red->position() + Vec2(0.5f, 0.f));
  runFor(0.1);
  EXPECT_FALSE(red->isCollided);
}

TEST_F(BeybladeFixture, TwoTopsOutAtOnceBothScoreAndBothComeBackWithoutANaN) {
  start(false, 2);
  untilBattle();
  throwOut(red, {-1.f, 0.f});
  runFor(0.2);
  throwOut(blue, {1.f, 0.f});
  runFor(0.1);
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 1);
  runFor(BeybladePlayer::kRegenerateSeconds + 1.0);
  for (const BeybladePlayer* top : {red, blue}) {
    EXPECT_TRUE(top->canMove);
    EXPECT_TRUE(finite(top->position()));
    EXPECT_TRUE(finite(top->rb->velocity()));
    EXPECT_TRUE(finite(top->collisionDirection));
    EXPECT_LT(fromCentre(top), 2.f);
  }
  EXPECT_GT(glm::length(red->position() - blue->position()), 0.7f) << "back on one point, yet not fused";
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 1);
}

TEST_F(BeybladeFixture, TheFourthFallLosesTheMatchAndNothingScoresDuringTheWinWait) {
  start(false, 1);
  untilBattle();
  for (int i = 0; i < 3; ++i) {
    throwOut(red);
    runFor(BeybladePlayer::kRegenerateSeconds + 0.5);
  }
  ASSERT_EQ(manager->BluePoints, 3);
  EXPECT_TRUE(manager->isBattleTime);
  throwOut(red);
  runFor(0.05);
  const double won = now();
  EXPECT_EQ(manager->BluePoints, 4);
  EXPECT_FALSE(manager->isBattleTime);
  EXPECT_TRUE(manager->winSequenceStarted());
  // The bot's top drifts out during the wait: no point, no second sequence.
  throwOut(blue);
  runFor(0.2);
  EXPECT_EQ(manager->RedPoints, 0);
  EXPECT_EQ(manager->BluePoints, 4);
  runTo(won + 1.9);
  EXPECT_FALSE(manager->BlueWinPanel->activeSelf());
  runTo(won + 2.1);
  EXPECT_TRUE(manager->BlueWinPanel->activeSelf());
  EXPECT_FALSE(manager->RedWinPanel->activeSelf());
  EXPECT_TRUE(manager->WinSound->isPlaying());
  runTo(won + 5.1);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

TEST_F(BeybladeFixture, CheckWinnerGivesATieToBlue) {
  start(true);
  untilBattle();
  manager->RedPoints = 2;
  manager->BluePoints = 2;
  manager->CheckWinner();
  runFor(2.1);
  EXPECT_TRUE(manager->BlueWinPanel->activeSelf());
  EXPECT_FALSE(manager->RedWinPanel->activeSelf());
}

TEST_F(BeybladeFixture, BackDuringTheCountDownLeavesAtOnce) {
  start(false);
  runTo(1.0);
  h.pressBack();
  h.step(2);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event", "Exit"), 1);
}
