/*
 * Does whole-pixel rectangle arithmetic and the bulk work on an RGBA8 buffer: filling, painting
 * circles and counting by colour. Painting and counting both convert colours with toByte, so they
 * work on the same rounded bytes. The box fillCircle returns is already clipped to the image, and
 * united can merge several such boxes.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace duel {

PixelRect PixelRect::united(const PixelRect& o) const {
  // Without these checks an empty rectangle's origin would count: {10, 10, 5, 5} joined with a
  // default one would stretch to (0, 0).
  if (o.empty()) return *this;
  if (empty()) return o;
  int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::clippedTo(int width, int height) const {
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

Image::Image(int w, int h, Color fillColor) : width(std::max(w, 0)), height(std::max(h, 0)) {
  rgba.resize(static_cast<std::size_t>(width) * height * 4);  // clear already
  if (fillColor != colors::clear) fill(fillColor);
}

void Image::fill(Color c) {
  if (empty()) return;
  const std::uint8_t px[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
  for (std::size_t i = 0; i < rgba.size(); i += 4) std::copy(px, px + 4, &rgba[i]);
}

PixelRect Image::fillCircle(Vec2 center, float radius, Color c) {
  // Written as a negated > so that a NaN radius is refused too.
  if (!(radius > 0.f) || !std::isfinite(center.x) || !std::isfinite(center.y)) return {};
  // WorldRect in float first: a centre far outside the image must not overflow int.
  float fx0 = std::floor(center.x - radius), fy0 = std::floor(center.y - radius);
  float fx1 = std::ceil(center.x + radius), fy1 = std::ceil(center.y + radius);
  if (fx1 < 0.f || fy1 < 0.f || fx0 > static_cast<float>(width) || fy0 > static_cast<float>(height)) return {};
  PixelRect box{static_cast<int>(std::max(fx0, 0.f)), static_cast<int>(std::max(fy0, 0.f)), 0, 0};
  // The extra pixel makes the box generous, and clippedTo trims it at the image's edge. Centre 5
  // and radius 2 give columns 3 to 7, though column 7 fails the distance test.
  box.w = static_cast<int>(std::min(fx1, static_cast<float>(width))) - box.x + 1;
  box.h = static_cast<int>(std::min(fy1, static_cast<float>(height))) - box.y + 1;
  box = box.clippedTo(width, height);
  if (box.empty()) return {};
  const std::uint8_t px[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
  float r2 = radius * radius;
  for (int y = box.y; y < box.y + box.h; ++y) {
    // Distances are measured from pixel centres, hence the half.
    float dy = static_cast<float>(y) + 0.5f - center.y;
    for (int x = box.x; x < box.x + box.w; ++x) {
      float dx = static_cast<float>(x) + 0.5f - center.x;
      if (dx * dx + dy * dy <= r2) std::copy(px, px + 4, &rgba[(static_cast<std::size_t>(y) * width + x) * 4]);
    }
  }
  return box;
}

int Image::countPixels(Color c, float tolerance) const {
  // The tolerance becomes whole byte steps: 0.01 is 2.55, rounded to 3.
  int tol = static_cast<int>(std::lround(std::clamp(tolerance, 0.f, 1.f) * 255.f));
  const int want[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
  int n = 0;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    bool near = true;
    for (int k = 0; k < 4 && near; ++k) near = std::abs(rgba[i + k] - want[k]) <= tol;
    n += near;
  }
  return n;
}

}  // namespace duel
