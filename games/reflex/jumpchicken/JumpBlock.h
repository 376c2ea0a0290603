#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace duel {

// One block of a tower. It slides sideways to its place on the tower's top
// (a kinematic body driven every physics step, so the chicken's body hears
// every touch), then waits there to be landed on: the first chicken to land
// on a placed block that has struck no one scores it and paints it its colour.
class JumpBlock : public Component {
 public:
  int scoreToGive = 1;
  Vec3 targetPos{0.f};
  float speed = 3.f;  // world units a second
  bool isMoving = false, onTarget = false, givenScore = false, hitPlayer = false;
  Sprite player1Sprite, player2Sprite;
  std::vector<Ref<SpriteRenderer>> renderers;
  std::vector<Ref<ParticleSystem>> particles;
  Ref<Rigidbody> rb;

  // Within this of its place, a block is set on it.
  static constexpr float kArriveDistance = 0.1f;

  void SetTargetPos(Vec3 target);
  void MovingToTarget(float dt);
  void StopMoving() { isMoving = false; }
  void Player1Land();
  void Player2Land();
  void PlayParticles();

  void onPhysicsStep() override;

 private:
  void Land(const Sprite& look, bool red);
};

}  // namespace duel
