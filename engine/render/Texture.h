#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace duel {

// Pixels that the backends upload and draw. A texture is shared by the
// sprites cut from it; `version` goes up whenever its pixels change so the
// backend uploads it again (the paint game writes pixels every frame).
// Textures are held through TexturePtr: a backend keeps its uploaded copy only
// while somebody still holds the texture.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  explicit Texture(Image img, std::string name = "");

  const std::string& name() const { return name_; }
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }

  const Image& image() const { return image_; }
  Color pixel(int x, int y) const { return image_.pixel(x, y); }
  void setPixel(int x, int y, Color c) { image_.setPixel(x, y, c); }
  Image& pixelsForWriting() { return image_; }  // call upload() after writing
  // Every pixel may have changed.
  void upload() { markChanged({0, 0, width(), height()}); }
  // Only the pixels in `changed` did: a backend that holds the previous
  // version sends just that rectangle. Changes made before any backend has
  // picked up the last one merge into a single upload.
  void upload(PixelRect changed) { markChanged(changed); }
  // The pixels that differ between version() - 1 and version().
  PixelRect lastChange() const { return lastChange_; }
  // A backend tells the texture which version it now holds.
  void noteUploaded(std::uint64_t v) const { uploadedVersion_ = std::max(uploadedVersion_, v); }

  // Bilinear smoothing when scaled (true) or nearest pixels (false).
  bool smooth = true;

  static std::size_t liveCount();

  ~Texture();

 private:
  void markChanged(PixelRect r);

  Image image_;
  std::string name_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
  PixelRect lastChange_;
  mutable std::uint64_t uploadedVersion_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;
TexturePtr makeTexture(Image img, const std::string& name = "");

// A region of a texture shown in the world: its size in world units is the
// region's pixel size divided by pixelsPerUnit. The pivot (0 … 1, origin
// bottom-left) is the point that sits on the entity's position.
struct Sprite {
  TexturePtr texture;
  Vec4 region{0, 0, 0, 0};  // x, y, w, h in pixels, y from the top
  float pixelsPerUnit = 100.f;
  Vec2 pivot{0.5f, 0.5f};
  std::string name;

  Sprite() = default;
  Sprite(TexturePtr tex, float ppu = 100.f, Vec2 pivot = {0.5f, 0.5f});
  bool valid() const { return texture != nullptr && region.z > 0 && region.w > 0 && pixelsPerUnit > 0; }
  Vec2 worldSize() const { return pixelsPerUnit > 0 ? Vec2(region.z, region.w) / pixelsPerUnit : Vec2(0.f); }
  Vec2 pixelSize() const { return {region.z, region.w}; }
  // The region as texture coordinates: u0, v0 (top-left), u1, v1 (bottom-right).
  Vec4 uvRect() const;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace duel
