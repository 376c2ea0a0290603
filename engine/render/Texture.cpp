#include "engine/render/Texture.h"

#include <atomic>

namespace duel {

namespace {
std::atomic<std::uint64_t> nextId{1};
std::atomic<std::size_t> live{0};
}  // namespace

Texture::Texture(Image img, std::string name) : image_(std::move(img)), name_(std::move(name)), id_(nextId++) {
  ++live;
}

Texture::~Texture() { --live; }

std::size_t Texture::liveCount() { return live; }

TexturePtr makeTexture(Image img, const std::string& name) { return std::make_shared<Texture>(std::move(img), name); }

Sprite::Sprite(TexturePtr tex, float ppu, Vec2 pv) : texture(std::move(tex)), pixelsPerUnit(ppu), pivot(pv) {
  if (texture) region = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

}  // namespace duel
