#include "games/board/memorymatch/MemoryMatchManager.h"

#include "games/board/memorymatch/MemoryMatchController.h"
#include "shell/GameManager.h"

namespace duel::memorymatch {

// The cards are dealt while the count-down runs, so the board is ready at "GO!".
void MemoryMatchManager::OnSceneStart() {
  callLater("StartGame", kDealDelay, [this] {
    if (_memoryMatchController) _memoryMatchController->StartGame();
  });
}

void MemoryMatchManager::StartPlay() { isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer; }

void MemoryMatchManager::PlayFlipSound() {
  if (FlipSound) FlipSound->playOneShot(FlipSound->clip());
}

void MemoryMatchManager::PlayMatchedSound() {
  playIfPresent(MatchedSound);
}

}  // namespace duel::memorymatch
