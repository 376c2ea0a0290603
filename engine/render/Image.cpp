#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace duel {

namespace {
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
}  // namespace

Image::Image(int w, int h, Color fillColor) : width(std::max(w, 0)), height(std::max(h, 0)) {
  rgba.resize(static_cast<std::size_t>(width) * height * 4);
  fill(fillColor);
}

Color Image::pixel(int x, int y) const {
  if (!contains(x, y)) return colors::clear;
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Image::setPixel(int x, int y, Color c) {
  if (!contains(x, y)) return;
  std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  p[0] = toByte(c.r);
  p[1] = toByte(c.g);
  p[2] = toByte(c.b);
  p[3] = toByte(c.a);
}

void Image::blendPixel(int x, int y, Color c, float coverage) {
  if (!contains(x, y)) return;
  float sa = std::clamp(c.a * coverage, 0.f, 1.f);
  if (sa <= 0.f) return;
  Color d = pixel(x, y);
  float oa = sa + d.a * (1.f - sa);
  if (oa <= 0.f) {
    setPixel(x, y, colors::clear);
    return;
  }
  auto mix = [&](float s, float dc) { return (s * sa + dc * d.a * (1.f - sa)) / oa; };
  setPixel(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), oa});
}

void Image::fill(Color c) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) setPixel(x, y, c);
}

}  // namespace duel
