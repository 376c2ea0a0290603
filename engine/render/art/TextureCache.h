#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace duel::art {

// Painted textures by key, so every sprite asked for with the same key and
// parameters shares one texture. Painting happens only on the first request.
class TextureCache {
 public:
  static TextureCache& shared();

  TexturePtr find(const std::string& key) const;
  TexturePtr getOrPaint(const std::string& key, const std::function<Image()>& paint);
  std::size_t size() const { return textures_.size(); }
  // Forgets textures no sprite holds any more (after a scene change or a
  // low-memory notice); returns how many went.
  std::size_t releaseUnused();
  // Forgets one texture, so the next request under `key` paints it afresh
  // (the benchmark measures every picture's own cost this way).
  void forget(const std::string& key) { textures_.erase(key); }
  void clear() { textures_.clear(); }

 private:
  std::unordered_map<std::string, TexturePtr> textures_;
};

}  // namespace duel::art
