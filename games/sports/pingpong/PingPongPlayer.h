#pragma once
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "shell/GameModes.h"

namespace duel {

class PingPongManager;

// A paddle held by a finger on its side's half: it follows the finger, and
// its motion decides where and how hard the ball goes when they meet. In
// the first moments of a touch it rushes to the finger and aims at the
// middle of the table.
class PingPongPlayer : public Component {
 public:
  Ref<PingPongManager> manager;
  Player player = Player::Player1;
  Ref<ParticleSystem> impactPart;
  Ref<Entity> point1, point2;
  float moveSpeed = 8.f;
  Vec3 lastPos{0.f}, targetPos{0.f};
  Vec3 ballDirection{0.f, 1.f, 0.f};
  Vec3 pos1{0.f}, pos2{0.f};
  bool isMoving = false;
  bool isStart = false;
  float multiplier = 1.f;
  float baseSpeed = 8.f;
  bool once = false;
  Vec3 center{0.f, 0.9f, 0.f};
  Transform& myTrans() const { return transform(); }  // its own placement

  static constexpr float kStartBoost = 5.f;     // how much faster the paddle rushes at a touch
  static constexpr float kStartSeconds = 0.1f;  // how long the rush lasts

  void MoveStart();
  void MoveStop();
  void ResetMoveSpeed();
  void SetVectors();
  void MovePlayerToInputPosition();
  Vec2 RotateVectorToAngle(Vec2 v, float angle) const;
  void HitImpact();

  void onCreated() override;
  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace duel
