// The match around the duel: the win at ten, what stops with it, and the
// faults mended on the way (a second swing's tweens, the bot after the win).
#include "FruitDuelFixture.h"
#include "engine/ui/RectLayout.h"

using namespace duel;
using namespace duel::testing;

namespace {

using Match = FruitDuelTest;

// Ten cuts win: play stops at once, the panel shows 2 s later, the menu 3 s after that.
TEST_F(Match, TheTenthCutWinsAndTheMatchEndsInTheMenu) {
  start(true);
  untilPlay();
  holdItem();
  manager->RedPoints = 9;
  setItem(false);
  tapRed();
  ASSERT_GT(secondsUntil([&] { return manager->RedPoints == 10; }), 0.0);
  const double won = now();
  EXPECT_FALSE(manager->isBattleTime);
  EXPECT_FALSE(controller->isCoroutineTime);
  EXPECT_FALSE(controller->isEnableBlueController);
  runTo(won + 2.0 - 2 * kFrame);
  EXPECT_FALSE(manager->RedWinPanel->activeSelf());
  runTo(won + 2.0 + kFrame);
  EXPECT_TRUE(manager->RedWinPanel->activeSelf());
  EXPECT_FALSE(manager->BlueWinPanel->activeSelf());
  EXPECT_GT(manager->FadePanel->color.a, 0.f);
  runTo(won + 5.0 + kFrame);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

// After the win nothing swings or scores: the winning swing ends with its
// sword still locked, and taps are not read.
TEST_F(Match, AfterTheWinNoSwordComesFreeAndNoTapSwings) {
  start(true);
  untilPlay();
  holdItem();
  manager->BluePoints = 9;
  setItem(false);
  tapBlue();
  ASSERT_GT(secondsUntil([&] { return manager->BluePoints == 10; }), 0.0);
  runFor(kFruitSwing);
  EXPECT_FALSE(controller->isEnableRedController);
  EXPECT_FALSE(controller->isEnableBlueController);
  setItem(false);
  tapRed();
  tapBlue();
  runFor(1.0);
  EXPECT_EQ(manager->RedPoints, 0);
  EXPECT_EQ(manager->BluePoints, 10);
  EXPECT_NEAR(swordAngle(true), C::kRestAngle, 1e-3f);
  runFor(3.0);
  EXPECT_TRUE(inMenu());
}

// The bot's swing for an item waits out its reaction time; when the match is
// won in the meantime the sword stays at rest.
TEST_F(Match, TheBotDoesNotSwingAfterTheWin) {
  start(false, 0);  // Easy: a whole second to react
  untilPlay();
  holdItem();
  controller->BotFruitMissProbability = 0.f;  // it would swing at every fruit
  controller->RandomizeFruitOrHurdle();       // a new item: the bot's second starts now
  setItem(false);
  manager->RedPoints = 9;
  tapRed();
  ASSERT_GT(secondsUntil([&] { return !manager->isBattleTime; }), 0.0);
  float strayed = 0.f, turned = 0.f;
  secondsUntil([&] {
    strayed = std::max(strayed, glm::distance(swordAt(false), C::kBlueRestPos));
    turned = std::max(turned, angleGap(swordAngle(false), C::kRestAngle));
    return false;
  }, controller->BotHitTimeGap + 0.5f);
  EXPECT_LT(strayed, 1e-4f);
  EXPECT_LT(turned, 1e-3f);
  EXPECT_EQ(manager->BluePoints, 0);
}

// The bot swings without waiting for its sword, so a swing can start while
// the last one's sword is still crawling back from a jam: the new swing's
// moves take over, and the sword reaches each pose of the new swing.
TEST_F(Match, ANewSwingTakesTheSwordFromTheOneBeforeIt) {
  start(false);
  controller->BotHitTimeGap = 1000.f;  // the test swings blue itself, as the bot does
  untilPlay();
  holdItem();
  setItem(true);
  controller->runSequence(controller->HitBlueSword());
  runFor(C::kPoseTime * 2.f + C::kJamHold + 0.3f);  // in the jam's slow way back
  setItem(false);
  controller->runSequence(controller->HitBlueSword());
  bool woundUp = false, reached = false;
  ASSERT_GT(secondsUntil([&] {
    woundUp |= std::abs(swordAngle(false) - C::kWindUpAngle) < 1e-3f;
    reached |= std::abs(swordAt(false).y - C::kBlueStrikeY) < 1e-3f;
    return manager->BluePoints == 1;
  }, 0.5), 0.0);
  EXPECT_TRUE(woundUp);
  EXPECT_TRUE(reached);
  runFor(C::kCutTime - C::kCutReach + 2 * kFrame);
  EXPECT_LT(glm::distance(swordAt(false), C::kBlueCutPos), 1e-3f);
  EXPECT_NEAR(angleGap(swordAngle(false), C::kCutAngle), 0.f, 1e-2f);
}

TEST_F(Match, TheBackControlLeavesForTheMenuAtAnyMoment) {
  for (double at : {1.0, kPlay + 1.0}) {
    start(true);
    runTo(at);
    const Vec4 r = h.find("BackButton")->get<RectLayout>()->screenRect();
    h.tap({r.x + r.z * 0.5f, r.y + r.w * 0.5f});
    EXPECT_TRUE(inMenu()) << at;
    EXPECT_EQ(reports("Event", "Exit"), 1);
  }
}

}  // namespace
