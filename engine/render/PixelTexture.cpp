/*
 * Lets the game change a texture's pixels on the CPU and tells the texture which area to send on.
 * Filling, discs and single pixels are uploaded within the call, while paintRect() only grows one
 * pending rectangle that uploadPainted() hands over and resets.
 */
#include "engine/render/PixelTexture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace duel {

PixelTexture::PixelTexture(int w, int h, Color fillColor, const std::string& name) {
  if (w < 1 || h < 1)
    throw std::invalid_argument("a pixel texture needs at least one pixel, not " + std::to_string(w) + " x " +
                                std::to_string(h));
  texture_ = makeTexture(Image(w, h, fillColor), name);
  texture_->smooth = false;  // painted areas keep crisp edges when scaled
}

Sprite PixelTexture::sprite(float pixelsPerUnit) const {
  Sprite s(texture_, pixelsPerUnit);
  s.name = texture_->name();
  return s;
}

void PixelTexture::fill(Color c) {
  texture_->pixelsForWriting().fill(c);
  texture_->upload();
}

void PixelTexture::paintDisc(Vec2 uv, float radius, Color c) { paintDiscAtPixel(uvToPixel(uv), radius, c); }

void PixelTexture::paintDiscAtPixel(Vec2 pixel, float radius, Color c) {
  PixelRect touched = texture_->pixelsForWriting().fillCircle(pixel, radius, c);
  texture_->upload(touched);
}

void PixelTexture::setPixel(int x, int y, Color c) {
  if (!texture_->image().contains(x, y)) return;
  texture_->setPixel(x, y, c);
  texture_->upload(PixelRect{x, y, 1, 1});
}

void PixelTexture::paintRect(PixelRect r, Color c) {
  // Clipping comes first because the loops below write straight to pixel addresses.
  r = r.clippedTo(width(), height());
  if (r.empty()) return;
  Image& img = texture_->pixelsForWriting();
  // The colour is converted to bytes once, then copied to each pixel.
  std::uint8_t px[4];
  Image::store(px, c);
  for (int y = r.y; y < r.y + r.h; ++y) {
    std::uint8_t* p = img.at(r.x, y);
    for (int x = 0; x < r.w; ++x, p += 4) std::copy(px, px + 4, p);
  }
  // One rectangle has to hold all pending changes, so small marks in opposite corners make the
  // whole picture pending.
  painted_ = painted_.united(r);
}

void PixelTexture::uploadPainted() {
  if (painted_.empty()) return;
  texture_->upload(painted_);
  painted_ = {};
}

Color PixelTexture::colorAt(Vec2 uv) const {
  Vec2 p = uvToPixel(uv);
  // NaN would pass through the clamp below, and converting it to int is undefined.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return colors::clear;
  if (width() < 1 || height() < 1) return colors::clear;
  // The right edge belongs to the last pixel: u = 1 at width 100 gives 100, clamped to 99.
  float x = std::clamp(std::floor(p.x), 0.f, static_cast<float>(width() - 1));
  float y = std::clamp(std::floor(p.y), 0.f, static_cast<float>(height() - 1));
  return texture_->pixel(static_cast<int>(x), static_cast<int>(y));
}

int PixelTexture::count(Color c, float tolerance) const { return texture_->image().countPixels(c, tolerance); }

float PixelTexture::coverage(Color c, float tolerance) const {
  // Multiplied as floats, so a large picture cannot overflow int.
  float all = static_cast<float>(width()) * static_cast<float>(height());
  return all > 0.f ? static_cast<float>(count(c, tolerance)) / all : 0.f;
}

}  // namespace duel
