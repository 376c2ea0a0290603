#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace duel {

// The one random generator of the run. Tests and --seed set its seed.
namespace Rand {
void seed(std::uint64_t s);
std::uint64_t next();
// Integer in [lo, hi): the upper bound is never returned. lo >= hi gives lo.
int range(int lo, int hi);
// Float in [lo, hi]: both bounds included.
float range(float lo, float hi);
float value();  // 0 … 1, both included
Vec2 insideUnitCircle();
Vec3 insideUnitBall();
}  // namespace Rand

// True when a random integer from 1 to 100 is at most the percentage clamped
// to 1 … 100, so a chance of 0 still comes true once in a hundred.
bool PercentChance(int percent);

// Two-dimensional Perlin noise with values in 0 … 1.
float perlinNoise(float x, float y);

}  // namespace duel
