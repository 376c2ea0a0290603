/*
 * The target's local position is read once, when Move runs; without a target CompleteEvent is not
 * raised.
 */
#include "common/motion/TweenMoveOnce.h"

#include "engine/tween/Tweens.h"

namespace duel {

void TweenMoveOnce::Move() {
  if (!target) return;
  tween::travel(entity(), target->transform().localPosition(), duration, Space::Local)
      .ease(easeType)
      .whenDone([this] { CompleteEvent.raise(); })
      .tieTo(*this);
}

}  // namespace duel
