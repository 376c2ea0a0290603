#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "games/sports/flappyjump/FlappyJumpRing.h"

namespace duel {

class FlappyJumpManager;
class FlappyJumpRingSpawner;

// Blue's ball when it plays by itself. Ten times a second it looks for the
// hoop nearest along the screen: one within a few units and above the ball
// makes it jump at once, so it climbs to the hoop and drops through as the
// hoop drifts by; otherwise it hops once every couple of seconds. It plays
// alike at every difficulty. Enabled only in Player vs Bot; its decisions
// stop whenever it is disabled.
class FlappyJumpBot : public Component {
 public:
  Ref<FlappyJumpManager> _flappyJumpManager;
  Ref<FlappyJumpRingSpawner> _flappyJumpRingSpawner;
  float jumpForce = 10.f;
  Ref<Rigidbody> rb;
  bool enteredFromTop = false;
  float torqueForce = -200.f;
  float maxAngularVelocity = 45.f;
  Ref<FlappyJumpRing> nearestHoop;
  float decisionDelay = 0.1f;
  float randomJumpInterval = 2.f;
  float nextRandomJumpTime = 0.f;
  std::shared_ptr<const FlappyJumpHoops> hoops;
  float distance = 0.f;
  Ref<FlappyJumpRing> nearest;
  float minDistance = 0.f;

  // A hoop nearer than this along the screen, and above the ball, is worth climbing to.
  static constexpr float kClimbDistance = 3.f;

  void DecideJump();
  void Jump();
  FlappyJumpRing* FindNearestHoop();
  // Shares the spawner's list: the bot sees hoops come and go as they do.
  void SetHoops(std::shared_ptr<const FlappyJumpHoops> hoopList);

  void onEnabled() override;
  void onDisabled() override;
  void onSensorBegin(Collider& other) override;
  void onSensorEnd(Collider& other) override;
};

}  // namespace duel
