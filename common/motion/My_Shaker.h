#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenRef.h"

namespace duel {

// Sits on the camera: a short jolt of its position, after which the camera
// is put back at (0, 0, −10), wherever it was before.
class My_Shaker : public Component {
 public:
  void Jelly_shake();

  static constexpr float kSeconds = 0.05f;
  static constexpr float kStrength = 0.5f;
  static constexpr float kVibrato = 1.f;
  static constexpr float kRandomness = 90.f;
  static constexpr Vec3 kRestPosition{0.f, 0.f, -10.f};

 private:
  TweenRef jolt_;
};

}  // namespace duel
