#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"

namespace duel {

// Moves the object in a straight line, in its parent's space, from where it
// stood when the scene started to endPosition over timeToComplete seconds.
class PathMoveAlongTime : public Component {
 public:
  Vec3 endPosition{0.f};  // local
  float timeToComplete = 1.f;
  bool isCompleted = false;
  std::vector<Ref<Entity>> particles;  // scene data only
  Vec3 particlesOffset{0.f};           // scene data only
  float time = 0.f;                    // seconds moved so far
  Vec3 startPosition{0.f};             // local

  void SetStartPosition(Vec3 startPos) { startPosition = startPos; }
  // Plays the move again from startPosition.
  void ResetAndRestart();

  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace duel
