#include "games/arena/insectcatch/InsectCatchBeeSpawner.h"

#include "engine/core/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace duel {

void InsectCatchBeeSpawner::onFirstFrame() {
  if (Camera* cam = Camera::main(scene())) screenBounds = Vec2(cam->halfWidth(), cam->size);
}

// Once the match starts: one insect now, then one every spawnInterval.
void InsectCatchBeeSpawner::StartSpawningBees() {
  SpawnBeeOutsideScreen();
  callRepeating("SpawnBeeOutsideScreen", spawnInterval, spawnInterval, [this] { SpawnBeeOutsideScreen(); });
}

void InsectCatchBeeSpawner::SpawnBeeOutsideScreen() {
  if (currentBeesCount >= maxBees) return;
  spawnOne();
  ++currentBeesCount;
}

// A replacement for an eaten insect: not counted, never held back.
void InsectCatchBeeSpawner::SpawnNewBeeScreen() { spawnOne(); }

void InsectCatchBeeSpawner::spawnOne() {
  if (beePrefab.empty()) return;
  rand = Rand::range(0, static_cast<int>(beePrefab.size()));
  const BeeTemplate& make = beePrefab[static_cast<std::size_t>(rand)];
  if (make) make(scene(), CalculateSpawnPointOutsideScreen());
}

// Half the time beside the screen (left or right), half the time below or above it.
Vec2 InsectCatchBeeSpawner::CalculateSpawnPointOutsideScreen() {
  if (Rand::value() < 0.5f) {
    const float x = Rand::value() < 0.5f ? -(screenBounds.x + spawnRadius) : screenBounds.x + spawnRadius;
    randomSpawnPoint = {x, Rand::range(-screenBounds.y, screenBounds.y)};
  } else {
    const float y = Rand::value() < 0.5f ? -(screenBounds.y + spawnRadius) : screenBounds.y + spawnRadius;
    randomSpawnPoint = {Rand::range(-screenBounds.x, screenBounds.x), y};
  }
  return randomSpawnPoint;
}

}  // namespace duel
