/*
 * Carries a car along x at a speed independent of frame rate, until passing XRange makes it leave
 * its spawner and destroy itself.
 */
#include "games/arena/trafficjam/TrafficCar.h"

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "games/arena/trafficjam/TrafficSpawner.h"

namespace duel {

void TrafficCar::MoveCar() {
  if (!isMoving) return;
  transform().translate({speed * gameClock().frameTime, 0.f, 0.f});
  if (transform().position().x > XRange) DisableCar();
}

void TrafficCar::SetSpawner(TrafficSpawner* _spawner) { spawner = Ref<TrafficSpawner>(_spawner); }

void TrafficCar::DisableCar() {
  isMoving = false;
  // Forget is handed the car before its destruction is asked for.
  if (spawner) spawner->Forget(*this);
  entity().destroy();
}

}  // namespace duel
