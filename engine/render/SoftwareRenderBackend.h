#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/PremultipliedTexture.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpanPainter.h"
#include "engine/render/Texture.h"
#include "engine/render/TriangleCoverage.h"

namespace duel {

// RenderBackend that draws on the CPU into a picture in memory, with no
// display: what screenshots, tests and benchmarks use. A pixel belongs to a
// triangle when its centre lies inside (exactly, see TriangleCoverage), so
// meshes show no seams and no pixel is blended twice. Textures are mapped
// affinely, filtered bilinearly where Texture::smooth is set and by nearest
// texel otherwise, tinted by the vertex colours (blended across the
// triangle) and drawn source over. The picture is opaque: a clear colour
// keeps only its red, green and blue.
//
// Each texture is copied once per version into premultiplied form, so that
// filtering never darkens the edges of a transparent picture; copies are
// cached by Texture::id(), only the changed rectangle is copied again when the
// cache holds the version just before, and copies of textures that nobody
// holds any more are dropped by releaseUnused() and every 120 frames.
class SoftwareRenderBackend : public RenderBackend {
 public:
  static constexpr int kMaxSide = 16384;

  // A picture of width × height pixels, black. Throws std::invalid_argument
  // for a size outside 1 … kMaxSide.
  SoftwareRenderBackend(int width, int height);

  Vec2 size() const override;
  void begin(Color clear) override;
  void setClip(Vec4 rect) override;
  void clearRect(Vec4 rect, Color c) override;
  void drawTriangles(const Texture* texture, const Vertex* v, int count, const int* indices, int indexCount) override;
  void end() override;
  // The picture, row 0 at the top.
  Image readPixels() override;
  void releaseUnused() override;

  // Texture copies held, and the copies made so far (whole or partial), for
  // tests and diagnostics.
  std::size_t cachedTextureCount() const { return cache_.size(); }
  std::size_t uploadCount() const { return uploads_; }

 private:
  struct Cached {
    PremultipliedTexture pixels;
    std::weak_ptr<const Texture> owner;
  };

  // The texture's copy, up to date; null for a texture with nothing to draw.
  const PremultipliedTexture* prepare(const Texture& tex);
  void drawTriangle(const Vertex* const corners[3], const PremultipliedTexture* texture, bool bilinear);
  // A rectangle of target pixels (origin bottom-left) as image pixels within the picture.
  PixelRect toPixels(Vec4 rect) const;

  int width_, height_;
  std::vector<std::uint32_t> pixels_;  // premultiplied words, row 0 at the top
  PixelRect clip_;
  std::unordered_map<std::uint64_t, Cached> cache_;
  std::size_t uploads_ = 0;
  unsigned framesSinceSweep_ = 0;
  SpanPainter painter_;
  std::vector<PixelSpan> spans_;
};

}  // namespace duel
