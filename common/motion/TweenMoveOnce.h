#pragma once
#include "common/EnabledBehaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "engine/tween/Ease.h"

namespace duel {

// Each time it is enabled, after initialDelay, moves the object's local
// position to target's local position and then raises CompleteEvent.
class TweenMoveOnce : public EnabledBehaviour {
 public:
  Ref<Entity> target;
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
