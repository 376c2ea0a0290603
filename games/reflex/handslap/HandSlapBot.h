#pragma once
#include "engine/physics/Collider.h"
#include "games/reflex/handslap/HandSlapHand.h"
#include "shell/GameModes.h"

namespace duel {

// The computer's blue hand. Resting in attack position it slaps after a wait
// that its difficulty sets; resting in defence it is told half-way through
// red's wind-up and pulls away after its reaction delay. It never pulls away
// on its own.
class HandSlapBot : public HandSlapHand {
 public:
  // One row of the difficulty table.
  struct Tuning {
    float attackMulti;                 // of the bot and of the red hand
    float slapWaitMin, slapWaitMax;    // seconds before each later slap attempt
    float reactionMin, reactionMax;    // seconds from the notice to the pull-away
  };
  // The row of `d`; null for a value outside the table.
  static const Tuning* TuningFor(Difficulty d);

  Difficulty difficulty = Difficulty::Medium;  // set by the manager
  Ref<Collider> detectCollider;  // a slap starts only while this collider's object is active
  bool isActive = false;          // set when play begins
  bool isReadyToAttack = false;   // resting in attack position
  bool isReadyToDefend = false;   // resting in defence position, waiting for red's slap
  float time = 0.f;               // seconds towards the next slap attempt
  float targetTime = 3.f;         // seconds to wait before the next slap attempt

  void AdvancedDefend();
  void AdvancedDetectAttack();
  bool PercentChance(int percent) const;

  void GotHit() override;
  void FalseDefend() override;
  void TurnEnd() override;

  void onEnabled() override;
  void onFrame() override;

 protected:
  void OnAttackStarted() override { isReadyToAttack = false; }
  void OnDefendStarted() override { isReadyToDefend = false; }
  void RestingAsAttacker() override;
  void RestingAsDefender() override;

 private:
  // The table's row for the timings; a value outside it plays with Medium's.
  const Tuning& Timings() const;
};

}  // namespace duel
