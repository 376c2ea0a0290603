#include "UiFixture.h"

#include "engine/ui/UiSystem.h"

using namespace duel;
using namespace duel::testing;

namespace {

// Red's stick in the lower half: the area is 700 × 700 around (540, 480), the
// base 300 across (radius 150) at the area's centre.
class JoystickTest : public UiTest {
 protected:
  JoystickTest() {
    red = UiFactory::joystick(*root, "Red Stick");
    red->rect()->anchorAt({0.5f, 0.25f}, {700, 700});
  }
  static constexpr Vec2 kCentre{540, 480};
  Joystick* red;
};

}  // namespace

TEST_F(JoystickTest, DirectionFollowsTheFinger) {
  struct Case {
    const char* what;
    Vec2 offset;  // finger from the base centre, screen pixels
    Vec2 expected;
  };
  const Case cases[] = {
      {"full right", {150, 0}, {1, 0}},
      {"half up", {0, 75}, {0, 0.5f}},
      {"far down-left clamps to length 1", {-300, -300}, {-0.70711f, -0.70711f}},
      {"centre", {0, 0}, {0, 0}},
  };
  h.press(0, kCentre);
  h.step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.move(0, kCentre + c.offset);
    h.step();
    EXPECT_NEAR(red->horizontal(), c.expected.x, 1e-4);
    EXPECT_NEAR(red->vertical(), c.expected.y, 1e-4);
    EXPECT_LE(glm::length(red->direction()), 1.0001f);
  }
  h.move(0, kCentre + Vec2(150, 0));
  h.step();
  // The knob shows where the stick points.
  EXPECT_NEAR(centre(*red->knobImage()->entity().get<RectLayout>()).x, 540 + 150, 0.01);
  h.release(0);
  h.step();
  EXPECT_EQ(red->direction(), Vec2(0.f));  // snaps back
  EXPECT_NEAR(centre(*red->knobImage()->entity().get<RectLayout>()).x, 540, 0.01);
  EXPECT_TRUE(red->isBaseShown());
}

TEST_F(JoystickTest, DeadZoneAndFingerTakenFromTheGame) {
  red->deadZone = 0.2f;
  h.press(0, kCentre + Vec2(20, 0));  // length 0.13: inside the dead zone
  h.step();
  EXPECT_EQ(red->direction(), Vec2(0.f));
  EXPECT_TRUE(h.engine().input.touches().empty());
  h.move(0, kCentre + Vec2(45, 0));  // 0.3: out of it, not rescaled
  h.step();
  EXPECT_NEAR(red->horizontal(), 0.3f, 1e-4);
  h.release(0);
  h.step();
}

TEST_F(JoystickTest, TwoFingersDriveTwoSticksAtOnce) {
  Joystick* blue = UiFactory::joystick(*root, "Blue Stick");
  blue->rect()->anchorAt({0.5f, 0.75f}, {700, 700});
  blue->transform().setLocalEuler({0, 0, 180});  // turned for the far player
  Vec2 blueCentre{540, 1440};

  h.press(0, kCentre);
  h.press(1, blueCentre);
  h.step();
  h.move(0, kCentre + Vec2(0, 150));  // red pushes up
  h.move(1, blueCentre + Vec2(-150, 0));  // blue pushes towards the screen's left
  h.step();
  EXPECT_NEAR(red->vertical(), 1.f, 1e-4);
  EXPECT_NEAR(red->horizontal(), 0.f, 1e-4);
  // Directions are in screen axes, so the game moves blue's piece where the finger went.
  EXPECT_NEAR(blue->horizontal(), -1.f, 1e-4);
  EXPECT_NEAR(blue->vertical(), 0.f, 1e-4);
  EXPECT_EQ(UiSystem::hitTest(h.scene(), blueCentre), &blue->entity());

  h.release(0);
  h.step();
  EXPECT_EQ(red->direction(), Vec2(0.f));
  EXPECT_NEAR(blue->horizontal(), -1.f, 1e-4);  // still held
  h.release(1);
  h.step();
  EXPECT_EQ(blue->direction(), Vec2(0.f));
}

TEST_F(JoystickTest, FloatingBaseAppearsUnderTheFingerAndHides) {
  red->type = JoystickType::Floating;
  red->refresh();
  EXPECT_FALSE(red->isBaseShown());
  Vec2 landing{400, 300};
  h.press(0, landing);
  h.step();
  EXPECT_TRUE(red->isBaseShown());
  EXPECT_NEAR(centre(*red->baseImage()->entity().get<RectLayout>()).x, 400, 0.01);
  EXPECT_EQ(red->direction(), Vec2(0.f));
  h.move(0, landing + Vec2(0, -150));
  h.step();
  EXPECT_NEAR(red->vertical(), -1.f, 1e-4);
  h.release(0);
  h.step();
  EXPECT_FALSE(red->isBaseShown());
  EXPECT_EQ(red->direction(), Vec2(0.f));
}

TEST_F(JoystickTest, VariableBaseFollowsAFingerPastItsRim) {
  red->type = JoystickType::Variable;
  h.press(0, kCentre);
  h.step();
  h.move(0, kCentre + Vec2(250, 0));  // 100 px past the rim
  h.step();
  EXPECT_NEAR(red->horizontal(), 1.f, 1e-4);
  EXPECT_NEAR(centre(*red->baseImage()->entity().get<RectLayout>()).x, 540 + 100, 0.01);
  h.move(0, kCentre + Vec2(60, 0));  // back towards it: the base stays, the stick points back
  h.step();
  EXPECT_NEAR(red->horizontal(), -40.f / 150.f, 1e-4);
  h.release(0);
  h.step();
  EXPECT_NEAR(centre(*red->baseImage()->entity().get<RectLayout>()).x, 540, 0.01);  // home again
  EXPECT_TRUE(red->isBaseShown());
}

TEST_F(JoystickTest, StickSwitchedOffWhileHeldLetsGo) {
  h.press(0, kCentre);
  h.step();
  h.move(0, kCentre + Vec2(150, 0));
  h.step();
  red->entity().setActive(false);
  h.step();
  EXPECT_EQ(red->direction(), Vec2(0.f));
  red->entity().setActive(true);
  h.move(0, kCentre + Vec2(0, 150));
  h.step();
  EXPECT_EQ(red->direction(), Vec2(0.f));  // that finger no longer drives it
  h.release(0);
  h.step();
}

TEST_F(JoystickTest, DrawsARingAndAKnob) {
  auto batches = draw();
  ASSERT_EQ(batches.size(), 2u);
  expectBox(RecordingBackend::extent(batches[0]), {390, 330, 300, 300});
  expectBox(RecordingBackend::extent(batches[1]), {470, 410, 140, 140});
  const Image& ring = batches[0].texture->image();
  EXPECT_LT(ring.pixel(128, 128).a, 0.01f);  // hollow
  EXPECT_GT(ring.pixel(128, 4).a, 0.9f);
  EXPECT_GT(batches[1].texture->image().pixel(128, 128).a, 0.99f);
}
