#include <glm/geometric.hpp>

#include "MoneyGrabberFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
using MoneyGrab = MoneyGrabberFixture;
}  // namespace

// A finger on a coin takes a free arm and drags the coin into its own tray:
// the coin leaves play at once, scores its value and the arm is free again.
TEST_F(MoneyGrab, AFingerDragsACoinIntoItsTrayAndTheCoinLeavesPlay) {
  startQuiet(true);
  Ref<Money> coin = place(false, {0.f, 0.f});
  h.pressWorld(1, {0.f, 0.f});
  h.step();
  MoneyGrabber* arm = armOf(1);
  ASSERT_NE(arm, nullptr);
  EXPECT_TRUE(arm->entity().activeSelf());
  EXPECT_EQ(coin->grabs.size(), 1u);
  drag(1, {0.f, 0.f}, redTray(), 0.4f);
  runUntil([&] { return !inPlay(coin); }, 2.f);
  EXPECT_FALSE(inPlay(coin));
  EXPECT_EQ(manager->player1Score, coin ? coin->value : 1);
  EXPECT_EQ(onTable(), 0);
  EXPECT_EQ(manager->scoreText1->text, std::to_string(manager->player1Score));
  h.releaseWorld(1, redTray());
  h.step();
  EXPECT_EQ(freeArms(input->grabbers), static_cast<int>(input->grabbers.size()));
}

// A held piece moves a share of the way to the finger each frame: five a
// second for a coin, half that for a note.
TEST_F(MoneyGrab, ACoinFollowsTheFingerTwiceAsFastAsANote) {
  startQuiet(true);
  Ref<Money> coin = place(false, {-1.f, 0.f});
  Ref<Money> note = place(true, {1.f, 0.f});
  h.pressWorld(1, {-1.f, 0.f});
  h.pressWorld(2, {1.f, 0.f});
  h.step();
  h.moveWorld(1, {-1.f, -2.f});
  h.moveWorld(2, {1.f, -2.f});
  h.step();
  const float frame = static_cast<float>(kFrame);
  EXPECT_NEAR(at(*coin).y, -2.f * MoneyGrabberInput::kCoinDrag * frame, 1e-3f);
  EXPECT_NEAR(at(*note).y, -2.f * MoneyGrabberInput::kNoteDrag * frame, 1e-3f);
}

// Two fingers on a coin hold it midway between them however far they pull;
// a coin never tears. Letting go leaves it where it is, and another finger
// can pick it up.
TEST_F(MoneyGrab, TwoFingersHoldACoinMidwayAndLettingGoLeavesItThere) {
  startQuiet(true);
  Ref<Money> coin = place(false, {0.f, 0.f});
  h.pressWorld(1, {0.1f, -0.1f});
  h.pressWorld(2, {-0.1f, 0.1f});
  h.step();
  ASSERT_EQ(coin->grabs.size(), 2u);
  h.moveWorld(1, {1.f, -4.f});
  h.moveWorld(2, {-1.f, 4.5f});
  h.step(3);
  EXPECT_NEAR(at(*coin).x, 0.f, 1e-3f);
  EXPECT_NEAR(at(*coin).y, 0.25f, 1e-3f);
  EXPECT_FALSE(coin->isTorn());
  // A third finger on a piece held twice takes nothing.
  h.pressWorld(3, at(*coin));
  h.step();
  EXPECT_EQ(armOf(3), nullptr);
  EXPECT_EQ(coin->grabs.size(), 2u);
  h.release(3);
  h.release(1);
  h.release(2);
  h.step();
  const Vec2 left = at(*coin);
  runFor(0.5);
  EXPECT_LT(glm::distance(at(*coin), left), 1e-3f);
  EXPECT_TRUE(coin->grabs.empty());
  h.pressWorld(4, left);
  h.step();
  EXPECT_EQ(coin->grabs.size(), 1u);
}

// More fingers than arms: a finger that finds no free arm takes nothing,
// and the others keep their pieces.
TEST_F(MoneyGrab, AFingerWithNoFreeArmTakesNothing) {
  startQuiet(true);
  std::vector<Ref<Money>> pieces;
  const int arms = static_cast<int>(input->grabbers.size());
  for (int i = 0; i <= arms; ++i) pieces.push_back(place(false, {-2.f + i * 1.f, 0.f}));
  for (int i = 0; i <= arms; ++i) h.pressWorld(10 + i, at(*pieces[static_cast<std::size_t>(i)]));
  h.step();
  for (int i = 0; i < arms; ++i) EXPECT_EQ(pieces[static_cast<std::size_t>(i)]->grabs.size(), 1u);
  EXPECT_TRUE(pieces.back()->grabs.empty());
  EXPECT_EQ(armOf(10 + arms), nullptr);
  h.moveWorld(10 + arms, {0.f, -3.f});
  h.step();  // its moves reach no arm
  EXPECT_EQ(freeArms(input->grabbers), 0);
}

// Money scores for the tray it reaches, whoever dragged it there.
TEST_F(MoneyGrab, MoneyInTheOtherTrayScoresForTheOtherSide) {
  startQuiet(true);
  Ref<Money> coin = place(false, {0.f, 1.f});
  h.pressWorld(1, {0.f, 1.f});
  h.step();
  drag(1, {0.f, 1.f}, blueTray(), 0.3f);
  runUntil([&] { return !inPlay(coin); }, 2.f);
  EXPECT_EQ(manager->player2Score, 1);
  EXPECT_EQ(manager->player1Score, 0);
}

// The hand turns with the arm and shows blue when it reaches up the table,
// red when it reaches down.
TEST_F(MoneyGrab, TheHandTurnsWithTheArmAndShowsTheSideItReachesFrom) {
  startQuiet(true);
  place(false, {0.f, 0.f});
  h.pressWorld(1, {0.f, 0.f});
  h.step();
  MoneyGrabber* arm = armOf(1);
  ASSERT_NE(arm, nullptr);
  h.moveWorld(1, {0.f, 3.f});
  h.step(30);
  EXPECT_TRUE(arm->showsBlueHand());
  // Fingers point away from the arm: the hand's up axis points down the table.
  EXPECT_LT(arm->startPoint->transform().up().y, -0.9f);
  h.moveWorld(1, {0.f, -3.f});
  h.step(30);
  EXPECT_FALSE(arm->showsBlueHand());
  EXPECT_GT(arm->startPoint->transform().up().y, 0.9f);
}

// The target pulses when money scores: larger at 0.2 s, back at 0.4 s.
TEST_F(MoneyGrab, TheTrayPulsesWhenMoneyScores) {
  startQuiet(true);
  Ref<Money> coin = place(false, redTray());
  runUntil([&] { return !inPlay(coin); }, 1.f);
  const double scored = now();
  Entity* look = manager->redTarget->get<MoneyGrabberTarget>()->look.get();
  ASSERT_NE(look, nullptr);
  runTo(scored + MoneyGrabberTarget::kPulseSeconds);
  EXPECT_NEAR(look->transform().localScale().x, MoneyGrabberTarget::kPulseScale, 0.03f);
  runTo(scored + 2.f * MoneyGrabberTarget::kPulseSeconds + 0.05);
  EXPECT_NEAR(look->transform().localScale().x, 1.f, 1e-3f);
  EXPECT_EQ(manager->player1Score, 1);
}
