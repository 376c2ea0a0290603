#pragma once
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "shell/GameModes.h"

namespace duel {

class PingPongBall;
class PingPongManager;

// The computer's paddle at the top: it follows the ball's present x at rates
// drawn again every frame from its difficulty, serves by walking into the
// resting ball, and steps forward to meet a return only once the ball has
// bounced on its half and come past ballTipPoint. It does not predict.
class PingPongBot : public Component {
 public:
  Ref<PingPongManager> manager;
  Difficulty difficulty = Difficulty::Medium;
  Player player = Player::Player2;
  Ref<ParticleSystem> impactPart;
  Ref<Entity> point1, point2, ballTipPoint, stayPoint;
  Ref<PingPongBall> ball;
  float moveSpeed = 1.f, xSpeed = 2.f;
  Vec3 lastPos{0.f}, targetPos{0.f};
  Vec3 ballDirection{0.f, -1.f, 0.f};
  Vec3 pos1{0.f}, pos2{0.f};
  bool isActive = false;
  float multiplier = 1.f;
  float startYSpeed = 6.f;
  Vec3 center{0.f, 0.9f, 0.f};
  Vec3 ballPos{0.f};
  Transform& myTrans() const { return transform(); }  // its own placement

  static constexpr float kGlideSeconds = 1.f;   // back to its waiting place after a point
  static constexpr float kRestSeconds = 2.f;    // before it moves again
  static constexpr float kRestSpread = 2.f;     // how far sideways of stayPoint it may rest

  void SetVectors();
  void SetTarget();
  void TurnHit();
  void MovePlayerToPosition();
  Vec2 RotateVectorToAngle(Vec2 v, float angle) const;
  void ResetBot();
  void ActiveBot();
  void HitImpact();

  void onCreated() override;
  void onFrame() override;

 private:
  // This frame's rates from the table; false for a difficulty outside it.
  bool DrawRates(bool serving);
  void Aim();
};

}  // namespace duel
