#pragma once
#include <cstdint>

#include "engine/render/RenderBackend.h"
#include "engine/render/TriangleCoverage.h"

namespace duel {

class PremultipliedTexture;
struct SpanJob;
using SpanLoop = void (*)(const SpanJob&);  // one of the painter's inner loops

// Colours the covered pixels of one triangle after another, span by span.
// Texture coordinates and vertex colours are planes over the triangle (affine
// mapping), evaluated at the first pixel of each span and then stepped from
// pixel to pixel in fixed point. Each kind of triangle (nearest or bilinear,
// untinted, one tint or a colour per corner) has its own inner loop, and a
// span whose texture coordinates stray outside the picture takes a loop that
// clamps them to its edge; one that meets texel centres needs no filtering.
class SpanPainter {
 public:
  // Sets up a triangle from its corners' vertices, their positions in image
  // pixels (xy: x0, y0, x1, y1, x2, y2, y down, finite) and the texture's copy
  // (null for plain colour). False when nothing of it would show: no area,
  // fully transparent, or texture coordinates that are not finite.
  bool begin(const Vertex* const corners[3], const double xy[6], const PremultipliedTexture* texture, bool bilinear);
  // Paints one span of the triangle; `row` is its image row's first pixel.
  void paint(const PixelSpan& span, std::uint32_t* row) const;

 private:
  // A value over the triangle: at + dx (x - x0) + dy (y - y0).
  struct Plane {
    double at = 0, dx = 0, dy = 0;
    double operator()(double x, double y, double x0, double y0) const { return at + dx * (x - x0) + dy * (y - y0); }
  };

  bool plane(const double values[3], Plane& out) const;
  static bool onTexels(std::int64_t start, std::int64_t step, int n);
  void colours(const PixelSpan& span, SpanJob& job) const;

  double xy_[6] = {};
  const PremultipliedTexture* texture_ = nullptr;
  Plane s_, t_;       // texture coordinates in texels of the framed copy
  std::int64_t ds_ = 0, dt_ = 0, sMax_ = 0, tMax_ = 0;
  Plane colour_[4];   // straight red, green, blue, alpha in 0 … 255
  bool gradient_ = false;
  std::uint32_t tint_ = 0;  // premultiplied, when the corners share a colour
  // Loops for spans inside the picture, straying outside it, and (filtered
  // textures) sampling right on texel centres.
  SpanLoop inside_ = nullptr, clamped_ = nullptr, onTexels_ = nullptr;
};

}  // namespace duel
