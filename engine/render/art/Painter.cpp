#include "engine/render/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace duel::art {

namespace {

// A colour laid over whole runs of pixels at full coverage. Its four bytes
// are worked out once: they are the result wherever nothing shows through,
// which is everywhere for an opaque colour and on clear pixels for the rest.
class SolidRun {
 public:
  explicit SolidRun(Color c) : color_(c), opaque_(c.a >= 1.f) {
    const std::uint8_t bytes[4] = {Image::toByte(c.r), Image::toByte(c.g), Image::toByte(c.b), Image::toByte(c.a)};
    std::memcpy(&word_, bytes, 4);
  }

  void cover(std::uint8_t* px, int count) const {
    if (opaque_) {  // one pixel, then copies of what is done, doubling
      std::memcpy(px, &word_, 4);
      for (int done = 1; done < count;) {
        const int n = std::min(done, count - done);
        std::memcpy(px + 4 * done, px, 4 * static_cast<std::size_t>(n));
        done += n;
      }
      return;
    }
    for (int i = 0; i < count; ++i, px += 4) {
      if (px[3] == 0) std::memcpy(px, &word_, 4);
      else Image::blendInto(px, color_, 1.f);
    }
  }

 private:
  Color color_;
  bool opaque_;
  std::uint32_t word_;
};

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

template <class Edge, class Run>
void Painter::scan(const Shape& shape, float full, float none, Edge edge, Run run) const {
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
        // ... and the next full - d pixels are still fully covered.
        int more = static_cast<int>(std::clamp(std::floor(full - d), 0.f, static_cast<float>(x1 - x)));
        run(x, row, more + 1, y);
        x += more + 1;
      } else {
        edge(x, row, p, (none - d) / ramp);
        ++x;
      }
    }
  }
}

void Painter::fill(const Shape& shape, Color color) {
  if (!(color.a > 0.f)) return;
  const SolidRun solid(color);
  scan(
      shape, -0.5f, 0.5f, [&](int x, int row, Vec2, float coverage) { Image::blendInto(image_.at(x, row), color, coverage); },
      [&](int x, int row, int count, float) { solid.cover(image_.at(x, row), count); });
}

void Painter::fill(const Shape& shape, const Paint& paint) {
  if (!paint) return;
  std::vector<Color> colors(static_cast<std::size_t>(image_.width));  // one row's worth
  scan(
      shape, -0.5f, 0.5f, [&](int x, int row, Vec2 p, float coverage) { Image::blendInto(image_.at(x, row), paint(p), coverage); },
      [&](int x, int row, int count, float y) {
        paint.row(Vec2(x + 0.5f, y), count, colors.data());
        std::uint8_t* px = image_.at(x, row);
        for (int i = 0; i < count; ++i, px += 4) Image::blendInto(px, colors[static_cast<std::size_t>(i)], 1.f);
      });
}

void Painter::shadow(const Shape& shape, Vec2 offset, float blur, Color color) {
  if (!(color.a > 0.f)) return;
  float soft = std::isfinite(blur) ? std::max(blur, 0.5f) : 0.5f;
  auto soften = [](float t) { return t * t * (3.f - 2.f * t); };
  const SolidRun solid(color);
  scan(
      shape.translate(offset), -soft, soft,
      [&](int x, int row, Vec2, float t) { Image::blendInto(image_.at(x, row), color, soften(t)); },
      [&](int x, int row, int count, float) { solid.cover(image_.at(x, row), count); });
}

}  // namespace duel::art
