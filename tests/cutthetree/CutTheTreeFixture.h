#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "games/reflex/cutthetree/CutTheTreeBrachesSpawn.h"
#include "games/reflex/cutthetree/CutTheTreeManager.h"
#include "games/reflex/cutthetree/CuthTheTreeController.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// A cut-the-tree match in the harness, with helpers that lay out a tree's
// branches the way a test wants them and tap a side of a trunk.
struct CutTheTreeTest : GameFixture {
  CutTheTreeManager* manager = nullptr;
  CuthTheTreeController* c = nullptr;
  CutTheTreeBrachesSpawn* spawner = nullptr;

  static constexpr double kPlay = 2.6;  // the count-down's end
  static constexpr float kSeg = CuthTheTreeController::kSegment;

  void start(bool pvp, int difficulty = 1, Vec2 screen = kPhone, std::uint64_t seed = 1) {
    openGame("CutTheTree", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<CutTheTreeManager>();
    c = h.findComponent<CuthTheTreeController>();
    spawner = h.findComponent<CutTheTreeBrachesSpawn>();
    ASSERT_TRUE(manager && c && spawner);
  }
  // Play on, with the bot (if any) stopped after its first chop has landed,
  // so that only the test's taps act.
  void startQuietPlay(bool pvp) {
    start(pvp);
    runTo(kPlay + 0.1);
    ASSERT_TRUE(manager->isBattleTime);
    c->cancelCall("BotControler");
  }

  Entity* branchParent(bool red) const { return (red ? spawner->redBranchParent : spawner->blueBranchParent).get(); }
  std::vector<Entity*> branches(bool red) const {
    std::vector<Entity*> out;
    for (Transform* t : branchParent(red)->transform().children())
      if (!t->entity().isDestroying()) out.push_back(&t->entity());
    return out;
  }
  Entity* player(bool red) const { return (red ? c->RedPlayer : c->BluePlayer).get(); }
  float playerY(bool red) const { return player(red)->transform().position().y; }

  // Takes every branch off a tree at once.
  void clearBranches(bool red) {
    for (Entity* b : branches(red)) {
      b->transform().setParent(nullptr);
      b->destroy();
    }
    h.step();
  }
  // A branch `segments` up the tree from the lumberjack's own segment (towards
  // the middle of the screen), on the left (0) or the right (1) of the trunk.
  Entity* placeBranch(bool red, int segments, int side) {
    const float y = playerY(red) + (red ? 1.f : -1.f) * kSeg * static_cast<float>(segments);
    Entity* e = h.scene().spawn(red ? spawner->redBranchRecipe : spawner->blueBranchRecipe, {0.f, y, 0.f},
                                branchParent(red), "Branch");
    if (side == 1) e->transform().setLocalScale({-1.f, 1.f, 1.f});
    return e;
  }

  // A finger lands on a side's half, left or right of the trunk.
  static Vec2 tapPoint(bool red, bool left) { return {left ? -1.2f : 1.2f, red ? -2.5f : 2.5f}; }
  void tapSide(bool red, bool left, int finger = 0) { touch(finger, tapPoint(red, left)); }
  // Taps and lets the chop's point land.
  void chopSide(bool red, bool left) {
    tapSide(red, left);
    runFor(0.1);
  }
  bool onLeft(bool red) const {
    return red ? c->redPlayerPositionSide == RedPlayerPositionSide::left
               : c->bluePlayerPositionSide == BluePlayerPositionSide::left;
  }
  bool stunned(bool red) const { return !(red ? c->isEnableRedController : c->isEnableBlueController); }
  int points(bool red) const { return red ? manager->RedPoints : manager->BluePoints; }
};

}  // namespace duel::testing
