/*
 * Checks where and when the rollers leave paint, by counting canvas pixels of each colour against
 * a dab of 41 by 41. A stroke carries state from frame to frame: its dabs are joined, it breaks
 * where it leaves the canvas, and it stays blank if it began outside. With two players a roller
 * needs its own finger down to paint; against the bot it needs none, but the battle must be on.
 */
#include "PaintFightFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct Painter : PaintFightFixture {
  Color pixel(int x, int yFromBottom) const {
    // The texture counts rows from the top and the painter from the bottom, so on a canvas 100
    // rows high, row 0 here is texture row 99.
    return canvas->texture()->pixel(x, canvas->height() - 1 - yFromBottom);
  }
  Vec2 pixelOf(const Component& roller) const {
    return redPainter->WorldToPixelCoordinates(roller.transform().position());
  }
  // Two players, play on, red's finger resting on its stick: red paints where its roller stands.
  void redHoldsStill() {
    start(true);
    untilBattle();
    hold(*red->Joystick, 1);
  }
};

bool isRed(Color c) { return c.a > 0.99f && c.r > 0.8f && c.b < 0.4f; }

}  // namespace

TEST_F(Painter, TheFirstDabIsOneSquareOf41PixelsAroundTheRollerWithRowsCountedFromTheBottom) {
  redHoldsStill();
  EXPECT_EQ(redPixels(), kDab);
  EXPECT_EQ(bluePixels(), 0);
  const Vec2 p = pixelOf(*red);
  const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
  EXPECT_LT(y, canvas->height() / 2) << "red's roller stands in the lower half";
  // A dab reaches 20 pixels each way from its centre pixel, 20 + 1 + 20 = 41, so an offset of 20
  // is the last one painted and 21 the first left blank.
  for (Vec2 corner : {Vec2(-20, -20), Vec2(20, 20), Vec2(-20, 20), Vec2(20, -20)})
    EXPECT_TRUE(isRed(pixel(x + int(corner.x), y + int(corner.y))));
  for (Vec2 outside : {Vec2(-21, 0), Vec2(21, 0), Vec2(0, 21), Vec2(0, -21)})
    EXPECT_FALSE(isRed(pixel(x + int(outside.x), y + int(outside.y))));
  // The half pixel aims at the middle of the row.
  EXPECT_TRUE(isRed(canvas->colorAt({0.5f, 1.f - (y + 0.5f) / canvas->height()}))) << "the picture shows it low";
}

TEST_F(Painter, LaterDabsJoinThePreviousByALineOfSquaresOnePixelApart) {
  redHoldsStill();
  const Vec2 from = pixelOf(*red);
  place(*red, Vec2(red->transform().position()) + Vec2(1.f, 0.f));  // 50 pixels to the right
  h.step();
  const Vec2 to = pixelOf(*red);
  ASSERT_NEAR(to.x - from.x, 50.f, 1.f);
  // Centres 50 pixels apart span 50 + 41 = 91 columns, which makes 91 * 41 = 3731 red pixels.
  const int band = static_cast<int>(to.x - from.x) + 41;
  EXPECT_EQ(redPixels(), 41 * band) << "one unbroken band, no gaps and nothing beyond it";
  for (int x = static_cast<int>(from.x) - 20; x <= static_cast<int>(to.x) + 20; ++x)
    EXPECT_TRUE(isRed(pixel(x, static_cast<int>(from.y)))) << x;
}

