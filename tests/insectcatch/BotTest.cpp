// The bot: its look along blue's facing, its reaction, its misses by
// strength, and how fast it scores at each.
#include "InsectCatchFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {

using Bot = InsectCatchTest;

TEST_F(Bot, TheStrengthSetsTheChanceToLetAnInsectGo) {
  struct Row {
    int difficulty;
    float miss;
  };
  for (Row row : {Row{0, 0.3f}, Row{1, 0.2f}, Row{2, 0.f}, Row{7, 0.2f}}) {
    SCOPED_TRACE(row.difficulty);
    start(false, row.difficulty);
    untilPlay();
    EXPECT_FLOAT_EQ(controller->BotMissProbability, row.miss);
  }
}

// On Hard: an insect enters the line of sight within 3.6 units, the tongue
// goes out 0.05 s later, and the bot does not look again for 0.5 s.
TEST_F(Bot, OnHardItFlicksAFiftiethOfASecondAfterSeeingAnInsectAndNotAgainForHalfASecond) {
  startQuiet(false, 2);
  aim(false, 0.f);
  runFor(0.2);
  EXPECT_TRUE(controller->isEnabledBot);
  EXPECT_FLOAT_EQ(tongueOut(false), 0.f) << "nothing in sight";
  InsectCatchBeeMovement* bee = insectAt({0.f, 3.6f - 3.3f});  // 3.3 units ahead
  h.step();
  const double seen = now();
  EXPECT_FALSE(controller->isEnabledBot);
  EXPECT_TRUE(runUntil([&] { return !controller->isEnableBlueController; }, 0.2f));
  EXPECT_NEAR(now() - seen, C::kBotReaction, kFrame + 1e-4);
  runFor(C::kTongueOutSeconds);
  EXPECT_TRUE(bee->isEaten());
  // A second insect on the line once the tongue is back: no look before
  // 0.5 s after the decision.
  runFor(C::kTongueBackSeconds + kFrame);
  aim(false, 0.f);
  insectAt({0.f, 1.f});
  runTo(seen + C::kBotReaction + C::kBotLookAgain - 2 * kFrame);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_FALSE(controller->isEnabledBot);
  runTo(seen + C::kBotReaction + C::kBotLookAgain + C::kBotReaction + C::kTongueOutSeconds + 2 * kFrame);
  EXPECT_EQ(manager->BluePoints, 2);
}

TEST_F(Bot, AnInsectBeyondItsSightOrBehindItIsNotADecision) {
  startQuiet(false, 2);
  aim(false, 0.f);
  insectAt({0.f, 3.6f - 3.9f});  // 3.9 ahead: out of sight
  insectAt({0.f, 4.5f});         // behind the frog
  runFor(0.5);
  EXPECT_TRUE(controller->isEnabledBot);
  EXPECT_TRUE(controller->isEnableBlueController);
}

// A decision taken in the last moment of play takes no shot after the win.
TEST_F(Bot, ADecisionPendingAtTheWinFlicksNothing) {
  startQuiet(false, 2);
  aim(false, 0.f);
  insectAt({0.f, 1.5f});
  h.step();
  ASSERT_FALSE(controller->isEnabledBot) << "the bot has decided";
  manager->RedPoints = 29;
  manager->AddRedPoint();  // red wins before the decision's 0.05 s are up
  runFor(C::kBotReaction + kShot);
  EXPECT_EQ(manager->BluePoints, 0);
  EXPECT_EQ(controller->BlueRotationSpeed, -100) << "blue never flicked";
}

// How often the bot takes a chance it has decided on: the table's 70 %,
// 80 % and every time, within what 400 draws allow. Each shot turns the
// frog the other way, which is how a shot shows here.
TEST_F(Bot, ItTakesSeventyEightyAndAHundredPercentOfItsChances) {
  struct Row {
    int difficulty;
    double shotShare;
  };
  for (Row row : {Row{0, 0.7}, Row{1, 0.8}, Row{2, 1.0}}) {
    SCOPED_TRACE(row.difficulty);
    startQuiet(false, row.difficulty);
    int shots = 0;
    constexpr int kChances = 400;
    for (int i = 0; i < kChances; ++i) {
      controller->isEnableBlueController = true;
      const int way = controller->BlueRotationSpeed;
      controller->ThrowBotTongue();
      if (controller->BlueRotationSpeed != way) ++shots;
    }
    EXPECT_NEAR(shots / double(kChances), row.shotShare, 0.06);
  }
}

}  // namespace
