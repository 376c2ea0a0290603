/*
 * Maintains a premultiplied copy of a texture inside a one-texel frame. An update picks the area
 * to refresh, converts it, then repeats the edge texels into the frame; this order matters because
 * the frame is copied from the converted texels.
 */
#include "engine/render/PremultipliedTexture.h"

#include <algorithm>

#include "engine/render/PremultipliedPixel.h"
#include "engine/render/Texture.h"

namespace duel {

void PremultipliedTexture::update(const Texture& tex) {
  const Image& img = tex.image();
  bool resized = img.width != width_ || img.height != height_;
  // Holding version 7 when the texture is at 8 means one change was missed, and lastChange()
  // describes it. At 9 an earlier change would be lost, so everything is converted. Version 0
  // means nothing was converted yet.
  bool onlyLastChange = !resized && version_ != 0 && version_ + 1 == tex.version();
  if (resized) {
    width_ = img.width;
    height_ = img.height;
    texels_.assign(static_cast<std::size_t>(width_ + 2) * (height_ + 2), 0);
  }
  PixelRect r = onlyLastChange ? tex.lastChange().clippedTo(width_, height_) : PixelRect{0, 0, width_, height_};
  convert(img, r);
  copyEdges(r);
  version_ = tex.version();
}

void PremultipliedTexture::convert(const Image& img, PixelRect r) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    const std::uint8_t* src = img.rgba.data() + (static_cast<std::size_t>(y) * img.width + r.x) * 4;
    std::uint32_t* dst = &at(r.x, y);
    for (int x = 0; x < r.w; ++x, src += 4) dst[x] = premultiplied::fromStraight(src[0], src[1], src[2], src[3]);
  }
}

// The frame around the texels of `r` that lie on the picture's edges.
void PremultipliedTexture::copyEdges(PixelRect r) {
  if (r.empty()) return;
  bool left = r.x == 0, right = r.x + r.w == width_;
  for (int y = r.y; y < r.y + r.h; ++y) {
    if (left) at(-1, y) = at(0, y);
    if (right) at(width_, y) = at(width_ - 1, y);
  }
  // Whole framed rows, corners included where the rectangle reaches them.
  int from = left ? -1 : r.x, to = right ? width_ + 1 : r.x + r.w;
  // Runs after the side columns are filled, because the corners are copied from them.
  if (r.y == 0) std::copy(&at(from, 0), &at(from, 0) + (to - from), &at(from, -1));
  if (r.y + r.h == height_) std::copy(&at(from, height_ - 1), &at(from, height_ - 1) + (to - from), &at(from, height_));
}

}  // namespace duel
