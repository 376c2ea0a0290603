#pragma once
#include "shell/Level.h"

namespace duel {

// The billiard match: count-down, red and blue points, the win sequence.
// The count-down only opens play (the cue reads isBattleTime); the frame is
// decided by the black ball, or by a side reaching eight points.
class BilliardManager : public Level {
 public:
  static constexpr int kWinPoints = 8;
  static constexpr float kWinFirstWait = 1.f;

  bool isGameOver = false;
  Ref<AudioSource> StickSound, BallHitSound, BallPocketSound;

  // For buttons and animation events: start the matching win sequence.
  void RedWin();
  void BlueWin();
  // Runs the count-down again, unless the frame is decided or one is running.
  void ResetLevel();

  void PlayStickSound();
  void PlayBallHitSound();
  void PlayBallPocketSound();

 protected:
  int WinTarget() const override { return kWinPoints; }
  float WinFirstWait() const override { return kWinFirstWait; }
  void OnWinBegins(bool redWon) override;
};

}  // namespace duel
