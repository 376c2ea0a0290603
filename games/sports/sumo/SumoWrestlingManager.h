#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiImage.h"
#include "shell/Level.h"

namespace duel {

// Runs a sumo match: three rounds, each opened by the count-down and decided
// when a wrestler is pushed onto a ring-out line, with a fade between rounds
// and the win sequence after the third. The round points (RedPoints,
// BluePoints) and the rounds decided (TotalPointsCounter) are the ones Level
// keeps; they start from 0 whenever the scene starts.
class SumoWrestlingManager : public Level {
 public:
  bool isPlayervsPlayer = false;
  Ref<Entity> RedSumo, BlueSumo;
  Ref<Entity> RedSumoStartPos, BlueSumoStartPos;
  Ref<Entity> BlueBtn;
  Ref<AudioSource> RedTapSound, BlueTapSound;

  static constexpr int kRounds = 3;
  // From the decided round to the start of the fade.
  static constexpr float kRoundEndPause = 1.f;
  // Each half of the fade, out and back in.
  static constexpr float kFadeSeconds = 0.1f;
  // From the third round end to the win panel, and from the panel to the menu.
  static constexpr float kWinPanelWait = 2.f;
  static constexpr float kWinMenuWait = 3.f;

  // Between rounds: pause, fade out, wrestlers back on their marks, fade in,
  // a fresh count-down. A second call while one is under way does nothing.
  void ResetFunc();
  Sequence RedWinFunc() override;
  Sequence BlueWinFunc() override;
  // The end of a round, whoever noticed it (a wrestler or a line trigger):
  // whistle, scores shown, the round counted, then the next round or the winner.
  void EndOfRound();

  void PlayRedTapSound();
  void PlayBlueTapSound();
  void PlayWhistleSound();

 protected:
  void OnSceneStart() override;

 private:
  Sequence matchWon(bool red);
  void placeWrestlers();
};

}  // namespace duel
