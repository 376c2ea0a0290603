#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Camera.h"
#include "engine/physics/PhysicsWorld.h"
#include "games/arena/explode/ExplodeBot.h"
#include "games/arena/explode/ExplodeManager.h"
#include "games/arena/explode/ExplodePlayer.h"
#include "games/arena/explode/ExplodeRocket.h"
#include "games/arena/explode/ExplodeStar.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The explode scene as the catalogue builds it, in a harness with a
// stand-in menu, played by scripted fingers in game time.
struct ExplodeFixture : GameFixture {
  // Where a finger lands on each side: clear of the wheels, the scores and the back button.
  static constexpr Vec2 kRedSpot{1.2f, -1.f};
  static constexpr Vec2 kBlueSpot{-1.2f, 1.f};

  Vec2 screen;
  ExplodeManager* manager = nullptr;
  ExplodePlayer* red = nullptr;
  ExplodePlayer* blue = nullptr;  // the human blue launcher
  ExplodeBot* bot = nullptr;

  explicit ExplodeFixture(Vec2 onScreen = kPhone) : screen(onScreen) {}

  void start(bool pvp, int difficulty = 1, std::uint64_t seed = 1) {
    openGame("Explode", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<ExplodeManager>();
    ASSERT_NE(manager, nullptr);
    red = manager->redLauncher();
    blue = manager->blueLauncher();
    bot = manager->botLauncher();
    ASSERT_TRUE(red && blue && bot);
  }

  void tapRed() { touch(1, kRedSpot); }
  void tapBlue() { touch(2, kBlueSpot); }

  std::vector<ExplodeStar*> stars() { return h.scene().findComponents<ExplodeStar>(); }
  // Takes every star off the field (their paths stop), so a test can put the ones it needs back.
  void clearStars() {
    for (ExplodeStar* s : stars()) {
      s->moveLoop->setEnabled(false);
      s->transform().setPosition({0.f, 50.f, 0.f});
    }
  }
  // A star held still at a world point.
  ExplodeStar* parkStar(ExplodeStar* s, Vec2 at) {
    s->moveLoop->setEnabled(false);
    s->transform().setPosition(Vec3(at, 0.f));
    return s;
  }
  // Turns a launcher's wheel so its rocket points at world angle `degrees`
  // (0 up, counter-clockwise), and holds it there.
  static void aim(ExplodeLauncher& l, float degrees) {
    l.wheelSpeed = 0.f;
    l.wheel->setAngularVelocity(0.f);
    l.wheel->transform().setAngleZ(degrees);
  }
  // The blue launcher of this mode.
  ExplodeLauncher* blueSide() const {
    if (manager->mode == PlayMode::Bot) return bot;
    return blue;
  }
  float halfWidth() { return Camera::main(h.scene())->halfWidth(); }
};

}  // namespace duel::testing
