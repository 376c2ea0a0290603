/*
 * Angle, stepping and vector interpolation helpers without state.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace duel {

float wrapAngle(float d) {
  // fmod leaves d strictly between -360 and 360, so one correction is enough: 550 becomes 190,
  // then -170.
  d = std::fmod(d, 360.f);
  if (d > 180.f) d -= 360.f;
  if (d < -180.f) d += 360.f;
  return d;
}

float turnTowards(float current, float target, float factor) {
  return current + std::clamp(factor, 0.f, 1.f) * wrapAngle(target - current);
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
  Vec3 d = target - current;
  float len = glm::length(d);
  // The zero test matters for a negative maxDistance, where d / len would divide by zero.
  if (len <= maxDistance || len == 0.f) return target;
  return current + d / len * maxDistance;
}

Vec3 slerpVectors(Vec3 a, Vec3 b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  float la = glm::length(a), lb = glm::length(b);
  // A vector this short has no usable direction, so the blend is linear.
  if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
  Vec3 na = a / la, nb = b / lb;
  float dot = std::clamp(glm::dot(na, nb), -1.f, 1.f);
  float theta = std::acos(dot) * t;
  // The part of nb perpendicular to na; normalised, it spans the rotation plane with na.
  Vec3 rel = nb - na * dot;
  float rl = glm::length(rel);
  Vec3 dir = rl < 1e-6f ? na : na * std::cos(theta) + rel / rl * std::sin(theta);
  return dir * (la + (lb - la) * t);
}

}  // namespace duel
