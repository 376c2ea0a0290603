#pragma once
#include "common/EnabledBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace duel {

// Each time it is enabled, after initialDelay, moves the object by `target`
// from wherever it then stands (local space), then raises CompleteEvent.
class TweenMoveOnceVector : public EnabledBehaviour {
 public:
  Vec3 target{0.f};  // offset
  float duration = 1.f;
  float initialDelay = 0.f;
  Ease easeType = Ease::Linear;
  Event<> CompleteEvent;

  void Move();

 protected:
  void whenEnabled() override {
    callLater("Move", initialDelay, [this] { Move(); });
  }
};

}  // namespace duel
