#pragma once
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "games/sports/flappyjump/FlappyJumpBot.h"
#include "games/sports/flappyjump/FlappyJumpController.h"
#include "games/sports/flappyjump/FlappyJumpLane.h"
#include "games/sports/flappyjump/FlappyJumpManager.h"
#include "games/sports/flappyjump/FlappyJumpRing.h"
#include "games/sports/flappyjump/FlappyJumpRingDetector.h"
#include "games/sports/flappyjump/FlappyJumpRingSpawner.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The flappy jump scene from the catalogue, loaded in a mode with its first
// frame stepped (scene time 0; the first hoop is already on its way).
struct FlappyJumpFixture : GameFixture {
  FlappyJumpManager* manager = nullptr;
  FlappyJumpController* red = nullptr;
  FlappyJumpController* blue = nullptr;
  FlappyJumpBot* bot = nullptr;
  FlappyJumpRingSpawner* spawner = nullptr;

  void start(bool pvp, int difficulty = 1, Vec2 screen = kPhone, std::uint64_t seed = 7) {
    openGame("FlappyJump", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<FlappyJumpManager>();
    ASSERT_NE(manager, nullptr);
    red = manager->_flappyRed->get<FlappyJumpController>();
    blue = manager->_flappyBlue->get<FlappyJumpController>();
    bot = manager->_flappyBlue->get<FlappyJumpBot>();
    spawner = h.findComponent<FlappyJumpRingSpawner>();
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(bot, nullptr);
    ASSERT_NE(spawner, nullptr);
  }

  Rigidbody& body(FlappyJumpController* side) { return *side->rb; }
  Vec3 at(FlappyJumpController* side) { return side->transform().position(); }
  // Where a side's ball rests across the screen (its lane).
  float laneX(FlappyJumpController* side) { return side->entity().get<FlappyJumpLane>()->homeX; }

  // Takes every drifting hoop away and stops new ones for a long while, so
  // a test can set up its own hoops; then lets both balls come to rest on
  // the grass (they share one lane, so a ball left in the air would fall
  // through a test's hoop too).
  static constexpr float kSettleSeconds = 1.5f;
  void clearHoops() {
    spawner->timer = -1000.f;
    for (FlappyJumpRing* ring : h.scene().findComponents<FlappyJumpRing>()) ring->entity().destroy();
    spawner->hoops->clear();
    h.run(kSettleSeconds);
  }
  // A hoop standing still at a place, known to the bot like any other.
  FlappyJumpRing* hoopAt(Vec2 place) {
    spawner->SpawnRing();
    FlappyJumpRing* ring = spawner->ring.get();
    ring->moveSpeed = 0.f;
    ring->transform().setPosition({place.x, place.y, 0.f});
    return ring;
  }
  static FlappyJumpRingDetector* detectorOf(FlappyJumpRing* ring) {
    return ring->entity().findChild("Detector")->get<FlappyJumpRingDetector>();
  }
  // Puts a ball at a height in its lane, moving up or down.
  void place(FlappyJumpController* side, float y, float vy = 0.f) {
    side->transform().setPosition({at(side).x, y, 0.f});
    side->rb->setVelocity({0.f, vy});
  }

  // Touches on each half, in world points well inside it.
  Vec2 redHalf{1.2f, -2.5f};
  Vec2 blueHalf{1.2f, 2.5f};
};

}  // namespace duel::testing
