#pragma once
#include <gtest/gtest.h>


#include "engine/core/Camera.h"
#include "games/reflex/whackamole/Mole.h"
#include "games/reflex/whackamole/WhackAMoleManager.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// A whack-a-mole match in the harness: a stand-in menu at build index 1, a
// fresh game state record and report log, and the game's scene loaded with
// the chosen mode and difficulty.
struct WhackAMoleTest : GameFixture {
  WhackAMoleManager* manager = nullptr;

  // Seconds from the scene's start to the first moment of play.
  static constexpr double kPlay = 2.6;

  void start(bool pvp, int difficulty = 1, Vec2 screen = kPhone, std::uint64_t seed = 1) {
    openGame("WhackAMole", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<WhackAMoleManager>();
    ASSERT_NE(manager, nullptr);
  }

  // Play on, with the spawner quiet so that a test raises the moles it wants.
  void startQuietPlay() {
    runTo(kPlay);
    ASSERT_TRUE(manager->playing);
    manager->playing = false;
  }

  Mole* mole(int i) const { return manager->moles.at(static_cast<std::size_t>(i)).get(); }

  // Raises a mole the way the spawner does, with the colour the test wants.
  void raise(Mole* m, MoleType type) {
    if (!manager->isOccupied(*m)) manager->currentMoles.push_back(m);
    m->Activate();
    while (m->moleType != type) m->SetMoleProperties();
  }
  // Frames until the mole has finished rising (it is fully up).
  void runUntilUp(Mole* m) {
    ASSERT_TRUE(h.runUntil([&] { return atLocal(m, m->endPosition); }, 1.f));
  }
  static bool atLocal(Mole* m, Vec2 p) { return glm::distance(Vec2(m->transform().localPosition()), p) < 1e-4f; }

  // The middle of the mole's collider as it stands now.
  Vec2 colliderCentre(Mole* m) const {
    auto b = m->boxCollider2D->bounds();
    return b ? b->center() : Vec2(m->transform().position());
  }
  void tapMole(Mole* m, int finger = 0) { h.tapWorld(colliderCentre(m), finger); }

};

}  // namespace duel::testing
