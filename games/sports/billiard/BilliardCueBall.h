#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace duel {

// The white ball: when it drops into a pocket it shrinks away there and
// comes back to its starting place for the next shot.
class BilliardCueBall : public Component {
 public:
  static constexpr float kToPocketSeconds = 0.3f;
  static constexpr float kShrinkSeconds = 0.5f;
  // How many ball widths the return may step aside when its place is taken.
  static constexpr int kFreePlaceSteps = 6;

  // Local position and scale are the cue ball's starting place and size.
  Ref<Entity> cueBallPos;
  // What the cue ball belongs to on the table.
  Ref<Entity> parent;
  // Bodies stopped when the cue ball comes back.
  std::vector<Ref<Rigidbody>> balls;

  void ResetCueBall();
  // Between dropping into a pocket and being back on the table.
  bool isReturning() const { return returning_; }

  void onSensorBegin(Collider& other) override;

 private:
  // The starting place, or the nearest free one beside it when a ball lies there.
  Vec3 FreePlace(Vec3 local, float radius);

  bool returning_ = false;
};

}  // namespace duel
