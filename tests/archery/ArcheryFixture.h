#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "common/input/MultiTouchRayInput.h"
#include "engine/physics/Rigidbody.h"
#include "games/sports/archery/ArcherArrow.h"
#include "games/sports/archery/ArcherBot.h"
#include "games/sports/archery/ArcherPlayer.h"
#include "games/sports/archery/ArcheryManager.h"
#include "games/sports/archery/ArcheryTarget.h"
#include "games/sports/archery/TargetSet.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The archery scene as the catalogue builds it, played by scripted fingers in game time.
struct ArcheryFixture : GameFixture {
  static constexpr int kRedFinger = 1;
  static constexpr int kBlueFinger = 2;

  ArcheryManager* manager = nullptr;
  ArcherPlayer* red = nullptr;
  ArcherPlayer* blue = nullptr;
  ArcherBot* bot = nullptr;

  void start(bool pvp, int difficulty = 1, std::uint64_t seed = 1, Vec2 screen = kPhone) {
    openGame("Archery", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<ArcheryManager>();
    ASSERT_NE(manager, nullptr);
    red = manager->redArcher();
    blue = manager->blueArcher();
    bot = manager->botArcher();
    ASSERT_TRUE(red && blue && bot);
  }
  // Plays until the start panel has closed and the archers may shoot.
  void toPlay() { ASSERT_TRUE(h.runUntil([&] { return manager->input->player1Input; }, 10.f)); }
  void startPlaying(bool pvp, int difficulty = 1, std::uint64_t seed = 1) {
    start(pvp, difficulty, seed);
    toPlay();
  }

  // A finger lands on the side's half at `down`, moves to `to` and lifts there.
  void shoot(ArcherPlayer* side, Vec2 down, Vec2 to) {
    const int f = side->isRed() ? kRedFinger : kBlueFinger;
    h.pressWorld(f, down);
    h.step();
    h.moveWorld(f, to);
    h.step();
    h.releaseWorld(f, to);
    h.step();
  }
  // Red shoots straight up from just behind its bow.
  void redShootsStraight() { shoot(red, {0.f, -4.2f}, {0.f, -4.2f}); }

  std::vector<ArcheryTarget*> liveTargets() {
    std::vector<ArcheryTarget*> out;
    if (!manager->currentSet) return out;
    for (auto& t : manager->currentSet->targets)
      if (t && !t->isBroken()) out.push_back(t.get());
    return out;
  }
  // Takes every target of the set in play out but the ones a test names.
  void keepOnly(const std::vector<ArcheryTarget*>& keep) {
    for (ArcheryTarget* t : liveTargets())
      if (std::find(keep.begin(), keep.end(), t) == keep.end()) t->entity().setActive(false);
  }
  static Vec2 velocityOf(const ArcherArrow& a) { return a.rigidBody->velocity(); }
};

}  // namespace duel::testing
