#pragma once
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/ui/RectLayout.h"
#include "games/arena/redlight/RedGreenLightBot.h"
#include "games/arena/redlight/RedGreenLightCamera.h"
#include "games/arena/redlight/RedGreenLightHitman.h"
#include "games/arena/redlight/RedGreenLightManager.h"
#include "games/arena/redlight/RedGreenLightPlayer.h"
#include "shell/StartPanel.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The red light, green light scene as the catalogue builds it, played by
// scripted fingers on the joysticks in game time.
struct RedLightFixture : GameFixture {
  // The start panel has closed and the light is green by then.
  static constexpr double kRaceStarts = StartPanel::kLength + 0.05;
  // Where each player's finger lands on its joystick area, in screen pixels
  // of the 1080 × 1920 phone: the middle of each end, clear of the back button.
  static constexpr Vec2 kRedThumb{540.f, 420.f};
  static constexpr Vec2 kBlueThumb{540.f, 1500.f};
  static constexpr int kRedFinger = 1, kBlueFinger = 2;

  RedGreenLightManager* manager = nullptr;
  RedGreenLightHitman* doll = nullptr;
  RedGreenLightPlayer* red = nullptr;
  RedGreenLightPlayer* blue = nullptr;
  RedGreenLightBot* bot = nullptr;
  float startY = 0.f;  // where the runners start

  void open(bool pvp, int difficulty = 1, const Opening& how = {}) {
    openGame("RedLightGreenLight", modeOf(pvp), difficulty, how);
    manager = h.findComponent<RedGreenLightManager>();
    ASSERT_NE(manager, nullptr);
    doll = manager->hitman.get();
    red = manager->player1->get<RedGreenLightPlayer>();
    blue = manager->player2->get<RedGreenLightPlayer>();
    bot = manager->bot->get<RedGreenLightBot>();
    ASSERT_TRUE(doll && red && blue && bot);
    startY = y(red);
  }
  // Opens the race and plays until the start panel has closed.
  void start(bool pvp, int difficulty = 1, const Opening& how = {}) {
    open(pvp, difficulty, how);
    runTo(kRaceStarts);
  }

  // A finger lands on a side's joystick and pushes it along `dir` (screen
  // axes) by `amount` of the base's radius; lifts it with letGo.
  void push(bool redSide, Vec2 dir, float amount = 1.f) {
    const int finger = redSide ? kRedFinger : kBlueFinger;
    const Vec2 at = thumb(redSide);
    h.press(finger, at);
    h.step();
    h.move(finger, at + glm::normalize(dir) * amount * baseRadiusPx());
    h.step();
  }
  void letGo(bool redSide) {
    h.release(redSide ? kRedFinger : kBlueFinger);
    h.step();
  }
  Vec2 thumb(bool redSide) {
    const Vec2 screen = h.engine().screenSize;
    const Vec2 ref = redSide ? kRedThumb : kBlueThumb;
    return {screen.x * ref.x / 1080.f, screen.y * ref.y / 1920.f};
  }
  // The base's radius in screen pixels (its diameter is in reference units).
  float baseRadiusPx() {
    const Joystick* j = red->joystick.get();
    return 0.5f * j->baseSize * j->rect()->canvasScale();
  }

  // Plays until the doll aims (or `seconds` pass).
  bool runUntilAim(float seconds = 10.f) { return runUntil([this] { return doll->isAiming; }, seconds); }
  bool runUntilGreen(float seconds = 10.f) {
    return runUntil([this] { return doll->isActive && !doll->isAiming && !doll->isChanging; }, seconds);
  }

  RedGreenLightRunner* blueSide() const {
    return manager->mode == PlayMode::Bot ? static_cast<RedGreenLightRunner*>(bot) : blue;
  }
  float y(const RedGreenLightRunner* r) const { return r->transform().position().y; }
  Vec2 at(const RedGreenLightRunner* r) const { return r->transform().position2(); }
  float cameraY() { return Camera::main(h.scene())->entity().transform().position().y; }
};

}  // namespace duel::testing
