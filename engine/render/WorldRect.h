#pragma once
#include "engine/core/Math.h"

namespace duel {

// An axis-aligned rectangle in world units (x and y; z is ignored).
struct WorldRect {
  Vec2 min{0.f};
  Vec2 max{0.f};

  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool overlaps(const WorldRect& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

}  // namespace duel
