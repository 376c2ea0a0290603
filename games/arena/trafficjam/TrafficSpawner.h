#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace duel {

class TrafficCar;

// Sends traffic down each half of the road: the first car of a half after
// its scene-given wait, then one every 10 to 13 whole seconds. It stays still
// until the match starts (the manager's StartGame sets isActive).
class TrafficSpawner : public Component {
 public:
  std::vector<Ref<Entity>> spawnPoints1;  // red's half
  std::vector<Ref<Entity>> spawnPoints2;  // blue's half
  std::vector<Recipe> carPrefabs;
  std::vector<Ref<TrafficCar>> carList;   // the traffic on the road now
  float timeToSpawnP1 = 1.f;
  float timeToSpawnP2 = 2.f;
  bool isActive = false;
  float time1 = 0.f;
  float time2 = 0.f;

  // The whole seconds between two cars of one half: 10 up to 13.
  static constexpr int kFirstGap = 10;
  static constexpr int kLastGap = 13;

  void SpawnP1();
  void SpawnP2();
  void StopAllCars();
  // A car leaving the road takes itself off the list.
  void Forget(const TrafficCar& car);

  void onFrame() override;

 private:
  void Spawn(const std::vector<Ref<Entity>>& points);
};

}  // namespace duel
