/*
 * Enabling schedules LoopRotate with no delay; it starts one turn, whose end logs the object's
 * name.
 */
#include "common/motion/TweenRotate.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

namespace duel {

void TweenRotate::LoopRotate() {
  TweenRef turn = tween::turn(entity(), rotation, duration, Turn::Shortest);
  if (loop) turn.delay(initialDelay).ease(easeType).loop(loopCount, loopType);
  turn.whenDone([this] { CompleteCallback(); }).tieTo(*this);
}

void TweenRotate::CompleteCallback() { DebugLog::write("'" + entity().name + "' has finished turning."); }

// Cancels a LoopRotate still pending, then stops every tween on the object, not just the turn.
void TweenRotate::whenDisabled() {
  cancelAllCalls();
  scene().system<TweenSystem>().stopTweensOf(entity());
}

}  // namespace duel
