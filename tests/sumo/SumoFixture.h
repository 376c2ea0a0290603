#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"
#include "games/sports/sumo/SumoWrestler.h"
#include "games/sports/sumo/SumoWrestlingManager.h"
#include "services/AMAnalytics.h"
#include "services/ReportLog.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"

namespace duel::testing {

// A fresh record and report log, a stand-in menu at build index 1, and the
// sumo scene from the catalogue loaded in a mode with its first frame
// stepped (scene time 0).
inline SumoWrestlingManager* loadSumo(Harness& h, bool pvp, int difficulty) {
  GameManager::ResetForNewRun();
  ReportLog::clear();
  AMAnalytics::SetPresent(true);
  h.engine().scenes.add(GameRegistry::kMenuIndex, "Menu", [](Scene& s) { s.create("MenuRoot"); });
  GameManager& gm = GameManager::Instance();
  gm.IsPlayerVsPlayer = pvp;
  gm.DifficultyStatus = difficulty;
  gm.CurrentGameName = "Sumo";
  const GameEntry* game = GameRegistry::find("Sumo");
  if (!game) return nullptr;
  h.engine().scenes.add(game->buildIndex, game->name, game->buildScene);
  if (!h.load(game->buildIndex)) return nullptr;
  h.step();
  return h.findComponent<SumoWrestlingManager>();
}

struct SumoFixture : ::testing::Test {

  Harness h{7};
  SumoWrestlingManager* manager = nullptr;
  SumoWrestler* red = nullptr;
  SumoWrestler* blue = nullptr;

  void start(bool pvp, int difficulty = 1) {
    manager = loadSumo(h, pvp, difficulty);
    ASSERT_NE(manager, nullptr);
    red = manager->RedSumo->get<SumoWrestler>();
    blue = manager->BlueSumo->get<SumoWrestler>();
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
  }

  double now() { return h.gameClock().sceneTime; }
  void runTo(double t) {
    while (now() < t - 1e-6) h.step();
  }
  // Runs until the count-down has opened play; returns the scene time then.
  double untilBattle(float maxSeconds = 10.f) {
    EXPECT_TRUE(h.runUntil([this] { return manager->isBattleTime; }, maxSeconds));
    return now();
  }
  // Runs until a round is decided; returns the scene time then.
  double untilDecided(float maxSeconds = 15.f) {
    EXPECT_TRUE(h.runUntil([this] { return !manager->isBattleTime; }, maxSeconds));
    return now();
  }
  bool inMenu() { return h.engine().scenes.activeIndex() == GameRegistry::kMenuIndex; }
  int reports(const std::string& kind, const std::string& field = "") {
    int n = 0;
    for (auto& r : ReportLog::all())
      if (r.kind == kind && (field.empty() || std::find(r.fields.begin(), r.fields.end(), field) != r.fields.end())) ++n;
    return n;
  }

  float lineY(const std::string& line) { return h.find(line)->transform().position().y; }
  // Puts a wrestler's body across a ring-out line (the next physics step notices it).
  void onto(SumoWrestler* w, const std::string& line) {
    w->transform().setPosition({0.f, lineY(line), 0.f});
  }
  // Ends the running round: the loser is put across its own line.
  double decideRound(bool redWins) {
    untilBattle();
    if (redWins) onto(blue, "TopTargetLine");
    else onto(red, "BottomTargetLine");
    return untilDecided(1.f);
  }

  // Touches on each half, in world points well inside it.
  Vec2 redHalf{0.8f, -3.4f};
  Vec2 blueHalf{-0.8f, 3.4f};
  // One finger down on a half for a frame, then up for a frame.
  void tapHalf(Vec2 at, int finger = 1) { h.tapWorld(at, finger); }
};

}  // namespace duel::testing
