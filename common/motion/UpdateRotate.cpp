#include "common/motion/UpdateRotate.h"

#include "engine/core/Transform.h"

namespace duel {

void UpdateRotate::onFrame() {
  if (!isRotating) return;
  Vec3 r = glm::radians(rotationSpeed);
  // The step turns about the object's own axes, x first and z last, as its angles do.
  Quat step =
      glm::angleAxis(r.z, Vec3(0, 0, 1)) * glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0));
  transform().setLocalRotation(transform().localRotation() * step);
}

}  // namespace duel
