/*
 * Records the entity's position after each frame in a queue, oldest at the front, and drops points
 * from that end as they age. Drawing walks the queue backwards and derives width and colour from
 * each point's age in scene time.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"

namespace duel {

void TrailRenderer::onEnabled() {
  // Switched off and on again somewhere else: no streak across the gap.
  clear();
}

void TrailRenderer::dropOld(double now) {
  while (!points_.empty() && now - points_.front().time > static_cast<double>(time) + Clock::kTimeEpsilon)
    points_.pop_front();
}

void TrailRenderer::onAfterFrame() {
  double now = gameClock().sceneTime;
  dropOld(now);
  if (!emitting || time <= 0.f) return;
  Vec3 p = transform().position();
  // A negative spacing acts as zero, which records a point every frame even at rest.
  if (points_.empty() || glm::length(p - points_.back().position) >= std::max(minPointSpacing, 0.f)) {
    if (!points_.empty() && points_.back().time == now) points_.back().position = p;  // one point a frame
    else points_.push_back({p, now});
  }
}

void TrailRenderer::draw(const DrawContext& ctx) const {
  if (time <= 0.f || points_.empty()) return;
  double now = gameClock().sceneTime;
  std::vector<Vec3> pts;
  std::vector<float> widths;
  std::vector<Color> cols;
  pts.reserve(points_.size() + 1);
  auto add = [&](Vec3 p, double at) {
    // With time = 0.5, a point 0.25 seconds old gets f = 0.5, halfway between the start and end
    // looks. The early return above rules out dividing by zero.
    float f = std::clamp(static_cast<float>((now - at) / time), 0.f, 1.f);  // 0 newest … 1 oldest
    pts.push_back(p);
    widths.push_back(startWidth + (endWidth - startWidth) * f);
    cols.push_back(Color::lerp(startColor, endColor, f));
  };
  // Newest first, from the object itself back along the recorded path.
  Vec3 head = transform().position();
  // The last recorded point can lag behind by up to the spacing, so the present position joins the
  // ribbon to the object.
  if (emitting && head != points_.back().position) add(head, now);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it)
    if (now - it->time <= static_cast<double>(time) + Clock::kTimeEpsilon) add(it->position, it->time);
  ctx.drawStrip(pts, widths, cols, texture.get());
}

}  // namespace duel
