#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/input/MultiTouchRayInput.h"
#include "common/motion/TweenAlphaLoop.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/testing/Harness.h"
#include "games/reflex/handslap/HandSlapBot.h"
#include "games/reflex/handslap/HandSlapManager.h"
#include "games/reflex/handslap/HandSlapPlayer.h"
#include "games/reflex/handslap/HandSlapTrigger.h"
#include "services/AMAnalytics.h"
#include "services/ReportLog.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"
#include "shell/StartPanel.h"

namespace duel::testing {

// The hand-slap scene as the catalogue builds it, in a harness with a
// stand-in menu, played by scripted fingers in game time.
struct HandSlapFixture : ::testing::Test {
  static constexpr float kFrame = Harness::kDefaultFrame;
  // Where a finger lands on each side: away from the hands, the scores and the back button.
  static constexpr Vec2 kRedSpot{0.5f, -4.2f};
  static constexpr Vec2 kBlueSpot{-0.5f, 4.2f};

  Harness h;
  HandSlapManager* manager = nullptr;
  HandSlapPlayer* red = nullptr;
  HandSlapPlayer* blue = nullptr;  // the human blue hand
  HandSlapBot* bot = nullptr;

  HandSlapFixture() {
    GameManager::ResetForNewRun();
    ReportLog::clear();
    AMAnalytics::SetPresent(true);
    h.engine().scenes.add(GameRegistry::kMenuIndex, "Menu", [](Scene& s) { s.create("MenuRoot"); });
    const GameEntry* game = GameRegistry::find("HandSlap");
    if (game) h.engine().scenes.add(game->buildIndex, game->name, game->buildScene);
  }

  // Loads the scene in the given mode and runs its first frame.
  void start(bool pvp, int difficulty = 1) {
    GameManager::Instance().IsPlayerVsPlayer = pvp;
    GameManager::Instance().DifficultyStatus = difficulty;
    GameManager::Instance().CurrentGameName = "HandSlap";
    ASSERT_TRUE(h.load(GameRegistry::buildIndexOf("HandSlap")));
    h.step();
    manager = h.findComponent<HandSlapManager>();
    ASSERT_NE(manager, nullptr);
    red = manager->redHand();
    blue = manager->humanBlueHand();
    bot = manager->botHand();
  }
  // Loads the scene and plays until the start panel has closed and the first turn is set.
  void startPlaying(bool pvp, int difficulty = 1) {
    start(pvp, difficulty);
    runFor(StartPanel::kLength + 0.05f);
  }
  // Gives red (or blue) the turn and lets both hands settle at rest.
  void redAttacks() {
    manager->SetTurnPlayer1();
    runFor(0.3f);
  }
  void blueAttacks() {
    manager->SetTurnPlayer2();
    runFor(0.3f);
  }

  double now() { return h.gameClock().sceneTime; }
  void runFor(double seconds) { runTo(now() + seconds); }
  void runTo(double t) {
    while (now() < t - 1e-6) h.step();
  }
  bool runUntil(const std::function<bool()>& pred, float seconds) { return h.runUntil(pred, seconds); }

  // A finger lands on one side and lifts a frame later; the side acts in the first of those frames.
  void tapRed() { tap(1, kRedSpot); }
  void tapBlue() { tap(2, kBlueSpot); }
  void tap(int finger, Vec2 at) {
    h.pressWorld(finger, at);
    h.step();
    h.releaseWorld(finger, at);
  }

  bool hittable(const HandSlapHand& hand) const { return hand.defendCollider && hand.defendCollider->activeSelf(); }
  bool arrowShown(const Ref<Entity>& arrow) const { return arrow && arrow->activeSelf(); }
  bool blinking(const Ref<Entity>& arrow) const {
    auto* fade = arrow ? arrow->get<TweenAlphaLoop>() : nullptr;
    return fade && fade->enabled();
  }
  Vec3 at(const HandSlapHand& hand) const { return hand.transform().position(); }
  bool playing(const ClipPtr& clip) const {
    return manager->source && manager->source->clip() == clip && manager->source->isPlaying();
  }
  bool inMenu() { return h.engine().scenes.activeIndex() == GameRegistry::kMenuIndex; }
  int reports(const std::string& kind, const std::string& field = "") {
    int n = 0;
    for (auto& r : ReportLog::all()) {
      bool hasField = field.empty() || std::find(r.fields.begin(), r.fields.end(), field) != r.fields.end();
      if (r.kind == kind && hasField) ++n;
    }
    return n;
  }
  // Whether a debug-log line holds `text`.
  static bool logged(const std::string& text) {
    const auto& lines = DebugLog::lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  // Length of a hand's slap from the tap to the hand-over of the turn.
  static float slapLength(const HandSlapHand& hand) {
    return (hand.attackMove1.length() + hand.attackMove2.length() + HandSlapHand::kSlapReturnSeconds) *
           hand.attackMulti;
  }
};

inline void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
}

}  // namespace duel::testing
