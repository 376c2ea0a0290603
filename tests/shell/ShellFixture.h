#pragma once
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "services/AMAnalytics.h"
#include "services/ReportLog.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"

namespace duel::testing {

// A harness with a stand-in menu at build index 1, a fresh game state record
// and empty report log.
struct ShellFixture : ::testing::Test {
  Harness h;
  ShellFixture() {
    GameManager::ResetForNewRun();
    ReportLog::clear();
    AMAnalytics::SetPresent(true);
    h.engine().scenes.add(GameRegistry::kMenuIndex, "Menu", [](Scene& s) { s.create("MenuRoot"); });
  }
  ~ShellFixture() override { AMAnalytics::SetPresent(true); }

  double now() { return h.gameClock().sceneTime; }
  // Runs whole frames until the scene clock reaches t (seconds since the scene started).
  void runTo(double t) {
    while (now() < t - 1e-6) h.step();
  }
  bool inMenu() { return h.engine().scenes.activeIndex() == GameRegistry::kMenuIndex; }
  int reports(const std::string& kind, const std::string& field = "") {
    int n = 0;
    for (auto& r : ReportLog::all())
      if (r.kind == kind && (field.empty() || std::find(r.fields.begin(), r.fields.end(), field) != r.fields.end())) ++n;
    return n;
  }
};

}  // namespace duel::testing
