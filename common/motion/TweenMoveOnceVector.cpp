/*
 * The destination is fixed when Move runs: from x 2, an offset of 3 leads to 5.
 */
#include "common/motion/TweenMoveOnceVector.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"

namespace duel {

void TweenMoveOnceVector::Move() {
  tween::travel(entity(), transform().localPosition() + target, duration, Space::Local)
      .ease(easeType)
      .whenDone([this] { CompleteEvent.raise(); })
      .tieTo(*this);
}

}  // namespace duel
