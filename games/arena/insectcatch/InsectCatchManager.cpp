#include "games/arena/insectcatch/InsectCatchManager.h"

#include "games/arena/insectcatch/InsectCatchController.h"
#include "shell/GameManager.h"

namespace duel {

void InsectCatchManager::OnSceneStart() {
  TotalPointsCounter = 0;
  isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer;
  if (_insectCatchController) _insectCatchController->SetLevelDifficultyFunc();
  UpdatePointsTableFunc();
}

// The end of the count-down reads the strength again (the record may have
// changed while the scene opened), then the frogs start turning.
void InsectCatchManager::StartPlay() {
  if (!_insectCatchController) return;
  _insectCatchController->SetLevelDifficultyFunc();
  _insectCatchController->StartGame();
}

void InsectCatchManager::AddRedPoint() {
  PlayCatch1Sound();
  Level::AddRedPoint();
}

void InsectCatchManager::AddBluePoint() {
  PlayCatch2Sound();
  Level::AddBluePoint();
}

void InsectCatchManager::PlayCatch1Sound() { playIfPresent(CatchSound_1); }
void InsectCatchManager::PlayCatch2Sound() { playIfPresent(CatchSound_2); }

}  // namespace duel
