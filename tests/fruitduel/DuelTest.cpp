// The duel's rules: swings, cuts, jams, the item's changes and the taps.
#include "FruitDuelFixture.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiButton.h"

using namespace duel;
using namespace duel::testing;

namespace {

using Duel = FruitDuelTest;

TEST_F(Duel, TheCountDownOpensPlayWithTheFirstItemAndBothSwordsFree) {
  start(true);
  runTo(kPlay - 0.1);
  EXPECT_FALSE(manager->isBattleTime);
  EXPECT_FALSE(controller->FruitOrHurdle->entity().activeInHierarchy());
  tapRed();  // before play: nothing swings
  EXPECT_FALSE(controller->isEnableRedController);
  EXPECT_NEAR(swordAngle(true), C::kRestAngle, 1e-3f);
  untilPlay();
  EXPECT_TRUE(manager->isBattleTime);
  EXPECT_TRUE(controller->FruitOrHurdle->entity().activeInHierarchy());
  EXPECT_TRUE(controller->isEnableRedController);
  EXPECT_TRUE(controller->isEnableBlueController);
  EXPECT_TRUE(controller->isHitable);
  EXPECT_EQ(controller->FruitBack->entity().activeInHierarchy(), !controller->isHurdle);
}

// Each side's cut: the sword winds up, reaches and slashes; the point, the
// front flying to the striker's side; then the sword back at rest.
TEST_F(Duel, ACutScoresForTheStrikerAndSendsTheFrontHalfToItsSide) {
  for (bool red : {true, false}) {
    SCOPED_TRACE(red ? "red" : "blue");
    startHeld(true, false);
    red ? tapRed() : tapBlue();
    bool woundUp = false, reached = false;
    const float strikeY = red ? C::kRedStrikeY : C::kBlueStrikeY;
    const double cut = secondsUntil([&] {
      woundUp |= std::abs(swordAngle(red) - C::kWindUpAngle) < 1e-3f;
      reached |= std::abs(swordAt(red).y - strikeY) < 1e-3f;
      return (red ? manager->RedPoints : manager->BluePoints) == 1;
    });
    EXPECT_NEAR(cut, kTapToCut, 3 * kFrame);
    EXPECT_TRUE(woundUp);
    EXPECT_TRUE(reached);
    EXPECT_EQ(red ? manager->BluePoints : manager->RedPoints, 0);
    EXPECT_FALSE(controller->isHitable);
    EXPECT_TRUE(controller->isCoroutinePause);
    EXPECT_TRUE((red ? controller->RedPointPop : controller->BluePointPop)->entity().activeSelf());
    runFor(C::kCutTime - C::kCutReach + 2 * kFrame);  // the slash is over, the sword not yet on its way back
    EXPECT_NEAR(angleGap(swordAngle(red), C::kCutAngle), 0.f, 1e-2f);
    EXPECT_LT(glm::distance(swordAt(red), red ? C::kRedCutPos : C::kBlueCutPos), 1e-3f);
    runFor(C::kFruitSwingRest + 0.1f);
    const Vec3 side = (red ? controller->FruitFrontRightPos : controller->FruitFrontLeftPos)->transform().localPosition();
    EXPECT_LT(glm::distance(frontAt(), side), 1e-3f);
    EXPECT_LT(glm::distance(swordAt(red), red ? C::kRedRestPos : C::kBlueRestPos), 1e-3f);
    EXPECT_NEAR(swordAngle(red), C::kRestAngle, 1e-3f);
    EXPECT_FALSE(controller->isCoroutinePause);
  }
}

// A fruit swing keeps the side's sword busy for 1.31 s, a hurdle swing for 1.4 s.
TEST_F(Duel, ASideSwingsAgainOnlyWhenItsSwingIsOver) {
  for (bool hurdle : {false, true}) {
    SCOPED_TRACE(hurdle ? "hurdle" : "fruit");
    startHeld(true, hurdle);
    tapRed();
    const double busy = kFrame + secondsUntil([&] { return controller->isEnableRedController; });
    // Every wait of the swing ends on a frame boundary, so a few frames late in all.
    EXPECT_GE(busy, hurdle ? kHurdleSwing : kFruitSwing);
    EXPECT_LT(busy, (hurdle ? kHurdleSwing : kFruitSwing) + 5 * kFrame);
  }
}

TEST_F(Duel, WhenBothSwingAtOneFruitOnlyTheFirstToReachItScores) {
  for (bool redFirst : {true, false}) {
    SCOPED_TRACE(redFirst ? "red first" : "blue first");
    startHeld(true, false);
    if (redFirst) {
      tapRed();
      tapBlue();
    } else {
      tapBlue();
      tapRed();
    }
    runFor(kFruitSwing + 0.1f);
    EXPECT_EQ(manager->RedPoints, redFirst ? 1 : 0);
    EXPECT_EQ(manager->BluePoints, redFirst ? 0 : 1);
    EXPECT_FALSE(controller->isRedHitted);
    EXPECT_FALSE(controller->isBlueHitted);
    EXPECT_FALSE(controller->isCoroutinePause);
  }
}

TEST_F(Duel, ASwingAtAFruitAlreadyCutScoresNothing) {
  startHeld(true, false);
  tapBlue();
  runFor(kFruitSwing + 0.1f);
  ASSERT_EQ(manager->BluePoints, 1);
  tapRed();
  runFor(kFruitSwing + 0.1f);
  EXPECT_EQ(manager->RedPoints, 0);
  EXPECT_EQ(manager->BluePoints, 1);
}

TEST_F(Duel, AHurdleJamsTheSwordJoltsTheCameraAndScoresNothing) {
  startHeld(true, true);
  Entity& cam = Camera::main(h.scene())->entity();
  tapRed();
  float jolt = 0.f;
  bool jammed = false, greyed = false;
  const double clang = secondsUntil([&] {
    jolt = std::max(jolt, glm::distance(cam.transform().position(), My_Shaker::kRestPosition));
    jammed |= std::abs(swordAngle(true) - C::kJamAngle) < 1e-3f;
    greyed |= sword(true).get<SpriteRenderer>()->tint().r < 0.9f;
    return controller->RedHurdleHitParticles->isRunning() && jolt > 0.f;
  }, 0.5);
  EXPECT_NEAR(clang, C::kPoseTime * 2.f + C::kJamHold, 4 * kFrame);
  EXPECT_TRUE(jammed);
  EXPECT_TRUE(controller->isCoroutinePause);
  EXPECT_FALSE(controller->BlueHurdleHitParticles->isRunning());
  runFor(0.2f);
  EXPECT_TRUE(greyed || sword(true).get<SpriteRenderer>()->tint().r < 0.9f) << "a jammed sword looks jammed";
  EXPECT_EQ(cam.transform().position(), My_Shaker::kRestPosition);
  runFor(C::kJamRecovery);
  EXPECT_EQ(manager->RedPoints, 0);
  EXPECT_FALSE(controller->isCoroutinePause);
  EXPECT_EQ(sword(true).get<SpriteRenderer>()->tint(), colors::white);
  EXPECT_LT(glm::distance(swordAt(true), C::kRedRestPos), 1e-3f);
}

// The item changes every 1.5 s, but never while a cut is shown: the next
// one comes when the show ends, once 1.5 s have passed.
TEST_F(Duel, TheItemHoldsWhileACutIsShownAndChangesWhenItEnds) {
  start(true);
  untilPlay();
  std::vector<double> changes;
  float last = controller->elapsed;
  auto watch = [&](double until) {
    while (now() < until - 1e-6) {
      h.step();
      if (controller->elapsed < last) changes.push_back(now());
      last = controller->elapsed;
    }
  };
  watch(kPlay + 1.55);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_NEAR(changes[0], kPlay + 1.5, 2 * kFrame);
  // A cut late in this item's time holds the change past its 1.5 s.
  watch(changes[0] + 1.f);
  setItem(false);
  tapRed();
  const double swung = now() - kFrame;
  double released = -1.0;
  while (now() < swung + kFruitSwing + 0.2) {
    const bool held = controller->isCoroutinePause;
    watch(now() + kFrame);
    if (held && !controller->isCoroutinePause) {
      released = now();
      break;
    }
  }
  watch(now() + 2 * kFrame);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_GT(changes[1] - changes[0], 1.5);
  EXPECT_GE(changes[1], released - 1e-6) << "the item changed during the cut's show";
  EXPECT_LE(changes[1], released + 1.5 * kFrame);
}

// Red's half is below the middle line and blue's above; against the bot a
// tap on blue's half swings nothing.
TEST_F(Duel, EachHalfSwingsItsOwnSwordAndBluesOnlyWithTwoPlayers) {
  for (bool pvp : {true, false}) {
    SCOPED_TRACE(pvp ? "two players" : "bot");
    start(pvp);
    controller->BotHitTimeGap = 1000.f;  // the bot keeps still while the test taps
    untilPlay();
    holdItem();
    h.tapWorld({0.f, 0.1f}, 1);
    EXPECT_EQ(controller->isEnableBlueController, !pvp);
    EXPECT_TRUE(controller->isEnableRedController);
    h.tapWorld({0.f, -0.1f}, 0);
    EXPECT_FALSE(controller->isEnableRedController);
  }
}

// A finger on the back control swings nothing, and no other finger of that frame does either.
TEST_F(Duel, ATapOnTheBackControlEndsThatFramesTaps) {
  start(true);
  untilPlay();
  holdItem();
  auto* back = h.find("BackButton")->get<UiButton>();
  ASSERT_NE(back, nullptr);
  back->onClick.clear();  // stay in the game to look at the swords
  const Vec4 r = back->entity().get<RectLayout>()->screenRect();
  h.press(0, {r.x + r.z * 0.5f, r.y + r.w * 0.5f});
  h.pressWorld(1, kRedTap);
  h.pressWorld(2, kBlueTap);
  h.step();
  EXPECT_TRUE(controller->isEnableRedController);
  EXPECT_TRUE(controller->isEnableBlueController);
  EXPECT_NEAR(swordAngle(true), C::kRestAngle, 1e-3f);
}

}  // namespace
