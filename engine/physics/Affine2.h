#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace duel {

// A 2D affine map p -> x * p.x + y * p.y + t: how a collider's own shape
// space lies in the frame of the body it is attached to (scale, mirroring,
// offset and turn of a child entity).
struct Affine2 {
  Vec2 x{1.f, 0.f};
  Vec2 y{0.f, 1.f};
  Vec2 t{0.f, 0.f};

  // The xy part of a 3D transform matrix.
  static Affine2 fromMatrix(const Mat4& m) { return {Vec2(m[0]), Vec2(m[1]), Vec2(m[3])}; }
  // A pure move and turn (degrees).
  static Affine2 rigid(Vec2 position, float degrees) {
    float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
    return {Vec2(c, s), Vec2(-s, c), position};
  }

  Vec2 apply(Vec2 p) const { return x * p.x + y * p.y + t; }
  float maxScale() const { return std::max(glm::length(x), glm::length(y)); }
  float minScale() const { return std::min(glm::length(x), glm::length(y)); }
  bool isFinite() const {
    return std::isfinite(x.x) && std::isfinite(x.y) && std::isfinite(y.x) && std::isfinite(y.y) && std::isfinite(t.x) &&
           std::isfinite(t.y);
  }

  // Inverse of a rigid map (rotation columns, no scale).
  Affine2 inverseRigid() const {
    Affine2 r{Vec2(x.x, y.x), Vec2(x.y, y.y), Vec2(0.f)};
    r.t = -(r.x * t.x + r.y * t.y);
    return r;
  }
  Affine2 operator*(const Affine2& o) const { return {x * o.x.x + y * o.x.y, x * o.y.x + y * o.y.y, apply(o.t)}; }

  bool nearlyEquals(const Affine2& o, float tolerance) const {
    auto near = [&](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance; };
    return near(x, o.x) && near(y, o.y) && near(t, o.t);
  }
};

}  // namespace duel
