#include "engine/render/SpanPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/render/PixelQuad.h"
#include "engine/render/PremultipliedPixel.h"
#include "engine/render/PremultipliedTexture.h"

namespace duel {

// What an inner loop needs for one span. Texture coordinates are in texels of
// the framed copy with 32 fraction bits, so that even a texture stretched over
// the widest row drifts by less than 1/100000 texel; colours are in 0 … 255
// with 16.
struct SpanJob {
  std::uint32_t* dst = nullptr;
  int n = 0;
  const std::uint32_t* texels = nullptr;
  std::int64_t pitch = 0, sMax = 0, tMax = 0;
  std::int64_t s = 0, t = 0, ds = 0, dt = 0;
  std::uint32_t tint = 0;
  std::int32_t c[4] = {}, dc[4] = {};  // straight red, green, blue, alpha at the first pixel, and per pixel
};

namespace {

using namespace premultiplied;

constexpr int kTexelBits = 32;
constexpr double kTexelOne = 4294967296.0;  // 2^32
constexpr double kColourOne = 65536.0;      // 2^16
// Limits that keep a whole row of steps inside 64 bits: 2^29 texels out, 2^15 texels a pixel.
constexpr double kMaxCoordinate = 2305843009213693952.0;  // 2^61
constexpr double kMaxStep = 140737488355328.0;            // 2^47

// v within lo … hi as an integer (truncated; NaN reads as lo).
std::int64_t clamped(double v, double lo, double hi) {
  if (!(v > lo)) return static_cast<std::int64_t>(lo);
  return static_cast<std::int64_t>(std::min(v, hi));
}

std::int64_t texelFixed(double v, double limit) { return clamped(v * kTexelOne, -limit, limit); }

constexpr float Color::*kChannels[4] = {&Color::r, &Color::g, &Color::b, &Color::a};

double channel(float v) { return v > 0.f ? std::min(v, 1.f) * 255.0 : 0.0; }  // NaN reads as 0

enum class Tint { kNone, kConst, kCorners };

// Lane k of a quad shows pixel i + lanes[k] of the span. A span shorter than
// a quad repeats its last pixel in the lanes past its end.
using LaneSteps = std::array<int, 4>;
constexpr LaneSteps kQuad = {0, 1, 2, 3};

// Paints a span four pixels at a time: source(i, lanes) gives the
// premultiplied colours of pixels i + lanes[k], drawn over the row.
template <class Source>
[[gnu::always_inline]] inline void eachQuad(std::uint32_t* dst, int n, const Source& source) {
  if (n < 4) {
    LaneSteps lanes;
    std::uint32_t few[4];
    for (int k = 0; k < 4; ++k) {
      lanes[k] = std::min(k, n - 1);
      few[k] = dst[lanes[k]];
    }
    drawOver(few, source(0, lanes));
    std::copy_n(few, n, dst);
    return;
  }
  // The last four pixels are worked out first, from what lies under them
  // now. The quads before may overlap them: they write the same values.
  int last = n - 4;
  PixelQuad end = over(loadQuad(dst + last), source(last, kQuad));
  for (int i = 0; i < last; i += 4) drawOver(dst + i, source(i, kQuad));
  storeQuad(dst + last, end);
}

// The corners' colours blended at the quad's pixels, premultiplied.
[[gnu::always_inline]] inline PixelQuad cornerColours(const SpanJob& j, int i, const LaneSteps& lanes) {
  PixelQuad steps = {static_cast<std::uint32_t>(i + lanes[0]), static_cast<std::uint32_t>(i + lanes[1]),
                     static_cast<std::uint32_t>(i + lanes[2]), static_cast<std::uint32_t>(i + lanes[3])};
  PixelQuad straight = {};
  for (int ch = 0; ch < 4; ++ch) {
    PixelQuad v = static_cast<std::uint32_t>(j.c[ch]) + steps * static_cast<std::uint32_t>(j.dc[ch]);
    straight |= (v >> 16) << (8 * ch);
  }
  return fromStraight(straight);
}

std::uint64_t twoTexels(const std::uint32_t* q) {
  std::uint64_t v;
  std::memcpy(&v, q, sizeof v);
  return v;
}

// The texture under the quad's pixels.
template <bool kBilinear, bool kClamped>
[[gnu::always_inline]] inline PixelQuad texels(const SpanJob& j, int i, const LaneSteps& lanes) {
  std::int64_t s[4], t[4];
  const std::uint32_t* q[4];
  std::int64_t s0 = j.s + i * j.ds, t0 = j.t + i * j.dt;
  for (int k = 0; k < 4; ++k) {
    s[k] = s0 + lanes[k] * j.ds;
    t[k] = t0 + lanes[k] * j.dt;
    if constexpr (kClamped) {
      s[k] = std::clamp(s[k], std::int64_t{0}, j.sMax);
      t[k] = std::clamp(t[k], std::int64_t{0}, j.tMax);
    }
    q[k] = j.texels + (t[k] >> kTexelBits) * j.pitch + (s[k] >> kTexelBits);
  }
  if constexpr (!kBilinear) {
    return PixelQuad{*q[0], *q[1], *q[2], *q[3]};
  } else {
    // Each pixel's left and right texel, on its row and the next, and the
    // top byte of the fractions as weights.
    auto top01 = reinterpret_cast<PixelQuad>(LanePairs{twoTexels(q[0]), twoTexels(q[1])});
    auto top23 = reinterpret_cast<PixelQuad>(LanePairs{twoTexels(q[2]), twoTexels(q[3])});
    auto bottom01 = reinterpret_cast<PixelQuad>(LanePairs{twoTexels(q[0] + j.pitch), twoTexels(q[1] + j.pitch)});
    auto bottom23 = reinterpret_cast<PixelQuad>(LanePairs{twoTexels(q[2] + j.pitch), twoTexels(q[3] + j.pitch)});
    PixelQuad fx, fy;
    if constexpr (kClamped) {
      fx = PixelQuad{static_cast<std::uint32_t>(s[0]), static_cast<std::uint32_t>(s[1]),
                     static_cast<std::uint32_t>(s[2]), static_cast<std::uint32_t>(s[3])};
      fy = PixelQuad{static_cast<std::uint32_t>(t[0]), static_cast<std::uint32_t>(t[1]),
                     static_cast<std::uint32_t>(t[2]), static_cast<std::uint32_t>(t[3])};
    } else {  // the low words step on their own, wrapping as they please
      PixelQuad steps = {static_cast<std::uint32_t>(lanes[0]), static_cast<std::uint32_t>(lanes[1]),
                         static_cast<std::uint32_t>(lanes[2]), static_cast<std::uint32_t>(lanes[3])};
      fx = static_cast<std::uint32_t>(s0) + steps * static_cast<std::uint32_t>(j.ds);
      fy = static_cast<std::uint32_t>(t0) + steps * static_cast<std::uint32_t>(j.dt);
    }
    PixelQuad tl = __builtin_shufflevector(top01, top23, 0, 2, 4, 6);
    PixelQuad tr = __builtin_shufflevector(top01, top23, 1, 3, 5, 7);
    PixelQuad bl = __builtin_shufflevector(bottom01, bottom23, 0, 2, 4, 6);
    PixelQuad br = __builtin_shufflevector(bottom01, bottom23, 1, 3, 5, 7);
    // Inside a patch of one colour (most of a flat picture) there is nothing to mix.
    if (same(tl, tr, bl, br)) return tl;
    return bilinear(tl, tr, bl, br, fx >> 24, fy >> 24);
  }
}

// Plain colour, one for the whole triangle.
void filledSpan(const SpanJob& j) {
  if (alpha(j.tint) == 255) {
    std::fill_n(j.dst, j.n, j.tint);
    return;
  }
  const PixelQuad tint = PixelQuad{} + j.tint;
  eachQuad(j.dst, j.n, [&](int, const LaneSteps&) { return tint; });
}

// Plain colour blended between the corners.
void shadedSpan(const SpanJob& job) {
  const SpanJob j = job;  // a copy the row's stores cannot alias
  eachQuad(j.dst, j.n, [&](int i, const LaneSteps& lanes) { return cornerColours(j, i, lanes); });
}

template <bool kBilinear, Tint kTint, bool kClamped>
void texturedSpan(const SpanJob& job) {
  const SpanJob j = job;  // a copy the row's stores cannot alias
  const PixelQuad tint = PixelQuad{} + j.tint;
  eachQuad(j.dst, j.n, [&](int i, const LaneSteps& lanes) {
    PixelQuad p = texels<kBilinear, kClamped>(j, i, lanes);
    if constexpr (kTint == Tint::kConst) p = modulate(p, tint);
    if constexpr (kTint == Tint::kCorners) p = modulate(p, cornerColours(j, i, lanes));
    return p;
  });
}

template <bool kBilinear, bool kClamped>
SpanLoop texturedLoop(Tint tint) {
  if (tint == Tint::kNone) return texturedSpan<kBilinear, Tint::kNone, kClamped>;
  if (tint == Tint::kConst) return texturedSpan<kBilinear, Tint::kConst, kClamped>;
  return texturedSpan<kBilinear, Tint::kCorners, kClamped>;
}

}  // namespace

bool SpanPainter::plane(const double v[3], Plane& out) const {
  double e1x = xy_[2] - xy_[0], e1y = xy_[3] - xy_[1];
  double e2x = xy_[4] - xy_[0], e2y = xy_[5] - xy_[1];
  double area = e1x * e2y - e2x * e1y;
  double f1 = v[1] - v[0], f2 = v[2] - v[0];
  out = {v[0], (f1 * e2y - f2 * e1y) / area, (f2 * e1x - f1 * e2x) / area};
  return std::isfinite(out.at) && std::isfinite(out.dx) && std::isfinite(out.dy);
}

bool SpanPainter::begin(const Vertex* const corners[3], const double xy[6], const PremultipliedTexture* texture,
                        bool bilinear) {
  std::copy(xy, xy + 6, xy_);
  texture_ = texture;
  std::uint32_t packed[3];
  for (int k = 0; k < 3; ++k) {
    const Color& c = corners[k]->color;
    packed[k] = pack(toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
  }
  gradient_ = packed[0] != packed[1] || packed[1] != packed[2];
  Tint tint = Tint::kCorners;
  if (gradient_) {
    if (alpha(packed[0] | packed[1] | packed[2]) == 0) return false;
    for (int ch = 0; ch < 4; ++ch) {
      double v[3];
      for (int k = 0; k < 3; ++k) v[k] = channel(corners[k]->color.*kChannels[ch]);
      if (!plane(v, colour_[ch])) return false;
    }
  } else {
    std::uint32_t p = packed[0];
    tint_ = fromStraight(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF, alpha(p));
    if (alpha(tint_) == 0) return false;
    tint = tint_ == 0xFFFFFFFFu ? Tint::kNone : Tint::kConst;
  }
  if (!texture) {
    inside_ = clamped_ = onTexels_ = gradient_ ? shadedSpan : filledSpan;
    return true;
  }
  // Texel centres sit half a texel in for filtering; the frame adds one.
  double offset = bilinear ? 0.5 : 1.0;
  double s[3], t[3];
  for (int k = 0; k < 3; ++k) {
    s[k] = static_cast<double>(corners[k]->uv.x) * texture->width() + offset;
    t[k] = static_cast<double>(corners[k]->uv.y) * texture->height() + offset;
  }
  if (!plane(s, s_) || !plane(t, t_)) return false;
  ds_ = texelFixed(s_.dx, kMaxStep);
  dt_ = texelFixed(t_.dx, kMaxStep);
  // The largest coordinates whose texels (and, filtered, the next ones) exist.
  std::int64_t columns = texture->pitch(), rows = texture->height() + 2;
  sMax_ = ((bilinear ? columns - 1 : columns) << kTexelBits) - 1;
  tMax_ = ((bilinear ? rows - 1 : rows) << kTexelBits) - 1;
  inside_ = bilinear ? texturedLoop<true, false>(tint) : texturedLoop<false, false>(tint);
  clamped_ = bilinear ? texturedLoop<true, true>(tint) : texturedLoop<false, true>(tint);
  onTexels_ = texturedLoop<false, false>(tint);
  return true;
}

void SpanPainter::colours(const PixelSpan& span, SpanJob& job) const {
  // Worked out at both ends and stepped in between, so rounding never takes
  // a channel outside 0 … 255 (and the +0.5 rounds to the nearest byte).
  double y = span.y + 0.5, first = span.x0 + 0.5, last = span.x1 - 0.5;
  constexpr double kTop = 255.0 * kColourOne + (kColourOne - 1.0);
  for (int ch = 0; ch < 4; ++ch) {
    const Plane& p = colour_[ch];
    auto at = [&](double x) {
      return static_cast<std::int32_t>(clamped((p(x, y, xy_[0], xy_[1]) + 0.5) * kColourOne, 0.0, kTop));
    };
    std::int32_t a = at(first), b = at(last);
    job.c[ch] = a;
    job.dc[ch] = job.n > 1 ? (b - a) / (job.n - 1) : 0;
  }
}

// Whether every pixel of a span samples within 1/256 texel after a texel
// centre, where filtering gives the texel itself: a picture drawn at its own
// size. Such spans take the nearest-texel loop, which comes out the same.
bool SpanPainter::onTexels(std::int64_t start, std::int64_t step, int n) {
  constexpr std::int64_t kWeightless = std::int64_t{1} << (kTexelBits - 8);
  std::int64_t first = start & 0xFFFFFFFF;
  std::int64_t drift = static_cast<std::int32_t>(static_cast<std::uint32_t>(step));  // the step's fraction, signed
  std::int64_t last = first + drift * (n - 1);
  return first < kWeightless && last >= 0 && last < kWeightless;
}

void SpanPainter::paint(const PixelSpan& span, std::uint32_t* row) const {
  SpanJob job;
  job.dst = row + span.x0;
  job.n = span.x1 - span.x0;
  job.tint = tint_;
  if (gradient_) colours(span, job);
  SpanLoop loop = inside_;
  if (texture_) {
    double x = span.x0 + 0.5, y = span.y + 0.5;
    job.texels = texture_->texels();
    job.pitch = texture_->pitch();
    job.sMax = sMax_;
    job.tMax = tMax_;
    job.s = texelFixed(s_(x, y, xy_[0], xy_[1]), kMaxCoordinate);
    job.t = texelFixed(t_(x, y, xy_[0], xy_[1]), kMaxCoordinate);
    job.ds = ds_;
    job.dt = dt_;
    std::int64_t sEnd = job.s + ds_ * (job.n - 1), tEnd = job.t + dt_ * (job.n - 1);
    auto within = [](std::int64_t a, std::int64_t b, std::int64_t top) {
      return std::min(a, b) >= 0 && std::max(a, b) <= top;
    };
    if (!within(job.s, sEnd, sMax_) || !within(job.t, tEnd, tMax_)) loop = clamped_;
    else if (onTexels(job.s, ds_, job.n) && onTexels(job.t, dt_, job.n)) loop = onTexels_;
  }
  loop(job);
}

}  // namespace duel
