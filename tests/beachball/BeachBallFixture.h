#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/AnimationPlayer.h"
#include "games/sports/beachball/BeachBallBall.h"
#include "games/sports/beachball/BeachBallController.h"
#include "games/sports/beachball/BeachBallManager.h"
#include "games/sports/beachball/BeachBallProjectile.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The beach ball scene in the headless harness, with a stand-in menu.
struct BeachBallFixture : GameFixture {
  BeachBallManager* manager = nullptr;
  BeachBallController* controller = nullptr;
  Entity* ball = nullptr;

  void start(bool pvp, int difficulty = 1, Vec2 screen = kPhone, std::uint64_t seed = 7) {
    openGame("BeachBall", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<BeachBallManager>();
    controller = h.findComponent<BeachBallController>();
    ball = h.find("BeachBall");
    ASSERT_TRUE(manager && controller && ball);
  }
  // Just past the count-down: play is on.
  void toPlay() {
    runTo(Level::kCountDownLength + 0.05);
    ASSERT_TRUE(manager->isBattleTime);
  }

  Entity* thrower(bool red) { return red ? controller->RedPlayer.get() : controller->BluePlayer.get(); }
  AnimationPlayer* swing(bool red) { return thrower(red)->get<AnimationPlayer>(); }
  // Holds a thrower facing `degrees` off straight (the swing paused there).
  void faceAt(bool red, float degrees) {
    swing(red)->setEnabled(false);
    thrower(red)->transform().setLocalEuler({0.f, 0.f, degrees});
    h.step();
  }
  // Thrown balls of a side in the scene now.
  int thrown(bool red) {
    int n = 0;
    for (auto* p : h.scene().findComponents<BeachBallProjectile>())
      if ((p->projectileType == ProjectileType::Red) == red && !p->entity().isDestroying()) ++n;
    return n;
  }
  // A tap in a side's half, well inside the water.
  void tapHalf(bool red, int finger = 0) { touch(finger, {0.8f, red ? -1.5f : 1.5f}); }

  Rigidbody* ballBody() { return ball->get<Rigidbody>(); }
  Vec2 ballAt() { return ball->transform().position2(); }
  // Puts the beach ball at a point, still.
  void placeBall(Vec2 at) {
    ball->transform().setPosition(Vec3(at, 0.f));
    ballBody()->setVelocity(Vec2(0.f));
    h.step();
  }
  // Sends the beach ball over a side's scoring line at once.
  void scoreFor(bool red) {
    placeBall({0.f, red ? 2.5f : -2.5f});
    ballBody()->setVelocity({0.f, red ? 4.f : -4.f});
    ASSERT_TRUE(runUntil([&] { return !manager->isBattleTime; }, 1.f));
  }
};

}  // namespace duel::testing
