#include "engine/core/DampedFollow.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace duel {

Vec3 DampedFollow::step(Vec3 position, Vec3 target, float dt) {
  constexpr float kShortest = 1e-4f;  // a zero smoothing time would divide by zero
  const float omega = 2.f / std::max(kShortest, smoothTime);
  const float x = omega * dt;
  // A close fit of exp(−x) that stays stable for long frames.
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec3 change = position - target;
  const Vec3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  Vec3 next = target + (change + temp) * decay;
  if (glm::dot(target - position, next - target) > 0.f) {
    next = target;
    velocity = Vec3(0.f);
  }
  return next;
}

}  // namespace duel
