#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "games/sports/sumo/SumoWrestler.h"
#include "games/sports/sumo/SumoWrestlingManager.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The sumo scene from the catalogue, loaded in a mode with its first frame
// stepped (scene time 0).
struct SumoFixture : GameFixture {
  SumoWrestlingManager* manager = nullptr;
  SumoWrestler* red = nullptr;
  SumoWrestler* blue = nullptr;

  void start(bool pvp, int difficulty = 1, Vec2 screen = kPhone) {
    openGame("Sumo", modeOf(pvp), difficulty, {.screen = screen, .seed = 7});
    manager = h.findComponent<SumoWrestlingManager>();
    ASSERT_NE(manager, nullptr);
    red = manager->RedSumo->get<SumoWrestler>();
    blue = manager->BlueSumo->get<SumoWrestler>();
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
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
