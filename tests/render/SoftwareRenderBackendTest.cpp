#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/SoftwareRenderBackend.h"

using namespace duel;
using namespace duel::test;

namespace {

Vertex corner(Vec2 p, Vec2 uv = {0, 0}, Color c = colors::white) { return {p, c, uv}; }

// A w x h texture of the given texels, row by row from the top.
TexturePtr texels(int w, int h, std::vector<Color> px, bool smooth) {
  Image img(w, h);
  for (int i = 0; i < w * h; ++i) img.setPixel(i % w, i / w, px[i]);
  TexturePtr t = makeTexture(std::move(img), "texels");
  t->smooth = smooth;
  return t;
}

// An axis-aligned rectangle of target pixels (x0, y0 bottom-left to x1, y1)
// showing the uv rectangle u0 … u1, v0 … v1, as two triangles.
void drawRect(SoftwareRenderBackend& b, const Texture* t, Vec4 rect, Vec4 uv = {0, 0, 1, 1},
              Color left = colors::white, Color right = colors::white) {
  Vertex v[4] = {corner({rect.x, rect.y}, {uv.x, uv.w}, left), corner({rect.z, rect.y}, {uv.z, uv.w}, right),
                 corner({rect.z, rect.w}, {uv.z, uv.y}, right), corner({rect.x, rect.w}, {uv.x, uv.y}, left)};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  b.drawTriangles(t, v, 4, idx, 6);
}

// Draws a convex polygon as a fan from corner `from` of its corners.
void drawFan(SoftwareRenderBackend& b, const std::vector<Vec2>& poly, int from, Color c) {
  std::vector<Vertex> v;
  for (Vec2 p : poly) v.push_back(corner(p, {0, 0}, c));
  std::vector<int> idx;
  int n = static_cast<int>(poly.size());
  for (int i = 1; i + 1 < n; ++i) idx.insert(idx.end(), {from, (from + i) % n, (from + i + 1) % n});
  b.drawTriangles(nullptr, v.data(), n, idx.data(), static_cast<int>(idx.size()));
}

float polygonArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    Vec2 q = p[i], r = p[(i + 1) % p.size()];
    a += q.x * r.y - r.x * q.y;
  }
  return std::fabs(a) * 0.5f;
}

float perimeter(const std::vector<Vec2>& p) {
  float l = 0;
  for (std::size_t i = 0; i < p.size(); ++i) l += glm::length(p[(i + 1) % p.size()] - p[i]);
  return l;
}

Color mix(Color a, Color b, float t) { return Color::lerp(a, b, std::clamp(t, 0.f, 1.f)); }

}  // namespace

TEST(SoftwareBackend, TextureCopiesAreMadeOnceAndAgainOnlyWhenPixelsChange) {
  SoftwareRenderBackend b(16, 16);
  TexturePtr t = makeTexture(Image(8, 8, colors::red), "cached");
  t->smooth = false;
  b.begin(colors::black);
  drawRect(b, t.get(), {0, 8, 8, 16});
  drawRect(b, t.get(), {0, 8, 8, 16});
  b.end();
  EXPECT_EQ(b.uploadCount(), 1u);
  EXPECT_EQ(b.cachedTextureCount(), 1u);

  t->setPixel(0, 0, colors::blue);
  t->upload(PixelRect{0, 0, 1, 1});
  b.begin(colors::black);
  drawRect(b, t.get(), {0, 8, 8, 16});
  b.end();
  EXPECT_EQ(b.uploadCount(), 2u);
  EXPECT_EQ(b.cachedTextureCount(), 1u);
  Image img = b.readPixels();
  EXPECT_TRUE(near(img.pixel(0, 0), colors::blue)) << "the changed texel shows";
  EXPECT_TRUE(near(img.pixel(1, 0), colors::red));
  EXPECT_TRUE(near(img.pixel(7, 7), colors::red));

  t.reset();
  b.releaseUnused();
  EXPECT_EQ(b.cachedTextureCount(), 0u) << "a texture nobody holds is dropped";
}

