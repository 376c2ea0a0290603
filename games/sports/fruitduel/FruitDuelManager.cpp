#include "games/sports/fruitduel/FruitDuelManager.h"

#include "engine/tween/Tweens.h"
#include "games/sports/fruitduel/FruitDuelController.h"
#include "shell/GameManager.h"

namespace duel {

void FruitDuelManager::OnSceneStart() {
  TotalPointsCounter = 0;
  RedPoints = 0;
  BluePoints = 0;
  UpdatePointsTableFunc();
  isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer;
  if (_fruitDuelController) _fruitDuelController->SetLevelDifficultyFunc();
}

void FruitDuelManager::StartPlay() {
  if (_fruitDuelController) _fruitDuelController->StartGame();
}

// The win sequence's first step: play is over (Level has cleared
// isBattleTime), the item stops and the board dims under the coming panel.
void FruitDuelManager::OnWinBegins(bool) {
  if (_fruitDuelController) _fruitDuelController->StopGame();
  if (FadePanel) tween::fade(*FadePanel, kWinDim, kWinDimSeconds).tieTo(*this);
}

void FruitDuelManager::PlayFruitCuttinSound() { playIfPresent(FruitCuttingSound); }
void FruitDuelManager::PlayHurdleHittingSound() { playIfPresent(HurdleHittingSound); }

}  // namespace duel
