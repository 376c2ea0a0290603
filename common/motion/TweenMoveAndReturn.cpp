/*
 * Enabling records startPos and schedules Move; only the return leg, begun by DelayToReturn or
 * directly, raises CompleteEvent.
 */
#include "common/motion/TweenMoveAndReturn.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"

namespace duel {

void TweenMoveAndReturn::whenEnabled() {
  // Taken before the delay, so a shift during initialDelay doesn't change where ReturnMove ends.
  startPos = transform().localPosition();
  callLater("Move", initialDelay, [this] { Move(); });
}

void TweenMoveAndReturn::Move() { tween::travel(entity(), targetPos, moveTime, Space::Local).ease(easeType); }

Sequence TweenMoveAndReturn::DelayToReturn() {
  co_await wait(stayTime);
  ReturnMove();
}

void TweenMoveAndReturn::ReturnMove() {
  tween::travel(entity(), startPos, moveTime, Space::Local)
      .ease(easeType)
      .whenDone([this] { CompleteEvent.raise(); })
      .tieTo(*this);
}

}  // namespace duel
