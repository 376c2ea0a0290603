#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Camera.h"
#include "engine/testing/Harness.h"
#include "games/reflex/whackamole/Mole.h"
#include "games/reflex/whackamole/WhackAMoleManager.h"
#include "services/AMAnalytics.h"
#include "services/ReportLog.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"

namespace duel::testing {

// A whack-a-mole match in the harness: a stand-in menu at build index 1, a
// fresh game state record and report log, and the game's scene loaded with
// the chosen mode and difficulty.
struct WhackAMoleTest : ::testing::Test {
  std::unique_ptr<Harness> h;
  WhackAMoleManager* manager = nullptr;

  // Seconds from the scene's start to the first moment of play.
  static constexpr double kPlay = 2.6;
  static constexpr double kFrame = 1.0 / 60.0;

  void start(bool pvp, int difficulty = 1, Vec2 screen = {1080.f, 1920.f}, std::uint64_t seed = 1) {
    h.reset();  // one engine at a time
    h = std::make_unique<Harness>(seed, screen);
    GameManager::ResetForNewRun();
    GameManager& gm = GameManager::Instance();
    gm.IsPlayerVsPlayer = pvp;
    gm.DifficultyStatus = difficulty;
    gm.CurrentGameName = "WhackAMole";
    ReportLog::clear();
    AMAnalytics::SetPresent(true);
    h->engine().scenes.add(GameRegistry::kMenuIndex, "Menu", [](Scene& s) { s.create("MenuRoot"); });
    const GameEntry* game = GameRegistry::find("WhackAMole");
    ASSERT_NE(game, nullptr);
    h->loadScene(game->buildScene, game->buildIndex, game->name);
    h->step();  // the scene's first frame
    manager = h->findComponent<WhackAMoleManager>();
    ASSERT_NE(manager, nullptr);
  }

  double now() const { return h->gameClock().sceneTime; }
  void runTo(double t) {
    while (now() < t - 1e-6) h->step();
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
    ASSERT_TRUE(h->runUntil([&] { return atLocal(m, m->endPosition); }, 1.f));
  }
  static bool atLocal(Mole* m, Vec2 p) { return glm::distance(Vec2(m->transform().localPosition()), p) < 1e-4f; }

  // The middle of the mole's collider as it stands now.
  Vec2 colliderCentre(Mole* m) const {
    auto b = m->boxCollider2D->bounds();
    return b ? b->center() : Vec2(m->transform().position());
  }
  void tapMole(Mole* m, int finger = 0) { h->tapWorld(colliderCentre(m), finger); }

  bool inMenu() const { return h->engine().scenes.activeIndex() == GameRegistry::kMenuIndex; }
  int reports(const std::string& kind, const std::string& field = "") const {
    int n = 0;
    for (auto& r : ReportLog::all())
      if (r.kind == kind && (field.empty() || std::find(r.fields.begin(), r.fields.end(), field) != r.fields.end())) ++n;
    return n;
  }
};

}  // namespace duel::testing
