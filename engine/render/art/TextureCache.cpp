/*
 * Keeps textures by key, and beside them the jobs of those that still show a placeholder.
 * getOrPaintLater stores a job; paintStep, paintWaiting or a getOrPaint of the same key runs it
 * and writes the pixels into the texture already handed out. Each way of dropping a texture drops
 * its job as well.
 */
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
  if (TexturePtr found = find(key)) {
    paintWaiting(key);
    return found;
  }
  // Painting ends before the key is stored, so `paint` may ask the cache for other textures
  // meanwhile.
  TexturePtr tex = makeTexture(paint ? paint() : Image(), key);
  textures_[key] = tex;
  return tex;
}

TexturePtr TextureCache::getOrPaintLater(const std::string& key, Image placeholder, std::function<Image()> paint,
                                         std::function<void()> prepare) {
  if (TexturePtr found = find(key)) return found;
  TexturePtr tex = makeTexture(std::move(placeholder), key);
  textures_[key] = tex;
  if (paint) waiting_[key] = {std::move(prepare), std::move(paint)};
  return tex;
}

bool TextureCache::paintStep(const std::string& key) {
  auto job = waiting_.find(key);
  if (job == waiting_.end()) return false;
  if (!job->second.prepare) return paintWaiting(key);
  // Taken out before it runs: it may ask the cache for other textures.
  std::function<void()> prepare = std::move(job->second.prepare);
  // A moved-from std::function may still hold something, so it is emptied by hand, or the next
  // step could prepare again. This comes before the call because prepare may change waiting_ and
  // leave `job` invalid.
  job->second.prepare = nullptr;
  prepare();
  return true;
}

bool TextureCache::paintWaiting(const std::string& key) {
  auto found = waiting_.find(key);
  if (found == waiting_.end()) return false;
  // Out of the list before it runs: painting may ask the cache for other
  // textures, or for this one, which then shows its placeholder.
  Job job = std::move(found->second);
  waiting_.erase(found);
  TexturePtr tex = find(key);
  if (!tex) return false;
  if (job.prepare) job.prepare();
  tex->pixelsForWriting() = job.paint();
  tex->upload();
  return true;
}

std::size_t TextureCache::releaseUnused() {
  // A count of 1 is the map's own reference, so no sprite holds the texture.
  std::size_t gone = std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
  std::erase_if(waiting_, [this](const auto& entry) { return !textures_.contains(entry.first); });
  return gone;
}

void TextureCache::forget(const std::string& key) {
  textures_.erase(key);
  waiting_.erase(key);
}

void TextureCache::clear() {
  textures_.clear();
  waiting_.clear();
}

}  // namespace duel::art
