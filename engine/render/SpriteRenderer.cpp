/*
 * Holds a shared sprite and a tint, and places the picture on the entity's plane from its size and
 * pivot. Drawing, bounds and point lookup read the same size and the entity's current world
 * matrix, so a looked-up point matches the picture as drawn. Nothing is cached between calls.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"

namespace duel {

SpriteRenderer::SpriteRenderer(Sprite s, Color tint) : color_(tint) { setSprite(std::move(s)); }
SpriteRenderer::SpriteRenderer(SpritePtr s, Color tint) : sprite_(std::move(s)), color_(tint) {}

const Sprite& SpriteRenderer::sprite() const {
  static const Sprite none;
  return sprite_ ? *sprite_ : none;
}

void SpriteRenderer::setSprite(Sprite s) { sprite_ = std::make_shared<Sprite>(std::move(s)); }
void SpriteRenderer::setSprite(SpritePtr s) { sprite_ = std::move(s); }

Vec2 SpriteRenderer::drawnSize() const { return drawSize ? *drawSize : sprite().worldSize(); }

Vec2 SpriteRenderer::localMin() const { return -sprite().pivot * drawnSize(); }

WorldRect SpriteRenderer::worldBounds() const {
  Mat4 m = transform().localToWorld();
  Vec2 lo = localMin(), hi = localMax();
  const Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  // Starts from a real corner, since a zero rectangle would pull the world origin into the bounds.
  WorldRect b{Vec2(m * Vec4(corners[0], 0, 1)), Vec2(m * Vec4(corners[0], 0, 1))};
  for (const Vec2& c : corners) {
    Vec2 w(m * Vec4(c, 0, 1));
    b.min = glm::min(b.min, w);
    b.max = glm::max(b.max, w);
  }
  return b;
}

std::optional<Vec2> SpriteRenderer::worldToUV(Vec2 world) const {
  if (!hasSprite()) return std::nullopt;
  // The plane's x and y axes as seen from the camera, and its origin.
  Mat4 m = transform().localToWorld();
  Vec2 ax(m[0]), ay(m[1]), o(m[3]);
  float det = ax.x * ay.y - ax.y * ay.x;
  float full = glm::length(Vec3(m[0])) * glm::length(Vec3(m[1]));
  // Measured against the axes' full lengths, so a small scale alone does not count as edge-on. The
  // negated test also turns NaN away.
  if (!(std::fabs(det) > 1e-5f * full)) return std::nullopt;  // edge-on, or scaled to nothing
  Vec2 d = world - o;
  // Solves d = ax * local.x + ay * local.y by Cramer's rule; the test above keeps det from being
  // zero.
  Vec2 local{(d.x * ay.y - d.y * ay.x) / det, (ax.x * d.y - ax.y * d.x) / det};
  Vec2 size = drawnSize();
  if (size.x <= 0.f || size.y <= 0.f) return std::nullopt;
  Vec2 f = (local - localMin()) / size;  // 0 … 1 across the picture, origin bottom-left
  if (f.x < 0.f || f.x > 1.f || f.y < 0.f || f.y > 1.f) return std::nullopt;
  if (flipX) f.x = 1.f - f.x;
  if (flipY) f.y = 1.f - f.y;
  Vec4 uv = sprite().uvRect();
  // uv.w is the bottom v, so f.y = 0 lands there and f.y = 1 lands on uv.y, the top.
  return Vec2(uv.x + (uv.z - uv.x) * f.x, uv.w + (uv.y - uv.w) * f.y);
}

void SpriteRenderer::draw(const DrawContext& ctx) const {
  if (!hasSprite()) return;
  ctx.drawSprite(*sprite_, transform().localToWorld(), drawnSize(), color_, flipX, flipY);
}

}  // namespace duel
