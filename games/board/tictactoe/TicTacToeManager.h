#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiImage.h"
#include "shell/Level.h"

namespace duel::tictactoe {

class TicTacToeController;

// The match around the board: the count-down (skipped when a drawn round is
// played again), one completed line wins the match, and the turn banners go
// when the win sequence starts.
class TicTacToeManager : public Level {
 public:
  static constexpr int kWinTarget = 1;
  static constexpr float kWinFirstWait = 2.f;
  // The "draw" notice over a replayed round: held, then faded out.
  static constexpr float kDrawNoticeHold = 0.8f;
  static constexpr float kDrawNoticeFade = 0.5f;

  Ref<TicTacToeController> _ticTacToeController;
  bool isPlayervsPlayer = false;
  Ref<Entity> RedTurnObj, BlueTurnObj;
  Ref<UiImage> FadePanel;
  Ref<AudioSource> CellSound;
  Ref<AudioSource> LineMatchSound;

  void PlayCellSound();
  // Every completed line sounds, also two at once.
  void PlayLineMatchSound();

 protected:
  int WinTarget() const override { return kWinTarget; }
  float WinFirstWait() const override { return kWinFirstWait; }
  void OnWinBegins(bool redWon) override;
  void OnSceneStart() override;
  bool SkipCountDown() const override;
  void StartPlay() override;
};

}  // namespace duel::tictactoe
