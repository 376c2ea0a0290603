#pragma once
#include "engine/core/Camera.h"
#include "engine/core/Component.h"

namespace duel {

// Follows the runner furthest up the track, never back: the camera moves
// only when a runner's lead over it beats every lead seen before, and then
// chases that runner's height (less offsetY) with critically damped easing.
class RedGreenLightCamera : public Component {
 public:
  float smoothTime = 0.35f;
  float offsetY = 1.f;
  float distanceMax = 0.f;
  Ref<Entity> player1, player2, bot;  // any may be missing or out of play
  Ref<Camera> cam;
  Vec3 refVector{0.f};
  Vec3 targetPos{0.f};

  void onFirstFrame() override;
  void onAfterFrame() override;  // after every runner has moved
};

}  // namespace duel
