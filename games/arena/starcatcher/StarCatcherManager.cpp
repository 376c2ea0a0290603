#include "games/arena/starcatcher/StarCatcherManager.h"

#include "engine/core/Entity.h"
#include "shell/GameManager.h"

namespace duel {

namespace {
void stopIfPresent(const Ref<AudioSource>& source) {
  if (source) source->stop();
}
}  // namespace

void StarCatcherManager::OnSceneStart() {
  RedPoints = 0;
  BluePoints = 0;
  UpdatePointsTableFunc();
  if (BlueJoystick) BlueJoystick->setActive(GameManager::Instance().IsPlayerVsPlayer);
}

// The rockets and the black hole only wait for isBattleTime.
void StarCatcherManager::StartPlay() { isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer; }

void StarCatcherManager::AddRedPoint() {
  Level::AddRedPoint();
  PlayStarSound();
}

void StarCatcherManager::AddBluePoint() {
  Level::AddBluePoint();
  PlayStarSound();
}

// No control runs any more, so nothing else would stop the loops.
void StarCatcherManager::OnWinBegins(bool) {
  stopIfPresent(RocketSound);
  stopIfPresent(AiRocketSound);
  stopIfPresent(BlackholeSound);
}

void StarCatcherManager::PlayHitSound() { playIfPresent(HitSound); }
void StarCatcherManager::PlayStarSound() { playIfPresent(StarSound); }

}  // namespace duel
