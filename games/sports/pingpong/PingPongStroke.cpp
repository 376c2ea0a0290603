#include "games/sports/pingpong/PingPongStroke.h"

#include <algorithm>
#include <cmath>

namespace duel::PingPongStroke {

namespace {
constexpr float kStill = 1e-5f;        // a move this short has no direction
constexpr float kMinForward = 0.5f;    // the least forward part of a shot
constexpr float kHardness = 2.5f;      // speed factor per unit the paddle is behind its target
constexpr float kDegrees = 180.f / 3.14159265358979f;

float angleOf(Vec2 v) { return std::atan2(v.y, v.x) * kDegrees; }
Vec2 unit(Vec2 v) { return glm::length(v) > kStill ? glm::normalize(v) : Vec2(0.f); }
}  // namespace

Vec2 RotateVectorToAngle(Vec2 v, float degrees) {
  const float r = degrees / kDegrees;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 direction(Vec2 motion, Vec2 pos1, Vec2 pos2, bool upwards) {
  const Vec2 d = unit(motion);
  const float forward = std::max(kMinForward, std::abs(d.y));
  const Vec2 candidate(d.x, upwards ? forward : -forward);
  const float angle1 = angleOf(pos1), angle2 = angleOf(pos2), a = angleOf(candidate);
  Vec2 shot;
  if (upwards) {
    if (a < angle1) shot = pos1;
    else if (a > angle2) shot = pos2;
    else shot = RotateVectorToAngle({1.f, 0.f}, a);
  } else {
    // Blue's angles are negative: compare their sizes.
    if (std::abs(a) < std::abs(angle1)) shot = pos1;
    else if (std::abs(a) > std::abs(angle2)) shot = pos2;
    else shot = RotateVectorToAngle({1.f, 0.f}, -std::abs(a));
  }
  return unit(shot);
}

float multiplier(Vec2 target, Vec2 last) { return std::clamp(kHardness * glm::length(target - last), 1.f, 2.f); }

}  // namespace duel::PingPongStroke
