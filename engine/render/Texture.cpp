/*
 * Gives each texture its own id, counts the live ones and records which pixels a backend still has
 * to fetch. Writing pixels does not raise the version; that takes an upload() call, which ends in
 * markChanged.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace duel {

namespace {
std::atomic<std::uint64_t> nextId{1};
std::atomic<std::size_t> live{0};
}  // namespace

Texture::Texture(Image img, std::string name)
    : image_(std::move(img)), name_(std::move(name)), id_(nextId++), lastChange_{0, 0, image_.width, image_.height} {
  ++live;
}

Texture::~Texture() { --live; }

std::size_t Texture::liveCount() { return live; }

void Texture::markChanged(PixelRect r) {
  r = r.clippedTo(width(), height());
  if (r.empty()) return;
  // With version 3 uploaded, a change opens version 4 with its own rectangle. Another change
  // before 4 is uploaded keeps the number and widens the rectangle.
  if (uploadedVersion_ >= version_) {
    ++version_;
    lastChange_ = r;
  } else {
    lastChange_ = lastChange_.united(r);  // nobody holds the current version yet
  }
}

TexturePtr makeTexture(Image img, const std::string& name) { return std::make_shared<Texture>(std::move(img), name); }

Sprite::Sprite(TexturePtr tex, float ppu, Vec2 pv) : texture(std::move(tex)), pixelsPerUnit(ppu), pivot(pv) {
  if (texture) region = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

Vec4 Sprite::uvRect() const {
  // Without a usable size the whole range stands in, which also avoids dividing by zero.
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return {0, 0, 1, 1};
  float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  return {region.x / tw, region.y / th, (region.x + region.z) / tw, (region.y + region.w) / th};
}

}  // namespace duel