TEST(SoftwareBackend, ChangedCornerTexelsReachTheFilteredEdges) {
  // Filtering at the picture's edge reads the copy's frame: a partial change
  // in a corner must refresh it, or the corner keeps blending the old colour.
  SoftwareRenderBackend b(40, 40);
  TexturePtr t = makeTexture(Image(4, 4, colors::red));
  b.begin(colors::black);
  drawRect(b, t.get(), {0, 0, 40, 40});
  t->setPixel(3, 3, colors::blue);  // bottom-right
  t->upload(PixelRect{3, 3, 1, 1});
  drawRect(b, t.get(), {0, 0, 40, 40});
  t->setPixel(0, 0, kGreen);  // top-left
  t->upload(PixelRect{0, 0, 1, 1});
  drawRect(b, t.get(), {0, 0, 40, 40});
  Image img = b.readPixels();
  EXPECT_EQ(b.uploadCount(), 3u);
  EXPECT_TRUE(near(img.pixel(39, 39), colors::blue));
  EXPECT_TRUE(near(img.pixel(0, 0), kGreen));
  EXPECT_TRUE(near(img.pixel(39, 0), colors::red));
  EXPECT_TRUE(near(img.pixel(0, 39), colors::red));
}

TEST(SoftwareBackend, ResizedTexturePixelsAreDrawnAtTheirNewSize) {
  SoftwareRenderBackend b(8, 8);
  TexturePtr t = makeTexture(Image(2, 2, colors::red));
  b.begin(colors::black);
  drawRect(b, t.get(), {0, 0, 8, 8});
  t->pixelsForWriting() = Image(4, 4, colors::blue);
  t->upload();
  drawRect(b, t.get(), {0, 0, 8, 8});
  b.end();
  Image img = b.readPixels();
  EXPECT_TRUE(near(img.pixel(1, 6), colors::blue));
  EXPECT_TRUE(near(img.pixel(7, 0), colors::blue));
}

TEST(SoftwareBackend, BrokenMeshesDrawNothingAndDoNotCrash) {
  SoftwareRenderBackend b(8, 8);
  b.begin(colors::black);
  Vertex v[3] = {corner({0, 0}), corner({8, 0}), corner({0, 8})};
  const int outOfRange[3] = {0, 1, 7};
  b.drawTriangles(nullptr, v, 3, outOfRange, 3);
  const int negative[3] = {0, -1, 2};
  b.drawTriangles(nullptr, v, 3, negative, 3);
  b.drawTriangles(nullptr, v, 3, outOfRange, -3);
  Vertex bad[3] = {corner({0, 0}), corner({NAN, 0}), corner({0, INFINITY})};
  b.drawTriangles(nullptr, bad, 3, nullptr, 0);
  b.drawTriangles(nullptr, v, 2, nullptr, 0);
  b.drawTriangles(nullptr, nullptr, 3, nullptr, 0);
  TexturePtr empty = makeTexture(Image());
  b.drawTriangles(empty.get(), v, 3, nullptr, 0);
  TexturePtr torn = makeTexture(Image(4, 4, colors::red));
  torn->pixelsForWriting().rgba.resize(10);  // fewer bytes than its size says
  b.drawTriangles(torn.get(), v, 3, nullptr, 0);
  TexturePtr red = makeTexture(Image(4, 4, colors::red));
  Vertex lostUv[3] = {corner({0, 0}, {0, 0}), corner({8, 0}, {NAN, 0}), corner({0, 8}, {0, INFINITY})};
  b.drawTriangles(red.get(), lostUv, 3, nullptr, 0);
  Vertex edgeOn[3] = {corner({0, 0}), corner({4, 4}), corner({8, 8})};
  b.drawTriangles(nullptr, edgeOn, 3, nullptr, 0);
  b.end();
  Image img = b.readPixels();
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_TRUE(near(img.pixel(x, y), colors::black)) << x << "," << y;
}

