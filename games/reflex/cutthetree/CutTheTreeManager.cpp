#include "games/reflex/cutthetree/CutTheTreeManager.h"

#include "engine/core/Entity.h"
#include "games/reflex/cutthetree/CuthTheTreeController.h"
#include "shell/GameManager.h"

namespace duel {

void CutTheTreeManager::OnSceneStart() {
  TotalPointsCounter = 0;
  isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer;
  if (_cuthTheTreeController) _cuthTheTreeController->SetLevelDifficultyFunc();
}

void CutTheTreeManager::StartPlay() {
  if (!isPlayervsPlayer && _cuthTheTreeController) _cuthTheTreeController->BotControler();
}

// Once a side has won the score stands as the panel shows it.
void CutTheTreeManager::AddRedPoint() {
  if (!winSequenceStarted()) Level::AddRedPoint();
}
void CutTheTreeManager::AddBluePoint() {
  if (!winSequenceStarted()) Level::AddBluePoint();
}

Sequence CutTheTreeManager::RedWinFunc() { return matchWon(true); }
Sequence CutTheTreeManager::BlueWinFunc() { return matchWon(false); }

// No pause before the panel: the winner sees it with the winning chop.
Sequence CutTheTreeManager::matchWon(bool red) {
  isBattleTime = false;
  if (Entity* panel = (red ? RedWinPanel : BlueWinPanel).get()) panel->setActive(true);
  PlayWinSound();
  co_await wait(kWinMenuWait);
  LevelShiftFunc();
}

void CutTheTreeManager::BackBtnFunc() {
  GameManager& gm = GameManager::Instance();
  const bool replay = gm.isReplayGame;
  Level::BackBtnFunc();  // the menu loads at the end of the frame
  gm.isReplayGame = replay;
}

void CutTheTreeManager::PlayCuttingSound() { playIfPresent(CuttingSound); }
void CutTheTreeManager::PlayHeadInjurySound() { playIfPresent(HeadInjurySound); }

}  // namespace duel
