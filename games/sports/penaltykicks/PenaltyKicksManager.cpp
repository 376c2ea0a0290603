/*
 * Keeps the match side of the shoot-out: passes the game mode and difficulty on to the controller,
 * and answers its calls with points, sounds and the goal flash.
 */
#include "games/sports/penaltykicks/PenaltyKicksManager.h"

#include "engine/tween/Tweens.h"
#include "games/sports/penaltykicks/PenaltyKicksController.h"
#include "shell/GameManager.h"

namespace duel {

void PenaltyKicksManager::OnSceneStart() {
  TotalPointsCounter = 0;
  isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer;
  // The controller's vsBot reads the mode stored above, so it has to be set before play.
  if (_penaltyKicksController) _penaltyKicksController->SetLevelDifficultyFunc();
}

// The bot's strength is read again as play opens, and the first kicker is shown.
void PenaltyKicksManager::StartPlay() {
  if (!_penaltyKicksController) return;
  _penaltyKicksController->SetLevelDifficultyFunc();
  _penaltyKicksController->ShowKickBanner();
}

void PenaltyKicksManager::AddRedPoint() {
  celebrate();
  Level::AddRedPoint();
}

void PenaltyKicksManager::AddBluePoint() {
  celebrate();
  Level::AddBluePoint();
}

void PenaltyKicksManager::celebrate() {
  playIfPresent(GoalSound);
  PlayCrowdSound();
  // The sounds play even without a panel to flash.
  if (!FadePanel) return;
  // Flashes up, then back to clear. The callback holds its own reference and checks it, as the
  // panel may be gone by then.
  tween::fade(*FadePanel, kFlashAlpha, kFlashSeconds).tieTo(*this).whenDone([ref = Ref<UiImage>(FadePanel)] {
    if (ref) tween::fade(*ref, 0.f, kFlashSeconds);
  });
}

void PenaltyKicksManager::PlayWhistleSound() { playIfPresent(WhistleSound); }
void PenaltyKicksManager::PlayKickSound() { playIfPresent(KickSound); }
void PenaltyKicksManager::PlayKeeperMoveSound() { playIfPresent(KeeperMoveSound); }
void PenaltyKicksManager::PlayCrowdSound() { playIfPresent(CrowdSound); }

}  // namespace duel
