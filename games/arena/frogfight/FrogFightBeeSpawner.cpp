/*
 * Runs one endless sequence from the first frame: a random wait, then a try at filling one free
 * spot. Which spots are taken is worked out afresh from their live children at each call, so no
 * one has to report an eaten bee.
 */
#include "games/arena/frogfight/FrogFightBeeSpawner.h"

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"

namespace duel {

void FrogFightBeeSpawner::onFirstFrame() { runSequence(keepSpawning()); }

Sequence FrogFightBeeSpawner::keepSpawning() {
  for (;;) {
    co_await wait(Rand::range(kMinWait, kMaxWait));
    SpawnBee();
  }
}

// A spot whose bee is being destroyed counts as free: the bee has been eaten.
bool FrogFightBeeSpawner::holdsBee(const Ref<Entity>& spot) {
  if (!spot) return false;
  for (Transform* child : spot->transform().children())
    if (!child->entity().isDestroying()) return true;
  return false;
}

std::vector<int> FrogFightBeeSpawner::GetFilledPositions() {
  filledPositions.clear();
  for (std::size_t i = 0; i < spawnPositions.size(); ++i)
    if (holdsBee(spawnPositions[i])) filledPositions.push_back(static_cast<int>(i));
  return filledPositions;
}

void FrogFightBeeSpawner::SpawnBee() {
  emptyPositions.clear();
  // holdsBee is false for an unset spot too, so the spot itself is tested first; otherwise it
  // would count as free and be dereferenced below.
  for (std::size_t i = 0; i < spawnPositions.size(); ++i)
    if (spawnPositions[i] && !holdsBee(spawnPositions[i])) emptyPositions.push_back(static_cast<int>(i));
  if (emptyPositions.empty() || beesToSpawn.empty()) return;
  randomIndex = Rand::range(0, static_cast<int>(emptyPositions.size()));
  prefabToSpawn = Rand::range(0, static_cast<int>(beesToSpawn.size()));
  // The pick indexes the free list, not the spots: with free spots {0, 2, 5}, a randomIndex of 1
  // gives spot 2.
  Entity& spot = *spawnPositions[static_cast<std::size_t>(emptyPositions[static_cast<std::size_t>(randomIndex)])];
  if (beesToSpawn[static_cast<std::size_t>(prefabToSpawn)]) beesToSpawn[static_cast<std::size_t>(prefabToSpawn)](spot);
}

}  // namespace duel
