#include "games/reflex/whackamole/BurrowSprite.h"

#include <algorithm>
#include <vector>

#include "engine/core/Entity.h"

namespace duel {

namespace {

// A corner of the drawn picture: where it is, what it shows and how high it
// stands above the rim.
struct Corner {
  Vec3 world;
  Vec2 uv;
  float height;
};

// Always from the lower corner to the higher one, so that the two halves of
// a cut get the very same point and no hairline opens between them.
Corner between(const Corner& lowOrHigh, const Corner& other, float level) {
  const Corner& a = lowOrHigh.height <= other.height ? lowOrHigh : other;
  const Corner& b = lowOrHigh.height <= other.height ? other : lowOrHigh;
  float t = (level - a.height) / (b.height - a.height);
  return {a.world + (b.world - a.world) * t, a.uv + (b.uv - a.uv) * t, level};
}

// The part of a convex polygon on one side of a height (above it, or below).
std::vector<Corner> cut(const std::vector<Corner>& poly, float level, bool keepAbove) {
  std::vector<Corner> out;
  auto inside = [&](const Corner& c) { return keepAbove ? c.height >= level : c.height <= level; };
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Corner& a = poly[i];
    const Corner& b = poly[(i + 1) % poly.size()];
    if (inside(a)) out.push_back(a);
    if (inside(a) != inside(b)) out.push_back(between(a, b, level));
  }
  return out;
}

}  // namespace

void BurrowSprite::draw(const DrawContext& ctx) const {
  if (!sprite.valid() || color_.a <= 0.f) return;
  const Mat4 m = transform().localToWorld();
  const Vec2 size = sprite.worldSize();
  const Vec2 lo = -sprite.pivot * size, hi = lo + size;
  const Vec4 uv = sprite.uvRect();
  const Entity* hole = ground.get();
  auto corner = [&](Vec2 local, Vec2 texture) {
    Vec3 w(m * Vec4(local, 0.f, 1.f));
    float h = hole ? hole->transform().pointToLocal(w).y - rimY : 1e6f;
    return Corner{w, texture, h};
  };
  std::vector<Corner> picture{corner({lo.x, lo.y}, {uv.x, uv.w}), corner({hi.x, lo.y}, {uv.z, uv.w}),
                              corner({hi.x, hi.y}, {uv.z, uv.y}), corner({lo.x, hi.y}, {uv.x, uv.y})};
  std::vector<Corner> shown = cut(picture, 0.f, true);
  if (shown.size() < 3) return;

  auto colourAt = [&](float h) {
    if (shadeHeight <= 0.f || h >= shadeHeight) return color_;
    Color c = Color::lerp(shadeColor, color_, std::max(h, 0.f) / shadeHeight);
    return c.withAlpha(color_.a);
  };
  auto fan = [&](const std::vector<Corner>& poly) {
    if (poly.size() < 3) return;
    // Start at the picture's lower left corner, as every sprite quad does.
    std::size_t first = 0;
    for (std::size_t i = 1; i < poly.size(); ++i)
      if (poly[i].uv.x - poly[i].uv.y < poly[first].uv.x - poly[first].uv.y - 1e-6f) first = i;
    std::vector<Vertex> v;
    for (std::size_t k = 0; k < poly.size(); ++k) {
      const Corner& c = poly[(first + k) % poly.size()];
      v.push_back({ctx.toTarget(c.world), colourAt(c.height), c.uv});
    }
    std::vector<int> idx;
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    ctx.backend().drawTriangles(sprite.texture.get(), v.data(), static_cast<int>(v.size()), idx.data(),
                                static_cast<int>(idx.size()));
  };
  if (shadeHeight <= 0.f) return fan(shown);
  // Colours blend straight between corners, so the shadow band gets corners
  // of its own at its top edge.
  fan(cut(shown, shadeHeight, false));
  fan(cut(shown, shadeHeight, true));
}

}  // namespace duel
