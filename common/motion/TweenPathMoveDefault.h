#pragma once
#include "common/EnabledBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/tween/Ease.h"

namespace duel {

// Shuttles the object (local space) between where it stood when enabled and
// that point plus the targetPos offset, resting stayTime at each end. Every
// enabling adds the then present position to targetPos again.
class TweenPathMoveDefault : public EnabledBehaviour {
 public:
  Vec3 startPos{0.f};   // taken when enabled
  Vec3 targetPos{0.f};  // an offset until enabled, then the destination
  float initialDelay = 0.f;
  float moveTime = 1.f;
  float stayTime = 1.f;
  Ease easeType = Ease::Linear;

  void Move();
  void ReturnMove();
  Sequence DelayToReturn();
  Sequence DelayToMove();
  // For the scene's controls: every tween on the object.
  void PlayTween();
  void PauseTween();
  // Mirrors the object (local x scale negated).
  void InvertScaleX();

 protected:
  void whenEnabled() override;
  void whenDisabled() override;

 private:
  bool stillShuttling(unsigned shuttle) const;
  unsigned shuttle_ = 0;  // counts the disablings
};

}  // namespace duel
