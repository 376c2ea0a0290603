#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "games/arena/insectcatch/InsectCatchBeeMovement.h"
#include "games/arena/insectcatch/InsectCatchBeeSpawner.h"
#include "games/arena/insectcatch/InsectCatchController.h"
#include "games/arena/insectcatch/InsectCatchManager.h"
#include "shell/Level.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// An insect catch in the harness, opened as the menu opens it, with helpers
// to aim a frog, to put an insect where the test wants it and to count the
// insects in flight.
struct InsectCatchTest : GameFixture {
  InsectCatchManager* manager = nullptr;
  InsectCatchController* controller = nullptr;
  InsectCatchBeeSpawner* spawner = nullptr;

  using C = InsectCatchController;
  static constexpr double kPlay = Level::kCountDownLength;
  static constexpr float kShot = C::kTongueOutSeconds + C::kTongueBackSeconds;
  static constexpr float kFrogY = 3.6f;
  // Deep in each half, between the frog and the middle.
  static constexpr Vec2 kRedTap{0.f, -2.f};
  static constexpr Vec2 kBlueTap{0.f, 2.f};

  void start(bool pvp, int difficulty = 1, Vec2 screen = kPhone, std::uint64_t seed = 1) {
    openGame("InsectCatch", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<InsectCatchManager>();
    controller = h.findComponent<InsectCatchController>();
    spawner = h.findComponent<InsectCatchBeeSpawner>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(spawner, nullptr);
  }
  void untilPlay() { runTo(kPlay + kFrame); }

  // Play on with no insects coming in on their own and none in flight, so
  // the test places every insect there is.
  void startQuiet(bool pvp, int difficulty = 1, Vec2 screen = kPhone) {
    start(pvp, difficulty, screen);
    spawner->maxBees = 0;
    untilPlay();
  }

  // A frog held still at a turn (0: facing the middle straight on); its
  // next flick lets it turn again.
  void aim(bool red, float degrees) {
    Entity& holder = red ? *controller->RedPlayer : *controller->BluePlayer;
    holder.transform().setLocalEuler({0.f, 0.f, degrees});
    (red ? controller->isRotatinRedPlayer : controller->isRotatinBluePlayer) = false;
  }
  float turnOf(bool red) const {
    return (red ? *controller->RedPlayer : *controller->BluePlayer).transform().localEuler().z;
  }

  // An insect of the first kind hanging still at a world point.
  InsectCatchBeeMovement* insectAt(Vec2 at) {
    InsectCatchBeeMovement* bee = spawner->beePrefab.at(0)(h.scene(), at);
    bee->canMove = false;
    if (bee->rb) bee->rb->setVelocity(Vec2(0.f));
    return bee;
  }
  // Insects in flight: every one not yet eaten.
  int insectsInFlight() {
    int n = 0;
    for (InsectCatchBeeMovement* b : h.scene().findComponents<InsectCatchBeeMovement>())
      if (!b->isEaten()) ++n;
    return n;
  }

  void tapRed(int finger = 0) { touch(finger, kRedTap); }
  void tapBlue(int finger = 1) { touch(finger, kBlueTap); }
  // Both halves tapped in the same frame.
  void tapBoth() {
    h.pressWorld(0, kRedTap);
    h.pressWorld(1, kBlueTap);
    h.step();
    h.releaseWorld(0, kRedTap);
    h.releaseWorld(1, kBlueTap);
  }
  float tongueOut(bool red) const {
    return (red ? *controller->RedPlayerTounge : *controller->BluePlayerTounge).transform().localScale().y;
  }
  int points() const { return manager->RedPoints + manager->BluePoints; }
};

}  // namespace duel::testing
