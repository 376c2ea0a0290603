/*
 * Plays the board's sounds, hides the turn objects when a win begins, and starts the round through
 * the controller. At scene start it reads the replay flag that a draw sets and a win clears, to
 * choose whether to show the notice panel.
 */
#include "games/board/tictactoe/TicTacToeManager.h"

#include "engine/tween/Tweens.h"
#include "games/board/tictactoe/TicTacToeController.h"
#include "shell/GameManager.h"

namespace duel::tictactoe {

void TicTacToeManager::PlayCellSound() {
  if (CellSound) CellSound->play();
}

void TicTacToeManager::PlayLineMatchSound() {
  if (LineMatchSound) LineMatchSound->playOneShot(LineMatchSound->clip());
}

void TicTacToeManager::OnWinBegins(bool) {
  if (RedTurnObj) RedTurnObj->setActive(false);
  if (BlueTurnObj) BlueTurnObj->setActive(false);
}

void TicTacToeManager::OnSceneStart() {
  isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer;
  if (!FadePanel) return;
  Entity& panel = FadePanel->entity();
  if (!SkipCountDown()) {
    panel.setActive(false);
    return;
  }
  // A drawn round is played again: say so, then get out of the way.
  panel.setActive(true);
  // The fade needs full opacity to start from.
  FadePanel->setAlpha(1.f);
  // The fade ends later, so the callback holds a Ref and tests it before touching the panel.
  Ref<Entity> ref(&panel);
  tween::fade(*FadePanel, 0.f, kDrawNoticeFade).delay(kDrawNoticeHold).whenDone([ref] {
    if (ref) ref->setActive(false);
  });
}

bool TicTacToeManager::SkipCountDown() const { return GameManager::Instance().isReplayGame; }

void TicTacToeManager::StartPlay() {
  if (_ticTacToeController) _ticTacToeController->StartGame();
}

}  // namespace duel::tictactoe
