#pragma once
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "games/reflex/jumpchicken/JumpBlock.h"
#include "games/reflex/jumpchicken/JumpBlockSpawner.h"
#include "games/reflex/jumpchicken/JumpBotTrigger.h"
#include "games/reflex/jumpchicken/JumpCamera.h"
#include "games/reflex/jumpchicken/JumpChickenBot.h"
#include "games/reflex/jumpchicken/JumpChickenManager.h"
#include "games/reflex/jumpchicken/JumpChickenPlayer.h"
#include "games/reflex/jumpchicken/JumpInput.h"
#include "shell/StartPanel.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The jump-chicken scene as the catalogue builds it, played by scripted
// fingers on each side's half of the screen, in game time.
struct JumpChickenFixture : GameFixture {
  // Where a finger lands on each side, in the main camera's world.
  static constexpr Vec2 kRedSpot{0.f, -2.f};
  static constexpr Vec2 kBlueSpot{0.f, 2.5f};

  JumpChickenManager* manager = nullptr;
  JumpChickenPlayer* red = nullptr;
  JumpChickenPlayer* blue = nullptr;
  JumpChickenBot* bot = nullptr;
  JumpBlockSpawner* redTower = nullptr;
  JumpBlockSpawner* blueTower = nullptr;

  void start(bool pvp, int difficulty = 1, const Opening& how = {}) {
    openGame("JumpChicken", modeOf(pvp), difficulty, how);
    manager = h.findComponent<JumpChickenManager>();
    ASSERT_NE(manager, nullptr);
    red = manager->player1->get<JumpChickenPlayer>();
    blue = manager->player2->get<JumpChickenPlayer>();
    bot = manager->botChicken();
    redTower = manager->blockSpawner1.get();
    blueTower = manager->blockSpawner2.get();
  }
  // Loads the scene and plays until the start panel has closed.
  void startPlaying(bool pvp, int difficulty = 1, const Opening& how = {}) {
    start(pvp, difficulty, how);
    runFor(StartPanel::kLength + 0.05f);
  }
  void tapRed() { touch(1, kRedSpot); }
  void tapBlue() { touch(2, kBlueSpot); }

  static JumpBlock* top(const JumpBlockSpawner& s) { return s.blocks.empty() ? nullptr : s.blocks.back().get(); }
  static float y(const Component& c) { return c.transform().position().y; }
  static float x(const Component& c) { return c.transform().position().x; }
  // Seconds until a sliding block reaches its place.
  static float arrivesIn(const JumpBlock& b) { return std::abs(b.targetPos.x - x(b)) / b.speed; }
  static int moving(const JumpBlockSpawner& s) {
    int n = 0;
    for (auto& b : s.blocks)
      if (b && b->isMoving) ++n;
    return n;
  }
  // Runs until `s`'s newest block is `seconds` from its place (false if none comes).
  bool untilArrivingIn(const JumpBlockSpawner& s, std::size_t index, float seconds, float within = 10.f) {
    return runUntil(
        [&] {
          return s.blocks.size() > index && s.blocks[index] && s.blocks[index]->isMoving &&
                 arrivesIn(*s.blocks[index]) <= seconds;
        },
        within);
  }
};

}  // namespace duel::testing
