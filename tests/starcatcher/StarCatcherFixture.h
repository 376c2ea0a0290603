#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectLayout.h"
#include "games/arena/starcatcher/StarCatcherBlackholeManager.h"
#include "games/arena/starcatcher/StarCatcherManager.h"
#include "games/arena/starcatcher/StarCatcherRocketController.h"
#include "games/arena/starcatcher/StarCatcherStarID.h"
#include "games/arena/starcatcher/StarCatcherStarSpawner.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The star catcher scene as the catalogue builds it, played in game time by
// scripted fingers on the two sticks.
struct StarCatcherFixture : GameFixture {
  static constexpr int kRedFinger = 1;
  static constexpr int kBlueFinger = 2;

  StarCatcherManager* manager = nullptr;
  StarCatcherRocketController* red = nullptr;
  StarCatcherRocketController* blue = nullptr;
  StarCatcherStarSpawner* spawner = nullptr;
  StarCatcherBlackholeManager* holes = nullptr;
  Joystick* redStick = nullptr;
  Joystick* blueStick = nullptr;
  Camera* cam = nullptr;

  void start(bool pvp, int difficulty = 1, std::uint64_t seed = 1, Vec2 screen = kPhone) {
    openGame("StarCatcher", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<StarCatcherManager>();
    spawner = h.findComponent<StarCatcherStarSpawner>();
    holes = h.findComponent<StarCatcherBlackholeManager>();
    cam = Camera::main(h.scene());
    ASSERT_TRUE(manager && spawner && holes && cam);
    red = h.find("RedRocket")->get<StarCatcherRocketController>();
    blue = h.find("BlueRocket")->get<StarCatcherRocketController>();
    ASSERT_TRUE(red && blue);
    redStick = red->_redJoystick.get();
    blueStick = blue->_redJoystick.get();
    ASSERT_TRUE(redStick && blueStick);
  }

  void untilBattle() { ASSERT_TRUE(runUntil([this] { return manager->isBattleTime; }, 5.f)); }

  // ---- the sticks ----

  // The middle of a side's stick area on the screen, and its base's radius in pixels.
  Vec2 stickCentre(bool redSide) {
    Vec4 r = (redSide ? redStick : blueStick)->rect()->screenRect();
    return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
  }
  float stickRadius(bool redSide) {
    Joystick* s = redSide ? redStick : blueStick;
    return s->baseSize * 0.5f * s->rect()->canvasScale();
  }
  // A finger lands on the side's half and pushes the stick by `push` (screen
  // axes, length 0 … 1 of the base's radius); held until lift().
  void push(bool redSide, Vec2 stick) {
    const int finger = redSide ? kRedFinger : kBlueFinger;
    const Vec2 c = stickCentre(redSide);
    if (!held_[redSide ? 0 : 1]) {
      h.press(finger, c);
      h.step();
      held_[redSide ? 0 : 1] = true;
    }
    h.move(finger, c + stick * stickRadius(redSide));
    h.step();
  }
  void lift(bool redSide) {
    if (!held_[redSide ? 0 : 1]) return;
    h.release(redSide ? kRedFinger : kBlueFinger);
    h.step();
    held_[redSide ? 0 : 1] = false;
  }

  // ---- the field ----

  Vec2 at(const StarCatcherRocketController* r) const { return r->transform().position2(); }
  float speed(const StarCatcherRocketController* r) const { return glm::length(r->rb->velocity()); }
  // Puts a rocket at a world point at rest.
  void place(StarCatcherRocketController* r, Vec2 p, Vec2 velocity = Vec2(0.f)) {
    r->transform().setPosition({p, 0.f});
    r->rb->setVelocity(velocity);
  }
  // The stars in the scene that are not on their way out.
  std::vector<Entity*> stars() {
    std::vector<Entity*> out;
    for (StarCatcherStarID* s : h.scene().findComponents<StarCatcherStarID>()) out.push_back(&s->entity());
    return out;
  }
  // Places the next star now (as its delayed call would) and moves it to `p`.
  Entity* starAt(Vec2 p) {
    spawner->cancelCall("InstantiateWithWait");
    spawner->InstantiateWithWait();
    Entity* s = spawner->obj.get();
    if (s) s->transform().setPosition({p, 0.f});
    return s;
  }
  // Parks both rockets far apart and still, clear of any star.
  void parkRockets() {
    place(red, {-1.5f, -3.5f});
    place(blue, {1.5f, 3.5f});
  }
  Vec2 viewport(const StarCatcherRocketController* r) const { return cam->worldToViewport(r->transform().position()); }

 private:
  bool held_[2] = {false, false};
};

}  // namespace duel::testing
