/*
 * Draws a zigzag of random offsets once, then walks the target's local position along it. The
 * corners and the resting point are set in begin, so apply works from them and draws nothing new.
 * Every write starts from the resting point, so offsets don't add up from frame to frame.
 */
#include "engine/tween/ShakeMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/ValueMotion.h"

namespace duel {

ShakeMotion::ShakeMotion(Transform& target, float seconds, ShakeSettings settings)
    : target_(target), seconds_(seconds), settings_(settings) {}

void ShakeMotion::begin() {
  origin_ = target_.localPosition();
  // At least one jolt out and the way back, however short the shake.
  int legs = std::max(2, static_cast<int>(std::lround(settings_.vibrato * seconds_)));
  legs = std::min(legs, 10000);
  float spread = std::clamp(settings_.randomness, 0.f, 180.f);
  corners_.assign(1, Vec3(0.f));
  float heading = Rand::range(0.f, 360.f);
  for (int i = 1; i < legs; ++i) {
    // With 5 legs, corners 1 to 4 fade to 0.8, 0.6, 0.4 and 0.2 of the strength.
    float fade = settings_.fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(legs) : 1.f;
    float rad = glm::radians(heading);
    Vec3 s = settings_.strength * fade;
    Vec3 offset(std::cos(rad) * s.x, std::sin(rad) * s.y, Rand::range(-1.f, 1.f) * s.z);
    corners_.push_back(offset);
    heading += 180.f + Rand::range(-spread, spread);  // mostly back across the centre
  }
  corners_.push_back(Vec3(0.f));
}

void ShakeMotion::apply(float eased, float, int) {
  if (corners_.size() < 2 || eased <= 0.f || eased >= 1.f) {
    target_.setLocalPosition(origin_);
    return;
  }
  float at = eased * static_cast<float>(corners_.size() - 1);
  // Rounding can lift `at` to the last corner; the cap keeps leg + 1 inside the list. With 6
  // corners, progress 0.5 gives 2.5: halfway from corner 2 to corner 3.
  std::size_t leg = std::min(static_cast<std::size_t>(at), corners_.size() - 2);
  float f = at - static_cast<float>(leg);
  Vec3 offset = tweenmath::mix(corners_[leg], corners_[leg + 1], f);
  if (settings_.snap) offset = glm::round(offset);
  target_.setLocalPosition(origin_ + offset);
}

}  // namespace duel
