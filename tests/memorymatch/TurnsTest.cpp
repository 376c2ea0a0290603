// Pairs and misses between two players: points, the showcase and fly-off,
// the turn passing with the table's colour, and the end of the match.
#include "MemoryMatchFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"

using namespace duel;
using namespace duel::memorymatch;
using duel::testing::MemoryMatchFixture;

namespace {

bool sameColor(Color a, Color b) { return glm::length(Vec4(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a)) < 1e-3f; }

struct MemoryTurns : MemoryMatchFixture {
  // Plays out pairs for the side to play until `pairs` pairs are found in
  // all; each side's pairs come from the order given.
  void findPair() {
    auto [a, b] = aPair();
    turnTwo(a, b);
  }
  void miss() {
    auto [a, b] = aMiss();
    turnTwo(a, b);
  }
};

}  // namespace

TEST_F(MemoryTurns, APairScoresShowsOffBeneathTheOthersFliesAwayAndRedPlaysOn) {
  play(true);
  auto [a, b] = aPair();
  turnTwo(a, b);
  const double t0 = now() - h.frameTime;
  runTo(t0 + 1.5 - 0.05);
  EXPECT_EQ(manager().RedPoints, 0);  // still looking
  runTo(t0 + 1.5 + 0.02);
  EXPECT_EQ(manager().RedPoints, 1);
  EXPECT_EQ(manager().RedPointsTxt->text, "1");
  EXPECT_EQ(a->_spriteRenderer->orderInLayer, MemoryMatchController::kMatchedOrder);
  EXPECT_EQ(b->_spriteRenderer->orderInLayer, MemoryMatchController::kMatchedOrder);
  EXPECT_EQ(ctrl().matchedCounter, 1);
  EXPECT_FALSE(ctrl().knownCards.contains(a->face));

  runTo(t0 + 1.5 + 0.75 + 0.05);  // at the showcase, turned half round
  EXPECT_NEAR(glm::distance(localPos(a), ctrl().firstCardMatchecPos->transform().localPosition()), 0.f, 1e-3f);
  EXPECT_NEAR(glm::distance(localPos(b), ctrl().secondCardMatchedPos->transform().localPosition()), 0.f, 1e-3f);
  EXPECT_NEAR(std::abs(a->entity().transform().localEuler().z), 180.f, 0.5f);
  EXPECT_NEAR(a->entity().transform().localScale().x, ctrl().firstCardMatchecPos->transform().localScale().x, 1e-3f);
  EXPECT_FALSE(ctrl().canFlip);

  runTo(t0 + 1.5 + 0.75 + 0.85 + 0.75 - 0.05);
  EXPECT_FALSE(ctrl().canFlip);
  runTo(t0 + 1.5 + 0.75 + 0.85 + 0.75 + 0.05);
  EXPECT_TRUE(ctrl().canFlip);
  EXPECT_TRUE(ctrl().playerTurn);  // red again
  EXPECT_FALSE(a->entity().activeSelf());
  EXPECT_TRUE(sameColor(table(), ctrl().redColor));
}

TEST_F(MemoryTurns, AMissTurnsBothBackAndPassesTheTurnWithTheTableAndTheBanner) {
  play(true);
  auto [a, b] = aMiss();
  turnTwo(a, b);
  const double t0 = now() - h.frameTime;
  runTo(t0 + 1.5 + 0.02);
  EXPECT_FALSE(a->isFlipped);
  EXPECT_FALSE(b->isFlipped);
  EXPECT_EQ(manager().RedPoints + manager().BluePoints, 0);
  EXPECT_TRUE(sameColor(table(), ctrl().redColor));
  runTo(t0 + 1.5 + 0.6 - 0.03);
  EXPECT_FALSE(ctrl().canFlip);
  runTo(t0 + 1.5 + 0.6 + 0.02);
  EXPECT_TRUE(ctrl().canFlip);
  EXPECT_FALSE(ctrl().playerTurn);
  EXPECT_TRUE(sameColor(table(), ctrl().blueColor));
  EXPECT_FLOAT_EQ(ctrl().BlueTurnImg->alpha(), 1.f);
  EXPECT_FLOAT_EQ(ctrl().RedTurnImg->alpha(), 0.f);

  // Blue misses too: red's colour and banner come back.
  miss();
  ASSERT_TRUE(h.runUntil([this] { return ctrl().playerTurn; }, 3.f));
  EXPECT_TRUE(sameColor(table(), ctrl().redColor));
  EXPECT_FLOAT_EQ(ctrl().RedTurnImg->alpha(), 1.f);
}

TEST_F(MemoryTurns, BothSidesRememberForTheBotWhatWasSeenFirst) {
  play(true);
  auto [a, b] = aMiss();
  turnTwo(a, b);
  EXPECT_EQ(ctrl().knownCards[a->face].get(), a);
  EXPECT_EQ(ctrl().knownCards[b->face].get(), b);
  // The partner of a, turned later, does not replace the first one seen.
  ASSERT_TRUE(waitForBoard());
  MemoryMatchCard* p = partner(a);
  MemoryMatchCard* other = nullptr;
  for (MemoryMatchCard* c : faceDown())
    if (c->face != p->face && c->face != b->face) other = c;
  turnTwo(other, b == p ? a : p);
  EXPECT_EQ(ctrl().knownCards[a->face].get(), a);
}

TEST_F(MemoryTurns, RedWithFivePairsBeatsBlueWithFourAndTheNinthPairDecidesWhileItFlies) {
  play(true);
  for (int i = 0; i < 5; ++i) findPair();
  miss();
  ASSERT_TRUE(h.runUntil([this] { return !ctrl().playerTurn && ctrl().canFlip; }, 5.f));
  for (int i = 0; i < 4; ++i) findPair();
  EXPECT_FALSE(manager().winSequenceStarted());
  const double t0 = now() - h.frameTime;
  runTo(t0 + 1.5 + 0.02);
  EXPECT_EQ(manager().RedPoints, 5);
  EXPECT_EQ(manager().BluePoints, 4);
  EXPECT_EQ(ctrl().matchedCounter, 9);
  EXPECT_TRUE(manager().winSequenceStarted());
  EXPECT_FALSE(manager().isBattleTime);
  // The last pair is still on its way when the panel comes, 2.5 s later.
  runTo(t0 + 1.5 + 2.5 - 0.05);
  EXPECT_FALSE(manager().RedWinPanel->activeSelf());
  runTo(t0 + 1.5 + 2.5 + 0.05);
  EXPECT_TRUE(manager().RedWinPanel->activeSelf());
  EXPECT_FALSE(manager().BlueWinPanel->activeSelf());
  runTo(t0 + 1.5 + 2.5 + 3.0 + 0.05);
  EXPECT_TRUE(inMenu());
}

TEST_F(MemoryTurns, ASecondCallForTheWinnerStartsNoSecondWinSequence) {
  play(true);
  manager().RedPoints = 5;
  manager().BluePoints = 4;
  manager().CheckWinner();
  manager().BluePoints = 9;
  manager().CheckWinner();
  runTo(now() + 2.6);
  EXPECT_TRUE(manager().RedWinPanel->activeSelf());
  EXPECT_FALSE(manager().BlueWinPanel->activeSelf());
  runTo(now() + 3.1);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}
