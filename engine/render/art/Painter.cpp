#include "engine/render/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace duel::art {

namespace {

// NaN counts as 0, so a broken colour never reaches the float-to-int cast.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>((v > 0.f ? std::min(v, 1.f) : 0.f) * 255.f + 0.5f); }

// Source-over of c at `coverage` onto one pixel. The two common cases, an
// opaque result and a clear pixel beneath, are written straight; the rest
// goes through the image's own blend.
void put(Image& img, int x, int row, Color c, float coverage) {
  std::uint8_t* px = &img.rgba[(static_cast<std::size_t>(row) * img.width + x) * 4];
  float alpha = c.a * coverage;
  if (alpha >= 1.f || px[3] == 0) {
    if (!(alpha > 0.f)) return;
    px[0] = toByte(c.r);
    px[1] = toByte(c.g);
    px[2] = toByte(c.b);
    px[3] = toByte(alpha);
    return;
  }
  img.blendPixel(x, row, c, coverage);
}

// Pixel index range [lo, hi] covering painter coordinates [from, to] on an
// axis of `count` pixels whose pixel i has its centre at i + ½.
bool pixelRange(float from, float to, int count, int& lo, int& hi) {
  float a = std::isfinite(from) ? std::max(std::floor(from - 0.5f), 0.f) : 0.f;
  float b = std::isfinite(to) ? std::min(std::ceil(to - 0.5f), count - 1.f) : count - 1.f;
  if (!(a <= b)) return false;
  lo = static_cast<int>(a);
  hi = static_cast<int>(b);
  return true;
}

}  // namespace

template <class Plot>
void Painter::scan(const Shape& shape, float full, float none, Plot plot) const {
  if (shape.empty() || image_.empty()) return;
  Bounds b = shape.bounds().expanded(none);
  int x0, x1, y0, y1;
  // Rows count from the top, painter y from the bottom.
  if (!pixelRange(b.min.x, b.max.x, image_.width, x0, x1)) return;
  if (!pixelRange(image_.height - b.max.y, image_.height - b.min.y, image_.height, y0, y1)) return;
  const float ramp = none - full;
  for (int row = y0; row <= y1; ++row) {
    const float y = image_.height - row - 0.5f;
    for (int x = x0; x <= x1;) {
      const Vec2 p(x + 0.5f, y);
      const float d = shape.sdf(p);
      if (!(d < none)) {
        // The distance cannot shrink faster than we move: the next pixels
        // within d - none are still untouched.
        float skip = std::isfinite(d) ? std::floor(d - none) : 0.f;
        x += 1 + static_cast<int>(std::clamp(skip, 0.f, static_cast<float>(x1 - x)));
      } else if (d <= full) {
        int run = static_cast<int>(std::clamp(std::floor(full - d), 0.f, static_cast<float>(x1 - x)));
        for (int i = 0; i <= run; ++i) plot(x + i, row, Vec2(x + i + 0.5f, y), 1.f);
        x += run + 1;
      } else {
        plot(x, row, p, (none - d) / ramp);
        ++x;
      }
    }
  }
}

void Painter::fill(const Shape& shape, Color color) {
  if (!(color.a > 0.f)) return;
  const bool opaque = color.a >= 1.f;
  const std::uint8_t bytes[4] = {toByte(color.r), toByte(color.g), toByte(color.b), 255};
  scan(shape, -0.5f, 0.5f, [&](int x, int row, Vec2, float coverage) {
    if (opaque && coverage >= 1.f)
      std::copy(bytes, bytes + 4, &image_.rgba[(static_cast<std::size_t>(row) * image_.width + x) * 4]);
    else
      put(image_, x, row, color, coverage);
  });
}

void Painter::fill(const Shape& shape, const Paint& paint) {
  if (!paint) return;
  scan(shape, -0.5f, 0.5f, [&](int x, int row, Vec2 p, float coverage) { put(image_, x, row, paint(p), coverage); });
}

void Painter::shadow(const Shape& shape, Vec2 offset, float blur, Color color) {
  if (!(color.a > 0.f)) return;
  float soft = std::isfinite(blur) ? std::max(blur, 0.5f) : 0.5f;
  scan(shape.translate(offset), -soft, soft, [&](int x, int row, Vec2, float t) {
    put(image_, x, row, color, t * t * (3.f - 2.f * t));
  });
}

}  // namespace duel::art
