/*
 * Keeps the match state around the controller's rallies. Scene start clears the score and has the
 * controller set its difficulty, and StartPlay hands play to it. Each ResetLevel runs another
 * count-down until matchWon, shared by both sides, sets isGameOver.
 */
#include "games/sports/beachball/BeachBallManager.h"

#include "engine/core/Entity.h"
#include "games/sports/beachball/BeachBallController.h"
#include "shell/GameManager.h"

namespace duel {

void BeachBallManager::OnSceneStart() {
  TotalPointsCounter = 0;
  RedPoints = 0;
  BluePoints = 0;
  UpdatePointsTableFunc();
  isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer;
  if (_beachBallController) _beachBallController->SetLevelDifficultyFunc();
}

void BeachBallManager::StartPlay() {
  if (_beachBallController) _beachBallController->StartGame();
}

void BeachBallManager::ResetLevel() {
  if (isGameOver) return;
  runSequence(CountDownFunc());
}

// The point has already stopped play and played the fanfare with its stars.
Sequence BeachBallManager::matchWon(bool red) {
  // Set before the first wait, so a ResetLevel that arrives while the win sequence runs starts no
  // new count-down.
  isGameOver = true;
  isBattleTime = false;
  co_await wait(kWinPanelWait);
  playIfPresent(WhistleSound2);
  const Ref<Entity>& panel = red ? RedWinPanel : BlueWinPanel;
  if (panel) panel->setActive(true);
  // The waits add up: 2 s to the panel, then 3 s more, so LevelShiftFunc runs about 5 s after the
  // win.
  co_await wait(kWinMenuWait);
  LevelShiftFunc();
}

Sequence BeachBallManager::RedWinFunc() { return matchWon(true); }
Sequence BeachBallManager::BlueWinFunc() { return matchWon(false); }

void BeachBallManager::PlayBallTrowSound() { playIfPresent(BallThrowSound); }
void BeachBallManager::PlayBeachBallHitSound() { playIfPresent(BeachBallHitSound); }
void BeachBallManager::PlayBoingSound() { playIfPresent(BoingSound); }

}  // namespace duel
