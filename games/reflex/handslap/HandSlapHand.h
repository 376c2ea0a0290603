#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenRef.h"

namespace duel {

class HandSlapManager;
class HandSlapTrigger;

// What a hand on the table does, whoever moves it: it rests in attack or in
// defence position, slaps (wind-up, then the slap itself with its trigger on,
// then back) and pulls away (out, unhittable for most of the way, back).
// HandSlapPlayer answers a finger, HandSlapBot decides by itself; each fills
// in the steps that differ.
//
// A hand follows one position move at a time: every new move replaces the
// one still running, so a hand sent back to rest is never carried off again
// by an older move. A pull-away comes back to where the hand now rests: its
// defence position, or its attack position when the turn passed to it while
// the hand was still out.
class HandSlapHand : public Component {
 public:
  // A target pose and how long the hand takes to reach it.
  struct Move {
    Vec3 pointPos{0.f};    // world units
    Vec3 pointScale{1.f};
    float time = 0.f;      // seconds
    float multiplier = 1.f;
    // The move's length: every duration taken from it is time × multiplier.
    float length() const { return time * multiplier; }
  };

  Ref<HandSlapManager> manager;
  Ref<HandSlapTrigger> trigger;  // given by the manager when the scene starts
  Ref<Entity> defendCollider;    // carries the hittable collider; off while pulled away
  Vec3 attackPos{0.f};
  Vec3 defendPos{0.f};
  Move attackMove1;  // wind-up
  Move attackMove2;  // slap
  Move defendMove;   // pull-away
  bool isAttacking = false;
  bool isDefending = false;
  Ref<SpriteRenderer> spriteRenderer;
  float attackMulti = 1.f;  // factor on every attack timing
  float defendMulti = 1.f;  // factor on every defence timing

  void Attack();
  void Defend();
  void MoveToAttackPos();
  void MoveToDefendPos();
  void SetTriggerActive();
  void SetTriggerInactive();
  void SetDefendColliderOn();
  void SetDefendColliderOff();
  void SetSortingOrder(int order);
  void SetMultiplier(float attack, float defend);
  // The slap landed on this hand: it stops what it was doing and rests in defence.
  virtual void GotHit();
  // The pull-away is over; a pull-away with no slap against it costs a point.
  virtual void FalseDefend() = 0;
  // The slap is over: the turn stays or passes.
  virtual void TurnEnd() = 0;

  void onCreated() override;

  // Seconds to the resting positions, and from a slap back to attack position (× attackMulti).
  // The slap comes back slowly enough that a defender's pull-away that got
  // away in time is over before the turn passes; a shorter way back would
  // turn a good escape into a flinch point.
  static constexpr float kRestMoveSeconds = 0.2f;
  static constexpr float kSlapReturnSeconds = 0.6f;
  // Shares of the pull-away: out with the collider on, then off for the rest of the move.
  static constexpr float kStillHittableShare = 0.3f;
  // The way back (× defendMulti), and the collider comes on half-way through it.
  static constexpr float kPullBackSeconds = 0.2f;
  static constexpr float kPullBackHalf = 0.1f;

 protected:
  // Right after isAttacking is set, before the slap starts.
  virtual void OnAttackStarted() {}
  // Right after isDefending is set, before the pull-away starts.
  virtual void OnDefendStarted() {}
  // Now resting in attack, respectively defence, position.
  virtual void RestingAsAttacker() {}
  virtual void RestingAsDefender() {}
  // The wait while the wind-up plays, `seconds` in all.
  virtual Sequence WindUp(float seconds);

 private:
  Sequence AttackSequence();
  Sequence DefendSequence();
  void Travel(Vec3 to, float seconds);
  void Resize(Vec3 to, float seconds);

  TweenRef move_;
  TweenRef resize_;
  // The resting position the hand was last sent to. A pull-away comes back to
  // it: the defence position, unless the turn was handed to the hand meanwhile.
  bool restsAsAttacker_ = false;
};

}  // namespace duel
