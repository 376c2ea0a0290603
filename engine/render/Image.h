#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace duel {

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
};

}  // namespace duel
