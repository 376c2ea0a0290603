// Play from keys and pads, and the table on every screen shape.
#include "FruitDuelFixture.h"
#include "engine/ui/RectLayout.h"
#include "tests/support/KeySteering.h"

using namespace duel;
using namespace duel::testing;

namespace {

using KeysAndScreens = FruitDuelTest;

// Each side's main key swings its own sword, and a cut from the keys scores.
TEST_F(KeysAndScreens, EachSideScoresFromTheKeyboardAlone) {
  start(true);
  untilPlay();
  holdItem();
  for (Side side : {Side::Red, Side::Blue}) {
    setItem(false);
    h.tapKey(mainKey(side));
    runFor(kFruitSwing + 0.1f);
  }
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(reports("Score", "FruitDuel"), 2);
}

TEST_F(KeysAndScreens, ASecondPadSwingsBluesSword) {
  start(true);
  h.connectPad(0);
  h.connectPad(1);
  untilPlay();
  holdItem();
  setItem(false);
  h.tapPad(1, PadButton::South);
  runFor(kFruitSwing + 0.1f);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(manager->RedPoints, 0);
}

bool overlaps(Vec4 a, Vec4 b) { return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w; }

// On every shape the board, the item, the swords in every pose and the cut
// halves' landing places lie on the screen, clear of the scores and the back control.
TEST_F(KeysAndScreens, TheTableFitsEveryScreenClearOfTheInterface) {
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    start(true, 1, shape.size);
    untilPlay();
    holdItem();
    Camera* cam = Camera::main(h.scene());
    std::vector<Vec4> interface;
    for (const char* name : {"RedPointsTxt", "BluePointsTxt", "BackButton"})
      interface.push_back(h.find(name)->get<RectLayout>()->screenRect());
    auto onScreen = [&](const WorldRect& r) {
      Vec2 a = cam->worldToScreen(Vec3(r.min, 0.f)), b = cam->worldToScreen(Vec3(r.max, 0.f));
      return Vec4{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    auto check = [&](const SpriteRenderer& r, const std::string& what) {
      const WorldRect b = r.worldBounds();
      EXPECT_GE(b.min.y, -5.f) << what;
      EXPECT_LE(b.max.y, 5.f) << what;
      for (const Vec4& ui : interface) EXPECT_FALSE(overlaps(onScreen(b), ui)) << what;
    };
    check(*h.find("ChoppingBoard")->get<SpriteRenderer>(), "board");
    for (bool red : {true, false}) check(*sword(red).get<SpriteRenderer>(), "sword at rest");
    // The cut pose and a cut half on each side.
    for (bool red : {true, false}) {
      setItem(false);
      red ? tapRed() : tapBlue();
      runFor(kTapToCut + C::kCutTime);
      check(*sword(red).get<SpriteRenderer>(), red ? "red's slash" : "blue's slash");
      runFor(C::kFruitSwingRest);
      constexpr float kFruitRadius = 0.8f;  // the painted fruit, inside its picture's margin
      EXPECT_LE(std::abs(frontAt().x) + kFruitRadius, cam->halfWidth()) << "the cut half goes off the side";
    }
  }
}

}  // namespace
