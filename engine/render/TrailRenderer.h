#pragma once
#include <deque>

#include "engine/render/Drawable.h"

namespace duel {

// A fading ribbon behind a moving object: it records the entity's world
// position as it moves and shows the last `time` seconds of it, the newest
// end with the start width and colour, the oldest with the end ones.
// Positions are taken after the frame's movement (sequences and tweens done).
class TrailRenderer : public Drawable {
 public:
  struct Point {
    Vec3 position;
    double time;  // scene time it was recorded
  };

  float time = 0.5f;                // seconds a point stays
  float minPointSpacing = 0.05f;  // the entity moves this far before a new point
  float startWidth = 0.2f;
  float endWidth = 0.f;
  Color startColor = colors::white;
  Color endColor = colors::white.withAlpha(0.f);
  TexturePtr texture;
  // While off, no points are added; the ones there age away.
  bool emitting = true;

  // Forgets the trail (after a jump that should leave none).
  void clear() { points_.clear(); }
  const std::deque<Point>& points() const { return points_; }

  void onEnabled() override;
  void onAfterFrame() override;
  void draw(const DrawContext& ctx) const override;

 private:
  void dropOld(double now);

  std::deque<Point> points_;
};

}  // namespace duel
