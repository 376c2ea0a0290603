/*
 * Steps objectToMove towards points[nextIndex] each frame and, on arrival, moves both indices on,
 * wraps to point 0 or stops. Enabling refills points from the present locationTransforms, unless
 * there are none or usePointsDirectly is set, and restarts with the leg to point 1.
 */
#include "common/motion/PathMoveLoop.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace duel {

void PathMoveLoop::whenEnabled() {
  if (!usePointsDirectly && !locationTransforms.empty()) {
    points.clear();
    for (const Ref<Entity>& t : locationTransforms)
      if (t) points.push_back(t->transform().position());
  }
  startMove = true;
  currentIndex = 0;
  nextIndex = 1;
}

Vec3 PathMoveLoop::GetTargetPosition() const {
  if (points.empty()) return Vec3(0.f);
  return points[std::clamp(currentIndex, 0, static_cast<int>(points.size()) - 1)];
}

void PathMoveLoop::onFrame() {
  if (!startMove || points.empty() || !objectToMove) return;
  Transform& moved = objectToMove->transform();
  const int last = static_cast<int>(points.size()) - 1;

  // This is the size of the step, not the distance covered: at speed 1 and frames of 0.1 s,
  // MoveTowards may go 0.1, then 0.2, then 0.3.
  current += speed * gameClock().frameTime;
  // With a single point last is 0, so nextIndex 1 becomes 0.
  nextIndex = std::clamp(nextIndex, 0, last);
  Vec3 target = points[nextIndex];
  Vec3 at;
  if (movement == MovementType::MoveTowards)
    at = moveTowards(moved.localPosition(), target, current);
  else  // the whole way is the way point itself (float slerp of near-parallel points falls short of it)
    at = current >= 1.f ? target : slerpVectors(moved.localPosition(), target, current);
  moved.setLocalPosition(at);

  Vec3 gap = target - at;
  if (glm::dot(gap, gap) >= kArrivedSq) return;
  if (nextIndex < last) {
    currentIndex = nextIndex;
    ++nextIndex;
  } else if (doLoop) {
    currentIndex = nextIndex;
    nextIndex = 0;
  } else {
    startMove = false;
    currentIndex = 0;
    nextIndex = 1;
  }
  current = 0.f;
}

}  // namespace duel
