#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace duel {

// Puts a bee on a free spot of the pond every 2 to 4 s, for as long as the
// scene lasts; a spot holds a bee while it has a child. When every spot is
// taken it waits for a frog to eat one.
class FrogFightBeeSpawner : public Component {
 public:
  // A bee template: makes a bee (with its FrogFightBee) as a child of the spot.
  using BeeTemplate = std::function<Entity*(Entity& spot)>;

  std::vector<BeeTemplate> beesToSpawn;
  std::vector<Ref<Entity>> spawnPositions;
  int prefabToSpawn = -1;          // the template chosen last
  std::int32_t randomIndex = 0;    // the last random pick among the free spots
  std::vector<int> emptyPositions, filledPositions;

  static constexpr float kMinWait = 2.f, kMaxWait = 4.f;

  // The spots that hold a bee, in spot order.
  std::vector<int> GetFilledPositions();
  // Places one bee on a random free spot; none when all are taken.
  void SpawnBee();

  void onFirstFrame() override;

 private:
  Sequence keepSpawning();
  static bool holdsBee(const Ref<Entity>& spot);
};

}  // namespace duel
