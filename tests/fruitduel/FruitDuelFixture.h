#pragma once
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/sports/fruitduel/FruitDuelController.h"
#include "games/sports/fruitduel/FruitDuelManager.h"
#include "shell/Level.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// A fruit duel in the harness, opened as the menu opens it, with helpers to
// tap a half and to set the item the test wants.
struct FruitDuelTest : GameFixture {
  FruitDuelManager* manager = nullptr;
  FruitDuelController* controller = nullptr;

  using C = FruitDuelController;
  static constexpr double kPlay = Level::kCountDownLength;
  // Deep in each half, where a player's thumb rests.
  static constexpr Vec2 kRedTap{0.f, -3.8f};
  static constexpr Vec2 kBlueTap{0.f, 3.8f};
  // From a tap to the cut: the wind-up, the reach and the slash's first beat.
  static constexpr float kTapToCut = C::kPoseTime * 2.f + C::kCutReach;
  // From a tap to the side's next swing.
  static constexpr float kFruitSwing = C::kPoseTime * 2.f + C::kCutReach + C::kCutShow + C::kFruitSwingRest;
  static constexpr float kHurdleSwing = C::kPoseTime * 2.f + C::kJamHold + C::kJamRecovery;

  void start(bool pvp, int difficulty = 1, Vec2 screen = kPhone, std::uint64_t seed = 1) {
    openGame("FruitDuel", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<FruitDuelManager>();
    controller = h.findComponent<FruitDuelController>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(controller, nullptr);
  }
  // Play on: the count-down is over and the first item is out.
  void untilPlay() { runTo(kPlay + kFrame); }

  // Play on with the item held as a fresh fruit or hurdle of the test's choosing.
  void startHeld(bool pvp, bool hurdle, int difficulty = 1, Vec2 screen = kPhone) {
    start(pvp, difficulty, screen);
    untilPlay();
    holdItem();
    setItem(hurdle);
  }

  // The present item becomes a whole fruit or a hurdle (the draw's own picture stays).
  void setItem(bool hurdle) {
    controller->isHurdle = hurdle;
    controller->isHitable = true;
  }
  // Holds the item as it is: the next draw never comes while the test looks.
  void holdItem() { controller->fruitChangeTimeGap = 1000.f; }

  // A finger lands in a half and lifts a frame later.
  void tapRed(int finger = 0) { touch(finger, kRedTap); }
  void tapBlue(int finger = 1) { touch(finger, kBlueTap); }

  // Frames until pred() holds, at most `seconds`; the time it took (or -1).
  double secondsUntil(const std::function<bool()>& pred, double seconds = 3.0) {
    const double from = now();
    while (now() - from < seconds) {
      if (pred()) return now() - from;
      h.step();
    }
    return pred() ? now() - from : -1.0;
  }

  Entity& sword(bool red) const { return red ? *controller->RedSword : *controller->BlueSword; }
  Vec3 swordAt(bool red) const { return sword(red).transform().localPosition(); }
  float swordAngle(bool red) const { return sword(red).transform().localEuler().z; }
  Vec3 frontAt() const { return controller->FruitOrHurdle->transform().localPosition(); }
};

// Angles compared the short way round.
inline float angleGap(float a, float b) {
  float d = std::fmod(a - b + 540.f, 360.f) - 180.f;
  return std::abs(d);
}

}  // namespace duel::testing
