/*
 * Runs the black hole as a chain of delayed calls: each opening schedules its closing, and each
 * closing schedules the next opening while the battle lasts. Nothing else restarts the chain here,
 * so an opening that returns early ends it.
 */
#include "games/arena/starcatcher/StarCatcherBlackholeManager.h"

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "games/arena/starcatcher/StarCatcherManager.h"
#include "games/arena/starcatcher/StarCatcherRocketController.h"

namespace duel {

void StarCatcherBlackholeManager::onFirstFrame() {
  callLater("EnableWithWait", kFirstOpening, [this] { EnableWithWait(); });
}

bool StarCatcherBlackholeManager::isOpen() const { return blackholeObj && blackholeObj->activeSelf(); }

void StarCatcherBlackholeManager::EnableWithWait() {
  if (!_starCatcherManager || !_starCatcherManager->isBattleTime) return;
  Camera* cam = mainCamera.get();
  if (!cam || !blackholeObj) return;
  // Both coordinates are shares of the view, so the hole opens on screen whatever the camera's
  // size.
  const float x = Rand::range(kViewportMin, kViewportMax);
  const float y = Rand::range(kViewportMin, kViewportMax);
  randomPosition = {x, y, Camera::kMainDistance};
  worldPosition = cam->viewportToWorld({x, y}, 0.f);
  blackholeObj->transform().setPosition(worldPosition);
  blackholeObj->setActive(true);
  callLater("DisableBlackHole", kOpenFor, [this] { DisableBlackHole(); });
  playIfPresent(BlackholeSound);
}

void StarCatcherBlackholeManager::DisableBlackHole() {
  if (blackholeObj) blackholeObj->setActive(false);
  // Caught rockets are released even after the battle has ended, since closing does not depend on
  // isBattleTime; only the next opening does.
  for (const Ref<StarCatcherRocketController>& rocket : _rockets)
    if (rocket) rocket->DisableBlackhole();
  if (_starCatcherManager && _starCatcherManager->isBattleTime)
    callLater("EnableWithWait", Rand::range(kNextOpeningMin, kNextOpeningMax), [this] { EnableWithWait(); });
  if (BlackholeSound) BlackholeSound->stop();
}

}  // namespace duel
