/*
 * Draws a line through points, its width and colour blended from start to end by length.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Entity.h"

namespace duel {

std::vector<Vec3> LineRenderer::worldPoints() const {
  std::vector<Vec3> out = points;
  if (!worldSpace) {
    Mat4 m = transform().localToWorld();
    for (Vec3& p : out) p = Vec3(m * Vec4(p, 1.f));
  }
  // Repeating the first point closes the loop: three points give three segments. Two points would
  // only retrace themselves.
  if (loop && out.size() > 2) out.push_back(out.front());
  return out;
}

void LineRenderer::draw(const DrawContext& ctx) const {
  std::vector<Vec3> pts = worldPoints();
  if (pts.size() < 2) return;
  std::vector<float> along(pts.size(), 0.f);
  for (std::size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + glm::length(pts[i] - pts[i - 1]);
  float total = along.back();
  std::vector<float> widths(pts.size());
  std::vector<Color> cols(pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i) {
    // Points at lengths 0, 1 and 4 get 0, 0.25 and 1. If all coincide, the index decides.
    float f = total > 0.f ? along[i] / total : static_cast<float>(i) / (pts.size() - 1);
    widths[i] = startWidth + (endWidth - startWidth) * f;
    cols[i] = Color::lerp(startColor, endColor, f);
  }
  ctx.drawStrip(pts, widths, cols, texture.get());
}

}  // namespace duel
