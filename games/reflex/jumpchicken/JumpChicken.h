#pragma once
#include "engine/core/Component.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenRef.h"

namespace duel {

class JumpBlock;
class JumpBlockSpawner;
class JumpCamera;
class JumpChickenManager;

// What a chicken on a tower does, whoever taps for it: jumps when ready,
// lands on blocks (scoring placed ones, stopping sliding ones), and is
// knocked off by a block that slides into its side, coming back 4.5 s later
// on top of its tower. JumpChickenPlayer and JumpChickenBot say who taps and
// for which side it lands.
class JumpChicken : public Component {
 public:
  Ref<JumpChickenManager> manager;
  Ref<JumpBlockSpawner> spawner;
  Ref<JumpCamera> jumpCamera;
  Ref<AnimationPlayer> animator;  // the flapping picture, running while airborne
  Ref<Entity> trail, falling;     // shown only while knocked off
  Ref<BoxCollider> sideCol, downCol;
  float force = 7.f;
  bool isReadyToJump = true;
  Vec3 cameraOffset{0.f};
  Ref<ParticleSystem> hitParticle;
  QueryFilter contactFilter;
  Ref<BoxCollider> collider;
  Ref<Rigidbody> rb;
  Vec2 directionOfBlock{-1.f, 0.f};

  // The knock-off's steps: flung, then held still, then carried back.
  static constexpr float kFlungSeconds = 1.5f;
  static constexpr float kHeldSeconds = 1.f;
  static constexpr float kReturnSeconds = 2.f;
  static constexpr float kFlingImpulse = 5.f;
  static constexpr Vec3 kAboveTop{0.f, 2.f, 0.f};
  static constexpr const char* kFlapClip = "Flap";

  void Jump();
  void ReadyToJump(bool ready) { isReadyToJump = ready; }
  void ResetPlayer();
  void ColliderFromSide();
  void PlayerOff();
  void PlayParticleHit();
  bool isKnockedOff() const { return knockedOff_; }

  void onCreated() override;
  void onContactBegin(const Contact& c) override;

 protected:
  // Red lands as player 1; blue and the bot as player 2.
  virtual bool landsAsRed() const = 0;

 private:
  // Whether `block`'s collider is among what overlaps `sensor`.
  bool touches(const Ref<BoxCollider>& sensor, const JumpBlock& block) const;
  void StopAnimation();
  void ShowPicture(bool on);
  bool knockedOff_ = false;
  TweenRef comeBack_;
};

}  // namespace duel
