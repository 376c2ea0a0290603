/*
 * Turns a sensor contact with an uneaten bee into points for this frog's side, then removes the
 * bee; with no manager set the bee still goes, unscored.
 */
#include "games/arena/frogfight/FrogFightFrog.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "games/arena/frogfight/FrogFightBee.h"
#include "games/arena/frogfight/FrogFightManager.h"

namespace duel {

void FrogFightFrog::onSensorBegin(Collider& other) {
  FrogFightBee* bee = other.entity().get<FrogFightBee>();
  if (!bee || bee->eaten) return;
  bee->eaten = true;
  DebugLog::write(std::to_string(bee->points));
  if (_frogFightManager) {
    if (frogType == FrogType::RedFrog) _frogFightManager->AddRedPoint(bee->points);
    else _frogFightManager->AddBluePoint(bee->points);
    _frogFightManager->showBeeEaten(frogType, bee->points, other.transform().position2());
  }
  // Comes last, as the points and position handed to the manager are read from the bee.
  other.entity().destroy();
}

}  // namespace duel
