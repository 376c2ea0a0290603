#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace duel {

class Texture;

// The software backend's copy of a texture: colours premultiplied by alpha
// and the picture framed by one more copy of its edge texels on every side,
// so that a filtered sample at the very edge reads no memory outside and
// blends with the edge itself (edges clamp, as on a graphics card).
class PremultipliedTexture {
 public:
  // Brings the copy up to the texture's version: only its last changed
  // rectangle when the copy holds the version just before, the whole picture
  // otherwise. The texture's pixels must match its size.
  void update(const Texture& tex);

  std::uint64_t version() const { return version_; }
  int width() const { return width_; }    // of the texture, without the frame
  int height() const { return height_; }
  int pitch() const { return width_ + 2; }  // texels from one framed row to the next
  // Texel (x, y) of the texture is texels()[(y + 1) * pitch() + x + 1].
  const std::uint32_t* texels() const { return texels_.data(); }

 private:
  void convert(const Image& img, PixelRect r);
  void copyEdges(PixelRect r);
  std::uint32_t& at(int x, int y) { return texels_[static_cast<std::size_t>(y + 1) * pitch() + x + 1]; }

  std::vector<std::uint32_t> texels_;
  int width_ = 0, height_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace duel
