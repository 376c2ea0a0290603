#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectLayout.h"
#include "games/arena/beyblade/BeybladeManager.h"
#include "games/arena/beyblade/BeybladePlayer.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The beyblade scene from the catalogue, loaded in a mode with its first
// frame stepped (scene time 0), and the sticks pushed by fingers.
struct BeybladeFixture : GameFixture {
  BeybladeManager* manager = nullptr;
  BeybladePlayer* red = nullptr;
  BeybladePlayer* blue = nullptr;

  static constexpr int kRedFinger = 1, kBlueFinger = 2;

  void start(bool pvp, int difficulty = 1, Vec2 screen = kPhone, std::uint64_t seed = 7) {
    openGame("Beyblade", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<BeybladeManager>();
    ASSERT_NE(manager, nullptr);
    red = h.find("RedBeyblade")->get<BeybladePlayer>();
    blue = h.find("BlueBeyblade")->get<BeybladePlayer>();
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
  }

  // Runs until the count-down has opened play; returns the scene time then.
  double untilBattle(float maxSeconds = 5.f) {
    EXPECT_TRUE(h.runUntil([this] { return manager->isBattleTime; }, maxSeconds));
    return now();
  }

  // The centre of a stick's base on the screen, and its radius in pixels.
  static Vec2 baseCentre(const Joystick& j) {
    const UiFrame f = j.baseImage()->entity().get<RectLayout>()->frame();
    return f.toScreenPoint(f.localCenter());
  }
  static float baseRadius(const Joystick& j) { return j.baseSize * 0.5f * j.rect()->canvasScale(); }

  // A finger lands on a side's stick and pushes it `push` (screen axes,
  // length 0 … 1) from its centre; it stays down until lift().
  void push(BeybladePlayer* top, Vec2 push) {
    const int finger = top == red ? kRedFinger : kBlueFinger;
    const Joystick& j = *top->joystick;
    const Vec2 c = baseCentre(j);
    if (held_[finger]) {
      h.move(finger, c + push * baseRadius(j));
    } else {
      h.press(finger, c);
      h.step();
      h.move(finger, c + push * baseRadius(j));
      held_[finger] = true;
    }
    h.step();
  }
  void lift(BeybladePlayer* top) {
    const int finger = top == red ? kRedFinger : kBlueFinger;
    if (!held_[finger]) return;
    h.release(finger);
    held_[finger] = false;
    h.step();
  }

  // Puts a top somewhere, still; the next physics step moves its body there.
  static void place(BeybladePlayer* top, Vec2 at) {
    top->transform().setPosition({at.x, at.y, 0.f});
    top->rb->setVelocity(Vec2(0.f));
  }
  // Puts a top past the rim: the next physics step sees it fall.
  void throwOut(BeybladePlayer* top, Vec2 direction = {1.f, 0.f}) { place(top, direction * 3.6f); }

  // A velocity given to a top as the physics leaves it after its step: the
  // top's drag takes its share of every step.
  static float afterDrag(const BeybladePlayer* top, float v) {
    return v / (1.f + Clock::kFixedStep * top->rb->linearDamping());
  }
  // The speed a top is steered or driven at with a speed factor.
  static float paced(const BeybladePlayer* top, float factor) { return afterDrag(top, factor * Clock::kFixedStep); }

  static float speed(const BeybladePlayer* top) { return glm::length(top->rb->velocity()); }
  static float fromCentre(const BeybladePlayer* top) { return glm::length(top->position()); }
  static bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

 private:
  bool held_[3] = {false, false, false};
};

}  // namespace duel::testing
