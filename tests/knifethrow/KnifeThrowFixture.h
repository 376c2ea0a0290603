#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Entity.h"
#include "engine/physics/Rigidbody.h"
#include "games/reflex/knifethrow/KnifeObject.h"
#include "games/reflex/knifethrow/KnifeTarget.h"
#include "games/reflex/knifethrow/KnifeThrowBot.h"
#include "games/reflex/knifethrow/KnifeThrowManager.h"
#include "games/reflex/knifethrow/KnifeThrowPlayer.h"
#include "shell/StartPanel.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The knife-throw scene as the catalogue builds it, played by scripted
// fingers in game time.
struct KnifeThrowFixture : GameFixture {
  // Where a finger lands on each side: between the ready knife and the target.
  static constexpr Vec2 kRedSpot{0.8f, -2.2f};
  static constexpr Vec2 kBlueSpot{-0.8f, 2.2f};

  KnifeThrowManager *manager = nullptr;
  KnifeThrowPlayer *red = nullptr;
  KnifeThrowPlayer *blue = nullptr;  // the human blue thrower
  KnifeThrowBot *bot = nullptr;

  void start(bool pvp, int difficulty = 1, const Opening &how = {}) {
    openGame("KnifeThrow", modeOf(pvp), difficulty, how);
    manager = h.findComponent<KnifeThrowManager>();
    ASSERT_NE(manager, nullptr);
    red = manager->redThrower();
    blue = manager->blueHuman();
    bot = manager->botThrower();
  }
  // Loads the scene and plays until the start panel has closed.
  void startPlaying(bool pvp, int difficulty = 1, const Opening &how = {}) {
    start(pvp, difficulty, how);
    runFor(StartPanel::kLength + 0.05f);
  }

  KnifeTarget *target() const { return manager->currentTarget.get(); }
  // Holds the target still, so knives land where the last one did.
  void stopSpin() {
    target()->isRotating = false;
    target()->changedValue = 0.f;
    target()->rigidbody->setAngularVelocity(0.f);
  }

  void tapRed() { touch(1, kRedSpot); }
  void tapBlue() { touch(2, kBlueSpot); }

  // Throws `thrower`'s ready knife and plays until it has its result; the
  // knife.
  KnifeObject *throwAndLand(KnifeThrower &thrower, float seconds = 2.f) {
    runUntil([&thrower] { return !thrower.waitingForLaunch; }, 1.f);
    KnifeObject *k = thrower.knife.get();
    if (!k) return nullptr;
    if (&thrower == red)
      tapRed();
    else if (&thrower == blue)
      tapBlue();
    else
      thrower.LaunchKnife();
    runUntil([k] { return k->isStuck || k->isHit; }, seconds);
    return k;
  }

  // The knives stuck in the current target.
  std::vector<KnifeObject *> stuckKnives() const {
    std::vector<KnifeObject *> out;
    for (Transform *c : target()->transform().children())
      if (auto *k = c->entity().get<KnifeObject>(); k && k->isStuck) out.push_back(k);
    return out;
  }
  bool iconShows(const std::vector<Ref<UiImage>> &row, int i, const Sprite &s) const {
    return row.at(static_cast<std::size_t>(i))->sprite.texture == s.texture;
  }
};

}  // namespace duel::testing
