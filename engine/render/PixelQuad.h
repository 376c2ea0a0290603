#pragma once
#include <cstdint>
#include <cstring>

// Four neighbouring pixels of a span, worked on at once in one 128-bit vector
// through the compiler's vector types (SSE2 on x86-64, NEON on ARM). Each
// 32-bit lane is one premultiplied pixel as in PremultipliedPixel.h; the
// arithmetic splits a pixel into its red-blue and green-alpha byte pairs and
// multiplies them in 16-bit lanes, where no product can spill into the next.
namespace duel::premultiplied {

using PixelQuad = std::uint32_t __attribute__((vector_size(16)));
using Lanes16 = std::uint16_t __attribute__((vector_size(16)));
using LanePairs = std::uint64_t __attribute__((vector_size(16)));

inline PixelQuad loadQuad(const std::uint32_t* p) {
  PixelQuad q;
  std::memcpy(&q, p, sizeof q);
  return q;
}
inline void storeQuad(std::uint32_t* p, PixelQuad q) { std::memcpy(p, &q, sizeof q); }

inline Lanes16 redBlue(PixelQuad p) { return reinterpret_cast<Lanes16>(p & 0x00FF00FFu); }
inline Lanes16 greenAlpha(PixelQuad p) { return reinterpret_cast<Lanes16>((p >> 8) & 0x00FF00FFu); }
// A value 0 … 256 per pixel, copied into both 16-bit halves of its lane.
inline Lanes16 perPixel(PixelQuad v) { return reinterpret_cast<Lanes16>(v | v << 16); }
// Byte pairs x · y / 255, rounded, put back together.
inline PixelQuad mul255(Lanes16 rbx, Lanes16 rby, Lanes16 gax, Lanes16 gay) {
  Lanes16 rb = rbx * rby + 128, ga = gax * gay + 128;
  rb = (rb + (rb >> 8)) >> 8;
  ga = (ga + (ga >> 8)) & 0xFF00;
  return reinterpret_cast<PixelQuad>(rb | ga);
}

// Channel by channel product of premultiplied colours (texels and tints).
inline PixelQuad modulate(PixelQuad p, PixelQuad m) { return mul255(redBlue(p), redBlue(m), greenAlpha(p), greenAlpha(m)); }

// Straight-alpha colours premultiplied.
inline PixelQuad fromStraight(PixelQuad c) {
  PixelQuad a = c >> 24;
  return modulate(c, a | a << 8 | a << 16 | 0xFF000000u);
}

// The four texels around each sample point mixed by its fractions fx, fy
// (0 … 255 of the way from the left texel to the right one and from the top
// row to the bottom one). The weights add up to 256, so equal texels come out
// unchanged and a colour never exceeds its alpha.
inline PixelQuad bilinear(PixelQuad tl, PixelQuad tr, PixelQuad bl, PixelQuad br, PixelQuad fx, PixelQuad fy) {
  Lanes16 x = perPixel(fx), y = perPixel(fy);
  Lanes16 w11 = (x * y + 128) >> 8, w01 = x - w11, w10 = y - w11, w00 = 256 - x - y + w11;
  Lanes16 rb = redBlue(tl) * w00 + redBlue(tr) * w01 + redBlue(bl) * w10 + redBlue(br) * w11;
  Lanes16 ga = greenAlpha(tl) * w00 + greenAlpha(tr) * w01 + greenAlpha(bl) * w10 + greenAlpha(br) * w11;
  return reinterpret_cast<PixelQuad>((rb >> 8) | (ga & 0xFF00));
}

// Whether the quads hold the same pixels, lane by lane.
inline bool same(PixelQuad a, PixelQuad b, PixelQuad c, PixelQuad d) {
  LanePairs differ = reinterpret_cast<LanePairs>((a ^ b) | (a ^ c) | (a ^ d));
  return (differ[0] | differ[1]) == 0;
}

// `src` drawn over four opaque pixels `dst` (source over); they stay opaque.
inline PixelQuad over(PixelQuad dst, PixelQuad src) {
  Lanes16 keep = perPixel(255 - (src >> 24));
  return src + mul255(redBlue(dst), keep, greenAlpha(dst), keep);
}

// The same in place. Four opaque sources are stored without reading what was
// there and four transparent ones leave it alone.
inline void drawOver(std::uint32_t* dst, PixelQuad src) {
  constexpr std::uint64_t kAlphas = 0xFF000000FF000000u;
  LanePairs pairs = reinterpret_cast<LanePairs>(src);
  if ((pairs[0] & pairs[1] & kAlphas) == kAlphas) storeQuad(dst, src);
  else if (((pairs[0] | pairs[1]) & kAlphas) != 0) storeQuad(dst, over(loadQuad(dst), src));
}

}  // namespace duel::premultiplied
