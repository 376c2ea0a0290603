#pragma once
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

// Pixels of the software backend. A pixel is one 32-bit word with red in the
// low byte, then green, blue and alpha, so that in memory it reads as the
// RGBA bytes of an Image. Colours are premultiplied by alpha: blending then
// needs no division, and filtering never pulls the colour of a transparent
// texel into its neighbours. PixelQuad.h does the arithmetic, four at a time.
namespace duel::premultiplied {

static_assert(std::endian::native == std::endian::little, "pixels are read as RGBA bytes in one word");

inline constexpr std::uint32_t kOpaque = 0xFF000000u;

constexpr std::uint32_t pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return r | g << 8 | b << 16 | a << 24;
}
constexpr std::uint32_t alpha(std::uint32_t p) { return p >> 24; }

// A colour channel 0 … 1 as a byte, rounded; outside values are clamped and NaN reads as 0.
inline std::uint32_t toByte(float v) {
  return v > 0.f ? static_cast<std::uint32_t>(std::lround(std::min(v, 1.f) * 255.f)) : 0;
}

// x · y / 255 rounded, for bytes x and y.
constexpr std::uint32_t mul255(std::uint32_t x, std::uint32_t y) {
  std::uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

// A straight-alpha colour in bytes, premultiplied.
constexpr std::uint32_t fromStraight(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return pack(mul255(r, a), mul255(g, a), mul255(b, a), a);
}

}  // namespace duel::premultiplied
