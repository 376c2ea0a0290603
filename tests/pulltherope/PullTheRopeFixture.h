#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "games/reflex/pulltherope/PullTheRopeBlueController.h"
#include "games/reflex/pulltherope/PullTheRopeBotController.h"
#include "games/reflex/pulltherope/PullTheRopeField.h"
#include "games/reflex/pulltherope/PullTheRopeLegsFollowing.h"
#include "games/reflex/pulltherope/PullTheRopeManager.h"
#include "games/reflex/pulltherope/PullTheRopeRedController.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The tug of war from the catalogue, loaded in a mode with its first frame
// stepped (scene time 0).
struct PullTheRopeFixture : GameFixture {
  PullTheRopeManager* manager = nullptr;
  PullTheRopeRedController* red = nullptr;
  PullTheRopeBlueController* blue = nullptr;
  PullTheRopeBotController* bot = nullptr;
  PullTheRopeLegsFollowing* legs = nullptr;
  Entity* rope = nullptr;

  void start(bool pvp, int difficulty = 1, Vec2 screen = kPhone, std::uint64_t seed = 7) {
    openGame("PullTheRope", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<PullTheRopeManager>();
    ASSERT_NE(manager, nullptr);
    rope = manager->MovingPart.get();
    ASSERT_NE(rope, nullptr);
    red = rope->get<PullTheRopeRedController>();
    blue = rope->get<PullTheRopeBlueController>();
    bot = rope->get<PullTheRopeBotController>();
    legs = manager->_pullTheRopeLegsFollowing.get();
    ASSERT_TRUE(red && blue && bot && legs);
  }

  float ropeY() const { return rope->transform().position().y; }
  float legsY() const { return legs->transform().position().y; }

  // Runs until the count-down has opened play; returns the scene time then.
  double untilBattle(float maxSeconds = 10.f) {
    EXPECT_TRUE(h.runUntil([this] { return manager->isBattleTime; }, maxSeconds));
    return now();
  }
  // Runs until the running round is decided; returns the scene time then.
  double untilDecided(float maxSeconds = 30.f) {
    EXPECT_TRUE(h.runUntil([this] { return !manager->isBattleTime; }, maxSeconds));
    return now();
  }
  // Puts the bow on a side's line; the next physics step notices it.
  void bowOnto(bool redLine) { rope->transform().setPosition({0.f, redLine ? -pulltherope::kLineY : pulltherope::kLineY, 0.f}); }
  double decideRound(bool redWins) {
    untilBattle();
    bowOnto(redWins);
    return untilDecided(1.f);
  }

  // Touches well inside each half, clear of the interface.
  Vec2 redHalf{1.2f, -3.f};
  Vec2 blueHalf{-1.2f, 3.f};
  // One finger down for a frame, then up for a frame.
  void tapRed(int finger = 1) { h.tapWorld(redHalf, finger); }
  void tapBlue(int finger = 2) { h.tapWorld(blueHalf, finger); }
  // Plays the running round with red tapping every `redEvery` frames and
  // blue (a person) every `blueEvery` frames (0: never); returns the time it took.
  double playRound(int redEvery, int blueEvery, float maxSeconds = 40.f) {
    const double from = untilBattle();
    int frame = 0;
    EXPECT_TRUE(h.runUntil([&] {
      if (redEvery && frame % redEvery == 0) h.pressWorld(1, redHalf);
      if (redEvery && frame % redEvery == 1) h.release(1);
      if (blueEvery && frame % blueEvery == 0) h.pressWorld(2, blueHalf);
      if (blueEvery && frame % blueEvery == 1) h.release(2);
      ++frame;
      return !manager->isBattleTime;
    }, maxSeconds));
    h.release(1);
    h.release(2);
    return now() - from;
  }
};

}  // namespace duel::testing
