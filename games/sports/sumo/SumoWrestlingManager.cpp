/*
 * Keeps the score of a match and moves it from round to round. Each decided round comes through
 * EndOfRound, which either asks BetweenRounds for a fade, a reset and a new count-down, or starts
 * the win sequence. Whoever calls it must already have added the point and cleared isBattleTime,
 * since neither is done here.
 */
#include "games/sports/sumo/SumoWrestlingManager.h"

#include "engine/core/Entity.h"
#include "shell/GameManager.h"

namespace duel {

void SumoWrestlingManager::OnSceneStart() {
  TotalPointsCounter = 0;
  RedPoints = 0;
  BluePoints = 0;
  UpdatePointsTableFunc();
  isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer;
  if (BlueBtn) BlueBtn->setActive(isPlayervsPlayer);
}

void SumoWrestlingManager::EndOfRound() {
  PlayWhistleSound();
  UpdatePointsTableFunc();
  // Counted before the test: the third call makes it 3, 3 < 3 fails, and the match goes to its
  // winner instead of another reset.
  TotalPointsCounter += 1;
  if (TotalPointsCounter < kRounds) {
    ResetFunc();
    return;
  }
  if (RedPoints > BluePoints) StartRedWin();
  else StartBlueWin();
}

// With a FadePanel, placeWrestlers runs at full black between the two 0.1 s fades, so the jump
// back to the marks is hidden.
void SumoWrestlingManager::ResetFunc() { BetweenRounds(kRoundEndPause, kFadeSeconds, [this] { placeWrestlers(); }); }

// Only the places: a wrestler still sliding keeps its speed from its mark.
void SumoWrestlingManager::placeWrestlers() {
  if (RedSumo && RedSumoStartPos) RedSumo->transform().setLocalPosition(RedSumoStartPos->transform().localPosition());
  if (BlueSumo && BlueSumoStartPos)
    BlueSumo->transform().setLocalPosition(BlueSumoStartPos->transform().localPosition());
}

// The round end has already stopped play; the win sequence only shows the winner.
Sequence SumoWrestlingManager::matchWon(bool red) {
  co_await wait(kWinPanelWait);
  const Ref<Entity>& panel = red ? RedWinPanel : BlueWinPanel;
  if (panel) panel->setActive(true);
  PlayWinSound();
  co_await wait(kWinMenuWait);
  LevelShiftFunc();
}

Sequence SumoWrestlingManager::RedWinFunc() { return matchWon(true); }
Sequence SumoWrestlingManager::BlueWinFunc() { return matchWon(false); }

void SumoWrestlingManager::PlayRedTapSound() { playIfPresent(RedTapSound); }
void SumoWrestlingManager::PlayBlueTapSound() { playIfPresent(BlueTapSound); }
void SumoWrestlingManager::PlayWhistleSound() { playIfPresent(WhistleSound); }

}  // namespace duel
