#include "games/arena/frogfight/FrogFightLeaf.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"

namespace duel {

void FrogFightLeaf::onFrame() {
  if (!canRotate) return;
  Vec3 e = transform().localEuler();
  // Kept within one turn so a long match never loses the angle's precision.
  e.z = std::fmod(e.z + static_cast<float>(BlueRotationSpeed) * gameClock().frameTime, 360.f);
  transform().setLocalEuler(e);
}

}  // namespace duel
