// The menu's catalogue cards arrive while the menu runs: placeholders at
// once, then a step a frame, the cards on screen first, the same way in
// every run, and looking as cards painted at once do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/art/Icons.h"
#include "engine/render/art/Sprites.h"
#include "engine/render/art/TextureCache.h"
#include "engine/testing/Harness.h"
#include "engine/ui/ScrollView.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"
#include "shell/menu/CataloguePainter.h"
#include "shell/menu/MenuManager.h"
#include "tests/art/ArtTestSupport.h"

namespace duel {
namespace {

// The whole catalogue, so that it runs well past the screen: the games that
// exist and simple stand-ins under the names still free.
void fillTheCatalogue() {
  const auto& names = GameRegistry::catalogueOrder();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (GameRegistry::find(names[i])) continue;
    const int number = static_cast<int>(i) + 1;
    GameRegistry::add({names[i], "Game " + std::to_string(number), "arena", [](Scene& s) { s.create("GameRoot"); },
                       nullptr, [number] { return art::numberBadge(200, number, colors::blue); }});
  }
}

// The real menu in a fresh run, as on a return from a game (no cards popping
// in, so none moves on the screen).
struct CatalogueRun {
  CatalogueRun() {
    fillTheCatalogue();
    art::TextureCache::shared().clear();  // every card painted afresh in this run
    GameManager::ResetForNewRun();
    GameManager::Instance().IsFromSplash = false;
    GameRegistry::registerScenes(h.engine());
    h.load(GameRegistry::kMenuIndex);
  }

  MenuManager& menu() { return *MenuManager::inst; }
  // The card of catalogue position i, which its button shows from the first frame on.
  const Sprite& card(std::size_t i) { return menu().gameInfos[i].buttonSprite; }
  std::size_t cards() { return menu().objects.size(); }
  int waiting() {
    int n = 0;
    for (std::size_t i = 0; i < cards(); ++i) n += art::isWaiting(card(i));
    return n;
  }
  bool onScreen(std::size_t i) {
    Vec4 c = menu().objects[i]->entity().get<RectLayout>()->screenRect();
    Vec4 v = h.findComponent<ScrollView>()->viewport()->screenRect();
    return c.x < v.x + v.z && v.x < c.x + c.z && c.y < v.y + v.w && v.y < c.y + c.w;
  }
  // Cards still waiting among those on screen and those off it.
  std::pair<int, int> waitingOnAndOffScreen() {
    std::pair<int, int> n{0, 0};
    for (std::size_t i = 0; i < cards(); ++i)
      if (art::isWaiting(card(i))) (onScreen(i) ? n.first : n.second)++;
    return n;
  }

  Harness h;
};

struct CatalogueCards : ::testing::Test, CatalogueRun {};

// Two steps a card: the game's picture, then the card around it.
constexpr int kFramesPerCard = 2;

TEST_F(CatalogueCards, TheMenuOpensOnPlaceholdersAndPaintsAStepAFrameTheCardsOnScreenFirst) {
  ASSERT_EQ(cards(), GameRegistry::catalogueOrder().size());
  const int total = static_cast<int>(cards());
  EXPECT_EQ(waiting(), total);  // nothing painted while the scene is built
  for (std::size_t i = 0; i < cards(); ++i) EXPECT_TRUE(card(i).valid()) << i;  // yet every card shows something

  int frames = 0;
  while (waiting() > 0 && frames < kFramesPerCard * total + 10) {
    auto [on, off] = waitingOnAndOffScreen();
    ASSERT_GT(off, 0) << "the catalogue should run past the screen";
    h.step();
    ++frames;
    EXPECT_EQ(waiting(), total - frames / kFramesPerCard) << "after frame " << frames;
    if (on > 0) {
      EXPECT_EQ(waitingOnAndOffScreen().second, off) << "a card off screen went before one on it";
    }
  }
  EXPECT_EQ(frames, kFramesPerCard * total);
}

TEST_F(CatalogueCards, ACardScrolledIntoViewIsPaintedNext) {
  while (waitingOnAndOffScreen().first > 0) h.step();
  ScrollView* view = h.findComponent<ScrollView>();
  view->setNormalizedPosition(0.f);  // the end of the catalogue
  h.step();
  auto [on, off] = waitingOnAndOffScreen();
  ASSERT_GT(on, 0);
  h.step(kFramesPerCard);
  EXPECT_EQ(waitingOnAndOffScreen(), std::make_pair(on - 1, off));
}

// Which cards still wait, frame by frame, in a fresh run of the menu.
std::vector<std::vector<bool>> paintingOrder() {
  CatalogueRun run;
  std::vector<std::vector<bool>> frames;
  for (int f = 0; run.waiting() > 0 && f < 200; ++f) {
    std::vector<bool> waits;
    for (std::size_t i = 0; i < run.cards(); ++i) waits.push_back(art::isWaiting(run.card(i)));
    frames.push_back(waits);
    run.h.step();
  }
  return frames;
}

TEST(CatalogueCardOrder, EveryRunPaintsTheSameCardOnTheSameFrame) {
  auto first = paintingOrder();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, paintingOrder());
}

TEST_F(CatalogueCards, APaintedCardLooksAsOnePaintedAtOnce) {
  h.step(kFramesPerCard * static_cast<int>(cards()));
  ASSERT_EQ(waiting(), 0);
  for (std::size_t i = 0; i < cards(); ++i)
    if (menu().gameInfos[i].gameName == "TicTacToe")
      art::testing::expectLooksAsApproved(card(i).texture->image(), "card-tictactoe");
}

}  // namespace
}  // namespace duel
