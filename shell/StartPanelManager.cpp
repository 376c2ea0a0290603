/*
 * Runs a match that opens with a start panel: it picks the mode, counts points, declares one
 * winner and returns to the menu. Each point updates the texts and runs CheckScore, which calls a
 * win method once a score reaches maxScore. The win panel follows after PanelDelay, and GoHome
 * after kHomeDelay more. isCompleted guards this path: points given after a win still change the
 * score but start no second win.
 */
#include "shell/StartPanelManager.h"

#include "engine/core/Engine.h"
#include "services/AMAnalytics.h"
#include "services/AdCaller.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"

namespace duel {

void StartPanelManager::onFirstFrame() {
  // Has to come before SetGameMode, which reads mode to choose between player2 and bot.
  if (SetsSettingsOnStart()) SetSettings();
  SetGameMode();
  UpdateScoreTexts();
}

void StartPanelManager::SetSettings() {
  GameManager& gm = GameManager::Instance();
  if (gm.IsPlayerVsPlayer) {
    mode = PlayMode::Players;
  } else {
    mode = PlayMode::Bot;
    SetBotDifficulty(gm.DifficultyStatus);
  }
}

void StartPanelManager::SetGameMode() {
  if (player1) player1->setActive(true);
  if (mode == PlayMode::Players) {
    if (player2) player2->setActive(true);
    if (bot) bot->setActive(false);
  } else {
    if (bot) bot->setActive(true);
    if (player2) player2->setActive(false);
    HideBlueInput();
  }
}

void StartPanelManager::UpdateScoreTexts() {
  if (scoreText1) scoreText1->text = std::to_string(player1Score);
  if (scoreText2) scoreText2->text = std::to_string(player2Score);
}

void StartPanelManager::StartBot() {
  if (mode == PlayMode::Bot) ActivateBot();
}

void StartPanelManager::GiveScorePlayer1() {
  player1Score += 1;
  UpdateScoreTexts();
  CheckScore();
}

void StartPanelManager::GiveScorePlayer2() {
  player2Score += 1;
  UpdateScoreTexts();
  CheckScore();
}

void StartPanelManager::CheckScore() {
  if (isCompleted) return;
  // Player 1 is tested first and so wins if both scores have reached maxScore.
  if (player1Score >= maxScore) Player1Win();
  else if (player2Score >= maxScore) Player2Win();
}

// A match has one winner: a second win, however it is called, is refused.
void StartPanelManager::Player1Win() {
  if (isCompleted) return;
  // Set before StopInput and OnWin, so that a win called from inside either of them is refused
  // too.
  isCompleted = true;
  StopInput();
  OnWin(true);
  callLater("RedPanel", PanelDelay(), [this] { RedPanel(); });
}

void StartPanelManager::Player2Win() {
  if (isCompleted) return;
  isCompleted = true;
  StopInput();
  OnWin(false);
  callLater("BluePanel", PanelDelay(), [this] { BluePanel(); });
}

void StartPanelManager::ReportComplete() {
  const std::string& game = GameManager::Instance().CurrentGameName;
  ProgressionAnalytics::Report(ProgressionStatus::Complete, game);
  if (auto* a = AMAnalytics::Instance()) a->ReportEvent("Progression", game, "Complete");
}

void StartPanelManager::RedPanel() {
  if (completePanelRed) completePanelRed->setActive(true);
  PlayClip(win, true);
  // Timed from the moment the panel appears, so the full wait after the win is PanelDelay() +
  // kHomeDelay.
  callLater("GoHome", kHomeDelay, [this] { GoHome(); });
  ReportComplete();
}

void StartPanelManager::BluePanel() {
  if (completePanelBlue) completePanelBlue->setActive(true);
  PlayClip(win, true);
  callLater("GoHome", kHomeDelay, [this] { GoHome(); });
  ReportComplete();
}

void StartPanelManager::GoHome() {
  AdCaller::ShowInterstitial();
  scene().engine().scenes.load(GameRegistry::kMenuIndex);
}

void StartPanelManager::BackBtnFunc() {
  if (auto* a = AMAnalytics::Instance()) a->ReportEvent("Progression", GameManager::Instance().CurrentGameName, "Exit");
}

void StartPanelManager::PlayWin() { PlayClip(win, true); }

void StartPanelManager::PlayClip(const ClipPtr& clip, bool interrupt) {
  if (!source || !clip) return;
  // Without interrupt, a sound already playing on the shared source is left to finish and the new
  // clip is dropped, not queued.
  if (!interrupt && source->isPlaying()) return;
  source->setClip(clip);
  source->play();
}

void StartPanelManager::PlayOneShotClip(const ClipPtr& clip) {
  if (source && clip) source->playOneShot(clip);
}

void StartPanelManager::Interstitial() { AdCaller::ShowInterstitial(); }

}  // namespace duel
