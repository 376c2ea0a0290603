#pragma once
#include <optional>

#include "engine/core/Tintable.h"
#include "engine/render/WorldRect.h"
#include "engine/render/Drawable.h"

namespace duel {

// Shows a sprite on its entity, drawn with the entity's whole world matrix:
// scale, rotation about z, and rotations about x and y seen as an orthographic
// view of the turned plane (90 degrees about y shows it edge-on, so nothing).
class SpriteRenderer : public Drawable, public Tintable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite, Color tint = colors::white);
  explicit SpriteRenderer(SpritePtr sprite, Color tint = colors::white);

  // The sprite shown; a renderer without one draws nothing.
  const Sprite& sprite() const;
  bool hasSprite() const { return sprite_ && sprite_->valid(); }
  void setSprite(Sprite s);
  // Shares the sprite: later changes to it show at once.
  void setSprite(SpritePtr s);
  void clearSprite() { sprite_.reset(); }

  Color tint() const override { return color_; }
  void setTint(Color c) override { color_ = c; }

  bool flipX = false;
  bool flipY = false;
  // Size in world units before the entity's scale; the sprite's own size when unset.
  std::optional<Vec2> drawSize;
  Vec2 drawnSize() const;

  // The world rectangle around the drawn picture (after scale and rotation).
  WorldRect worldBounds() const;
  // Texture coordinates (u right, v down from the texture's top, as vertices
  // carry them) of the picture under a world point, or nothing when the
  // point is off the picture or the picture is seen edge-on.
  std::optional<Vec2> worldToUV(Vec2 world) const;

  void draw(const DrawContext& ctx) const override;

 private:
  // Corners of the picture on the entity's plane (before its matrix):
  // bottom-left and top-right.
  Vec2 localMin() const;
  Vec2 localMax() const { return localMin() + drawnSize(); }

  SpritePtr sprite_;
  Color color_ = colors::white;
};

}  // namespace duel
