#include "games/sports/fruitduel/FruitDuelManager.h"

#include "engine/tween/Tweens.h"
#include "games/sports/fruitduel/FruitDuelController.h"
#include "shell/GameManager.h"

namespace duel {

// The points start at 0 with the fresh manager; the round count starts again with every match.
void FruitDuelManager::OnSceneStart() {
  TotalPointsCounter = 0;
  isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer;
  if (_fruitDuelController) _fruitDuelController->SetLevelDifficultyFunc();
  UpdatePointsTableFunc();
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
