#pragma once
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace duel {

class RedGreenLightManager;

// The doll at the finish and its traffic light. Green for greenTimer, then
// a 2.5 s warning (two blinks, then red for 0.5 s), then the doll turns and
// aims for redTimer; anyone who moves while it aims is shot. The cycle runs
// from the start of the race until somebody wins or is shot.
class RedGreenLightHitman : public Component {
 public:
  Ref<RedGreenLightManager> manager;
  Ref<Entity> hitmanOff;  // the doll facing away
  Ref<Entity> hitmanOn;   // the doll facing the runners, with its aiming animation
  Ref<Entity> greenLight, redLight;
  float greenTimer = 2.f;  // seconds of green before the warning
  float redTimer = 2.f;    // seconds the doll aims
  bool isActive = false;
  bool isAiming = false;
  bool isChanging = false;
  float time = 0.f;
  // Shown with the aiming doll: the screen's edges glow red so both players
  // see the aim wherever the doll is.
  Ref<Entity> aimWarning;

  void StartHitman();
  void HitmanOn();
  void HitmanOff();
  Sequence ChangingToRed();
  // Ends the light cycle: its sequences and the pending turn are cancelled.
  void Disable();

  static constexpr float kBlinkStep = 0.5f;   // each half of a blink
  static constexpr float kRedBeforeStop = 0.3f;  // red shows this long before the bot is told
  static constexpr float kTurnDelay = 0.2f;   // from then to the aim
  static constexpr char kAimClip[] = "Aim";
  // Frame times add up with rounding: a phase ends on the frame that reaches it.
  static constexpr float kTimeSlack = 1e-4f;

  void onFrame() override;

 private:
  void show(const Ref<Entity>& e, bool on);
};

}  // namespace duel
