/*
 * Ensures a graphic has a RectLayout and draws polygons in local pixels as textured triangles.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/core/Entity.h"
#include "engine/ui/RectLayout.h"

namespace duel {

void UiGraphic::onCreated() {
  if (!entity().get<RectLayout>()) entity().add<RectLayout>();
}

void UiGraphic::drawLocalFan(const DrawContext& ctx, const UiFrame& frame, const Texture* texture,
                             const std::vector<Vec2>& points, Vec2 rectMin, Vec2 rectMax, Vec4 uv, Color c) {
  int n = static_cast<int>(points.size());
  if (n < 3 || !(c.a > 0.f)) return;
  Vec2 span = rectMax - rectMin;
  std::vector<Vertex> v;
  v.reserve(n);
  for (const Vec2& p : points) {
    // A span of zero width or height would divide by zero, so its coordinate stays 0.
    Vec2 t{span.x != 0.f ? (p.x - rectMin.x) / span.x : 0.f, span.y != 0.f ? (p.y - rectMin.y) / span.y : 0.f};
    Vec2 screen = frame.toScreenPoint(p);
    // Local y runs up but v runs down, so the bottom edge (t.y = 0) takes uv.w and the top edge
    // uv.y.
    v.push_back({ctx.toTarget(Vec3(screen, 0.f)), c, {uv.x + (uv.z - uv.x) * t.x, uv.w + (uv.y - uv.w) * t.y}});
  }
  std::vector<int> idx;
  idx.reserve((n - 2) * 3);
  // Five points give (0,1,2), (0,2,3), (0,3,4): n - 2 triangles sharing the first point.
  for (int i = 1; i + 1 < n; ++i) idx.insert(idx.end(), {0, i, i + 1});
  ctx.backend().drawTriangles(texture, v.data(), n, idx.data(), static_cast<int>(idx.size()));
}

}  // namespace duel