TEST(SoftwareBackend, ClipAndClearUseBottomLeftPixels) {
  SoftwareRenderBackend b(10, 10);
  b.begin(colors::black);
  b.setClip({0, 0, 10, 5});  // the lower half
  b.clearRect({0, 0, 10, 10}, kGreen);
  b.setClip({5, 0, 5, 10});  // the right half
  drawRect(b, nullptr, {-100, -100, 100, 100}, {0, 0, 1, 1}, colors::red, colors::red);
  b.setClip({0, 0, -1, -1});
  b.end();
  Image img = b.readPixels();
  EXPECT_TRUE(near(img.pixel(2, 8), kGreen));
  EXPECT_TRUE(near(img.pixel(2, 1), colors::black));
  EXPECT_TRUE(near(img.pixel(7, 1), colors::red));
  EXPECT_TRUE(near(img.pixel(7, 8), colors::red));
  EXPECT_EQ(img.countPixels(colors::red), 50);

  b.setClip({NAN, 0, 10, 10});  // a broken clip draws nothing rather than everything
  drawRect(b, nullptr, {0, 0, 10, 10}, {0, 0, 1, 1}, colors::blue, colors::blue);
  EXPECT_EQ(b.readPixels().countPixels(colors::blue), 0);
}

TEST(SoftwareBackend, ThePictureIsOpaqueWhateverTheClearColour) {
  SoftwareRenderBackend b(4, 4);
  b.begin(Color(0.2f, 0.4f, 0.6f, 0.f));
  drawRect(b, nullptr, {0, 0, 2, 4}, {0, 0, 1, 1}, colors::red.withAlpha(0.5f), colors::red.withAlpha(0.5f));
  Image img = b.readPixels();
  EXPECT_TRUE(near(img.pixel(3, 0), Color(0.2f, 0.4f, 0.6f, 1.f)));
  EXPECT_TRUE(near(img.pixel(0, 0), Color::lerp(Color(0.2f, 0.4f, 0.6f), colors::red, 0.5f), 2.f / 255.f));
}

TEST(SoftwareBackend, TrianglesSharingAnEdgeCoverEachPixelExactlyOnce) {
  // Half-transparent white over black: a pixel covered once is 128, twice
  // 191, a gap 0. Drawing the same polygon from another corner of the fan
  // moves every inner edge, so the pictures must match pixel for pixel.
  auto ring = [](Vec2 c, float r, int n, float turn) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i) {
      float a = turn + 2.f * std::numbers::pi_v<float> * i / n;
      p.push_back(c + r * Vec2(std::cos(a), std::sin(a)));
    }
    return p;
  };
  struct Case {
    const char* what;
    std::vector<Vec2> polygon;
  };
  const Case cases[] = {
      {"square on whole pixels", {{10, 10}, {90, 10}, {90, 90}, {10, 90}}},
      {"square on pixel centres", {{10.5f, 10.5f}, {90.5f, 10.5f}, {90.5f, 90.5f}, {10.5f, 90.5f}}},
      {"turned quad at odd fractions", ring({50.3f, 49.7f}, 41.f, 4, 0.52f)},
      {"thin sliver", {{3.2f, 10.1f}, {97.3f, 11.4f}, {97.1f, 12.9f}, {3.3f, 11.7f}}},
      {"fan of many thin triangles", ring({50.f, 50.f}, 45.f, 40, 0.1f)},
      {"quad far larger than the picture", {{-3e6f, -2e6f}, {3.1e6f, -2.5e6f}, {2.7e6f, 3e6f}, {-2.2e6f, 2.6e6f}}},
  };
  const Color half = colors::white.withAlpha(128.f / 255.f);
  for (const Case& c : cases) {
    Image pictures[2];
    for (int from : {0, 1}) {
      SoftwareRenderBackend b(100, 100);
      b.begin(colors::black);
      drawFan(b, c.polygon, from, half);
      pictures[from] = b.readPixels();
    }
    const Image& img = pictures[0];
    int covered = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        int r = static_cast<int>(std::lround(img.pixel(x, y).r * 255.f));
        ASSERT_TRUE(r == 0 || r == 128) << c.what << ": pixel " << x << "," << y << " is " << r;
        covered += r == 128;
      }
    EXPECT_EQ(pictures[0].rgba, pictures[1].rgba) << c.what << ": coverage depends on the triangulation";
    // Pixel centres inside: the area, give or take a little along the outline.
    float area = polygonArea(c.polygon);
    if (area >= 100.f * 100.f) EXPECT_EQ(covered, 100 * 100) << c.what;
    else EXPECT_NEAR(covered, area, perimeter(c.polygon) * 0.5f) << c.what;
  }
}

