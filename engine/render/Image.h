#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace duel {

// A rectangle of whole pixels, x and y from the top-left corner of an image.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  // The smallest rectangle holding both (an empty one adds nothing).
  PixelRect united(const PixelRect& o) const;
  PixelRect clippedTo(int width, int height) const;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// RGBA8 pixels, row 0 at the top, straight alpha. What procedural art paints
// into, what text is rasterised into and what a pixel texture holds.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4

  Image() = default;
  Image(int w, int h, Color fill = colors::clear);

  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Pixels are read and written one at a time by every painter, so these
  // stay in the header, small enough to inline.
  Color pixel(int x, int y) const {
    if (!contains(x, y)) return colors::clear;
    return colorOf(at(x, y));
  }
  void setPixel(int x, int y, Color c) {
    if (contains(x, y)) store(at(x, y), c);
  }
  // Source-over blend of c onto the pixel, weighted by coverage 0 … 1.
  void blendPixel(int x, int y, Color c, float coverage = 1.f) {
    if (contains(x, y)) blendInto(at(x, y), c, coverage);
  }
  void fill(Color c);

  // The same for a pixel's four bytes, for painters that walk rows themselves.
  std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  static std::uint8_t toByte(float v) {  // 0 … 1 to 0 … 255, rounded; NaN gives 0
    return static_cast<std::uint8_t>((v > 0.f ? (v < 1.f ? v : 1.f) : 0.f) * 255.f + 0.5f);
  }
  static Color colorOf(const std::uint8_t* p) { return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f}; }
  static void store(std::uint8_t* p, Color c) {
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
  }
  static void blendInto(std::uint8_t* p, Color c, float coverage) {
    float sa = c.a * coverage;
    sa = sa < 1.f ? sa : 1.f;
    if (!(sa > 0.f)) return;
    if (p[3] == 0 || sa >= 1.f) {  // nothing beneath shows through
      store(p, c.withAlpha(sa));
      return;
    }
    const Color d = colorOf(p);
    const float keep = d.a * (1.f - sa), oa = sa + keep;
    store(p, {(c.r * sa + d.r * keep) / oa, (c.g * sa + d.g * keep) / oa, (c.b * sa + d.b * keep) / oa, oa});
  }

  // Sets every pixel whose centre lies within `radius` of `center` (pixel
  // units, from the top-left) to c, with a hard edge so that painted areas
  // can be counted by colour. Returns the pixels it may have touched.
  PixelRect fillCircle(Vec2 center, float radius, Color c);
  // Pixels whose channels are all within `tolerance` (0 … 1) of c.
  int countPixels(Color c, float tolerance = 0.01f) const;
};

}  // namespace duel
