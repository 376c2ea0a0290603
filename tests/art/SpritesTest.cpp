/*
 * Checks the painted sprites and icons, and the texture cache behind them. A table of makers lets
 * two tests put every listed shape through the same checks of size, pivot, opaque area and clear
 * border. The others look at single shapes: how parameters map to shared textures, how bad sizes
 * are brought into range, and which colours land on which pixels. Sprites come from the
 * process-wide shared cache, so what one test paints can be reused by the next, while the test
 * that counts paints uses a cache of its own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/TextureCache.h"
#include "tests/art/ArtTestSupport.h"

namespace duel::art {
namespace {

using testing::sameRgb;

// Pairs a painting call with the label that failure messages print, so a failed loop pass tells
// which shape broke.
struct Maker {
  const char* name;
  std::function<Sprite()> make;
};

// Every ready sprite and icon, at a size where each is a few dozen pixels.
std::vector<Maker> everySprite() {
  // A shape missing from this table gets neither the size nor the border checks, so a new one
  // needs a row here.
  return {
      {"circle", [] { return circle(64, colors::red); }},
      {"ring", [] { return ring(64, 8, colors::blue); }},
      {"roundedBox", [] { return roundedBox(80, 48, 12, colors::red, colors::white, 4); }},
      {"star", [] { return star(64, palette::gold); }},
      {"heart", [] { return heart(64, colors::red); }},
      {"arrow", [] { return arrow(96, 48, colors::blue); }},
      {"capsule", [] { return capsule(96, 40, colors::red); }},
      {"gradientBox", [] { return gradientBox(64, 96, colors::red, colors::blue, 10); }},
      {"hand", [] { return hand(64); }},
      {"ball", [] { return ball(64, colors::blue); }},
      {"coin", [] { return coin(64); }},
      {"cross", [] { return cross(64, colors::red); }},
      {"nought", [] { return nought(64, colors::blue); }},
      {"crown", [] { return crown(64); }},
      {"trophy", [] { return trophy(64); }},
      {"backArrow", [] { return backArrow(64); }},
      {"check", [] { return check(64); }},
      {"face", [] { return face(64, Mood::Angry); }},
      {"clock", [] { return clock(64, colors::red); }},
      {"numberBadge", [] { return numberBadge(64, 27, colors::blue); }},
      {"dice", [] { return dice(64, 5); }},
  };
}

TEST(ArtSprites, WorldSizeIsPixelSizeOverPixelsPerUnitWithThePivotInTheMiddle) {
  for (const Maker& m : everySprite()) {
    Sprite s = m.make();
    // Stops before the next line reads through a texture that is not there.
    ASSERT_TRUE(s.valid()) << m.name;
    EXPECT_EQ(s.pixelSize(), Vec2(s.texture->width(), s.texture->height())) << m.name;
    EXPECT_EQ(s.pixelsPerUnit, kPixelsPerUnit) << m.name;
    EXPECT_EQ(s.worldSize(), s.pixelSize() / kPixelsPerUnit) << m.name;
    EXPECT_EQ(s.pivot, Vec2(0.5f, 0.5f)) << m.name;
  }
  // Fixed numbers pin the scale itself: 100 px make 1 unit, so 300 by 80 px must come out as 3 by
  // 0.8. The loop above would still pass if kPixelsPerUnit changed.
  EXPECT_EQ(circle(100, colors::red).worldSize(), Vec2(1.f, 1.f));
  EXPECT_EQ(roundedBox(300, 80, 20, colors::blue).worldSize(), Vec2(3.f, 0.8f));
  EXPECT_EQ(arrow(120, 40, colors::red).pixelSize(), Vec2(120.f, 40.f));
}

TEST(ArtSprites, EveryOneHasInkAndAClearBorder) {
  for (const Maker& m : everySprite()) {
    // The Sprite is a temporary, so this reference stays good only because the shared cache goes
    // on owning the texture.
    const Image& img = m.make().texture->image();
    int opaque = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        float a = img.pixel(x, y).a;
        // Half-transparent edge pixels are not counted as ink.
        if (a >= 1.f) ++opaque;
        bool border = x == 0 || y == 0 || x == img.width - 1 || y == img.height - 1;
        if (border) {
          ASSERT_EQ(a, 0.f) << m.name << " at " << x << "," << y;
        }
      }
    // At least a twentieth must be solid: a 64 by 64 sprite has 4096 pixels, so it needs more than
    // 204.
    EXPECT_GT(opaque, img.width * img.height / 20) << m.name;
  }
}

TEST(ArtSprites, SameParametersShareOneTexture) {
  Sprite a = circle(64, colors::red), b = circle(64, colors::red);
  EXPECT_EQ(a.texture, b.texture);
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.texture->name(), a.name);
  // Colour, size, thickness and mood must each be part of the key, or two different pictures would
  // share one texture.
  EXPECT_NE(circle(64, colors::blue).texture, a.texture);
  EXPECT_NE(circle(65, colors::red).texture, a.texture);
  EXPECT_NE(ring(64, 8, colors::red).texture, ring(64, 9, colors::red).texture);
  EXPECT_NE(face(64, Mood::Happy).texture, face(64, Mood::Neutral).texture);
  // The sprite's name doubles as its key in the shared cache.
  EXPECT_EQ(TextureCache::shared().find(a.name), a.texture);
}

TEST(ArtSprites, CachePaintsOnceAndLetsGoOfUnusedTextures) {
  TextureCache cache;
  int paints = 0;
  auto paint = [&] {
    ++paints;
    return Image(4, 4, colors::red);
  };
  // Keeping this pointer makes a second owner beside the cache, which is what saves the entry from
  // releaseUnused below.
  TexturePtr held = cache.getOrPaint("held", paint);
  EXPECT_EQ(cache.getOrPaint("held", paint), held);
  // The result is thrown away, so the cache is this texture's only owner.
  cache.getOrPaint("dropped", paint);
  EXPECT_EQ(paints, 2);
  EXPECT_EQ(cache.size(), 2u);

  EXPECT_EQ(cache.releaseUnused(), 1u);
  EXPECT_EQ(cache.find("held"), held);
  EXPECT_EQ(cache.find("dropped"), nullptr);
  // The released entry has to be painted again, which takes the count from 2 to 3.
  cache.getOrPaint("dropped", paint);
  EXPECT_EQ(paints, 3);
}

TEST(ArtSprites, SizesOutOfRangeAreLoggedAndHeld) {
  // Old lines must go first, or a message from an earlier test could satisfy the checks below.
  DebugLog::clear();
  Sprite none = circle(0, colors::red);
  EXPECT_TRUE(testing::logged("asks for a width of 0 px"));
  ASSERT_TRUE(none.valid());
  EXPECT_EQ(none.pixelSize(), Vec2(1.f, 1.f));

  // Each side is held on its own: the width of -40 becomes 1 while the valid height of 30 stays.
  Sprite backwards = roundedBox(-40, 30, 4, colors::blue);
  EXPECT_TRUE(testing::logged("asks for a width of -40 px"));
  EXPECT_EQ(backwards.pixelSize(), Vec2(1.f, 30.f));

  // The point count is raised to 2 before the texture is looked up, so 0 and 2 give the very same
  // texture.
  EXPECT_EQ(star(32, colors::red, 0).texture, star(32, colors::red, 2).texture);
  EXPECT_TRUE(testing::logged("a star needs at least 2 points, not 0"));
}

TEST(ArtSprites, OutlinedBoxEdgeCarriesTheOutlineColourAlone) {
  const Color outline = Color::hex(0x102030);
  const Image& img = roundedBox(80, 48, 14, colors::red, outline, 5).texture->image();
  EXPECT_EQ(img.pixel(40, 24), colors::red);
  // Row 3 lies within the 5 px outline, while the pixel checked before it is the middle of the
  // box.
  EXPECT_EQ(img.pixel(40, 3), outline);
  // The fill stops inside the band, so the smooth outer edge (round the
  // corners too) is never a mix of fill and outline.
  int partial = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      Color c = img.pixel(x, y);
      if (c.a > 0.f && c.a < 1.f) {
        ++partial;
        EXPECT_TRUE(sameRgb(c, outline)) << x << "," << y;
      }
    }
  // Without enough half-transparent pixels the colour check in the loop would pass without testing
  // anything.
  EXPECT_GT(partial, 20);
}

TEST(ArtSprites, GradientBoxRunsFromTopToBottom) {
  const Image& img = gradientBox(32, 100, colors::red, colors::blue).texture->image();
  // Row 0 is the clear border, so row 1 is the first with colour. It is already about 1.5 percent
  // down the blend, hence the tolerance.
  EXPECT_TRUE(sameRgb(img.pixel(16, 1), colors::red, 0.03f));
  EXPECT_TRUE(sameRgb(img.pixel(16, 98), colors::blue, 0.03f));
}

}  // namespace
}  // namespace duel::art
