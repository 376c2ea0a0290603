#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "games/arena/frogfight/FrogFightBee.h"
#include "games/arena/frogfight/FrogFightBeeSpawner.h"
#include "games/arena/frogfight/FrogFightBot.h"
#include "games/arena/frogfight/FrogFightController.h"
#include "games/arena/frogfight/FrogFightLeaf.h"
#include "games/arena/frogfight/FrogFightManager.h"
#include "shell/Level.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// A frog fight in the harness, opened as the menu opens it, with helpers to
// turn a frog towards a point, to put bees on spots and to tap a half.
struct FrogFightTest : GameFixture {
  FrogFightManager* manager = nullptr;
  FrogFightController* controller = nullptr;
  FrogFightBot* bot = nullptr;
  FrogFightBeeSpawner* spawner = nullptr;

  using C = FrogFightController;
  // The frogs are on their leaves and the count-down panel has gone.
  static constexpr double kPlay = Level::kCountDownLength;
  // A fall from the jump to standing on the start leaf again.
  static constexpr float kFallToBack = C::kFallSinkDelay + C::kSinkSeconds + C::kUnderwater + C::kJumpSeconds;
  static constexpr float kKnockToBack = C::kKnockSinkDelay + C::kSinkSeconds + C::kUnderwater + C::kJumpSeconds;
  static constexpr Vec2 kRedTap{1.f, -3.f};
  static constexpr Vec2 kBlueTap{-1.f, 3.f};

  void start(bool pvp, int difficulty = 1, Vec2 screen = kPhone, std::uint64_t seed = 1) {
    openGame("FrogFight", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<FrogFightManager>();
    controller = h.findComponent<FrogFightController>();
    bot = h.findComponent<FrogFightBot>();
    spawner = h.findComponent<FrogFightBeeSpawner>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(bot, nullptr);
    ASSERT_NE(spawner, nullptr);
  }
  // Play on, with no bee coming unless a test places one.
  void untilPlay(bool noBees = true) {
    if (noBees) spawner->setEnabled(false), spawner->stopAllSequences();
    runTo(kPlay + kFrame);
  }

  FrogFightLeaf& leaf(int i) const { return *controller->Leafs.at(static_cast<std::size_t>(i)); }
  Vec2 leafAt(int i) const { return leaf(i).transform().position2(); }
  Entity& frog(bool red) const { return red ? *controller->RedFrog : *controller->BlueFrog; }
  Vec2 frogAt(bool red) const { return frog(red).transform().position2(); }
  FrogFightLeaf* sitsOn(bool red) const { return red ? controller->redCurrentLeaf.get() : controller->blueCurrentLeaf.get(); }
  Entity& spot(int i) const { return *spawner->spawnPositions.at(static_cast<std::size_t>(i)); }

  // Turns the frog's leaf (and with it the frog) so the frog faces `target`,
  // and holds the leaf there.
  void face(bool red, Vec2 target) {
    FrogFightLeaf* on = sitsOn(red);
    ASSERT_NE(on, nullptr);
    const Vec2 d = target - frogAt(red);
    const float want = glm::degrees(std::atan2(-d.x, d.y));
    const float frogOnLeaf = frog(red).transform().angleZ() - on->transform().angleZ();
    on->transform().setLocalEuler({0.f, 0.f, want - frogOnLeaf});
    on->canRotate = false;
  }
  // A bee of kind k (0: 1 point, 1: 2, 2: 3) on spot i.
  FrogFightBee* placeBee(int i, int k = 0) {
    Entity* bee = spawner->beesToSpawn.at(static_cast<std::size_t>(k))(spot(i));
    return bee ? bee->get<FrogFightBee>() : nullptr;
  }
  // A point on leaf i, `off` units to the side of its middle as seen from the frog.
  Vec2 besideMiddle(bool red, int i, float off) const {
    const Vec2 d = glm::normalize(leafAt(i) - frogAt(red));
    return leafAt(i) + Vec2(-d.y, d.x) * off;
  }

  void tapRed(int finger = 0) { touch(finger, kRedTap); }
  void tapBlue(int finger = 1) { touch(finger, kBlueTap); }
  // A jump of a frog, from the tap to sitting still on its new leaf.
  void settle() { runFor(C::kJumpSeconds + 0.05f); }
};

}  // namespace duel::testing
