// Play from keys and pads, and the field on every screen shape.
#include <algorithm>
#include <cmath>

#include "PullTheRopeFixture.h"
#include "engine/core/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/ScreenRects.h"

using namespace duel;
using namespace duel::testing;

namespace {

using KeysAndScreens = PullTheRopeFixture;

TEST_F(KeysAndScreens, EachSideWinsARoundFromTheKeyboardAlone) {
  start(true);
  for (Key k : {Key::Space, Key::Enter}) {
    untilBattle();
    for (int i = 0; i < 600 && manager->isBattleTime; ++i) h.tapKey(k, 3);
  }
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(reports("Score", "PullTheRope"), 2);
}

TEST_F(KeysAndScreens, BluesTapHintShowsOnlyToABluePlayer) {
  start(true);
  EXPECT_TRUE(h.find("BlueTapHint")->activeSelf());
  start(false);
  EXPECT_FALSE(h.find("BlueTapHint")->activeSelf());
  EXPECT_TRUE(h.find("RedTapHint")->activeSelf());
}

TEST_F(KeysAndScreens, ASecondPadPullsForBlue) {
  start(true);
  h.connectPad(0);
  h.connectPad(1);
  untilBattle();
  for (int i = 0; i < 600 && manager->isBattleTime; ++i) h.tapPad(1, PadButton::South, 3);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(manager->RedPoints, 0);
}

// With the bow on either line, every puller, the bow and the tap hints stay
// on the screen and clear of the scores and the back control.
TEST_F(KeysAndScreens, ThePullersStayOnEveryScreenClearOfTheInterface) {
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    start(true, 1, shape.size);
    Camera* cam = Camera::main(h.scene());
    const std::vector<Vec4> interface = matchHudRects(h);
    ASSERT_EQ(interface.size(), 3u);
    for (bool redLine : {true, false}) {
      bowOnto(redLine);
      for (const char* name : {"Bow", "RedPuller1", "RedPuller2", "BluePuller1", "BluePuller2", "RedTapHint", "BlueTapHint"}) {
        SCOPED_TRACE(name);
        const WorldRect b = h.find(name)->get<SpriteRenderer>()->worldBounds();
        const Vec4 rect = screenRectOf(*cam, b);
        // The body's picture has a margin round it: its middle must show.
        EXPECT_GE(b.min.y + 0.3f, -5.f);
        EXPECT_LE(b.max.y - 0.3f, 5.f);
        EXPECT_LE(std::abs(b.max.x), cam->halfWidth());
        for (const Vec4& ui : interface) EXPECT_FALSE(overlaps(rect, ui));
      }
    }
  }
}

}  // namespace
