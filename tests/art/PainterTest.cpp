/*
 * Paints simple shapes into small images and checks the pixels against plain geometry: coverage at
 * edges, the outlines of shapes, the order of layers, gradients, shadows and input that has
 * nothing to paint. Most tests go through `painted`, which gives a fresh image; those that need
 * several layers or a background make an `Image` and fill it through a `Painter`, which writes
 * straight into it. Speed must not alter the result, so whole gradient rows and skipped runs are
 * held to pixel-by-pixel versions that have to match exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/art/Primitives.h"
#include "tests/art/ArtTestSupport.h"

namespace duel::art {
namespace {

using namespace shapes;
using testing::at;
using testing::painted;
using testing::sameRgb;

// The middle of the 64 × 64 images used by most tests here; offsets from it are in pixels, y up.
const Vec2 kMid{32, 32};

TEST(PainterEdges, CircleIsFilledInsideClearOutsideAndSmoothBetween) {
  Image img = painted(circle(kMid, 20), colors::red);
  EXPECT_EQ(at(img, kMid), colors::red);
  EXPECT_EQ(at(img, {1, 1}).a, 0.f);
  EXPECT_EQ(at(img, {62, 62}).a, 0.f);

  int partial = 0;
  float area = 0.f;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      Color c = img.pixel(x, y);
      // Alpha stands for the share of the pixel that is covered, so the sum over the image is the
      // painted area in pixels.
      area += c.a;
      if (c.a > 0.f && c.a < 1.f) {
        ++partial;
        // No dark fringe: an edge pixel is the circle's colour, only thinner.
        EXPECT_TRUE(sameRgb(c, colors::red)) << x << "," << y;
      }
    }
  // A real ramp runs all round the edge, and the coverage adds up to the area.
  EXPECT_GT(partial, 100);
  // A radius of 20 gives an area of about 1257 pixels, and the sum may be off by half a percent,
  // about 6 pixels. The edge is some 126 pixels long, which is why more than 100 partly covered
  // pixels are expected above.
  EXPECT_NEAR(area, 3.14159265f * 20 * 20, 3.14159265f * 20 * 20 * 0.005f);
}

TEST(PainterEdges, EdgeBlendsOverWhatIsBeneathWithoutDarkening) {
  Image img(64, 64, colors::white);
  Painter(img).fill(circle(kMid, 20), colors::red);
  // Row 32 runs through the circle's middle, so the walk crosses white, both edges and full red.
  for (int x = 0; x < 64; ++x) {
    Color c = img.pixel(x, 32);
    // Between white and red on every channel: nothing darker than the red.
    EXPECT_GE(c.r, colors::red.r - 1.f / 255) << x;
    EXPECT_GE(c.g, colors::red.g - 1.f / 255) << x;
    // The background is opaque, so thin coverage at the edge must not make the result see-through.
    EXPECT_EQ(c.a, 1.f) << x;
  }
}

TEST(PainterShapes, RingHoleIsClear) {
  Image img = painted(ring(kMid, 24, 12), colors::blue);
  EXPECT_EQ(at(img, kMid).a, 0.f);
  // Radius 18 is the middle of the band between 12 and 24; radius 28 below is past its outer edge.
  EXPECT_EQ(at(img, kMid + Vec2(18, 0)), colors::blue);
  EXPECT_EQ(at(img, kMid + Vec2(0, -18)), colors::blue);
  EXPECT_EQ(at(img, kMid + Vec2(28, 0)).a, 0.f);
}

TEST(PainterShapes, RoundedBoxCornerIsCut) {
  Image img = painted(roundedBox(kMid, {24, 16}, 10), colors::red);
  // The corner's arc is centred 14 right and 6 up from the middle. This point is 9.5 further each
  // way, about 13.4 from that centre and so outside the radius of 10. The point (19, 11) below is
  // only about 7.1 from it.
  EXPECT_EQ(at(img, kMid + Vec2(23.5f, 15.5f)).a, 0.f);
  EXPECT_EQ(at(img, kMid + Vec2(-23.5f, -15.5f)).a, 0.f);
  EXPECT_EQ(at(img, kMid + Vec2(0, 14.5f)), colors::red);
  EXPECT_EQ(at(img, kMid + Vec2(22.5f, 0)), colors::red);
  EXPECT_EQ(at(img, kMid + Vec2(19, 11)), colors::red);  // just inside the corner's arc
}

TEST(PainterShapes, StarHasOneLobePerPoint) {
  for (int points : {5, 6, 8}) {
    Image img = painted(star(kMid, points, 28, 12), colors::red);
    // Walk a circle between the inner and outer radius and count the lobes crossed.
    int lobes = 0;
    // Starting from the true state at angle 0 keeps a lobe that lies across that angle from being
    // counted twice: the full turn sees it begin once.
    bool wasInside = at(img, kMid + Vec2(22, 0)).a > 0.5f;
    // Half a degree at radius 22 is about 0.2 pixels, too short a step to jump over a lobe or a
    // gap.
    for (int i = 1; i <= 720; ++i) {
      float a = glm::radians(i * 0.5f);
      bool inside = at(img, kMid + 22.f * Vec2(std::cos(a), std::sin(a))).a > 0.5f;
      if (inside && !wasInside) ++lobes;
      wasInside = inside;
    }
    EXPECT_EQ(lobes, points);
    EXPECT_EQ(at(img, kMid + Vec2(0, 20)), colors::red) << "the first tip points up";
  }
}

TEST(PainterShapes, ConcavePolygonNotchIsEmpty) {
  Image img = painted(polygon({{8, 8}, {56, 8}, {56, 20}, {24, 20}, {24, 44}, {56, 44}, {56, 56}, {8, 56}}), colors::blue);
  // This point lies inside the polygon's bounding box but in the notch, so filling the box or the
  // hull would fail here.
  EXPECT_EQ(at(img, {40, 32}).a, 0.f);
  EXPECT_EQ(at(img, {40, 14}), colors::blue);
  EXPECT_EQ(at(img, {14, 32}), colors::blue);
}

TEST(PainterShapes, StrokeBandIsColouredAndItsInsideEmpty) {
  struct Case {
    StrokeAlign align;
    float onBand, offBand;  // radii
  };
  // A band 6 wide on a radius of 20 covers 17 to 23 when centred, 14 to 20 inside and 20 to 26
  // outside. The on and off radii are chosen so that each case would fail under another alignment.
  for (Case c : {Case{StrokeAlign::Centre, 20, 24}, Case{StrokeAlign::Inside, 18, 22}, Case{StrokeAlign::Outside, 22, 18}}) {
    Image img = painted(circle(kMid, 20).outline(6, c.align), colors::red);
    EXPECT_EQ(at(img, kMid + Vec2(c.onBand, 0)), colors::red) << static_cast<int>(c.align);
    EXPECT_EQ(at(img, kMid + Vec2(0, -c.onBand)), colors::red) << static_cast<int>(c.align);
    EXPECT_EQ(at(img, kMid + Vec2(c.offBand, 0)).a, 0.f) << static_cast<int>(c.align);
    EXPECT_EQ(at(img, kMid + Vec2(8, 0)).a, 0.f) << static_cast<int>(c.align);
  }
}

TEST(PainterShapes, SubtractRemovesAndLayersPaintInOrder) {
  Image cut = painted(subtract(roundedBox(kMid, {24, 24}), circle(kMid, 12)), colors::red);
  EXPECT_EQ(at(cut, kMid).a, 0.f);
  // The square's corner is about 28 from the middle, well beyond the hole's radius of 12.
  EXPECT_EQ(at(cut, kMid + Vec2(20, 20)), colors::red);

  Image img(64, 64);
  Painter p(img);
  p.fill(roundedBox(kMid, {24, 24}), colors::blue);
  p.fill(circle(kMid, 12), colors::red);
  EXPECT_EQ(at(img, kMid), colors::red);
  EXPECT_EQ(at(img, kMid + Vec2(20, 20)), colors::blue);
  // A see-through layer tints what lies beneath.
  p.fill(circle(kMid + Vec2(20, 20), 3), colors::white.withAlpha(0.5f));
  Color tinted = at(img, kMid + Vec2(20, 20));
  EXPECT_EQ(tinted.a, 1.f);
  // Half-strength white moves each channel halfway to 1, while the alpha stays 1 because the blue
  // beneath is opaque.
  EXPECT_GT(tinted.r, colors::blue.r + 0.3f);
}

TEST(PainterPaint, GradientsRunBetweenTheirColours) {
  Image img(64, 16);
  Painter p(img);
  p.fill(roundedBox({32, 8}, {32, 8}), linearGradient({0, 8}, colors::red, {64, 8}, colors::blue));
  // Pixels are sampled at their centres, so the first one is already 0.5 / 64, about 0.8 percent,
  // along the gradient. The tolerance allows for that.
  EXPECT_TRUE(sameRgb(at(img, {0.5f, 8}), colors::red, 0.02f));
  EXPECT_TRUE(sameRgb(at(img, {63.5f, 8}), colors::blue, 0.02f));
  EXPECT_TRUE(sameRgb(at(img, {32, 8}), Color::lerp(colors::red, colors::blue, 0.5f), 0.02f));

  Image radial(64, 64);
  Painter(radial).fill(circle(kMid, 30), radialGradient(kMid, 30, colors::white, colors::blue));
  EXPECT_TRUE(sameRgb(at(radial, kMid), colors::white, 0.03f));
  // About 28.5 of 30 pixels out, roughly 5 percent of the white is still left, hence the wider
  // tolerance.
  EXPECT_TRUE(sameRgb(at(radial, kMid + Vec2(28, 0)), colors::blue, 0.08f));
}

TEST(PainterPaint, FadingToClearKeepsTheHue) {
  Image img(64, 16);
  Painter(img).fill(roundedBox({32, 8}, {32, 8}), linearGradient({0, 8}, colors::red, {64, 8}, colors::clear));
  // Alpha falls from about 0.99 at column 0 to about 0.07 at column 59, so the hue is compared
  // while some paint is left. Blending the stored channels of the two ends straight across would
  // let the clear end's own colour creep in.
  for (int x = 0; x < 60; ++x) {
    Color c = img.pixel(x, 8);
    EXPECT_TRUE(sameRgb(c, colors::red, 0.02f)) << x;
    EXPECT_NEAR(c.a, 1.f - (x + 0.5f) / 64.f, 0.01f) << x;
  }
}

// The painter asks a paint for whole rows; a row must be what the paint
// gives pixel by pixel, whichever way a gradient runs.
TEST(PainterPaint, ARowOfAPaintIsItsColoursPixelByPixel) {
  const Color seeThrough = colors::blue.withAlpha(0.3f);
  const struct {
    const char* name;
    Paint paint;
  } cases[] = {
      {"down", linearGradient({0, 60}, colors::red, {0, 4}, colors::blue)},
      {"across", linearGradient({3, 0}, colors::red, {61, 0}, seeThrough)},
      {"diagonal", linearGradient({0, 0}, colors::white, {64, 64}, colors::red)},
      {"no length", linearGradient({5, 5}, colors::red, {5, 5}, colors::blue)},
      {"radial", radialGradient(kMid, 30, colors::white, seeThrough)},
      {"own function", Paint([](Vec2 p) { return Color(p.x / 64.f, p.y / 64.f, 0.5f, 1.f); })},
  };
  for (const auto& c : cases) {
    // The bottom and top rows of the image and one between, given as pixel centres.
    for (float y : {0.5f, 20.5f, 63.5f}) {
      Color row[64];
      // The point is the centre of the row's first pixel; the 63 colours after it follow one pixel
      // apart to the right.
      c.paint.row({0.5f, y}, 64, row);
      // Compared without tolerance: a faster way to work out a row may not round differently, not
      // even where a gradient's two ends coincide.
      for (int x = 0; x < 64; ++x) EXPECT_EQ(row[x], c.paint({x + 0.5f, y})) << c.name << " at " << x << "," << y;
    }
  }
}

TEST(PainterShadow, SoftensOutwardAndLiesUnderTheShape) {
  Image img(64, 64);
  Painter p(img);
  const Vec2 offset{3, -3};
  p.shadow(circle(kMid, 14), offset, 6, colors::black.withAlpha(0.5f));
  // Walking out from the shadow's middle the alpha only falls, over a soft band.
  float last = 1.f;
  int soft = 0;
  // Starts at the shadow's own middle, (35, 29), and stays inside the image: the last step reaches
  // x = 60.
  for (float r = 0; r < 26; r += 1) {
    float a = at(img, kMid + offset + Vec2(r, 0)).a;
    EXPECT_LE(a, last + 1e-3f) << r;
    if (a > 0.02f && a < 0.48f) ++soft;
    last = a;
  }
  EXPECT_NEAR(at(img, kMid + offset).a, 0.5f, 0.01f);
  EXPECT_GE(soft, 8);
  // Radius 14 plus a softness of 6 ends the shadow at 20, so at 21 nothing is left.
  EXPECT_EQ(at(img, kMid + offset + Vec2(21, 0)).a, 0.f);

  // The shape goes on after its shadow; in the other order the shadow would darken it.
  p.fill(circle(kMid, 14), colors::red);
  EXPECT_EQ(at(img, kMid), colors::red);
}

// A plain per-pixel painter to hold the fast one to: every pixel's centre
// sampled, the same ramp, no runs skipped.
Image paintedPixelByPixel(const Shape& s, Color color, int w, int h) {
  Image img(w, h);
  Painter p(img);
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x) {
      // The distance is negative inside, so coverage is 1 from half a pixel within the edge, 0.5
      // on it and 0 from half a pixel outside.
      float d = s.sdf(p.pixelCentre(x, row));
      img.blendPixel(x, row, color, std::clamp(0.5f - d, 0.f, 1.f));
    }
  return img;
}

TEST(PainterRuns, SkippingEmptyAndFullRunsChangesNoPixel) {
  Shape busy = unite({star({40, 50}, 7, 34, 14, 10), subtract(ring({80, 40}, 30, 10), capsule({50, 40}, {110, 40}, 4)),
                      heart({60, 80}, 40).rotate(25, {60, 80}), polyline({{5, 5}, {60, 20}, {115, 5}}, 3)});
  // The small and the outlined version put edges, gaps and thin parts in other places, so the runs
  // to skip differ as well.
  for (const Shape& s : {busy, busy.scale(0.37f, {60, 50}), busy.outline(5, StrokeAlign::Outside)}) {
    Image fast = painted(s, colors::blue, 120, 100);
    Image slow = paintedPixelByPixel(s, colors::blue, 120, 100);
    // An exact match: a run wrongly taken for full or empty shows up even if it is one pixel long.
    ASSERT_EQ(fast.rgba, slow.rgba);
  }
}

TEST(PainterSafety, ClipsToTheImageAndIgnoresShapesWithoutArea) {
  Image img = painted(circle({0, 0}, 20), colors::red);  // three quarters off the image
  EXPECT_EQ(at(img, {2, 2}), colors::red);
  EXPECT_EQ(at(img, {30, 30}).a, 0.f);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  Image untouched(16, 16);
  // Off the image, a NaN radius, no shape at all, and a centre much too far away for an integer
  // pixel index: each must leave the image as it was.
  for (const Shape& s : {circle({200, 200}, 10), circle({8, 8}, nan), Shape{}, circle({-1e30f, 0}, 5)})
    Painter(untouched).fill(s, colors::red);
  Painter(untouched).fill(circle({8, 8}, 6), Color(nan, nan, nan, nan));
  Painter(untouched).fill(circle({8, 8}, 6), Paint{});
  // A fresh image of the same size shows what untouched means, and catches NaN too, since NaN
  // equals nothing.
  EXPECT_EQ(untouched.rgba, Image(16, 16).rgba);
  // A colour broken in one channel still paints, that channel as 0.
  Image broken = painted(circle({8, 8}, 6), Color(nan, 1, 0, 1), 16, 16);
  EXPECT_EQ(at(broken, {8, 8}), Color(0, 1, 0, 1));

  // A shape far larger than the image covers it all.
  Image flooded = painted(circle({8, 8}, 1e7f), colors::blue, 16, 16);
  // Opposite corners are checked, so bounds that go far past the image must be cut to all of it
  // rather than dropped.
  EXPECT_EQ(at(flooded, {0.5f, 0.5f}), colors::blue);
  EXPECT_EQ(at(flooded, {15.5f, 15.5f}), colors::blue);

  // An image without pixels: filling and shadowing must do nothing and leave it empty.
  Image none;
  Painter(none).fill(circle({0, 0}, 5), colors::red);
  Painter(none).shadow(circle({0, 0}, 5), {1, 1}, 3, colors::black);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace duel::art