TEST(SoftwareBackend, LargeTrianglesFillExactlyTheirArea) {
  // A 3000 px wide right triangle over 100 rows: the hypotenuse crosses row
  // r (from the top) at x = 30 r + 15, between pixel centres, so that row
  // holds exactly 30 r + 15 pixels. Its texture of three texels (nearest)
  // gives each 1000 px third of the width its own colour.
  SoftwareRenderBackend b(3000, 100);
  TexturePtr rgb = texels(3, 1, {colors::red, kGreen, colors::blue}, false);
  b.begin(colors::black);
  Vertex v[3] = {corner({0, 0}, {0, 0}), corner({3000, 0}, {1, 0}), corner({0, 100}, {0, 0})};
  b.drawTriangles(rgb.get(), v, 3, nullptr, 0);
  Image img = b.readPixels();
  const Color thirds[3] = {colors::red, kGreen, colors::blue};
  for (int row = 0; row < 100; ++row) {
    int filled = 30 * row + 15;
    for (int x = 0; x < 3000; ++x) {
      Color want = x < filled ? thirds[x / 1000] : colors::black;
      ASSERT_TRUE(near(img.pixel(x, row), want)) << "row " << row << ", x " << x;
    }
  }

  // Corners millions of pixels out: the whole picture is inside.
  b.begin(colors::black);
  Vertex huge[3] = {corner({-4e6f, -4e6f}), corner({8e6f, -4e6f}), corner({-4e6f, 8e6f})};
  b.drawTriangles(rgb.get(), huge, 3, nullptr, 0);
  EXPECT_EQ(b.readPixels().countPixels(colors::red), 3000 * 100);
}

TEST(SoftwareBackend, BilinearFilteringBlendsSmoothlyWithoutDarkFringes) {
  // Two texels stretched over 100 px: texel centres land on x = 25 and 75;
  // outside them the edge texel holds, in between the colours blend.
  auto blendAt = [](int x) { return (x + 0.5f - 25.f) / 50.f; };
  struct Case {
    const char* what;
    Color left, right, background;
  };
  const Case cases[] = {
      {"red to blue", colors::red, colors::blue, colors::black},
      {"red to transparent over white", colors::red, colors::clear, colors::white},
      {"transparent to half-blue over black", colors::clear, colors::blue.withAlpha(0.5f), colors::black},
  };
  for (const Case& c : cases) {
    SoftwareRenderBackend b(100, 4);
    TexturePtr t = texels(2, 1, {c.left, c.right}, true);
    b.begin(c.background);
    drawRect(b, t.get(), {0, 0, 100, 4});
    Image img = b.readPixels();
    for (int x = 0; x < 100; ++x) {
      // Premultiplied blending: the colour fades with the alpha, never towards black.
      Color l = mix(c.background, c.left.withAlpha(1.f), c.left.a);
      Color r = mix(c.background, c.right.withAlpha(1.f), c.right.a);
      ASSERT_TRUE(near(img.pixel(x, 2), mix(l, r, blendAt(x)), 3.f / 255.f)) << c.what << " at x " << x;
    }
  }

  // Nearest texels keep hard halves.
  SoftwareRenderBackend b(100, 4);
  TexturePtr t = texels(2, 1, {colors::red, colors::blue}, false);
  b.begin(colors::black);
  drawRect(b, t.get(), {0, 0, 100, 4});
  Image img = b.readPixels();
  for (int x = 0; x < 100; ++x) ASSERT_TRUE(near(img.pixel(x, 1), x < 50 ? colors::red : colors::blue)) << x;
}

