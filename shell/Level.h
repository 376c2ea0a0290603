#pragma once
#include <array>
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace duel {

// The count-down match flow, written once: the count-down opens play, red
// and blue points count up to the game's target, a timed win sequence shows
// the winner and the menu comes back. Every count-down manager derives from
// it and says through the hooks below where its game differs.
class Level : public Component {
 public:
  bool isBattleTime = false;
  Ref<Entity> CountDownPanel;
  Ref<UiImage> CountDownImg;
  std::array<Sprite, 4> CountDownSprites;
  int TotalPointsCounter = 0;
  Ref<UiText> RedPointsTxt, BluePointsTxt;
  int RedPoints = 0, BluePoints = 0;
  Ref<Entity> RedWinPanel, BlueWinPanel;
  Ref<AudioSource> WinSound, CountSound, WhistleSound, ClickSound;
  // Covers the play between rounds (see BetweenRounds); clear otherwise.
  Ref<UiImage> FadePanel;

  Sequence CountDownFunc();
  void AddRedPoint();
  void AddBluePoint();
  void UpdatePointsTableFunc();
  virtual Sequence RedWinFunc();
  virtual Sequence BlueWinFunc();
  void CheckWinner();
  void ShowWinner(int winner);
  Sequence OnOffGameObject(float wait, Ref<Entity> object);
  void LevelShiftFunc();
  void BackBtnFunc();
  void Interstitial();
  void PlayWinSound();
  void PlayClickSound();

  // Starts the red or blue win sequence unless one has started already:
  // a match has one winner, however the points arrive.
  void StartRedWin();
  void StartBlueWin();
  bool winSequenceStarted() const { return winStarted_; }

  // Between two rounds: after `pause`, FadePanel fades to black over
  // `fadeSeconds`, `reset` puts the game back for the next round, the panel
  // fades clear again and a fresh count-down opens the round. A second call
  // while one is under way does nothing, nor does one after the win has
  // started: either would run a second count-down and turn play back on.
  void BetweenRounds(float pause, float fadeSeconds, std::function<void()> reset);
  bool isBetweenRounds() const { return betweenRounds_; }
  // The clear full-screen FadePanel on a canvas of its own at `sortOrder`
  // (above the play, under the scores and the count-down); fingers pass through it.
  static UiImage* addFadePanel(Scene& scene, int sortOrder);

  void onFirstFrame() override;

  // Seconds from the start of a match to the first moment of play.
  static constexpr float kCountDownLength = 2.6f;

 protected:
  // The score at which a side wins; 0: the game decides (CheckWinner, ShowWinner).
  virtual int WinTarget() const { return 0; }
  // The first wait of the win sequence.
  virtual float WinFirstWait() const { return 2.f; }
  // The game's own end-of-play steps at the start of the win sequence.
  virtual void OnWinBegins(bool /*redWon*/) {}
  // The game's set-up when the scene starts (before the count-down).
  virtual void OnSceneStart() {}
  // True: no count-down this time; play starts at once and isBattleTime stays false.
  virtual bool SkipCountDown() const { return false; }
  // What the end of the count-down (or a skipped one) starts.
  virtual void StartPlay() {}

  void showCountDownPicture(int i);
  Sequence winSequence(bool red);

 private:
  void nextRound(float fadeSeconds, const std::function<void()>& reset);

  bool winStarted_ = false;
  bool betweenRounds_ = false;
};

}  // namespace duel
