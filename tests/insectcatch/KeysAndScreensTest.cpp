// Play from keys and pads, and the pond on every screen shape.
#include "InsectCatchFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/KeySteering.h"
#include "tests/support/ScreenRects.h"

using namespace duel;
using namespace duel::testing;

namespace {

using KeysAndScreens = InsectCatchTest;

TEST_F(KeysAndScreens, EachSideScoresFromTheKeyboardAlone) {
  startQuiet(true);
  for (Side side : {Side::Red, Side::Blue}) {
    const bool red = side == Side::Red;
    aim(red, 0.f);
    insectAt({0.f, red ? -1.5f : 1.5f});
    h.tapKey(mainKey(side));
    runFor(kShot + 0.1f);
  }
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(reports("Score", "InsectCatch"), 2);
}

TEST_F(KeysAndScreens, ASecondPadFlicksBluesTongue) {
  start(true);
  h.connectPad(0);
  h.connectPad(1);
  spawner->maxBees = 0;
  untilPlay();
  aim(false, 0.f);
  insectAt({0.f, 1.5f});
  h.tapPad(1, PadButton::South);
  runFor(kShot + 0.1f);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(manager->RedPoints, 0);
}

// On every shape the frogs and their pads lie on the screen clear of the
// scores and the back control, the tongue reaches the middle line, and
// insects come in from beyond the screen's own edges.
TEST_F(KeysAndScreens, ThePondFitsEveryScreenClearOfTheInterface) {
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    start(true, 1, shape.size);
    untilPlay();
    Camera* cam = Camera::main(h.scene());
    const std::vector<Vec4> interface = matchHudRects(h);
    ASSERT_EQ(interface.size(), 3u);
    for (const char* name : {"RedPad", "BluePad", "RedPlayerFrog", "BluePlayerFrog"}) {
      const WorldRect b = h.find(name)->get<SpriteRenderer>()->worldBounds();
      EXPECT_GE(b.min.y, -5.f) << name;
      EXPECT_LE(b.max.y, 5.f) << name;
      EXPECT_GE(b.min.x, -cam->halfWidth()) << name;
      for (const Vec4& ui : interface) EXPECT_FALSE(overlaps(screenRectOf(*cam, b), ui)) << name;
    }
    EXPECT_FLOAT_EQ(spawner->screenBounds.x, cam->halfWidth());
    aim(true, 0.f);
    tapRed();
    runFor(C::kTongueOutSeconds);
    const WorldRect tongue = controller->RedPlayerTounge->get<SpriteRenderer>()->worldBounds();
    EXPECT_NEAR(tongue.max.y, 0.f, 0.5f) << "the tongue's tip at the middle line";
  }
}

}  // namespace
