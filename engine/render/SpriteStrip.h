#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Tintable.h"
#include "engine/render/Drawable.h"

namespace duel {

class Entity;

// A sprite stretched along two or more points: an arm from a shoulder to a
// hand, a rope between two players. Each point follows an entity or stays at
// a world position. A followed entity that has been destroyed counts as
// absent: its point is left out.
class SpriteStrip : public Drawable, public Tintable {
 public:
  struct Anchor {
    Ref<Entity> entity;  // followed while set
    Vec3 position{0.f};  // world position of a fixed point
    bool follows = false;
  };

  Sprite sprite;
  // Across the strip in world units; the sprite's own height when unset.
  std::optional<float> width;

  void addPoint(Entity* follow);
  void addPoint(Vec3 worldPosition);
  void clearPoints() { anchors_.clear(); }
  // Two followed ends, the common case.
  void setEnds(Entity* from, Entity* to);
  const std::vector<Anchor>& anchors() const { return anchors_; }
  // The points as they are now, absent ones left out.
  std::vector<Vec3> worldPoints() const;

  Color tint() const override { return color_; }
  void setTint(Color c) override { color_ = c; }

  void draw(const DrawContext& ctx) const override;

 private:
  std::vector<Anchor> anchors_;
  Color color_ = colors::white;
};

}  // namespace duel
