// Play from keys and pads, and the pond on every screen shape.
#include "FrogFightFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectLayout.h"
#include "tests/support/KeySteering.h"
#include "tests/support/ScreenRects.h"

using namespace duel;
using namespace duel::testing;

namespace {

using KeysAndScreens = FrogFightTest;

// Each side's main key jumps its own frog, and a hop over a bee from the keys scores.
TEST_F(KeysAndScreens, EachSideScoresFromTheKeyboardAlone) {
  start(true);
  untilPlay();
  placeBee(7);  // between red's leaf and leaf 2
  placeBee(9);  // between blue's leaf and leaf 8
  runFor(kFrame);
  face(true, besideMiddle(true, 2, 0.45f));
  face(false, besideMiddle(false, 8, -0.45f));
  h.tapKey(mainKey(Side::Red));
  h.tapKey(mainKey(Side::Blue));
  settle();
  EXPECT_EQ(sitsOn(true), &leaf(2));
  EXPECT_EQ(sitsOn(false), &leaf(8));
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(reports("Score", "FrogFight"), 2);
}

TEST_F(KeysAndScreens, ASecondPadJumpsBluesFrog) {
  start(true);
  h.connectPad(0);
  h.connectPad(1);
  untilPlay();
  face(false, leafAt(8));
  face(true, leafAt(2));
  h.tapPad(1, PadButton::South);
  settle();
  EXPECT_EQ(sitsOn(false), &leaf(8));
  EXPECT_EQ(sitsOn(true), &leaf(0));
}

// On every shape every leaf, bee spot and start climb lies on the screen,
// clear of the scores and the back control, and the side columns spread
// out on wider screens.
TEST_F(KeysAndScreens, ThePondFitsEveryScreenClearOfTheInterface) {
  float lastColumn = 0.f;
  for (const ScreenShape& shape : {kScreenShapes[1], kScreenShapes[0], kScreenShapes[2], kScreenShapes[3]}) {
    SCOPED_TRACE(shape.name);
    start(true, 1, shape.size);
    untilPlay(false);
    Camera* cam = Camera::main(h.scene());
    const std::vector<Vec4> interface = matchHudRects(h);
    auto check = [&](const WorldRect& b, const std::string& what) {
      EXPECT_GE(b.min.x, -cam->halfWidth()) << what;
      EXPECT_LE(b.max.x, cam->halfWidth()) << what;
      EXPECT_GE(b.min.y, -cam->size) << what;
      EXPECT_LE(b.max.y, cam->size) << what;
      for (const Vec4& ui : interface) EXPECT_FALSE(overlaps(screenRectOf(*cam, b), ui)) << what;
    };
    for (int i = 0; i < static_cast<int>(controller->Leafs.size()); ++i)
      check(leaf(i).entity().get<SpriteRenderer>()->worldBounds(), "leaf " + std::to_string(i));
    for (int i = 0; i < static_cast<int>(spawner->spawnPositions.size()); ++i) {
      placeBee(i, 2);
      runFor(0.4);  // grown in
      check(spot(i).getInChildren<SpriteRenderer>()->worldBounds(), "bee " + std::to_string(i));
    }
    EXPECT_GE(leafAt(5).x, lastColumn);
    lastColumn = leafAt(5).x;
  }
}

}  // namespace
