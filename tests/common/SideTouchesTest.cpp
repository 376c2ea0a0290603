#include "common/input/SideTouches.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiFactory.h"
#include "tests/common/CommonFixture.h"

using namespace duel;
using duel::testing::CommonTest;

namespace {

// The camera shows world y −5 … 5 on a 1920-pixel-high screen: 192 pixels a
// unit, world y 0 on screen row 960. A button sits at the bottom left and a
// joystick in the upper right corner, as on a match screen.
class SideTouches : public CommonTest {
 protected:
  void SetUp() override {
    build([](Scene& s) {
      Entity& canvas = UiFactory::canvas(s, "Canvas")->entity();
      UiFactory::button(canvas, "Back")->rect()->anchorAt({0.1f, 0.05f}, {200, 200});
      UiFactory::joystick(canvas, "Stick")->rect()->anchorAt({0.8f, 0.85f}, {300, 300});
    });
    h.step();
  }
  std::vector<SideTouch> look(float lineY = 0.f, std::optional<Side> onLine = std::nullopt) {
    return touchesBySide(h.scene(), *cam, lineY, onLine);
  }
  static constexpr Vec2 kBack{108, 96};
  static constexpr Vec2 kStick{864, 1632};
};

}  // namespace

TEST_F(SideTouches, EachTouchGetsItsWorldPointAndTheSideOfTheLineItLiesOn) {
  h.press(0, {540, 960 - 384});  // world y −2
  h.press(1, {540, 960 + 192});  // world y 1
  h.press(2, {540, 960 + 96});   // world y 0.5: on a line raised there
  h.step();
  auto t = look();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].side, Side::Red);
  EXPECT_NEAR(t[0].world.y, -2.f, 1e-4f);
  EXPECT_EQ(t[1].side, Side::Blue);
  EXPECT_EQ(t[2].side, Side::Blue);
  EXPECT_TRUE(t[0].touch.began());

  EXPECT_NEAR(t[2].world.y, 0.5f, 1e-3f);
  const float line = t[2].world.y;
  t = look(line);
  EXPECT_EQ(t[2].side, std::nullopt) << "a touch on the line is nobody's";
  EXPECT_EQ(t[1].side, Side::Blue);
  EXPECT_EQ(t[0].side, Side::Red);
  EXPECT_EQ(look(line, Side::Blue)[2].side, Side::Blue) << "unless the game gives the line to a side";
}

TEST_F(SideTouches, ATouchOnTheInterfaceHidesItAndTheTouchesAfterIt) {
  h.press(0, kBack);
  h.press(1, {540, 400});
  h.step();
  EXPECT_TRUE(look().empty()) << "the back button's tap plays nothing and holds back the tap after it";
  h.release(0, kBack);
  h.release(1, {540, 400});
  h.step();

  h.press(0, {540, 400});
  h.press(1, kBack);
  h.step();
  auto t = look();
  ASSERT_EQ(t.size(), 1u) << "a tap before it in the frame still counts";
  EXPECT_EQ(t[0].side, Side::Red);
}

TEST_F(SideTouches, AFingerHeldOnAJoystickHidesNothing) {
  h.press(0, kStick);
  h.step();
  EXPECT_TRUE(look().empty());
  h.move(0, kStick + Vec2(40, 0));
  h.press(1, {540, 400});
  h.step();
  auto t = look();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].touch.fingerId, 1);
  EXPECT_EQ(t[0].side, Side::Red);
}
