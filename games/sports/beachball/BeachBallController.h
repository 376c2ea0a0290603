#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/ParticleSystem.h"

namespace duel {

class AnimationPlayer;
class BeachBallManager;
struct Touch;

// The two throwers and everything between rallies. Each thrower swings to
// and fro by itself (its looping aim animation); a tap in its own half
// throws a small ball the way it faces, while its aim line meets the pool.
// In Player vs Bot the blue thrower throws by itself when the beach ball
// lies in its line of fire. After a point the controller stops play, shrinks
// the beach ball away and brings it back for the manager's next count-down.
class BeachBallController : public Component {
 public:
  Ref<BeachBallManager> _beachBallManager;
  Ref<Entity> CenterPartitionLine;

  bool isEnableRedController = false, isEnableBlueController = false;

  Ref<Entity> RedPlayer, RedMegazineSprite, RedMegazineHolder, RedProjectileShootPoint;
  Recipe RedProjectile;
  Vec3 redOriginalPosition{0.f};
  Ref<Entity> BluePlayer, BlueMegazineSprite, BlueMegazineHolder, BlueProjectileShootPoint;
  Recipe BlueProjectile;
  Vec3 blueOriginalPosition{0.f};

  float BotMissProbability = 0.2f;
  unsigned layerMask = kDefaultQueryMask;  // what the bot's sight line sees
  unsigned aimMask = kDefaultQueryMask;    // what the throwers' aim lines see (no balls in flight)

  Ref<Entity> BeachBall, BeachBallSpawnPosition, RedWinLine, BlueWinLine;
  Ref<ParticleSystem> BeachBallRingParticles, RedWinStarParticles, BlueWinStarParticles, RedShootParticles,
      BlueShootParticles;

  bool isPoolRed = false;
  float redMoveDistance = 1.f;
  float redElapsedTime = 0.f;
  bool isPoolBlue = false;
  float blueMoveDistance = 1.f;
  float blueElapsedTime = 0.f;

  bool isEnabledBot = true;
  float randBotThrowTime = 0.f;
  bool isFirstTime = true;
  std::int32_t r = 0;

  // The bot's miss probability at Easy, Medium and Hard.
  static constexpr std::array<float, 3> kBotMissProbability = {0.7f, 0.45f, 0.3f};
  static constexpr float kBotMaxReaction = 0.1f;    // seconds, from seeing the ball to throwing
  static constexpr float kBotLateThrow = 0.1f;      // a late throw, when the aim has moved on
  static constexpr float kBotRest = 1.2f;           // from a decision to the next one
  static constexpr float kAimHold = 0.3f;           // the thrower holds its aim after a throw
  static constexpr float kThrowRecovery = 0.7f;     // then swings again before the next throw
  static constexpr float kLungeSeconds = 0.1f;      // each way, out and back
  static constexpr float kShrinkSeconds = 0.5f;     // the beach ball shrinks away after a point
  static constexpr float kResetWait = 2.f;          // from the point to the ball's return
  static constexpr float kBallReturnScale = 0.65f;  // the beach ball's size in play
  static constexpr const char* kAimClip = "Aim";

  void StartGame();
  void HandleTouchInput();
  bool IsPointerOverUIObject(const Touch& touch) const;
  void RedPoolRaycasting();
  void BluePoolRaycasting();
  void BotPoolRaycasting();
  Sequence RedPlayerThrow();
  Sequence BluePlayerThrow();
  void ShootRedProjectile();
  void ShootBlueProjectile();
  Sequence RedMoveUpAndDown();
  Sequence BlueMoveUpAndDown();
  void RedMoveToPosition(Vec3 target, float duration);
  void BlueMoveToPosition(Vec3 target, float duration);
  void ThrowBotBall();
  void ThrowBotBallWrongPosition();
  void EnableBot();
  void SetLevelDifficultyFunc();
  void ResetLevel();
  Sequence ResetLevelWait();
  void PlayBeachBallRingParticles();
  void PlayRedWinParticles();
  void PlayBlueWinParticles();

  // Whether the side's thrower is swinging now.
  bool isAiming(bool red) const;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  struct SideParts;
  SideParts side(bool red);
  bool playOn() const;
  bool poolAhead(const Ref<Entity>& shootPoint, Vec2 facing);
  Sequence playerThrow(bool red);
  Sequence moveUpAndDown(bool red);
  Sequence moveToPosition(bool red, Vec3 target, float duration);
  void shoot(bool red);
  void botThrow();
  static AnimationPlayer* aim(const Ref<Entity>& thrower);

  SequenceId redMove_ = 0, blueMove_ = 0;  // the thrower's move under way
};

}  // namespace duel
