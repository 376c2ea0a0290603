#pragma once
#include "common/EnabledBehaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace duel {

// Turns the object to `rotation` (degrees, the short way) as soon as it is
// enabled. Only a looping turn takes initialDelay, easeType and the loop
// settings; a single turn plays at once with the default ease.
class TweenRotate : public EnabledBehaviour {
 public:
  Vec3 rotation{0.f};
  float duration = 1.f;
  float initialDelay = 0.f;
  Ease easeType = Ease::Linear;
  bool loop = false;
  int loopCount = -1;  // -1: for ever
  LoopKind loopType = LoopKind::Restart;

  void LoopRotate();
  void CompleteCallback();

 protected:
  void whenEnabled() override {
    callLater("LoopRotate", 0.f, [this] { LoopRotate(); });
  }
  void whenDisabled() override;
};

}  // namespace duel
