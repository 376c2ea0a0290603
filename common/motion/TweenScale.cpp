/*
 * Enabling stores the present scale and schedules one ScaleOnce or repeated PulseOnce calls. Both
 * keep their tween in scaling_, so stopScaling or a new start ends it; only ScaleOnce leads to
 * completeEvent.
 */
#include "common/motion/TweenScale.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"

namespace duel {

void TweenScale::whenEnabled() {
  originalScale = transform().localScale();
  if (isRepeatDelay)
    callRepeating("PulseOnce", initialDelay, repeatDelay, [this] { PulseOnce(); });
  else
    callLater("ScaleOnce", initialDelay, [this] { ScaleOnce(); });
}

void TweenScale::ScaleOnce() {
  scaling_.stop();
  scaling_ = tween::resize(entity(), scaleTo, scaleTime).ease(easeType);
  if (loop) scaling_.loop(loopCount, loopType);
  scaling_.whenDone([this] { OnCompleteCallback(); }).tieTo(*this);
}

void TweenScale::PulseOnce() {
  // A pulse that is due while the last one still plays takes its place.
  scaling_.stop();
  // The way back goes into scaling_ too, so the next pulse can stop it: with scaleTime 0.6 and
  // repeatDelay 1, a pulse needs 1.2 s and loses the last 0.2.
  scaling_ = tween::resize(entity(), scaleTo, scaleTime)
                 .ease(easeType)
                 .whenDone([this] { scaling_ = tween::resize(entity(), originalScale, scaleTime).ease(easeType); })
                 .tieTo(*this);
}

void TweenScale::OnCompleteCallback() {
  if (completeCallbackAllowed) completeEvent.raise();
}

void TweenScale::stopScaling() {
  scaling_.stop();
  cancelAllCalls();
}

void TweenScale::whenDisabled() {
  // Stopped first, or a running tween would write over the restored scale.
  stopScaling();
  if (resetOnDisable) transform().setLocalScale(originalScale);
}

}  // namespace duel
