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
  Color pixel(int x, int y) const;
  void setPixel(int x, int y, Color c);
  // Source-over blend of c onto the pixel, weighted by coverage 0 … 1.
  void blendPixel(int x, int y, Color c, float coverage = 1.f);
  void fill(Color c);

  // Sets every pixel whose centre lies within `radius` of `center` (pixel
  // units, from the top-left) to c, with a hard edge so that painted areas
  // can be counted by colour. Returns the pixels it may have touched.
  PixelRect fillCircle(Vec2 center, float radius, Color c);
  // Pixels whose channels are all within `tolerance` (0 … 1) of c.
  int countPixels(Color c, float tolerance = 0.01f) const;
};

}  // namespace duel
