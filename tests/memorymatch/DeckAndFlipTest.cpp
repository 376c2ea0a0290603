// The deck, the deal and the turn-over of one card, and which touches the
// board takes.
#include <map>

#include "MemoryMatchFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"

using namespace duel;
using namespace duel::memorymatch;
using duel::testing::MemoryMatchFixture;

namespace {

bool nearVec(Vec3 a, Vec3 b, float tol = 1e-3f) { return glm::length(a - b) < tol; }

struct MemoryDeck : MemoryMatchFixture {};

}  // namespace

TEST_F(MemoryDeck, EighteenCardsHoldEveryFaceTwiceFaceDownAndShuffledByTheSeed) {
  open(true);
  ASSERT_EQ(ctrl().cards.size(), 18u);
  std::map<int, int> perFace;
  for (MemoryMatchCard* c : cards()) {
    ++perFace[c->face];
    EXPECT_FALSE(c->isFlipped);
    EXPECT_EQ(c->_spriteRenderer->sprite().texture, c->cardBack.texture);
    EXPECT_EQ(c->cardFront.texture, ctrl().cardFronts[static_cast<std::size_t>(c->face)].texture);
  }
  EXPECT_EQ(perFace.size(), 9u);
  for (auto [face, n] : perFace) EXPECT_EQ(n, 2) << face;

  std::vector<int> first;
  for (MemoryMatchCard* c : cards()) first.push_back(c->face);
  open(true, 1, 77);
  std::vector<int> second;
  for (MemoryMatchCard* c : cards()) second.push_back(c->face);
  EXPECT_NE(first, second);
}

TEST_F(MemoryDeck, ASceneWithoutCardsSaysSoAndDealsNothing) {
  h.loadScene([](Scene& s) { s.create("Controller")->add<MemoryMatchController>(); });
  h.step();
  EXPECT_TRUE(ctrl().cards.empty());
  bool said = false;
  for (const std::string& l : DebugLog::lines()) said = said || l == "No card objects assigned to the GameManager.";
  EXPECT_TRUE(said);
  ctrl().StartGame();
  h.run(3.f);  // nothing to deal, nothing breaks
}

TEST_F(MemoryDeck, CardsGlideOutOneAfterAnotherAndRedsBannerPopsBeforePlay) {
  open(true);
  auto& pos = ctrl().cardObjectsPos;
  const double deal = MemoryMatchManager::kDealDelay;
  runTo(deal - 0.02);
  EXPECT_TRUE(nearVec(localPos(card(0)), Vec3(0.f)));  // all in the pile
  // The first card is on its way at once; the last sets off 17 x 0.05 s later.
  runTo(deal + 0.5);
  EXPECT_GT(glm::length(localPos(card(0))), 0.05f);
  EXPECT_TRUE(nearVec(localPos(card(17)), Vec3(0.f)));
  runTo(deal + 1.0 + 0.05);
  EXPECT_TRUE(nearVec(localPos(card(0)), pos[0]));
  EXPECT_FALSE(nearVec(localPos(card(17)), pos[17]));
  runTo(deal + 0.85 + 1.0 + 0.05);
  for (int i = 0; i < 18; ++i) EXPECT_TRUE(nearVec(localPos(card(i)), pos[static_cast<std::size_t>(i)])) << i;

  // Red's banner pops once the count-down has gone, and play is on by then.
  UiImage* red = ctrl().RedTurnImg.get();
  EXPECT_FLOAT_EQ(red->alpha(), 0.f);
  runTo(deal + 0.85 + 1.5 + 0.02);
  EXPECT_TRUE(manager().isBattleTime);
  EXPECT_FALSE(manager().CountDownPanel->activeSelf());
  EXPECT_FLOAT_EQ(red->alpha(), 1.f);
  EXPECT_LT(red->entity().transform().localScale().x, 0.2f);  // popping from nothing
  runTo(deal + 0.85 + 1.5 + 0.5 + 0.05);
  EXPECT_NEAR(red->entity().transform().localScale().x, 1.f, 1e-3f);
}

TEST_F(MemoryDeck, ATurnOverSquashesShowsTheOtherSidePopsAndSettles) {
  play(true);
  MemoryMatchCard* c = card(4);
  const double t0 = now();
  c->FlipCard();
  EXPECT_TRUE(c->isFlipped);  // at once
  // Each frame's scale: edge-on first (the back still showing), then the face, larger, then at rest.
  double edgeOnAt = -1, popAt = -1;
  while (now() < t0 + 0.7) {
    h.step();
    Vec3 s = c->entity().transform().localScale();
    bool face = c->_spriteRenderer->sprite().texture == c->cardFront.texture;
    if (edgeOnAt < 0 && nearVec(s, MemoryMatchCard::kEdgeOnScale, 1e-3f)) {
      edgeOnAt = now() - t0;
      EXPECT_FALSE(face && s.x > 0.f);
    }
    if (popAt < 0 && nearVec(s, MemoryMatchCard::kPopScale, 1e-3f)) {
      popAt = now() - t0;
      EXPECT_TRUE(face);
    }
  }
  EXPECT_NEAR(edgeOnAt, 0.2, 0.04);
  EXPECT_NEAR(popAt, 0.4, 0.06);
  EXPECT_EQ(c->_spriteRenderer->sprite().texture, c->cardFront.texture);
  EXPECT_TRUE(nearVec(c->entity().transform().localScale(), MemoryMatchCard::kRestScale));
  // And back: the back shows once the card is edge-on.
  c->FlipCard();
  EXPECT_FALSE(c->isFlipped);
  runTo(now() + 0.25);
  EXPECT_EQ(c->_spriteRenderer->sprite().texture, c->cardBack.texture);
}

TEST_F(MemoryDeck, TouchesCountOnlyOnFaceDownCardsWhileTheBoardIsOpenAfterTheCountDown) {
  open(true);
  runTo(2.0);  // dealt, still counting down
  tap(card(0));
  EXPECT_FALSE(card(0)->isFlipped);
  runTo(Level::kCountDownLength);

  auto [a, b] = aMiss();
  tap(a);
  EXPECT_TRUE(a->isFlipped);
  EXPECT_EQ(ctrl().firstCard.get(), a);
  tap(a);  // face up already: still the first card, nothing else
  EXPECT_EQ(ctrl().firstCard.get(), a);
  EXPECT_FALSE(ctrl().secondCard);
  tap(b);
  EXPECT_EQ(ctrl().secondCard.get(), b);
  EXPECT_FALSE(ctrl().canFlip);
  MemoryMatchCard* third = nullptr;
  for (MemoryMatchCard* c : faceDown()) third = c;
  tap(third);  // the two are being looked at
  EXPECT_FALSE(third->isFlipped);
}

TEST_F(MemoryDeck, TwoFingersInOneFrameTurnTwoCardsAndAThirdIsRefused) {
  play(true);
  auto down = faceDown();
  for (int f = 0; f < 3; ++f) h.press(f, h.worldToScreen(down[static_cast<std::size_t>(f)]->entity().transform().position()));
  h.step();
  int up = 0;
  for (MemoryMatchCard* c : cards()) up += c->isFlipped;
  EXPECT_EQ(up, 2);
  EXPECT_TRUE(ctrl().checkRunning());
}
