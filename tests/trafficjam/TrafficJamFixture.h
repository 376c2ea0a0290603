#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/ui/RectLayout.h"
#include "games/arena/trafficjam/TrafficCar.h"
#include "games/arena/trafficjam/TrafficHealthBar.h"
#include "games/arena/trafficjam/TrafficHitTrigger.h"
#include "games/arena/trafficjam/TrafficJamBot.h"
#include "games/arena/trafficjam/TrafficJamManager.h"
#include "games/arena/trafficjam/TrafficJamPlayer.h"
#include "games/arena/trafficjam/TrafficJamRoad.h"
#include "games/arena/trafficjam/TrafficSpawner.h"
#include "shell/StartPanel.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

// The traffic-jam scene as the catalogue builds it, in a harness with a
// stand-in menu, steered by scripted fingers on the sticks in game time.
struct TrafficJamFixture : GameFixture {
  static constexpr int kRedFinger = 1;
  static constexpr int kBlueFinger = 2;
  // A moment after the start panel has closed and play is on.
  static constexpr double kPlayOn = StartPanel::kLength + 0.05;

  Vec2 screen;
  TrafficJamManager* manager = nullptr;
  TrafficJamPlayer* red = nullptr;
  TrafficJamPlayer* blue = nullptr;  // the human blue car
  TrafficJamBot* bot = nullptr;
  TrafficSpawner* spawner = nullptr;
  TrafficJamRoad* road = nullptr;

  explicit TrafficJamFixture(Vec2 onScreen = kPhone) : screen(onScreen) {}

  void start(bool pvp, int difficulty = 1, std::uint64_t seed = 1) {
    openGame("TrafficJam", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<TrafficJamManager>();
    ASSERT_NE(manager, nullptr);
    red = manager->redCar();
    blue = manager->blueCar();
    bot = manager->botCar();
    spawner = manager->spawner.get();
    road = manager->roadControl.get();
    ASSERT_TRUE(red && blue && bot && spawner && road);
  }
  // Starts and plays until the start panel has closed.
  void startPlaying(bool pvp, int difficulty = 1, std::uint64_t seed = 1) {
    start(pvp, difficulty, seed);
    runTo(kPlayOn);
  }

  // Blue's car of this mode.
  TrafficJamCar* blueSide() const { return manager->blueSide(); }

  // A stick's ring on the screen: its centre and radius in pixels.
  static Vec2 stickCentre(const Joystick& stick) {
    const Vec4 r = stick.baseImage()->entity().get<RectLayout>()->screenRect();
    return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
  }
  static float stickRadius(const Joystick& stick) {
    return stick.baseImage()->entity().get<RectLayout>()->screenRect().z * 0.5f;
  }
  // Puts a finger on a side's stick and pushes it `dir` (screen axes, length
  // up to 1); the push shows from the next frame.
  void push(bool redSide, Vec2 dir) {
    const Joystick& stick = redSide ? *manager->input1 : *manager->input2;
    const int finger = redSide ? kRedFinger : kBlueFinger;
    const Vec2 c = stickCentre(stick);
    const bool& held = redSide ? redHeld_ : blueHeld_;
    if (!held) {
      h.press(finger, c);
      h.step();
      (redSide ? redHeld_ : blueHeld_) = true;
    }
    h.move(finger, c + dir * stickRadius(stick));
    h.step();
  }
  void letGo(bool redSide) {
    bool& held = redSide ? redHeld_ : blueHeld_;
    if (!held) return;
    h.release(redSide ? kRedFinger : kBlueFinger);
    h.step();
    held = false;
  }

  // Puts a car at a place, free of any knock, its drive settled there.
  static void place(TrafficJamCar& car, Vec2 at) {
    car.transform().setPosition({at.x, at.y, 0.f});
    car.direction = Vec3(0.f);
  }
  // A still traffic car of the first kind at `at`, as the spawner makes them.
  TrafficCar* parkTraffic(Vec2 at, int kind = 0) {
    Entity* e = h.scene().spawn(spawner->carPrefabs.at(static_cast<std::size_t>(kind)), {at.x, at.y, 0.f});
    TrafficCar* car = e->get<TrafficCar>();
    car->SetSpawner(spawner);
    spawner->carList.emplace_back(car);
    return car;
  }
  // Every traffic car on the road now.
  std::vector<TrafficCar*> traffic() { return h.scene().findComponents<TrafficCar>(); }
  std::size_t effects(const std::string& name) { return h.scene().findAll(name).size(); }

  float halfWidth() { return Camera::main(h.scene())->halfWidth(); }

 private:
  bool redHeld_ = false, blueHeld_ = false;
};

inline bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace duel::testing
