#pragma once
#include "shell/Level.h"

namespace duel::connectfour {

class Connect4Bot;
class Connect4Controller;

// The match around the board: the count-down (skipped when a drawn round is
// replayed), one point wins, a short first wait before the win panel.
class Connect4Manager : public Level {
 public:
  static constexpr float kFadeSeconds = 0.35f;  // a drawn round fades out and the new one fades in
  static constexpr float kFadeAlpha = 0.85f;

  Ref<Connect4Controller> _connect4Controller;
  Ref<Connect4Bot> _connect4Bot;
  bool isPlayervsPlayer = false;
  Ref<UiImage> FadePanel;
  Ref<Entity> DrawWords;  // "DRAW" for both sides, shown while a drawn round fades out
  Ref<AudioSource> CellSound;
  Ref<AudioSource> LineMatchSound;
  Ref<AudioSource> RefuseSound;  // a drop into a full column

  void PlayCellSound();
  void PlayLineMatchSound();
  void PlayRefuseSound();
  // Covers the board and says "DRAW" before the scene reloads.
  void ShowReplayFade();

 protected:
  int WinTarget() const override { return 1; }
  float WinFirstWait() const override { return 1.f; }
  bool SkipCountDown() const override;
  void OnSceneStart() override;
  void StartPlay() override;
};

}  // namespace duel::connectfour
