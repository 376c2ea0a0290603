/*
 * Links the match flow to the connect four board: it starts the round, plays the board's sounds
 * and covers the reload after a draw. The replay flag held by GameManager joins the two halves of
 * that cover: ShowReplayFade darkens the old scene, and OnSceneStart clears the new one.
 */
#include "games/board/connectfour/Connect4Manager.h"

#include "engine/tween/Tweens.h"
#include "games/board/connectfour/Connect4Controller.h"
#include "shell/GameManager.h"

namespace duel::connectfour {

bool Connect4Manager::SkipCountDown() const { return GameManager::Instance().isReplayGame; }

void Connect4Manager::OnSceneStart() {
  isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer;
  if (!FadePanel) return;
  // A replayed round comes in out of the fade the drawn one left.
  if (GameManager::Instance().isReplayGame) {
    FadePanel->entity().setActive(true);
    FadePanel->setAlpha(kFadeAlpha);
    // The callback holds its own ref and tests it, as the panel may be gone when the fade ends.
    Ref<UiImage> panel = FadePanel;
    tween::fade(*FadePanel, 0.f, kFadeSeconds).whenDone([panel] {
      if (panel) panel->entity().setActive(false);
    });
  } else {
    FadePanel->entity().setActive(false);
  }
}

void Connect4Manager::StartPlay() {
  if (_connect4Controller) _connect4Controller->StartGame();
}

void Connect4Manager::PlayCellSound() { playIfPresent(CellSound); }
void Connect4Manager::PlayLineMatchSound() { playIfPresent(LineMatchSound); }
void Connect4Manager::PlayRefuseSound() { playIfPresent(RefuseSound); }

void Connect4Manager::ShowReplayFade() {
  if (!FadePanel) return;
  FadePanel->entity().setActive(true);
  FadePanel->setAlpha(0.f);
  tween::fade(*FadePanel, kFadeAlpha, kFadeSeconds);
  if (!DrawWords) return;
  // The words are a child of the panel, so they show only because it was activated first.
  DrawWords->setActive(true);
  for (UiGraphic* g : DrawWords->getAllInChildren<UiGraphic>()) {
    g->setAlpha(0.f);
    tween::fade(*g, 1.f, kFadeSeconds);
  }
}

}  // namespace duel::connectfour
