#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/testing/Harness.h"
#include "services/AMAnalytics.h"
#include "services/ReportLog.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"

namespace duel::testing {

// A harness with a stand-in menu at build index 1, a fresh game state record
// and empty report log, and the timeline a test plays in game time.
struct ShellFixture : ::testing::Test {
  static constexpr float kFrame = Harness::kDefaultFrame;

  Harness h;

  ShellFixture() {
    GameManager::ResetForNewRun();
    ReportLog::clear();
    AMAnalytics::SetPresent(true);
    h.engine().scenes.add(GameRegistry::kMenuIndex, "Menu", [](Scene& s) { s.create("MenuRoot"); });
  }
  ~ShellFixture() override { AMAnalytics::SetPresent(true); }

  // Seconds since the scene started.
  double now() { return h.gameClock().sceneTime; }
  // Runs whole frames until the scene clock reaches t.
  void runTo(double t) {
    while (now() < t - 1e-6) h.step();
  }
  void runFor(double seconds) { runTo(now() + seconds); }
  // Runs until pred() holds or `seconds` pass; true when it held.
  bool runUntil(const std::function<bool()>& pred, float seconds) { return h.runUntil(pred, seconds); }

  // A finger lands at a world point and lifts a frame later: what it does
  // happens in the frame it lands, and the lift reaches the next frame run.
  void touch(int finger, Vec2 world) {
    h.pressWorld(finger, world);
    h.step();
    h.releaseWorld(finger, world);
  }

  bool inMenu() { return h.engine().scenes.activeIndex() == GameRegistry::kMenuIndex; }
  // Reports of a kind sent to the services, those carrying `field` when one is given.
  static int reports(const std::string& kind, const std::string& field = "") {
    int n = 0;
    for (auto& r : ReportLog::all())
      if (r.kind == kind && (field.empty() || std::find(r.fields.begin(), r.fields.end(), field) != r.fields.end())) ++n;
    return n;
  }
  // Debug-log lines that hold `text` anywhere.
  static int logLinesWith(const std::string& text) {
    const auto& lines = DebugLog::lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  static bool logged(const std::string& text) { return logLinesWith(text) > 0; }
};

}  // namespace duel::testing
