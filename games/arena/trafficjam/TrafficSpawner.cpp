/*
 * Two independent timers, one per half of the road, each try to spawn a random prefab at a random
 * point when they run out. Spawned cars enter carList, which StopAllCars walks and Forget prunes.
 */
#include "games/arena/trafficjam/TrafficSpawner.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "games/arena/trafficjam/TrafficCar.h"

namespace duel {

void TrafficSpawner::onFrame() {
  if (!isActive) return;
  const float dt = gameClock().frameTime;
  time1 += dt;
  time2 += dt;
  if (time1 >= timeToSpawnP1) {
    time1 = 0.f;
    // The upper bound is exclusive, hence the + 1: range(10, 14) yields 10, 11, 12 or 13.
    timeToSpawnP1 = static_cast<float>(Rand::range(kFirstGap, kLastGap + 1));
    SpawnP1();
  }
  if (time2 >= timeToSpawnP2) {
    time2 = 0.f;
    timeToSpawnP2 = static_cast<float>(Rand::range(kFirstGap, kLastGap + 1));
    SpawnP2();
  }
}

void TrafficSpawner::SpawnP1() { Spawn(spawnPoints1); }
void TrafficSpawner::SpawnP2() { Spawn(spawnPoints2); }

void TrafficSpawner::Spawn(const std::vector<Ref<Entity>>& points) {
  if (carPrefabs.empty() || points.empty()) return;
  const Recipe& prefab = carPrefabs[static_cast<std::size_t>(Rand::range(0, static_cast<int>(carPrefabs.size())))];
  const Ref<Entity>& at = points[static_cast<std::size_t>(Rand::range(0, static_cast<int>(points.size())))];
  // The timer was already reset, so an empty point costs this half a whole gap.
  if (!at) return;
  Entity* e = scene().spawn(prefab, at->transform().position());
  TrafficCar* car = e->get<TrafficCar>();
  if (!car) return;
  car->SetSpawner(this);
  car->isMoving = true;
  carList.emplace_back(car);
}

void TrafficSpawner::StopAllCars() {
  for (const Ref<TrafficCar>& car : carList)
    if (car) car->isMoving = false;
}

void TrafficSpawner::Forget(const TrafficCar& car) {
  // Also sweeps out references that have gone null.
  std::erase_if(carList, [&](const Ref<TrafficCar>& c) { return !c || c.get() == &car; });
}

}  // namespace duel
