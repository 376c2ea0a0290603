#include "engine/render/art/TextureCache.h"

namespace duel::art {

TextureCache& TextureCache::shared() {
  static TextureCache cache;
  return cache;
}

TexturePtr TextureCache::find(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second;
}

TexturePtr TextureCache::getOrPaint(const std::string& key, const std::function<Image()>& paint) {
  if (TexturePtr found = find(key)) return found;
  TexturePtr tex = makeTexture(paint ? paint() : Image(), key);
  textures_[key] = tex;
  return tex;
}

std::size_t TextureCache::releaseUnused() {
  return std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace duel::art
