#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace duel {

class Money;
class MoneyGrabberManager;

// Puts money on the table: a coin or now and then a note every few seconds
// on a grid of places around the spawner, while fewer than five pieces lie
// there. It keeps the list of the pieces on the table.
class MoneySpawner : public Component {
 public:
  Ref<MoneyGrabberManager> manager;
  Recipe moneyCoin, moneyCash;
  bool isSpawing = true;
  std::vector<Ref<Money>> moneySpawns;
  std::vector<Ref<ParticleSystem>> particles;
  float time = 0.f;
  float timeToSpawn = 4.f;

  static constexpr int kMostOnTable = 5;
  static constexpr int kNextSpawnLow = 3, kNextSpawnHigh = 4;  // seconds, the upper one excluded
  static constexpr int kGridLow = -2, kGridHigh = 2;          // places, the upper one excluded
  static constexpr float kGridLift = 0.9f;
  static constexpr int kCoinAbove = 20;                        // of 1 … 100: 80 % coins
  static constexpr float kParticleSeconds = 0.8f;              // a sparkle's longest life

  void SpawnMoney();
  void PlayParticle(Vec3 pos);
  // Takes a piece off the list (scored or torn).
  void Remove(const Money* money);

  void onFrame() override;
};

}  // namespace duel
