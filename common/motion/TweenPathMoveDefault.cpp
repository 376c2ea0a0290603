/*
 * Keeps a shuttle going as a chain: the end of Move runs DelayToReturn, which calls ReturnMove,
 * whose end runs DelayToMove, which calls Move again. The end of each tween checks shuttle_, so a
 * disabling breaks the chain.
 */
#include "common/motion/TweenPathMoveDefault.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

namespace duel {

void TweenPathMoveDefault::whenEnabled() {
  callLater("Move", initialDelay, [this] { Move(); });
  startPos = transform().localPosition();
  // Turns the offset into a destination: at x 2 an offset of 3 gives 5, and enabling again at x 5
  // gives 10.
  targetPos += startPos;
}

void TweenPathMoveDefault::whenDisabled() {
  // A move under way finishes, but its end starts nothing: neither while
  // disabled nor after a new enabling, which starts a shuttle of its own.
  ++shuttle_;
  // Ends a rest in progress; the next line drops a first Move still waiting out initialDelay.
  stopAllSequences();
  cancelAllCalls();
}

// A move begun at count 0 fails this once a disabling has made it 1.
bool TweenPathMoveDefault::stillShuttling(unsigned shuttle) const { return shuttle == shuttle_ && isLive(); }

void TweenPathMoveDefault::Move() {
  tween::travel(entity(), targetPos, moveTime, Space::Local)
      .ease(easeType)
      .whenDone([this, shuttle = shuttle_] {
        if (stillShuttling(shuttle)) runSequence(DelayToReturn());
      })
      .tieTo(*this);
}

void TweenPathMoveDefault::ReturnMove() {
  tween::travel(entity(), startPos, moveTime, Space::Local)
      .ease(easeType)
      .whenDone([this, shuttle = shuttle_] {
        if (stillShuttling(shuttle)) runSequence(DelayToMove());
      })
      .tieTo(*this);
}

Sequence TweenPathMoveDefault::DelayToReturn() {
  co_await wait(stayTime);
  ReturnMove();
}

Sequence TweenPathMoveDefault::DelayToMove() {
  co_await wait(stayTime);
  Move();
}

void TweenPathMoveDefault::PlayTween() { scene().system<TweenSystem>().resumeTweensOf(entity()); }

void TweenPathMoveDefault::PauseTween() { scene().system<TweenSystem>().pauseTweensOf(entity()); }

void TweenPathMoveDefault::InvertScaleX() {
  Vec3 s = transform().localScale();
  transform().setLocalScale(Vec3(-s.x, s.y, s.z));
}

}  // namespace duel
