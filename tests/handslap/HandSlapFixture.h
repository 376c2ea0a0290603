#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/input/MultiTouchRayInput.h"
#include "common/motion/TweenAlphaLoop.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "games/reflex/handslap/HandSlapBot.h"
#include "games/reflex/handslap/HandSlapManager.h"
#include "games/reflex/handslap/HandSlapPlayer.h"
#include "games/reflex/handslap/HandSlapTrigger.h"
#include "shell/StartPanel.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The hand-slap scene as the catalogue builds it, in a harness with a
// stand-in menu, played by scripted fingers in game time.
struct HandSlapFixture : GameFixture {
  // Where a finger lands on each side: away from the hands, the scores and the back button.
  static constexpr Vec2 kRedSpot{0.5f, -4.2f};
  static constexpr Vec2 kBlueSpot{-0.5f, 4.2f};

  HandSlapManager* manager = nullptr;
  HandSlapPlayer* red = nullptr;
  HandSlapPlayer* blue = nullptr;  // the human blue hand
  HandSlapBot* bot = nullptr;

  // Loads the scene in the given mode and runs its first frame.
  void start(bool pvp, int difficulty = 1, const Opening& how = {}) {
    openGame("HandSlap", modeOf(pvp), difficulty, how);
    manager = h.findComponent<HandSlapManager>();
    ASSERT_NE(manager, nullptr);
    red = manager->redHand();
    blue = manager->humanBlueHand();
    bot = manager->botHand();
  }
  // Loads the scene and plays until the start panel has closed and the first turn is set.
  void startPlaying(bool pvp, int difficulty = 1, const Opening& how = {}) {
    start(pvp, difficulty, how);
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

  // A finger lands on one side and lifts a frame later; the side acts in the first of those frames.
  void tapRed() { touch(1, kRedSpot); }
  void tapBlue() { touch(2, kBlueSpot); }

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
