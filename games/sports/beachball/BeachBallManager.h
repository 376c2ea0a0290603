#pragma once
#include "engine/audio/AudioSource.h"
#include "shell/Level.h"

namespace duel {

class BeachBallController;

// Runs a beach ball match: a count-down before every rally, a point each
// time the beach ball crosses a far line, three points to win. The win ends
// with a second whistle (the fanfare has already played with the point).
// RedPoints and BluePoints are Level's; they start from 0 with the scene.
class BeachBallManager : public Level {
 public:
  static constexpr int kWinPoints = 3;
  // From the winning point to the whistle and panel, and from there to the menu.
  static constexpr float kWinPanelWait = 2.f;
  static constexpr float kWinMenuWait = 3.f;

  Ref<BeachBallController> _beachBallController;
  bool isPlayervsPlayer = false;
  bool isGameOver = false;
  Ref<AudioSource> BallThrowSound, BeachBallHitSound, BoingSound, WhistleSound2;

  // The next rally's count-down, unless the match is decided.
  void ResetLevel();
  Sequence RedWinFunc() override;
  Sequence BlueWinFunc() override;

  void PlayBallTrowSound();
  void PlayBeachBallHitSound();
  void PlayBoingSound();

 protected:
  int WinTarget() const override { return kWinPoints; }
  void OnSceneStart() override;
  void StartPlay() override;

 private:
  Sequence matchWon(bool red);
};

}  // namespace duel
