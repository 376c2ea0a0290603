#pragma once
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "games/reflex/moneygrabber/Money.h"
#include "games/reflex/moneygrabber/MoneyGrabber.h"
#include "games/reflex/moneygrabber/MoneyGrabberBot.h"
#include "games/reflex/moneygrabber/MoneyGrabberInput.h"
#include "games/reflex/moneygrabber/MoneyGrabberManager.h"
#include "games/reflex/moneygrabber/MoneyGrabberTarget.h"
#include "games/reflex/moneygrabber/MoneySpawner.h"
#include "shell/StartPanel.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The money-grabber scene as the catalogue builds it, played by scripted
// fingers in game time. Tests that place their own pieces stop the spawner
// first, so no random piece joins them.
struct MoneyGrabberFixture : GameFixture {
  MoneyGrabberManager* manager = nullptr;
  MoneySpawner* spawner = nullptr;
  MoneyGrabberInput* input = nullptr;
  MoneyGrabberBot* bot = nullptr;

  void start(bool pvp, int difficulty = 1, const Opening& how = {}) {
    openGame("MoneyGrabber", modeOf(pvp), difficulty, how);
    manager = h.findComponent<MoneyGrabberManager>();
    ASSERT_NE(manager, nullptr);
    spawner = manager->spawner.get();
    input = manager->input.get();
    bot = manager->botPlayer.get();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(input, nullptr);
    ASSERT_NE(bot, nullptr);
  }
  // Loads the scene and plays until the start panel has closed.
  void startPlaying(bool pvp, int difficulty = 1, const Opening& how = {}) {
    start(pvp, difficulty, how);
    runFor(StartPanel::kLength + 0.05f);
  }
  // Play open with an empty table that fills only by `place`.
  void startQuiet(bool pvp, int difficulty = 1) {
    startPlaying(pvp, difficulty);
    spawner->isSpawing = false;
    for (const Ref<Money>& m : spawner->moneySpawns)
      if (m) m->entity().destroy();
    spawner->moneySpawns.clear();
    h.step();
  }
  // A coin (or a note) put on the table at `at`, as the spawner would.
  Ref<Money> place(bool note, Vec2 at) {
    Entity* e = h.scene().spawn(note ? spawner->moneyCash : spawner->moneyCoin, Vec3(at, 0.f), nullptr,
                                note ? "Note" : "Coin");
    Ref<Money> m(e->get<Money>());
    spawner->moneySpawns.emplace_back(m);
    input->moneyList = &spawner->moneySpawns;
    h.step();  // its first frame records its scale
    return m;
  }

  Vec2 redTray() const { return manager->redTarget->transform().position2(); }
  Vec2 blueTray() const { return manager->blueTarget->transform().position2(); }
  Vec2 at(const Money& m) const { return m.transform().position2(); }
  bool inPlay(const Ref<Money>& m) const { return m && m->entity().activeInHierarchy(); }
  int onTable() const { return static_cast<int>(spawner->moneySpawns.size()); }

  // Moves a held finger in a straight line to `to` over `seconds`, a step a frame.
  void drag(int finger, Vec2 from, Vec2 to, float seconds) {
    const int frames = std::max(1, static_cast<int>(seconds / kFrame));
    for (int i = 1; i <= frames; ++i) {
      h.moveWorld(finger, from + (to - from) * (static_cast<float>(i) / frames));
      h.step();
    }
  }
  // The arm a finger holds, if any.
  MoneyGrabber* armOf(int finger) const {
    for (const Ref<MoneyGrabber>& g : input->grabbers)
      if (g && g->id == finger) return g.get();
    return nullptr;
  }
  int freeArms(const std::vector<Ref<MoneyGrabber>>& arms) const {
    return static_cast<int>(std::count_if(arms.begin(), arms.end(), [](const Ref<MoneyGrabber>& g) {
      return g && !g->entity().activeSelf();
    }));
  }
};

}  // namespace duel::testing
