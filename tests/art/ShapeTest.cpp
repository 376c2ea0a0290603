/*
 * Checks shapes as signed distance functions, mostly without painting: distances are in pixels,
 * negative inside, and `contains` answers from the same geometry. The tests climb from single
 * shapes to moved, scaled, joined and cut ones, then to polygons and digits. Two promises matter
 * to the code that paints: distances stay in pixels after scaling, and the bounds hold each point
 * that could receive colour. Input that describes no area must give an empty shape.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/art/Digits.h"
#include "engine/render/art/Primitives.h"
#include "tests/art/ArtTestSupport.h"

namespace duel::art {
namespace {

using namespace shapes;

// `expected` is the signed distance from `point` to the nearest edge.
struct DistanceCase {
  const char* name;
  Shape shape;
  Vec2 point;
  float expected;
};

TEST(ShapeDistance, PrimitivesMeasureTrueDistances) {
  const DistanceCase cases[] = {
      {"circle outside", circle({0, 0}, 10), {13, 4}, std::sqrt(185.f) - 10},
      {"circle centre", circle({0, 0}, 10), {0, 0}, -10},
      {"ring hole", ring({0, 0}, 10, 6), {0, 0}, 6},
      {"ring band middle", ring({0, 0}, 6, 10), {8, 0}, -2},
      {"box side", roundedBox({0, 0}, {10, 5}), {0, 8}, 3},
      {"box corner gap", roundedBox({0, 0}, {10, 5}, 3), {10, 5}, std::sqrt(18.f) - 3},
      {"capsule beside", capsule({0, 0}, {10, 0}, 2), {5, 6}, 4},
      {"capsule past end", capsule({0, 0}, {10, 0}, 2), {13, 4}, 3},
      {"arc on the stroke", arc({0, 0}, 10, 0, 90, 2), {0, 10}, -1},
      {"arc gap measures to the caps", arc({0, 0}, 10, 0, 90, 2), {0, -10}, std::sqrt(200.f) - 1},
      {"triangle edge", polygon({{0, 0}, {10, 0}, {0, 10}}), {5, -3}, 3},
      {"triangle inside", polygon({{0, 0}, {10, 0}, {0, 10}}), {1, 5}, -1},
  };
  // The arc's gap as an example: the arc ends at (10, 0) and (0, 10), so (0, -10) is √200 from the
  // nearer end, less half the stroke width of 2. For the rounded corner, the arc's centre is (7,
  // 2), √18 from (10, 5), less the radius of 3.
  for (const auto& c : cases) EXPECT_NEAR(c.shape.sdf(c.point), c.expected, 1e-4f) << c.name;
}

TEST(ShapeDistance, DegenerateInputGivesTheEmptyShape) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::pair<const char*, Shape> cases[] = {
      {"circle of radius 0", circle({0, 0}, 0)},
      {"circle of NaN radius", circle({0, 0}, nan)},
      {"box without width", roundedBox({0, 0}, {0, 4})},
      {"polygon of two points", polygon({{0, 0}, {4, 4}})},
      {"polygon with a NaN point", polygon({{0, 0}, {4, 0}, {nan, 4}})},
      {"star of one point", star({0, 0}, 1, 10, 5)},
      {"arrow with no length", arrow({3, 3}, {3, 3}, 2, 2, 4)},
      {"arc of no span", arc({0, 0}, 10, 40, 40, 2)},
      {"scaled by zero", circle({0, 0}, 5).scale(0)},
      {"outline of no width", circle({0, 0}, 5).outline(0)},
      {"disjoint intersection", intersect(circle({0, 0}, 2), circle({10, 0}, 2))},
  };
  for (const auto& [name, shape] : cases) {
    EXPECT_TRUE(shape.empty()) << name;
    // The origin lies on or inside many of these before they collapse, so a shape that kept its
    // old distances would be caught here.
    EXPECT_FALSE(shape.contains({0, 0})) << name;
  }
}

TEST(ShapeTransform, MovesTurnsAndScalesInPixels) {
  // The two numbers are half sizes: the bar reaches from -10 to 10 across and from -2 to 2 up.
  Shape bar = roundedBox({0, 0}, {10, 2});
  EXPECT_TRUE(bar.translate({20, 0}).contains({28, 0}));
  EXPECT_FALSE(bar.translate({20, 0}).contains({0, 0}));

  // Angles are in degrees, and without a second argument the turn is about the origin.
  Shape upright = bar.rotate(90);
  EXPECT_TRUE(upright.contains({0, 8}));
  EXPECT_FALSE(upright.contains({8, 0}));
  // Turning about its right end: the rest of the bar swings down below it.
  EXPECT_TRUE(bar.rotate(90, {10, 0}).contains({10, -12}));
  EXPECT_FALSE(bar.rotate(90, {10, 0}).contains({0, 0}));

  // Scaling keeps distances in the new pixels, which the edge ramp relies on.
  Shape big = circle({0, 0}, 2).scale(10);
  // The radius becomes 20, so (25, 0) is 5 outside. Scaling the point but not the result would
  // give 0.5 and an edge ten times too wide.
  EXPECT_NEAR(big.sdf({25, 0}), 5.f, 1e-4f);
  EXPECT_NEAR(big.sdf({0, 0}), -20.f, 1e-4f);
}

TEST(ShapeTransform, BoundsHoldTheShapeAfterEveryTransform) {
  Shape base = unite(roundedBox({5, 3}, {8, 2}, 1), star({-4, 6}, 5, 6, 3));
  const std::pair<const char*, Shape> cases[] = {
      {"rotated", base.rotate(37, {2, 1})},
      {"scaled", base.scale(2.5f, {1, 1})},
      {"offset", base.offset(3)},
      {"outlined outside", base.outline(4, StrokeAlign::Outside)},
      {"arc across 0°", arc({3, 2}, 20, 200, 470, 4)},
  };
  for (const auto& [name, shape] : cases) {
    // The arc case runs from 200° to 470°, through 360°, so its rightmost point lies between its
    // ends. Bounds taken from the end points alone would miss it.
    Bounds b = shape.bounds();
    for (float y = -40; y <= 40; y += 0.5f)
      for (float x = -40; x <= 40; x += 0.5f)
        if (shape.sdf({x, y}) < 0.5f) {
          // A point closer than half a pixel can still get some coverage. If the bounds left it
          // further out than that, a painter relying on them would cut the edge off.
          ASSERT_LE(b.distance({x, y}), 0.5f) << name << " at " << x << "," << y;
        }
  }
}

TEST(ShapeCompose, UnionOfManyPartsMatchesThePlainMinimum) {
  std::vector<Shape> parts;
  for (int i = 0; i < 12; ++i) {
    float a = glm::radians(30.f * i);
    // Spokes 30° apart whose radii grow from 1.5 to 3.7, all meeting at the origin, with a ring
    // across their far ends: the nearest part keeps changing, so a part skipped too early would
    // show.
    parts.push_back(capsule({0, 0}, 30.f * Vec2(std::cos(a), std::sin(a)), 1.5f + i * 0.2f));
  }
  parts.push_back(ring({0, 0}, 34, 31));
  Shape all = unite(parts);
  for (float y = -45; y <= 45; y += 0.75f)
    for (float x = -45; x <= 45; x += 0.75f) {
      float plain = 1e30f;
      for (const Shape& s : parts) plain = std::min(plain, s.sdf({x, y}));
      // A union's distance is the smallest of its parts' distances, here worked out the slow way.
      ASSERT_NEAR(all.sdf({x, y}), plain, 1e-4f) << x << "," << y;
    }
}

TEST(ShapeCompose, SubtractIntersectAndOffset) {
  // On the x axis the disc runs from -10 to 10 and the bite from 4 to 16, so their overlap is 4 to
  // 10. The point at 14 is in the bite alone.
  Shape disc = circle({0, 0}, 10), bite = circle({10, 0}, 6);
  Shape bitten = subtract(disc, bite);
  EXPECT_FALSE(bitten.contains({8, 0}));
  EXPECT_TRUE(bitten.contains({-8, 0}));
  Shape lens = intersect(disc, bite);
  EXPECT_TRUE(lens.contains({8, 0}));
  EXPECT_FALSE(lens.contains({-8, 0}));
  EXPECT_FALSE(lens.contains({14, 0}));

  EXPECT_TRUE(disc.offset(3).contains({12, 0}));
  // Shrinking by 3 leaves a radius of 7, so 8 is now outside.
  EXPECT_FALSE(disc.offset(-3).contains({8, 0}));
  // Growing a box rounds its corners: the corner point is farther than the sides.
  Shape grown = roundedBox({0, 0}, {5, 5}).offset(2);
  EXPECT_TRUE(grown.contains({6.9f, 0}));
  // The sides now stand at 7, but this point is 1.8 past the old corner each way, about 2.5 in all
  // and more than the 2 it grew by.
  EXPECT_FALSE(grown.contains({6.8f, 6.8f}));
}

TEST(ShapeFill, PolygonFillRules) {
  // A "C": the notch between its arms stays empty under either rule.
  const std::vector<Vec2> c{{8, 8}, {56, 8}, {56, 20}, {24, 20}, {24, 44}, {56, 44}, {56, 56}, {8, 56}};
  // A five-pointed star drawn in one stroke crosses itself; the rules
  // disagree only about the middle.
  std::vector<Vec2> pentagram;
  for (int i = 0; i < 5; ++i) {
    // Steps of 144° visit every second tip, so the line goes round the middle twice before it
    // closes.
    float a = glm::radians(90.f + 144.f * i);
    pentagram.push_back(Vec2(32, 32) + 24.f * Vec2(std::cos(a), std::sin(a)));
  }
  for (FillRule rule : {FillRule::EvenOdd, FillRule::NonZero}) {
    Shape letter = polygon(c, rule);
    EXPECT_FALSE(letter.contains({40, 32}));
    EXPECT_TRUE(letter.contains({40, 14}));
    EXPECT_TRUE(letter.contains({14, 32}));
    EXPECT_TRUE(polygon(pentagram, rule).contains({32, 52}));
  }
  // Two turns round the middle are an even count, so this rule leaves it empty; the other rule
  // fills it because the count is not zero.
  EXPECT_FALSE(polygon(pentagram, FillRule::EvenOdd).contains({32, 32}));
  EXPECT_TRUE(polygon(pentagram, FillRule::NonZero).contains({32, 32}));
}

TEST(ShapeFill, ArrowPointsAnyWayWithANotchBesideTheShaft) {
  Shape diagonal = arrow({10, 10}, {50, 50}, 4, 12, 16);
  EXPECT_TRUE(diagonal.contains({48, 48}));
  EXPECT_TRUE(diagonal.contains({12, 12}));
  EXPECT_TRUE(diagonal.contains({30, 30}));
  // Beside the shaft, as far out as the head reaches, is empty.
  EXPECT_FALSE(diagonal.contains(Vec2(20, 20) + 6.f * Vec2(-0.7071f, 0.7071f)));
  // The head ends at the point given, (50, 50), and must not reach past it.
  EXPECT_FALSE(diagonal.contains({52, 52}));
}

TEST(ShapeFill, HeartHasTwoLobesOverATip) {
  Shape h = heart({0, 0}, 40);
  // The vertical limits are read from the shape because the size argument fixes just the width, 40
  // here; the points below are placed from those limits.
  const Bounds& b = h.bounds();
  EXPECT_NEAR(b.max.x - b.min.x, 40.f, 1e-3f);
  EXPECT_TRUE(h.contains({0, 0}));
  EXPECT_TRUE(h.contains({0, b.min.y + 2}));      // just above the tip
  EXPECT_FALSE(h.contains({-10, b.min.y + 2}));   // beside the tip
  EXPECT_TRUE(h.contains({-10, b.max.y - 3}));    // a lobe
  EXPECT_FALSE(h.contains({0, b.max.y - 1}));     // the dip between the lobes
  // Mirrored points must be equally far from the edge, so the two halves match.
  EXPECT_NEAR(h.sdf({7, 3}), h.sdf({-7, 3}), 1e-4f);
}

TEST(ShapeDigits, EveryGlyphIsItsOwnAndUnknownCharactersAreLogged) {
  std::vector<Image> glyphs;
  for (char c : std::string("0123456789-")) {
    Shape g = digits(std::string(1, c), 0.15f);
    ASSERT_FALSE(g.empty()) << c;
    // A glyph line is one unit high around the origin, its ink within the stroke.
    EXPECT_LE(g.bounds().max.y, 0.5f + 0.1f) << c;
    EXPECT_GE(g.bounds().min.y, -0.5f - 0.1f) << c;
    // Forty pixels to the unit, moved to the middle of the 40 × 56 image, so the glyphs can be
    // compared pixel by pixel.
    glyphs.push_back(testing::painted(g.scale(40).translate({20, 28}), colors::white, 40, 56));
  }
  // Starting at i + 1 compares each pair once and never a glyph with itself.
  for (std::size_t i = 0; i < glyphs.size(); ++i)
    for (std::size_t j = i + 1; j < glyphs.size(); ++j) EXPECT_NE(glyphs[i].rgba, glyphs[j].rgba) << i << " vs " << j;
  // The loops of an 8 are open in the middle.
  Shape eight = digits("8", 0.1f);
  EXPECT_FALSE(eight.contains({0, 0.27f}));
  // On the stroke at the side of the lower loop, which shows that the 8 has ink as well as holes.
  EXPECT_TRUE(eight.contains({0.3f, -0.23f}));

  DebugLog::clear();
  Shape mixed = digits("1x2", 0.15f);
  EXPECT_TRUE(testing::logged("no digit glyph for 'x'"));
  Shape twelve = digits("12", 0.15f);
  // The unknown character is dropped without leaving a gap: "1x2" takes up exactly the space of
  // "12".
  EXPECT_EQ(mixed.bounds().min, twelve.bounds().min);
  EXPECT_EQ(mixed.bounds().max, twelve.bounds().max);
}

}  // namespace
}  // namespace duel::art
