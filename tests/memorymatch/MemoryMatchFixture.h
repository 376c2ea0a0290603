#pragma once
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/board/memorymatch/MemoryMatchCard.h"
#include "games/board/memorymatch/MemoryMatchController.h"
#include "games/board/memorymatch/MemoryMatchManager.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

using namespace duel::memorymatch;

// The real memory match scene in the harness, for two players or against the
// bot, with a stand-in menu at build index 1.
struct MemoryMatchFixture : GameFixture {
  // Loads the scene and runs its first frame (the count-down and the deal begin);
  // the seed shuffles the deck.
  void open(bool players, int difficulty = 1, std::uint64_t seed = 1, Vec2 screen = kPhone) {
    openGame("MemoryMatch", modeOf(players), difficulty, {.screen = screen, .seed = seed});
  }
  // Opens and runs the count-down out: the board takes touches.
  void play(bool players, int difficulty = 1, std::uint64_t seed = 1) {
    open(players, difficulty, seed);
    runTo(Level::kCountDownLength);
    ASSERT_TRUE(manager().isBattleTime);
  }

  MemoryMatchController& ctrl() { return *h.findComponent<MemoryMatchController>(); }
  MemoryMatchManager& manager() { return *h.findComponent<MemoryMatchManager>(); }
  std::vector<MemoryMatchCard*> cards() {
    std::vector<MemoryMatchCard*> out;
    for (auto& c : ctrl().cards) out.push_back(c.get());
    return out;
  }
  MemoryMatchCard* card(int i) { return ctrl().cards[static_cast<std::size_t>(i)].get(); }
  int indexOf(const MemoryMatchCard* c) {
    auto all = cards();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == c) return static_cast<int>(i);
    return -1;
  }
  // The other card with the same face.
  MemoryMatchCard* partner(const MemoryMatchCard* c) {
    for (MemoryMatchCard* o : cards())
      if (o != c && o->face == c->face) return o;
    return nullptr;
  }
  std::vector<MemoryMatchCard*> faceDown() {
    std::vector<MemoryMatchCard*> out;
    for (MemoryMatchCard* c : cards())
      if (!c->isFlipped) out.push_back(c);
    return out;
  }
  // Two face-down cards of the same face, and two of different faces.
  std::pair<MemoryMatchCard*, MemoryMatchCard*> aPair() {
    MemoryMatchCard* a = faceDown().front();
    return {a, partner(a)};
  }
  std::pair<MemoryMatchCard*, MemoryMatchCard*> aMiss() {
    auto down = faceDown();
    for (MemoryMatchCard* b : down)
      if (b->face != down.front()->face) return {down.front(), b};
    return {nullptr, nullptr};
  }

  // A finger on a card (where it lies now).
  void tap(MemoryMatchCard* c, int finger = 0) { h.tap(h.worldToScreen(c->entity().transform().position()), finger); }
  // Waits until the board takes touches again.
  bool waitForBoard(float seconds = 8.f) { return h.runUntil([this] { return ctrl().canFlip; }, seconds); }
  // Red (or a human blue) turns two cards over.
  void turnTwo(MemoryMatchCard* a, MemoryMatchCard* b) {
    ASSERT_TRUE(waitForBoard());
    tap(a);
    tap(b);
  }
  Color table() { return Camera::main(h.scene())->background; }
  Vec3 localPos(MemoryMatchCard* c) { return c->entity().transform().localPosition(); }
};

}  // namespace duel::testing
