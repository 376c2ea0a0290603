/*
 * Keeps the anchors in the order they were added and turns them into world points afresh at each
 * draw, so the strip follows moving entities without an update step. With fewer than two points
 * left, nothing is drawn.
 */
#include "engine/render/SpriteStrip.h"

#include "engine/core/Entity.h"

namespace duel {

void SpriteStrip::addPoint(Entity* follow) { anchors_.push_back({Ref<Entity>(follow), Vec3(0.f), true}); }

void SpriteStrip::addPoint(Vec3 worldPosition) { anchors_.push_back({Ref<Entity>(), worldPosition, false}); }

void SpriteStrip::setEnds(Entity* from, Entity* to) {
  anchors_.clear();
  addPoint(from);
  addPoint(to);
}

std::vector<Vec3> SpriteStrip::worldPoints() const {
  std::vector<Vec3> out;
  out.reserve(anchors_.size());
  for (const Anchor& a : anchors_) {
    // The flag is needed because a fixed point and a destroyed entity both have an empty
    // reference; only the first has a position to use.
    if (!a.follows) out.push_back(a.position);
    else if (Entity* e = a.entity.get()) out.push_back(e->transform().position());
  }
  return out;
}

void SpriteStrip::draw(const DrawContext& ctx) const {
  if (!sprite.valid() || color_.a <= 0.f) return;
  std::vector<Vec3> pts = worldPoints();
  if (pts.size() < 2) return;
  float w = width ? *width : sprite.worldSize().y;
  ctx.drawStrip(pts, {w}, {color_}, sprite.texture.get(), sprite.uvRect());
}

}  // namespace duel
