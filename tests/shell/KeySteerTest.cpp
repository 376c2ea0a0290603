/*
 * Drives two on-screen joysticks from simulated keys and pad input and checks the direction they
 * report. Every test first opens a scene holding a red stick, a blue stick and a KeyFingers
 * component that is told which stick each side steers, then feeds input through the harness, steps
 * a few frames and reads the stick. Keys stay down until they are released, so a hold is followed
 * by a letGo before the next one.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiFactory.h"
#include "shell/keys/KeyFingers.h"
#include "tests/support/ShellFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {

// Red's fixed stick in the lower half; blue's floating one in the upper
// half, turned to face blue, as the arena games lay them out.
struct KeySteer : ShellFixture {
  Joystick* red = nullptr;
  Joystick* blue = nullptr;

  // May be called again within a test: red and blue then point at the new scene's sticks. The mode
  // is set before the load, so the new scene starts with it in place.
  void open(bool playerVsPlayer) {
    GameManager::Instance().IsPlayerVsPlayer = playerVsPlayer;
    h.loadScene([this](Scene& s) {
      Camera::addMain(s, colors::black);
      Entity& canvas = UiFactory::canvas(s, "Canvas")->entity();
      red = UiFactory::joystick(canvas, "RedStick");
      red->rect()->anchorAt({0.5f, 0.25f}, {700, 700});
      blue = UiFactory::joystick(canvas, "BlueStick", JoystickType::Floating);
      blue->rect()->anchorAt({0.5f, 0.75f}, {700, 700});
      blue->entity().transform().setLocalEuler({0, 0, 180});
      GameKeys keys{SideKeys::steer("RedStick", "steer"), SideKeys::steer("BlueStick", "steer")};
      s.create("Keys")->add<KeyFingers>()->keys = keys;
    });
    h.step();
  }
  // Holds the keys for a few frames; the stick's direction then.
  Vec2 hold(std::initializer_list<Key> keys, const Joystick* stick) {
    for (Key k : keys) h.pressKey(k);
    for (int i = 0; i < 3; ++i) h.step();
    return stick->direction();
  }
  // Must be given every key still held, because hold leaves its keys down.
  void letGo(std::initializer_list<Key> keys) {
    for (Key k : keys) h.releaseKey(k);
    h.step();
    h.step();
  }
};

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.02f);
  EXPECT_NEAR(actual.y, expected.y, 0.02f);
}

}  // namespace

TEST_F(KeySteer, DirectionKeysPushEachSidesStickAllTheWayInScreenDirections) {
  open(true);
  struct Case {
    const char* what;
    std::initializer_list<Key> keys;
    bool redSide;
    Vec2 expected;
  };
  // A diagonal push is as long as a straight one: 0.99 / 1.414 is about 0.70 on each axis, which
  // makes a length of 0.99 again.
  const float d = 0.99f / std::sqrt(2.f);
  const Case cases[] = {
      {"red right", {Key::D}, true, {0.99f, 0.f}},
      {"red up and left", {Key::W, Key::A}, true, {-d, d}},
      {"blue's floating stick, turned, still reads up as up", {Key::Up}, false, {0.f, 0.99f}},
      {"blue down and right", {Key::Down, Key::Right}, false, {d, -d}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Joystick* stick = c.redSide ? red : blue;
    expectNear(hold(c.keys, stick), c.expected);
    letGo(c.keys);
    EXPECT_EQ(stick->direction(), Vec2(0.f)) << "no direction held lets the stick go";
  }
}

TEST_F(KeySteer, BothSticksAreSteeredAtOnceAndBluesKeysRestAgainstTheBot) {
  open(true);
  // A goes down before hold presses Left, so both keys are held through the same three frames and
  // neither side may disturb the other's stick.
  h.pressKey(Key::A);
  expectNear(hold({Key::Left}, blue), {-0.99f, 0.f});
  expectNear(red->direction(), {-0.99f, 0.f});
  letGo({Key::A, Key::Left});

  open(false);
  EXPECT_EQ(hold({Key::Up}, blue), Vec2(0.f));
  letGo({Key::Up});
}

TEST_F(KeySteer, APadStickPushesAsFarAsThePad) {
  open(true);
  h.engine().input.push({InputEvent::Type::PadConnect, 0});
  h.engine().input.push({InputEvent::Type::PadStick, 0, 0, {0.f, 0.5f}});
  h.step();
  h.step();
  h.step();
  // Half a push gives about half the reach, 0.5 * 0.99 = 0.495, where a direction key gives the
  // full 0.99.
  EXPECT_NEAR(red->vertical(), 0.5f * 0.99f, 0.05f);
  EXPECT_NEAR(red->horizontal(), 0.f, 0.02f);
}
