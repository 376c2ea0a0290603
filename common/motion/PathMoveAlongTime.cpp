#include "common/motion/PathMoveAlongTime.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace duel {

void PathMoveAlongTime::onFirstFrame() { startPosition = transform().localPosition(); }

void PathMoveAlongTime::ResetAndRestart() {
  time = 0.f;
  isCompleted = false;
}

void PathMoveAlongTime::onFrame() {
  if (isCompleted) return;
  time += gameClock().frameTime;
  // A move of no duration (or a bad one) is over at once instead of dividing by zero.
  float progress = timeToComplete > 0.f ? time / timeToComplete : 1.f;
  transform().setLocalPosition(startPosition + (endPosition - startPosition) * std::clamp(progress, 0.f, 1.f));
  if (progress >= 1.f) isCompleted = true;
}

}  // namespace duel
