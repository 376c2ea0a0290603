/*
 * Moves a point along an eased path and adds hops to its y, timed by the raw progress.
 */
#include "engine/tween/JumpMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/ValueMotion.h"

namespace duel {

// from_ starts equal to to_, so span is 0 until begin reads the real start.
JumpMotion::JumpMotion(Getter get, Setter set, Vec3 to, float height, int hops)
    : get_(std::move(get)), set_(std::move(set)), to_(to), from_(to), height_(height), hops_(std::max(hops, 1)) {}

void JumpMotion::begin() { from_ = get_(); }

void JumpMotion::apply(float eased, float raw, int cycle) {
  Vec3 p = tweenmath::mix(tweenmath::step(from_, to_, cycle), tweenmath::step(from_, to_, cycle + 1), eased);
  float beat = raw * static_cast<float>(hops_);
  float u = beat - std::floor(beat);  // 0 at every landing, raw = 1 included
  // 4u(1 - u) peaks at 1 for u = 0.5: with 2 hops, raw 0.25 gives the full height.
  p.y += height_ * 4.f * u * (1.f - u);
  set_(p);
}

float JumpMotion::span() const { return glm::length(to_ - from_); }

}  // namespace duel
