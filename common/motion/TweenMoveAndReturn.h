#pragma once
#include "common/EnabledBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/tween/Ease.h"

namespace duel {

// Each time it is enabled, after initialDelay, moves the object (local space)
// to targetPos, where it stays. The way back is there for the game to start:
// DelayToReturn waits stayTime and calls ReturnMove, which moves it back to
// where it stood when enabled and raises CompleteEvent.
class TweenMoveAndReturn : public EnabledBehaviour {
 public:
  Vec3 startPos{0.f};  // taken when enabled
  Vec3 targetPos{0.f};
  float initialDelay = 0.f;
  float moveTime = 1.f;
  float stayTime = 1.f;
  Ease easeType = Ease::Linear;
  Event<> CompleteEvent;

  void Move();
  Sequence DelayToReturn();
  void ReturnMove();

 protected:
  void whenEnabled() override;
};

}  // namespace duel
