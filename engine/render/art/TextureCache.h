#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace duel::art {

// Painted textures by key, so every sprite asked for with the same key and
// parameters shares one texture. Painting happens only on the first request,
// or, for a texture asked for with getOrPaintLater, when its turn comes:
// until then it shows a placeholder, and it stays the same texture
// throughout, so whoever holds it sees the picture arrive.
class TextureCache {
 public:
  static TextureCache& shared();

  TexturePtr find(const std::string& key) const;
  // A texture that still waits is painted now.
  TexturePtr getOrPaint(const std::string& key, const std::function<Image()>& paint);
  // The texture under `key`, made at once from `placeholder`; `paint` gives
  // its own pixels, of the placeholder's size, when their turn comes.
  // `prepare`, when given, is work the painting needs that can be done as a
  // step of its own, before it (so each step takes a part of a frame).
  TexturePtr getOrPaintLater(const std::string& key, Image placeholder, std::function<Image()> paint,
                             std::function<void()> prepare = {});
  bool isWaiting(const std::string& key) const { return waiting_.contains(key); }
  // The next step for the texture under `key`, if it still waits: its
  // preparation, or else its painting. True when a step ran.
  bool paintStep(const std::string& key);
  // Every step left for the texture under `key`; true when it was painted.
  bool paintWaiting(const std::string& key);
  std::size_t waitingCount() const { return waiting_.size(); }

  std::size_t size() const { return textures_.size(); }
  // Forgets textures no sprite holds any more (after a scene change or a
  // low-memory notice); returns how many went.
  std::size_t releaseUnused();
  // Forgets one texture, so the next request under `key` paints it afresh
  // (the benchmark measures every picture's own cost this way).
  void forget(const std::string& key);
  void clear();

 private:
  std::unordered_map<std::string, TexturePtr> textures_;
  struct Job {
    std::function<void()> prepare;  // emptied once it has run
    std::function<Image()> paint;
  };
  std::unordered_map<std::string, Job> waiting_;
};

}  // namespace duel::art
