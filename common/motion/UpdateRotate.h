#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace duel {

// Spins the object by a fixed number of degrees about its own x, y and z
// axes every frame (not scaled by the frame time) while isRotating.
class UpdateRotate : public Component {
 public:
  bool isRotating = true;
  Vec3 rotationSpeed{0.f};  // degrees per frame

  void StartRotating() { isRotating = true; }
  void StopRotating() { isRotating = false; }

  void onFrame() override;
};

}  // namespace duel
