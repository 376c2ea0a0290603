/*
 * Keeps one star in play by routing placements through a single named delayed call. The first is
 * timed from this component's first frame, later ones from InstantiateStar after a catch. Each new
 * star is handed to the blue rocket, and StarCaught takes it back.
 */
#include "games/arena/starcatcher/StarCatcherStarSpawner.h"

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "games/arena/starcatcher/StarCatcherManager.h"
#include "games/arena/starcatcher/StarCatcherRocketController.h"

namespace duel {

namespace {
constexpr const char* kInstantiateCall = "InstantiateWithWait";
}  // namespace

void StarCatcherStarSpawner::onFirstFrame() {
  callLater(kInstantiateCall, kFirstStarDelay, [this] { InstantiateWithWait(); });
}

void StarCatcherStarSpawner::InstantiateStar() {
  if (!_starCatcherManager || !_starCatcherManager->isBattleTime) return;
  // The shared call name is what reveals a star already on its way.
  if (isCallPending(kInstantiateCall)) return;
  callLater(kInstantiateCall, Rand::range(kNextStarMin, kNextStarMax), [this] { InstantiateWithWait(); });
}

void StarCatcherStarSpawner::InstantiateWithWait() {
  // A caught star may still be referenced while it is being destroyed, so it does not block the
  // next.
  if (obj && !obj->isDestroying()) return;  // one star at a time
  Camera* cam = mainCamera.get();
  if (!cam || !starPrefab) return;
  const float x = Rand::range(kViewportMin, kViewportMax);
  const float y = Rand::range(kViewportMin, kViewportMax);
  randomPosition = {x, y, Camera::kMainDistance};
  worldPosition = cam->viewportToWorld({x, y}, 0.f);
  Entity* star = scene().spawn(starPrefab, worldPosition);
  obj = star;
  if (_aiRocket) _aiRocket->Star = star;
}

void StarCatcherStarSpawner::StarCaught(const Entity& star, Color side) {
  // Clears the bot's target only if it is this very star.
  if (_aiRocket && _aiRocket->Star.get() == &star) _aiRocket->Star = {};
  if (ParticleSystem* burst = catchBurst.get()) {
    burst->transform().setPosition(star.transform().position());
    burst->startColor = {side, colors::white};
    burst->play();
  }
}

}  // namespace duel
