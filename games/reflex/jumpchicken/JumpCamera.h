#pragma once
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/DampedFollow.h"
#include "shell/GameModes.h"

namespace duel {

// A side's own camera over its tower, red's at x = -50 and blue's at x = 50.
// It rises with its chicken only once the chicken is more than kDeadZone
// above or below it, and never looks below the ground.
class JumpCamera : public Component {
 public:
  Player player = Player::Player1;
  Ref<Entity> target;  // the chicken followed; none while it is knocked off
  float speed = 0.3f;  // the smoothing time
  Ref<Camera> cam;
  Vec3 refVelocity{0.f};

  static constexpr float kDeadZone = 2.f;
  static constexpr float kRedX = -50.f;
  static constexpr float kBlueX = 50.f;
  static constexpr float kDepth = -10.f;
  static constexpr float kHighest = 1e6f;

  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace duel
