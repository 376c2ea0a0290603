/*
 * Turns quads, sprites, polygons and strips into triangles in target pixels and hands them to the
 * backend. Points pass through toTarget first, so sizes and tests made after that are in pixels.
 * Sprites and single-colour quads end up in drawQuadColors, while polygons and strips build their
 * own vertex and index lists.
 */
#include "engine/render/Drawable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"

namespace duel {

DrawContext::DrawContext(RenderBackend& b, const Camera* cam, Vec2 s2t) : backend_(b), camera_(cam), screenToTarget_(s2t) {
  // Only the vertical factor counts here, so strip widths follow y when the two factors differ:
  // 100 pixels per unit with s2t.y 0.5 gives 50.
  unit_ = cam ? cam->pixelsPerUnit() * s2t.y : s2t.y;
}

Vec2 DrawContext::toTarget(Vec3 p) const {
  Vec2 screen = camera_ ? camera_->worldToScreen(p) : Vec2(p);
  return screen * screenToTarget_;
}

void DrawContext::drawQuadColors(const Texture* tex, const Vec3 c[4], Vec4 uv, const Color col[4]) const {
  Vertex v[4] = {
      {toTarget(c[0]), col[0], {uv.x, uv.w}},
      {toTarget(c[1]), col[1], {uv.z, uv.w}},
      {toTarget(c[2]), col[2], {uv.z, uv.y}},
      {toTarget(c[3]), col[3], {uv.x, uv.y}},
  };
  // A quad seen edge-on (turned 90 degrees about x or y) covers no pixels.
  Vec2 d1 = v[2].position - v[0].position, d2 = v[3].position - v[1].position;
  // The cross product of the diagonals is twice the area: a 2 by 3 rectangle has diagonals (2, 3)
  // and (-2, 3), giving 12. Written as a negated >=, the test also drops NaN corners.
  if (!(std::fabs(d1.x * d2.y - d1.y * d2.x) >= 1e-3f)) return;
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  backend_.drawTriangles(tex, v, 4, idx, 6);
}

void DrawContext::drawQuad(const Texture* tex, const Vec3 c[4], Vec4 uv, Color tint) const {
  Color col[4] = {tint, tint, tint, tint};
  drawQuadColors(tex, c, uv, col);
}

void DrawContext::drawSprite(const Sprite& s, const Mat4& world, Vec2 size, Color tint, bool flipX, bool flipY) const {
  if (!s.valid() || tint.a <= 0.f) return;
  // The pivot is a fraction of the size that lands on the matrix's origin: width 2 spans -1 to 1
  // with pivot 0.5, and 0 to 2 with pivot 0.
  float x0 = -s.pivot.x * size.x, x1 = (1.f - s.pivot.x) * size.x;
  float y0 = -s.pivot.y * size.y, y1 = (1.f - s.pivot.y) * size.y;
  Vec3 c[4] = {
      Vec3(world * Vec4(x0, y0, 0, 1)),
      Vec3(world * Vec4(x1, y0, 0, 1)),
      Vec3(world * Vec4(x1, y1, 0, 1)),
      Vec3(world * Vec4(x0, y1, 0, 1)),
  };
  Vec4 uv = s.uvRect();
  // Mirroring swaps texture edges, not corners, so a sprite with an off-centre pivot keeps its
  // place.
  if (flipX) std::swap(uv.x, uv.z);
  if (flipY) std::swap(uv.y, uv.w);
  drawQuad(s.texture.get(), c, uv, tint);
}

void DrawContext::drawPolygon(const std::vector<Vec3>& pts, Color c) const {
  if (pts.size() < 3 || c.a <= 0.f) return;
  std::vector<Vertex> v;
  v.reserve(pts.size());
  for (const Vec3& p : pts) v.push_back({toTarget(p), c, {0, 0}});
  std::vector<int> idx;
  // A fan around point 0: five points give (0,1,2), (0,2,3), (0,3,4).
  for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  backend_.drawTriangles(nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void DrawContext::drawStrip(const std::vector<Vec3>& pts, const std::vector<float>& widths,
                            const std::vector<Color>& colors, const Texture* tex) const {
  drawStrip(pts, widths, colors, tex, {0.f, 0.f, 1.f, 1.f});
}

void DrawContext::drawStrip(const std::vector<Vec3>& pts, const std::vector<float>& widths,
                            const std::vector<Color>& colors, const Texture* tex, Vec4 uv) const {
  int n = static_cast<int>(pts.size());
  if (n < 2) return;
  std::vector<Vec2> at(n);
  std::vector<float> along(n, 0.f);
  for (int i = 0; i < n; ++i) {
    at[i] = toTarget(pts[i]);
    if (i > 0) along[i] = along[i - 1] + glm::length(at[i] - at[i - 1]);
  }
  float total = along.back();
  std::vector<Vertex> v;
  v.reserve(n * 2);
  for (int i = 0; i < n; ++i) {
    // The direction runs from the previous point to the next, clamped at the ends, so the two
    // quads meeting at a point share one pair of vertices and leave no gap.
    Vec2 d = at[std::min(i + 1, n - 1)] - at[std::max(i - 1, 0)];
    float len = glm::length(d);
    Vec2 normal = len > 1e-5f ? Vec2(-d.y, d.x) / len : Vec2(0, 1);
    // Half the width goes to each side of the point: width 0.2 at 50 pixels per unit gives w = 5.
    float w = (i < static_cast<int>(widths.size()) ? widths[i] : widths.empty() ? 0.1f : widths.back()) * unit_ * 0.5f;
    Color c = i < static_cast<int>(colors.size()) ? colors[i] : colors.empty() ? colors::white : colors.back();
    // When the points all coincide there is no length to divide by, so the fraction goes by index.
    float f = total > 1e-5f ? along[i] / total : static_cast<float>(i) / (n - 1);
    float u = uv.x + (uv.z - uv.x) * f;
    v.push_back({at[i] + normal * w, c, {u, uv.y}});
    v.push_back({at[i] - normal * w, c, {u, uv.w}});
  }
  std::vector<int> idx;
  idx.reserve((n - 1) * 6);
  for (int i = 0; i + 1 < n; ++i) {
    int a = i * 2;
    idx.insert(idx.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
  backend_.drawTriangles(tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace duel
