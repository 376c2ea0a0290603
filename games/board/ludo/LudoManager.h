#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "games/board/ludo/LudoTypes.h"
#include "shell/Level.h"

namespace duel::ludo {

class LudoAI;
class LudoPlayer;

// Plays one of the game's clips over whatever the source is playing; a
// missing source or clip is skipped.
inline void playOneShot(const Ref<AudioSource>& source, const ClipPtr& clip) {
  if (source && clip) source->playOneShot(clip);
}

// The match and its turns. Red rolls first; the turn passes to blue (a
// second player or the bot) and back, a side keeping it for another roll
// after a six or a capture. The count-down runs over the board but does not
// hold the first roll back; no points are counted: the first token home
// shows its side's win panel a second later and the win sequence follows.
class LudoManager : public Level {
 public:
  static constexpr float kBackgroundFade = 0.25f;
  static constexpr float kWinnerDelay = 1.f;  // the token is home, then the panel

  PlayerLudo currentPlayer = PlayerLudo::Player1;  // who plays blue once the match starts: Player2 or AI
  GameStateLudo currentState = GameStateLudo::Player1Turn;
  PlayerLudo lastcurrentPlayer = PlayerLudo::Player1;
  GameStateLudo lastcurrentState = GameStateLudo::Player1Turn;
  Ref<LudoAI> aiController;
  Ref<SpriteRenderer> bgSprite;
  Ref<UiText> redWInText, blueWInText;  // not updated: the wins show on the panels
  int redWin = 0, blueWin = 0;
  Ref<LudoPlayer> redPlayer, bluePlayer;
  Ref<ParticleSystem> redWinEffect, blueWinEffect, killEffect;
  Ref<UiImage> blueButton;  // blue's roll control: it takes no touch against the bot
  ClipPtr diceRollRedClip, diceRollBlueClip, goalClip, killClip, moveClip, myTurnClip, opponentTurnClip,
      firstTimeMoveClip, sixClip;
  Ref<AudioSource> soundAudioSource;
  Color bgColorPlayer_1 = colors::red;
  Color bgColorPlayer_2 = colors::blue;
  Color bgColorDefault = colors::white;

  void ChangePlayerState();
  void SamePlayerState();
  void ChangeBoard();
  void ChangeBG();
  Sequence ShowWinnerWithTime(PlayerLudo player);
  // A nonzero side wins: the match is over and its panel follows. Gives back
  // whether this call decided the match (a decided one stays decided).
  bool CheckWinCondition(PlayerLudo win);
  void PlayervsPlayer();
  void PlayervsAI();
  void StartNewGameUsingChoice(PlayerLudo player, GameStateLudo turn);
  void StartNewGame();
  void RestartGame();
  void ChangeAIDifficulty(int index);

  // The side whose turn it is (null in GameOver).
  LudoPlayer* sideToMove() const;

 protected:
  void OnSceneStart() override;

 private:
  TweenRef bgTween_;
};

}  // namespace duel::ludo
