#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "games/sports/billiard/BilliardAI.h"
#include "games/sports/billiard/BilliardBall.h"
#include "games/sports/billiard/BilliardCue.h"
#include "games/sports/billiard/BilliardCueBall.h"
#include "games/sports/billiard/BilliardManager.h"
#include "games/sports/billiard/BilliardTurnManager.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The billiard scene in a headless harness, with a stand-in menu to return to.
struct BilliardFixture : GameFixture {
  BilliardManager* manager = nullptr;
  BilliardTurnManager* turns = nullptr;
  BilliardCue* cue = nullptr;
  BilliardAI* bot = nullptr;
  Entity* cueBall = nullptr;

  // Loads the scene; a red shot may be taken once the count-down is over.
  void start(bool pvp, int difficulty = 1, Vec2 screen = kPhone, std::uint64_t seed = 7) {
    openGame("Billiard", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<BilliardManager>();
    turns = h.findComponent<BilliardTurnManager>();
    cue = h.findComponent<BilliardCue>();
    bot = h.findComponent<BilliardAI>();
    cueBall = h.find("CueBall");
    ASSERT_TRUE(manager && turns && cue && bot && cueBall);
  }

  // Past the count-down, the first banner and the camera's settling.
  void toPlay() { runTo(3.2); }


  Entity* ball(const std::string& name) { return h.find(name); }
  Rigidbody* body(Entity* e) { return e->get<Rigidbody>(); }
  Vec2 at(Entity* e) { return e->transform().position2(); }
  float speed(Entity* e) { return glm::length(body(e)->velocity()); }
  Vec2 pocketAt(int n) { return at(h.find("Pocket " + std::to_string(n))); }

  // Puts a ball at a world point, still; it is there from the next step on.
  void place(Entity* e, Vec2 world) {
    e->transform().setPosition(Vec3(world, 0.f));
    body(e)->setVelocity(Vec2(0.f));
  }
  // Every object ball out of the way: two columns by the upper right
  // cushion, clear of the pockets, of the lower half and of the top-left corner.
  void clearTable() {
    int i = 0;
    for (Entity* e : allObjectBalls()) {
      place(e, {1.45f - 0.28f * static_cast<float>(i / 8), 0.5f + 0.3f * static_cast<float>(i % 8)});
      ++i;
    }
  }
  std::vector<Entity*> allObjectBalls() {
    std::vector<Entity*> out;
    for (BilliardBall* b : h.scene().findComponents<BilliardBall>()) out.push_back(&b->entity());
    return out;
  }

  // From the top-left pocket into the table.
  const Vec2 kDiagonal = glm::normalize(Vec2(1.f, -1.f));
  // A ball half a unit out of the top-left pocket, the white ball behind it
  // on the same line: a shot along -kDiagonal pots it.
  void lineUpForTopLeft(Entity* target) {
    const Vec2 target_at = pocketAt(4) + kDiagonal * 0.5f;
    place(target, target_at);
    place(cueBall, target_at + kDiagonal * 0.6f);
    h.step();
  }

  // A human pull from the cue ball's centre by `pull` world units, over a few frames.
  void pullAndRelease(Vec2 pull, int finger = 0) {
    const Vec2 from = at(cueBall);
    h.pressWorld(finger, from);
    h.step();
    for (int i = 1; i <= 4; ++i) {
      h.moveWorld(finger, from + pull * (i / 4.f));
      h.step();
    }
    h.releaseWorld(finger, from + pull);
    h.step();
  }

  // As if the last shot had handed the table to `side`.
  void giveTurnTo(BilliardTurn side) {
    const bool red = side == BilliardTurn::RedTurn;
    turns->billiardTurn = side;
    turns->BgSprite->setTint(red ? turns->redColor : turns->blueColor);
    turns->cueStick->setSprite(red ? turns->cueStickRedSprite : turns->cueStickBlueSprite);
  }

  // A shot as the bot takes it, for set-ups that need an exact line.
  void strike(Vec2 direction, float power) {
    turns->canShoot = false;
    cue->StrikeBall(direction, power);
  }

  // Until every ball lies still and the next shot is awaited (or the frame is decided).
  bool settle(float maxSeconds = 12.f) {
    return h.runUntil([&] { return turns->canShoot || manager->isGameOver || botThinking(); }, maxSeconds);
  }
  bool botThinking() {
    return !GameManager::Instance().IsPlayerVsPlayer && turns->billiardTurn == BilliardTurn::BlueTurn &&
           turns->AreAllBallsStopped();
  }
};

}  // namespace duel::testing
