#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace duel {

class InsectCatchBeeMovement;

// Brings the insects in from just outside the screen: one at once and one
// more every 3 s up to ten, and a replacement at once for each one eaten.
class InsectCatchBeeSpawner : public Component {
 public:
  // An insect template: builds one insect at a world point and gives back its flight.
  using BeeTemplate = std::function<InsectCatchBeeMovement*(Scene&, Vec2 at)>;

  std::vector<BeeTemplate> beePrefab;
  float spawnInterval = 3.f;
  std::int32_t maxBees = 10;
  float spawnRadius = 1.f;  // units outside the screen
  Vec2 screenBounds{0.f};   // the screen's top-right corner in world units
  std::int32_t currentBeesCount = 0;
  Vec2 randomSpawnPoint{0.f};
  std::int32_t rand = 0;

  void StartSpawningBees();
  void SpawnBeeOutsideScreen();
  void SpawnNewBeeScreen();
  Vec2 CalculateSpawnPointOutsideScreen();

  void onFirstFrame() override;

 private:
  void spawnOne();
};

}  // namespace duel
