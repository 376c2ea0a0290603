#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenMotion.h"

namespace duel {

class Transform;

// How a position shake jitters.
struct ShakeSettings {
  Vec3 strength{1.f, 1.f, 0.f};  // largest offset along each local axis
  float vibrato = 10.f;          // changes of direction per second
  float randomness = 90.f;       // degrees a new direction may stray from straight back
  bool fadeOut = true;           // the offsets shrink to nothing towards the end
  bool snap = false;             // the offset moves in whole units
};

// Jitters a local position around the point it had when the shake started
// and puts it back exactly there at the end. The zigzag is drawn once at
// the start from the game's random generator, so a seeded run repeats it.
class ShakeMotion : public TweenMotion {
 public:
  ShakeMotion(Transform& target, float seconds, ShakeSettings settings);

  void begin() override;
  void apply(float eased, float raw, int cycle) override;

 private:
  Transform& target_;
  float seconds_;
  ShakeSettings settings_;
  Vec3 origin_{0.f};
  std::vector<Vec3> corners_;  // offsets, first and last are zero
};

}  // namespace duel