TEST_F(Painter, ASquareAtTheEdgeIsCutAtTheSidesAndLosesTheRowsBeyondTopAndBottom) {
  start(true);
  const int w = canvas->width(), hgt = canvas->height();
  struct Case {
    const char* what;
    Vec2 centre;  // pixels, rows from the bottom
    int pixels;
    Vec2 mustBeRed;
  };
  // Counts follow from the reach of 20 pixels. A centre at x = 5 covers columns 0 to 25, so 26
  // remain; at w - 3 it covers w - 23 to w - 1, so 23 remain. A centre at x = -30 reaches only to
  // -10 and paints nothing.
  const Case cases[] = {
      {"left edge", {5.f, 100.f}, 26 * 41, {0.f, 100.f}},
      {"right edge", {w - 3.f, 100.f}, 23 * 41, {w - 1.f, 100.f}},
      {"top edge", {100.f, hgt - 3.f}, 41 * 23, {100.f, hgt - 1.f}},
      {"bottom edge", {100.f, 2.f}, 41 * 23, {100.f, 0.f}},
      {"bottom-left corner", {0.f, 0.f}, 21 * 21, {0.f, 0.f}},
      {"wholly outside", {-30.f, 100.f}, 0, {-1.f, -1.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The count covers the whole canvas, so paint from the previous case has to go first.
    redPainter->ResetCanvas();
    redPainter->ColourPixels(c.centre, paintfight::Drawable::Pen_Width, redPainter->Pen_Colour);
    EXPECT_EQ(redPixels(), c.pixels);
    if (c.pixels > 0) {
      EXPECT_TRUE(isRed(pixel(int(c.mustBeRed.x), int(c.mustBeRed.y))));
    }
  }
}

TEST_F(Painter, AStrokeThatStartsOffTheCanvasPaintsNothingUntilTheFingerIsLifted) {
  start(true);
  red->halfHeight = 0.f;  // let the roller into red's strip, off the canvas
  untilBattle();
  place(*red, {0.f, -4.3f});
  hold(*red->Joystick, 1);
  // The finger stays down during this move, so the roller is now over the canvas but still in the
  // stroke that began outside.
  place(*red, {0.f, -2.f});
  h.step(3);
  EXPECT_EQ(redPixels(), 0) << "the stroke began off the canvas";
  letGo(1);
  hold(*red->Joystick, 1);
  EXPECT_EQ(redPixels(), kDab);
}

TEST_F(Painter, AStrokeThatRunsOffTheCanvasResumesOnItsReturnWithoutJoiningTheEnds) {
  start(true);
  red->halfHeight = 0.f;
  untilBattle();
  place(*red, {-1.f, -2.f});
  hold(*red->Joystick, 1);
  place(*red, {0.f, -4.3f});
  h.step();
  place(*red, {1.f, -2.f});
  h.step();
  // Had the ends been joined, the band would hold (100 + 41) * 41 = 5781 pixels instead of 2 *
  // 1681 = 3362.
  EXPECT_EQ(redPixels(), 2 * kDab) << "two lone squares, 100 pixels apart";
}

TEST_F(Painter, WithTwoPlayersARollerPaintsOnlyWhileItsOwnFingerIsDown) {
  start(true);
  untilBattle();
  hold(*red->Joystick, 1, {1.f, 0.f});
  h.step(10);
  EXPECT_GT(redPixels(), kDab);
  EXPECT_EQ(bluePixels(), 0) << "red's finger does not make blue paint";
  letGo(1);
  const int redSoFar = redPixels();
  hold(*blue->Joystick, 2, {1.f, 0.f});
  h.step(10);
  EXPECT_EQ(redPixels(), redSoFar);
  EXPECT_GT(bluePixels(), kDab);
}

TEST_F(Painter, AgainstTheBotBothPaintThroughTheRoundAndNothingBeforeOrAfterIt) {
  start(false);
  manager->roundSeconds = 3.f;
  runTo(Level::kCountDownLength - 0.1);
  EXPECT_EQ(redPixels() + bluePixels(), 0) << "nothing during the count-down";
  untilBattle();
  runFor(1.0);
  EXPECT_GE(redPixels(), kDab) << "red paints without a finger against the bot";
  EXPECT_GT(bluePixels(), kDab) << "the bot's roller paints as it wanders";
  ASSERT_TRUE(runUntil([this] { return manager->isRoundOver(); }, 3.f));
  const int redAtEnd = redPixels(), blueAtEnd = bluePixels();
  // Red's stick is pushed after the end to show that even a held finger adds no paint once the
  // round is over.
  hold(*red->Joystick, 1, {0.f, 1.f});
  runFor(1.5);
  EXPECT_EQ(redPixels(), redAtEnd);
  EXPECT_EQ(bluePixels(), blueAtEnd);
}
