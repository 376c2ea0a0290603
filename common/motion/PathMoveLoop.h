#pragma once
#include <vector>

#include "common/EnabledBehaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"

namespace duel {

// Walks objectToMove along way points, leg by leg, the step of each leg
// growing from nothing the longer the leg lasts. The way points are world
// positions applied as the moved object's local position, so its parent is
// expected at the origin, unscaled. Starts by itself when enabled.
class PathMoveLoop : public EnabledBehaviour {
 public:
  enum class MovementType { MoveTowards = 0, Slerp = 1 };

  bool usePointsDirectly = false;  // keep `points` as the scene gave them
  bool doLoop = false;             // from the last point back to the first
  std::vector<Ref<Entity>> locationTransforms;
  Ref<Entity> objectToMove;
  std::vector<Vec3> points;
  bool startMove = false;
  float speed = 1.f;
  MovementType movement = MovementType::MoveTowards;
  float current = 0.f;
  int currentIndex = 0;
  int nextIndex = 1;

  // The way point last reached (point 0 once a path without loop has ended).
  Vec3 GetTargetPosition() const;

  void onFrame() override;

  // How close counts as arrived (squared distance).
  static constexpr float kArrivedSq = 1e-10f;

 protected:
  void whenEnabled() override;
};

}  // namespace duel
