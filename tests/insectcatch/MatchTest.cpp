// The frogs, their tongues, eating and the match around them.
#include <cmath>

#include "InsectCatchFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectLayout.h"

using namespace duel;
using namespace duel::testing;

namespace {

using FrogPlay = InsectCatchTest;

TEST_F(FrogPlay, FrogsWaitForTheCountDownThenTurnOppositeWaysAtAHundredDegreesASecond) {
  start(true);
  runTo(kPlay - 0.1);
  EXPECT_FLOAT_EQ(turnOf(true), 0.f);
  EXPECT_FLOAT_EQ(turnOf(false), 0.f);
  tapRed();  // no flick before play
  EXPECT_FLOAT_EQ(tongueOut(true), 0.f);
  untilPlay();
  const float red0 = turnOf(true), blue0 = turnOf(false);
  runFor(1.0);
  EXPECT_NEAR(turnOf(true) - red0, 100.f, 2.f);
  EXPECT_NEAR(turnOf(false) - blue0, -100.f, 2.f);
}

// Out in 0.1 s, back in 0.1 s; a tap while the tongue is out does nothing;
// then the frog turns the other way round.
TEST_F(FrogPlay, AFlickTakesATenthOutAndATenthBackThenTheFrogTurnsTheOtherWay) {
  startQuiet(true);
  tapRed();
  EXPECT_FALSE(controller->isEnableRedController);
  EXPECT_FALSE(controller->isRotatinRedPlayer);
  const float held = turnOf(true);
  runFor(C::kTongueOutSeconds);
  EXPECT_NEAR(tongueOut(true), C::kTongueOut, 0.02f);
  EXPECT_FLOAT_EQ(turnOf(true), held) << "it holds still while it flicks";
  tapRed();  // ignored: the tongue is out
  runFor(C::kTongueBackSeconds);
  EXPECT_NEAR(tongueOut(true), 0.f, 0.02f);
  EXPECT_TRUE(controller->isEnableRedController);
  EXPECT_EQ(controller->RedRotationSpeed, -100) << "one flick, one reversal";
  const float from = turnOf(true);
  runFor(0.5);
  EXPECT_NEAR(turnOf(true) - from, -50.f, 2.f);
  EXPECT_EQ(controller->BlueRotationSpeed, -100) << "blue's frog is not red's";
}

TEST_F(FrogPlay, AnInsectOnTheTongueLineIsEatenScoresWithTheSidesGulpAndIsReplacedAtOnce) {
  for (bool red : {true, false}) {
    SCOPED_TRACE(red ? "red" : "blue");
    startQuiet(true);
    aim(red, 0.f);
    InsectCatchBeeMovement* bee = insectAt({0.3f, red ? -1.2f : 1.2f});
    h.step();
    const int before = insectsInFlight();
    red ? tapRed() : tapBlue();
    runFor(C::kTongueOutSeconds);
    ASSERT_TRUE(bee->isEaten());
    EXPECT_EQ(red ? manager->RedPoints : manager->BluePoints, 1);
    EXPECT_EQ(red ? manager->BluePoints : manager->RedPoints, 0);
    EXPECT_TRUE((red ? manager->CatchSound_1 : manager->CatchSound_2)->isPlaying());
    EXPECT_FALSE((red ? manager->CatchSound_2 : manager->CatchSound_1)->isPlaying());
    EXPECT_EQ(insectsInFlight(), before) << "the replacement came at once";
    EXPECT_EQ(manager->RedPointsTxt->text, red ? "1" : "0");
  }
}

// The eaten insect flies into the frog's mouth where it is on the screen,
// shrinking, and is gone after 0.25 s.
TEST_F(FrogPlay, AnEatenInsectFliesIntoTheMouthOnTheScreenAndIsGone) {
  startQuiet(true);
  aim(false, 0.f);
  Ref<InsectCatchBeeMovement> bee = insectAt({0.f, 1.5f});
  tapBlue();
  ASSERT_TRUE(runUntil([&] { return bee->isEaten(); }, 0.2f));
  Entity& mouth = *h.find("BlueMouth");
  runFor(InsectCatchBeeMovement::kEatenSeconds - 2 * kFrame);
  ASSERT_TRUE(bee);
  EXPECT_LT(glm::distance(bee->transform().position2(), mouth.transform().position2()), 0.2f);
  EXPECT_LT(bee->transform().localScale().x, 0.2f);
  for (Collider* c : bee->entity().getAllInChildren<Collider>()) EXPECT_FALSE(c->isLive()) << "nothing else bites it";
  runFor(3 * kFrame);
  EXPECT_FALSE(bee) << "destroyed";
}

TEST_F(FrogPlay, OneFlickEatsEveryInsectOnItsLineEachScoredAndReplaced) {
  startQuiet(true);
  aim(true, 0.f);
  for (float y : {-2.6f, -1.8f, -0.8f}) insectAt({0.f, y});
  tapRed();
  runFor(C::kTongueOutSeconds);
  EXPECT_EQ(manager->RedPoints, 3);
  EXPECT_EQ(insectsInFlight(), 3) << "three replacements";
}

// Both tongues reach the middle; an insect there, caught by both in the
// same step, is one tongue's: one point, one replacement.
TEST_F(FrogPlay, AnInsectTouchedByBothTonguesIsEatenOnceByTheFirst) {
  startQuiet(true);
  aim(true, 0.f);
  aim(false, 0.f);
  insectAt({0.f, 0.f});
  tapBoth();
  runFor(kShot + 0.1f);
  EXPECT_EQ(points(), 1);
  EXPECT_EQ(insectsInFlight(), 1) << "one replacement";
}

TEST_F(FrogPlay, TapsGoToTheirOwnHalvesAndATapOnTheBackButtonFlicksNothing) {
  start(true);
  untilPlay();
  const Vec4 back = h.find("BackButton")->get<RectLayout>()->screenRect();
  h.press(0, {back.x + back.z * 0.5f, back.y + back.w * 0.5f});  // in red's half, but the button's
  h.step();
  EXPECT_FLOAT_EQ(tongueOut(true), 0.f);
  EXPECT_TRUE(controller->isEnableRedController);
  h.release(0);
  h.step(2);
  EXPECT_TRUE(inMenu()) << "the back button took the tap";
  start(true);
  untilPlay();
  touch(0, {0.f, -0.3f});
  EXPECT_FALSE(controller->isEnableRedController);
  EXPECT_TRUE(controller->isEnableBlueController);
  runFor(kShot + 0.05f);
  touch(1, {0.f, 0.3f});
  EXPECT_TRUE(controller->isEnableRedController);
  EXPECT_FALSE(controller->isEnableBlueController);
}

TEST_F(FrogPlay, AgainstTheBotBluesHalfIsNotATapArea) {
  startQuiet(false);
  controller->isEnabledBot = false;  // the bot keeps still too
  tapBlue();
  EXPECT_TRUE(controller->isEnableBlueController);
  EXPECT_FLOAT_EQ(tongueOut(false), 0.f);
}

// ---- the match ------------------------------------------------------------------------------

TEST_F(FrogPlay, ThirtyWinsThePanelComesTwoSecondsOnAndTheMenuFiveWhileFrogsAndInsectsGoOn) {
  startQuiet(true);
  manager->RedPoints = 29;
  aim(true, 0.f);
  insectAt({0.f, -1.5f});
  tapRed();
  ASSERT_TRUE(runUntil([&] { return manager->RedPoints == 30; }, 0.2f));
  const double won = now();
  EXPECT_FALSE(manager->isBattleTime);
  // Play is over: taps flick nothing, but the frogs turn and the insects fly.
  runFor(kShot + 0.05f);
  tapRed();
  tapBlue();
  EXPECT_FLOAT_EQ(tongueOut(true), 0.f);
  EXPECT_FLOAT_EQ(tongueOut(false), 0.f);
  const float blueTurn = turnOf(false);
  spawner->maxBees = 10;
  const int insects = insectsInFlight();
  runTo(won + 1.9);
  EXPECT_NE(turnOf(false), blueTurn);
  EXPECT_FALSE(h.find("RedWinPanel")->activeInHierarchy());
  runTo(won + 2.0 + kFrame);
  EXPECT_TRUE(h.find("RedWinPanel")->activeInHierarchy());
  EXPECT_FALSE(h.find("BlueWinPanel")->activeInHierarchy());
  runTo(won + 4.9);
  EXPECT_GT(insectsInFlight(), insects) << "insects still come in";
  runTo(won + 5.0 + kFrame);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

// Both at 29, both tongues out with an insect each in the same moment:
// the first point wins and the other tongue's catch is no point at all.
TEST_F(FrogPlay, TwoCatchesAtTheLastPointInOneStepMakeOneWinnerAndNoPointAfterIt) {
  startQuiet(true);
  manager->RedPoints = 29;
  manager->BluePoints = 29;
  aim(true, 0.f);
  aim(false, 0.f);
  InsectCatchBeeMovement* forRed = insectAt({0.f, -1.5f});
  InsectCatchBeeMovement* forBlue = insectAt({0.f, 1.5f});
  tapBoth();
  runFor(kShot + 0.1f);
  EXPECT_EQ(points(), 59);
  EXPECT_NE(forRed->isEaten(), forBlue->isEaten()) << "the winner's insect only";
  runFor(5.1);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

// ---- the insects ----------------------------------------------------------------------------

// One at once, one more every 3 s, ten by 27 s and never more, however many are eaten.
TEST_F(FrogPlay, InsectsComeInOneEveryThreeSecondsUpToTen) {
  start(true);
  untilPlay();
  EXPECT_EQ(insectsInFlight(), 1);
  runFor(3.0);
  EXPECT_EQ(insectsInFlight(), 2);
  runTo(kPlay + 27.0 - 0.1);
  EXPECT_EQ(insectsInFlight(), 9);
  runTo(kPlay + 27.0 + kFrame);
  EXPECT_EQ(insectsInFlight(), 10);
  runFor(6.1);
  EXPECT_EQ(insectsInFlight(), 10);
  EXPECT_EQ(spawner->currentBeesCount, 10);
}

TEST_F(FrogPlay, NewInsectsStartJustOutsideTheScreenOnEverySide) {
  start(true);
  const Vec2 corner = spawner->screenBounds;
  int left = 0, right = 0, below = 0, above = 0;
  for (int i = 0; i < 400; ++i) {
    const Vec2 p = spawner->CalculateSpawnPointOutsideScreen();
    const bool side = std::abs(std::abs(p.x) - (corner.x + spawner->spawnRadius)) < 1e-4f;
    const bool end = std::abs(std::abs(p.y) - (corner.y + spawner->spawnRadius)) < 1e-4f;
    ASSERT_TRUE(side != end) << p.x << ", " << p.y;
    if (side) {
      ASSERT_LE(std::abs(p.y), corner.y);
      (p.x < 0 ? left : right)++;
    } else {
      ASSERT_LE(std::abs(p.x), corner.x);
      (p.y < 0 ? below : above)++;
    }
  }
  for (int n : {left, right, below, above}) EXPECT_GT(n, 60);
}

// Off the screen it heads straight for the middle; on it, it flies its own way.
TEST_F(FrogPlay, AnInsectOffTheScreenHeadsStraightBackToTheMiddle) {
  startQuiet(true);
  InsectCatchBeeMovement* bee = insectAt({0.f, 0.f});
  bee->canMove = true;
  const Vec2 off{spawner->screenBounds.x + 0.5f, 2.f};
  bee->transform().setPosition2(off);
  bee->isPaused = false;
  bee->movementDirection = {1.f, 0.f};
  h.step();
  const Vec2 home = -glm::normalize(off);
  EXPECT_NEAR(bee->movementDirection.x, home.x, 1e-3f);
  EXPECT_NEAR(bee->movementDirection.y, home.y, 1e-3f);
  runFor(1.0);
  EXPECT_LT(std::abs(bee->transform().position2().x), spawner->screenBounds.x);
}

TEST_F(FrogPlay, InsectsFlyAtTheirSpeedFacingTheirWayAndSometimesHover) {
  start(true);
  untilPlay();
  runFor(12.0);
  int hovering = 0, flying = 0;
  for (InsectCatchBeeMovement* b : h.scene().findComponents<InsectCatchBeeMovement>()) {
    const Vec2 p = b->transform().position2();
    if (std::abs(p.x) > b->screenBounds.x || std::abs(p.y) > b->screenBounds.y) continue;  // turning for home
    if (b->isPaused) {
      ++hovering;
      EXPECT_NEAR(glm::length(b->rb->velocity()), 0.f, 0.2f);
      continue;
    }
    ++flying;
    EXPECT_NEAR(glm::length(b->rb->velocity()), b->speed, 0.3f);
    const Vec2 d = b->movementDirection;
    EXPECT_NEAR(std::remainder(b->transform().angleZ() - glm::degrees(std::atan2(d.y, d.x)), 360.f), 0.f, 1.f);
  }
  EXPECT_GT(flying, 0);
  EXPECT_GT(hovering + flying, 2);
}

}  // namespace
