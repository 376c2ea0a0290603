/*
 * Draws triangles on the CPU into rows of premultiplied words, from which readPixels makes an
 * image. begin fills the picture and resets the clip; drawTriangles then checks a mesh, gets the
 * texture's copy from prepare and passes the triangles on to drawTriangle. There TriangleCoverage
 * turns a triangle and the clip into spans, which the painter draws over their rows. Target
 * coordinates have y up and are flipped to image rows in toPixels and drawTriangle. end shows
 * nothing; it counts frames towards the next cache sweep.
 */
#include "engine/render/SoftwareRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/render/PremultipliedPixel.h"

namespace duel {

namespace {

constexpr unsigned kFramesBetweenSweeps = 120;

// With alpha fixed at 255 the straight and premultiplied forms are equal, so the channels are
// packed as they are.
std::uint32_t opaque(Color c) {
  using namespace premultiplied;
  return pack(toByte(c.r), toByte(c.g), toByte(c.b), 255);
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that only touch do not overlap: columns 0 to 9 and 10 to 19 give x0 = x1 = 10.
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SoftwareRenderBackend::SoftwareRenderBackend(int width, int height) : width_(width), height_(height) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
    throw std::invalid_argument("offscreen picture size " + std::to_string(width) + " x " + std::to_string(height) +
                                " is outside 1 … " + std::to_string(kMaxSide));
  pixels_.assign(static_cast<std::size_t>(width) * height, premultiplied::kOpaque);
  clip_ = {0, 0, width_, height_};
}

Vec2 SoftwareRenderBackend::size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

void SoftwareRenderBackend::begin(Color clear) {
  clip_ = {0, 0, width_, height_};
  std::fill(pixels_.begin(), pixels_.end(), opaque(clear));
}

PixelRect SoftwareRenderBackend::toPixels(Vec4 r) const {
  float left = r.x, right = r.x + r.z;
  float top = static_cast<float>(height_) - (r.y + r.w), bottom = static_cast<float>(height_) - r.y;
  if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) return {};
  // Clamping to one pixel beyond the picture lets huge values fit in an int, and clippedTo trims
  // the rest. In a picture 100 high, y 10 with height 20 gives rows 70 to 90.
  auto px = [](float v, int side) {
    return static_cast<int>(std::lround(std::clamp(v, -1.f, static_cast<float>(side) + 1.f)));
  };
  int x0 = px(left, width_), x1 = px(right, width_), y0 = px(top, height_), y1 = px(bottom, height_);
  return PixelRect{x0, y0, x1 - x0, y1 - y0}.clippedTo(width_, height_);
}

void SoftwareRenderBackend::setClip(Vec4 rect) {
  clip_ = rect.z < 0.f || rect.w < 0.f ? PixelRect{0, 0, width_, height_} : toPixels(rect);
}

void SoftwareRenderBackend::clearRect(Vec4 rect, Color c) {
  // Cutting to the picture and the clip keeps the fill inside pixels_. Old pixels are replaced,
  // not blended.
  PixelRect r = intersect(toPixels(rect), clip_);
  std::uint32_t p = opaque(c);
  for (int y = r.y; y < r.y + r.h; ++y)
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + r.x, r.w, p);
}

const PremultipliedTexture* SoftwareRenderBackend::prepare(const Texture& tex) {
  if (tex.width() <= 0 || tex.height() <= 0) return nullptr;
  if (tex.image().rgba.size() != static_cast<std::size_t>(tex.width()) * tex.height() * 4) return nullptr;
  auto [it, fresh] = cache_.try_emplace(tex.id());
  Cached& c = it->second;
  // A texture that no shared_ptr holds leaves this empty, which counts as expired, so its copy
  // goes at the next sweep.
  if (fresh) c.owner = tex.weak_from_this();
  if (c.pixels.version() != tex.version() || c.pixels.width() != tex.width() || c.pixels.height() != tex.height()) {
    c.pixels.update(tex);
    tex.noteUploaded(tex.version());
    ++uploads_;
  }
  return &c.pixels;
}

void SoftwareRenderBackend::drawTriangles(const Texture* texture, const Vertex* v, int count, const int* indices,
                                          int indexCount) {
  if (!v || count < 3) return;
  // A leftover of one or two entries is ignored: 8 indices draw two triangles.
  int n = indices ? indexCount - indexCount % 3 : count - count % 3;
  if (indices) {
    if (n <= 0) return;
    for (int i = 0; i < n; ++i)
      if (indices[i] < 0 || indices[i] >= count) return;  // a broken mesh draws nothing
  }
  const PremultipliedTexture* copy = nullptr;
  // No texture means plain vertex colours, but a texture without a usable copy draws nothing.
  if (texture && !(copy = prepare(*texture))) return;
  bool bilinear = texture && texture->smooth;
  for (int i = 0; i < n; i += 3) {
    const Vertex* corners[3];
    for (int k = 0; k < 3; ++k) corners[k] = &v[indices ? indices[i + k] : i + k];
    drawTriangle(corners, copy, bilinear);
  }
}

void SoftwareRenderBackend::drawTriangle(const Vertex* const corners[3], const PremultipliedTexture* texture,
                                         bool bilinear) {
  double xy[6];
  for (int k = 0; k < 3; ++k) {
    xy[k * 2] = corners[k]->position.x;
    xy[k * 2 + 1] = static_cast<double>(height_) - corners[k]->position.y;  // image rows run down
    if (!std::isfinite(xy[k * 2]) || !std::isfinite(xy[k * 2 + 1])) return;
  }
  TriangleCoverage::spans(xy, clip_, spans_);
  if (spans_.empty() || !painter_.begin(corners, xy, texture, bilinear)) return;
  // paint adds the span's x0 itself, so it is given the start of the row.
  for (const PixelSpan& s : spans_) painter_.paint(s, pixels_.data() + static_cast<std::size_t>(s.y) * width_);
}

void SoftwareRenderBackend::end() {
  if (++framesSinceSweep_ >= kFramesBetweenSweeps) releaseUnused();
}

Image SoftwareRenderBackend::readPixels() {
  Image img;
  img.width = width_;
  img.height = height_;
  img.rgba.resize(pixels_.size() * 4);
  std::memcpy(img.rgba.data(), pixels_.data(), img.rgba.size());  // the words are RGBA bytes in memory
  return img;
}

void SoftwareRenderBackend::releaseUnused() {
  framesSinceSweep_ = 0;
  std::erase_if(cache_, [](const auto& entry) { return entry.second.owner.expired(); });
}

}  // namespace duel
