#pragma once
#include "games/reflex/knifethrow/KnifeThrower.h"
#include "shell/GameModes.h"

namespace duel {

// The computer's blue thrower. Every targetTime seconds it decides by its
// difficulty between a blind throw after a short random wait and an aimed
// one, which waits while any knife lies in the rectangle spanned by
// targetPoint1 and targetPoint2 (the stretch of the rim its knife would
// strike, with its own ready knife left out). Five seconds without a throw
// and it throws anyway.
class KnifeThrowBot : public KnifeThrower {
 public:
  // One row of the difficulty table.
  struct Tuning {
    float nextMin, nextMax;  // seconds to the next decision
    int blindPercent;        // chance of a blind throw (0: always aimed)
  };
  // The row of `d`; null for a value outside the table (the bot then never
  // decides).
  static const Tuning *TuningFor(Difficulty d);

  Difficulty difficulty = Difficulty::Medium;  // set by the manager
  Ref<Entity> targetPoint1, targetPoint2;
  bool isActive = false;   // set by StartBot
  float time = 0.f;        // seconds towards the next decision
  float targetTime = 2.f;  // seconds between decisions
  float launchTime = 0.f;  // seconds since the bot's last throw

  void ResetBot() { SetKnife(); }
  void RandomShoot(float min, float max);
  void AdvancedDetect();
  bool PercentChance(int percent) const;

  bool IsBlue() const override { return true; }

  void onFirstFrame() override { SetKnife(); }
  void onFrame() override;

  static constexpr float kRelaunchSeconds = 0.02f;
  static constexpr float kForcedThrowSeconds = 5.f;
  static constexpr float kBlindWaitMin = 0.f, kBlindWaitMax = 0.5f;

 protected:
  float RelaunchDelay() const override { return kRelaunchSeconds; }
  void Throw(KnifeObject &k) override;
  void OnThrown() override { launchTime = 0.f; }

 private:
  // The decision of one row, drawn now.
  void Decide(const Tuning &t);
};

}  // namespace duel
