#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/UiText.h"
#include "shell/GameModes.h"

namespace duel {

// The start-panel match flow, written once: the start panel opens play, the
// scores count to maxScore, and a win leads through delayed calls of
// RedPanel or BluePanel to GoHome. Each start-panel manager derives from it
// (adding `inst` with Unique<T>) and fills in the hooks for its own objects.
class StartPanelManager : public Component {
 public:
  PlayMode mode = PlayMode::Bot;
  Ref<Entity> player1, player2, bot;
  bool isCompleted = false;
  Ref<Entity> gamePanel, startPanel;
  Ref<Entity> completePanelRed, completePanelBlue;
  Ref<UiText> scoreText1, scoreText2;
  int maxScore = 5;
  int player1Score = 0, player2Score = 0;
  Ref<AudioSource> source;
  ClipPtr win;

  void SetSettings();
  void SetGameMode();
  void UpdateScoreTexts();
  void StartBot();
  void GiveScorePlayer1();
  void GiveScorePlayer2();
  // Decides a win at maxScore; games with more to decide here override it.
  virtual void CheckScore();
  // End play for a red or blue win (once a match: a second call does nothing).
  void Player1Win();
  void Player2Win();
  virtual void RedPanel();
  virtual void BluePanel();
  void GoHome();
  void BackBtnFunc();
  void PlayWin();
  void PlayClip(const ClipPtr& clip, bool interrupt);
  void PlayOneShotClip(const ClipPtr& clip);
  bool IsAudioAllowed() const { return true; }
  void RestartLevel() {}
  virtual void Interstitial();

  void onFirstFrame() override;

  static constexpr float kPanelDelay = 2.f;
  static constexpr float kHomeDelay = 2.f;

 protected:
  // Whether the scene start runs SetSettings (ping pong sets its mode itself).
  virtual bool SetsSettingsOnStart() const { return true; }
  // Passes the menu's difficulty to the game's bot.
  virtual void SetBotDifficulty(int /*difficulty*/) {}
  // Hides the blue side's touch area so touches there do nothing.
  virtual void HideBlueInput() {}
  // Lets the bot play (its isActive).
  virtual void ActivateBot() {}
  // Stops the players' input once a side has won.
  virtual void StopInput() {}
  // The game's own steps when a side wins (called once a match).
  virtual void OnWin(bool /*redWon*/) {}
  // The wait from the winning point to the panel.
  virtual float PanelDelay() const { return kPanelDelay; }
  // Whether the Complete reports go out with the win itself rather than with the panel.
  virtual bool ReportsCompleteOnWin() const { return false; }
  // The game's own steps when the panel shows (most make the Complete reports here).
  void ReportComplete();
};

}  // namespace duel