TEST(SoftwareBackend, FilteredPicturesAtTheirOwnSizeStaySharpAndBlendWhenHalfAPixelOff) {
  // Four texels on four pixels: on the pixel grid each pixel is its texel;
  // half a pixel to the right each pixel is the mean of two neighbours.
  const Color px[4] = {colors::red, kGreen, colors::blue, colors::white};
  TexturePtr t = texels(4, 1, {px[0], px[1], px[2], px[3]}, true);
  for (float shift : {0.f, 0.5f}) {
    SoftwareRenderBackend b(8, 1);
    b.begin(colors::black);
    drawRect(b, t.get(), {2 + shift, 0, 6 + shift, 1});
    Image img = b.readPixels();
    for (int i = 0; i < 4; ++i) {
      Color want = shift == 0.f ? px[i] : mix(px[std::max(i - 1, 0)], px[i], 0.5f);
      ASSERT_TRUE(near(img.pixel(2 + i, 0), want, shift == 0.f ? 0.f : 2.f / 255.f)) << shift << " at " << i;
    }
  }
}

TEST(SoftwareBackend, VertexColoursBlendAcrossTheTriangleAndTintTheTexture) {
  TexturePtr white = makeTexture(Image(4, 4, colors::white));
  TexturePtr grey = makeTexture(Image(4, 4, Color(0.5f, 0.5f, 0.5f)));
  struct Case {
    const char* what;
    const Texture* texture;
    Color left, right, scale;  // expected: mix(left, right) times scale, over black
  };
  const Case cases[] = {
      {"plain colour", nullptr, colors::red, colors::blue, colors::white},
      {"white texture", white.get(), colors::red, colors::blue, colors::white},
      {"grey texture", grey.get(), colors::red, colors::blue, Color(0.5f, 0.5f, 0.5f)},
      {"fading in", nullptr, colors::red.withAlpha(0.f), colors::red, colors::white},
      {"one tint", grey.get(), colors::blue, colors::blue, Color(0.5f, 0.5f, 0.5f)},
  };
  for (const Case& c : cases) {
    SoftwareRenderBackend b(100, 4);
    b.begin(colors::black);
    drawRect(b, c.texture, {0, 0, 100, 4}, {0, 0, 1, 1}, c.left, c.right);
    Image img = b.readPixels();
    for (int x = 0; x < 100; ++x) {
      Color m = mix(c.left, c.right, (x + 0.5f) / 100.f);
      Color want = Color(m.r * m.a, m.g * m.a, m.b * m.a) * c.scale;
      ASSERT_TRUE(near(img.pixel(x, 1), want, 3.f / 255.f)) << c.what << " at x " << x;
    }
  }
}

TEST(SoftwareBackend, TextureCoordinatesOutsideThePictureRepeatItsEdge) {
  // u runs from -1 to 2 over 91 px: a third of the span before the picture,
  // a third on it (the green texel's centre on pixel 45), a third past it.
  for (bool smooth : {false, true}) {
    SoftwareRenderBackend b(91, 4);
    TexturePtr t = texels(3, 1, {colors::red, kGreen, colors::blue}, smooth);
    b.begin(colors::black);
    drawRect(b, t.get(), {0, 0, 91, 4}, {-1, -5, 2, 7});
    Image img = b.readPixels();
    for (int x = 0; x < 31; ++x) ASSERT_TRUE(near(img.pixel(x, 1), colors::red)) << smooth << " " << x;
    for (int x = 61; x < 91; ++x) ASSERT_TRUE(near(img.pixel(x, 1), colors::blue)) << smooth << " " << x;
    EXPECT_TRUE(near(img.pixel(45, 1), kGreen)) << smooth;
  }
}
