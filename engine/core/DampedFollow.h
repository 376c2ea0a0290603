#pragma once
#include "engine/core/Math.h"

namespace duel {

// A critically damped chase of a moving target, for cameras that follow a
// player: quick to start, easing in at the end, never past the target, and
// the same path at any frame rate. `smoothTime` is roughly the seconds it
// takes to get there; `velocity` carries over between frames (zero at rest).
struct DampedFollow {
  float smoothTime = 0.3f;
  Vec3 velocity{0.f};

  // The position one frame of `dt` seconds on from `position` towards `target`.
  // Arriving, or going past it within the frame, stops on the target at rest.
  Vec3 step(Vec3 position, Vec3 target, float dt);
};

}  // namespace duel
