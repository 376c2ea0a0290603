/*
 * Adds up frame time until the match's interval is reached, then builds a hoop from the recipe and
 * passes the shared list to the bot.
 */
#include "games/sports/flappyjump/FlappyJumpRingSpawner.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "games/sports/flappyjump/FlappyJumpBot.h"

namespace duel {

void FlappyJumpRingSpawner::onFirstFrame() {
  if (!instance) instance = Ref<FlappyJumpRingSpawner>(this);
  spawnRate = Rand::range(kMinSpawnRate, kMaxSpawnRate);
  timer = spawnRate;  // the first hoop comes at once
}

void FlappyJumpRingSpawner::onFrame() {
  timer += gameClock().frameTime;
  // The epsilon stops a tiny rounding shortfall in the sum from costing an extra frame.
  if (timer + static_cast<float>(Clock::kTimeEpsilon) < spawnRate) return;
  SpawnRing();
  timer = 0.f;
}

void FlappyJumpRingSpawner::SpawnRing() {
  if (!ringPrefab) return;
  yPos = Rand::range(bottomRange, upperRange);
  Entity* made = scene().spawn(ringPrefab, {xPos, yPos, 0.f}, nullptr, "Hoop");
  ring = Ref<FlappyJumpRing>(made->get<FlappyJumpRing>());
  // With no bot set, the hoop still spawns but is not listed.
  if (!ring || !_flappyJumpBot) return;
  hoops->push_back(ring);
  _flappyJumpBot->SetHoops(hoops);
}

void FlappyJumpRingSpawner::RemoveHopeFromList(FlappyJumpRing* hoop) {
  if (!hoop) return;
  // Empty refs are swept out in the same pass.
  std::erase_if(*hoops, [hoop](const Ref<FlappyJumpRing>& h) { return !h || h.get() == hoop; });
  // The delay equals the detector's 0.5 s fade.
  hoop->entity().destroy(kRemoveDelay);
}

}  // namespace duel
