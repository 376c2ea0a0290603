#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "shell/GameModes.h"

namespace duel {

class PingPongManager;
class PingPongTable;

// The ball: flies straight at the speed its last stroke gave it, bounces once
// on the receiver's half (a scale pulse, a puff and a click) and only then
// may be hit back. It flies in the physics steps, so that even the hardest
// shot moves less than a paddle's reach between two sensor checks.
class PingPongBall : public Component {
 public:
  Ref<PingPongManager> manager;
  Ref<PingPongTable> table;
  Ref<ParticleSystem> impactHit;
  Player playerHit = Player::Player1;
  Vec2 direction{0.f, 1.f};
  float speed = 5.f;
  bool isMoving = false;
  bool isColliding = true;
  float xRange = 2.5f;
  float multiplierFromPlayer = 1.f;
  float time = 0.2f;
  Vec3 firstPos{0.f};
  Vec3 baseScale{1.f};
  bool gotFirstPos = false;
  bool tipDone = false;
  Transform& myTrans() const { return transform(); }  // its own placement

  void Tip();
  void ReverseScale();
  void ResetBall();
  // A stroke of a paddle of `side` with `multiplier` and `shot`.
  void Hit(Player side, float multiplier, Vec2 shot);

  void onCreated() override;
  void onPhysicsStep() override;
  void onSensorBegin(Collider& other) override;
  void onSensorStay(Collider& other) override;
  void onSensorEnd(Collider& other) override;

  static constexpr float kBounceScale = 1.f;  // the ball swells to this on a bounce

 private:
  void Fly(float dt);
  bool InsideLandingArea(Vec2 p) const;
  void Score();
  void TryHit(Collider& other);
};

}  // namespace duel
