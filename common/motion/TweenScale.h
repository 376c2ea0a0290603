#pragma once
#include "common/EnabledBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRef.h"

namespace duel {

// Scales the object when enabled: once to scaleTo (with loops when `loop`),
// or, with isRepeatDelay, a pulse out to scaleTo and back every repeatDelay
// seconds. Both wait initialDelay first.
class TweenScale : public EnabledBehaviour {
 public:
  Vec3 originalScale{1.f};  // taken when enabled
  Vec3 scaleTo{1.f};
  float initialDelay = 0.f;
  float scaleTime = 0.5f;
  Ease easeType = Ease::Linear;
  bool resetOnDisable = false;
  bool loop = false;
  int loopCount = -1;  // -1: for ever
  LoopKind loopType = LoopKind::OutAndBack;
  bool isRepeatDelay = false;
  float repeatDelay = 1.f;
  bool completeCallbackAllowed = false;
  Event<> completeEvent;

  // To scaleTo, looping when `loop`; OnCompleteCallback at the end.
  void ScaleOnce();
  // To scaleTo and back to originalScale, scaleTime each way.
  void PulseOnce();
  void OnCompleteCallback();

  void onDestroyed() override { stopScaling(); }

 protected:
  void whenEnabled() override;
  void whenDisabled() override;

 private:
  void stopScaling();
  TweenRef scaling_;  // the leg now playing
};

}  // namespace duel
