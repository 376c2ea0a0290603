// Every screen shape the game is played on: the canvas takes the width it
// is given, and each player's strip holds its joystick, clock, score and the
// back button without one covering another or the canvas.
#include "PaintFightFixture.h"

#include "engine/core/Camera.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct Screens : PaintFightFixture, ::testing::WithParamInterface<ScreenShape> {
  static Vec4 box(Component& c) { return c.entity().get<RectLayout>()->frame().screenBounds(); }
  static bool apart(Vec4 a, Vec4 b) {
    return a.x + a.z <= b.x || b.x + b.z <= a.x || a.y + a.w <= b.y || b.y + b.w <= a.y;
  }
  // The canvas's lower and upper edges on the screen.
  Vec2 canvasRows() {
    const float halfY = canvasHalfSize().y;
    return {h.worldToScreen({0.f, -halfY, 0.f}).y, h.worldToScreen({0.f, halfY, 0.f}).y};
  }
};

}  // namespace

TEST_P(Screens, TheCanvasSpansTheWidthAndEachStripHoldsItsOwnControlsApart) {
  start(true, 1, GetParam().size);
  Camera* cam = Camera::main(h.scene());
  EXPECT_NEAR(canvasHalfSize().x, cam->halfWidth() - 0.12f, 0.02f) << "the canvas uses the width it has";

  const Vec2 rows = canvasRows();
  auto* back = h.find("BackButton")->get<RectLayout>();
  const Vec4 backBox = back->frame().screenBounds();
  struct Strip {
    Joystick* stick;
    UiText* clock;
    UiText* score;
    bool red;
  };
  for (const Strip& s : {Strip{red->Joystick.get(), manager->clockTexts[0].get(), manager->RedPointsTxt.get(), true},
                         Strip{blue->Joystick.get(), manager->clockTexts[1].get(), manager->BluePointsTxt.get(), false}}) {
    SCOPED_TRACE(s.red ? "red" : "blue");
    const Vec4 stick = box(*s.stick), clock = box(*s.clock), score = box(*s.score);
    for (const Vec4& b : {stick, clock, score}) {
      if (s.red) {
        EXPECT_LE(b.y + b.w, rows.x + 1.f) << "below the canvas";
      } else {
        EXPECT_GE(b.y, rows.y - 1.f) << "above the canvas";
      }
      EXPECT_GE(b.x, -0.5f);
      EXPECT_LE(b.x + b.z, GetParam().size.x + 0.5f);
    }
    EXPECT_TRUE(apart(stick, clock));
    EXPECT_TRUE(apart(stick, score));
    EXPECT_TRUE(apart(clock, score));
    EXPECT_TRUE(apart(stick, backBox));
    EXPECT_TRUE(apart(clock, backBox));
  }
  EXPECT_NEAR(blue->Joystick->transform().localEuler().z, 180.f, 0.01f) << "blue's stick faces blue";
}

INSTANTIATE_TEST_SUITE_P(EveryShape, Screens, ::testing::ValuesIn(kScreenShapes), shapeTestName);
