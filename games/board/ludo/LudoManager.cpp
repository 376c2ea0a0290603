/*
 * Runs the match as a small state machine in which currentState says whose turn it is. When a
 * side's move ends, LudoPlayer::NextMove calls ChangePlayerState to pass the turn or
 * SamePlayerState to roll again; both go on to ChangeBoard, which shows the roll control and
 * highlight and fades the background to match the state. currentPlayer tells who plays blue, and
 * so whether red's turn is followed by Player2Turn or AITurn. Once CheckWinCondition has set
 * GameOver, neither call hands out another roll.
 */
#include "games/board/ludo/LudoManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiButton.h"
#include "games/board/ludo/LudoAI.h"
#include "games/board/ludo/LudoDice.h"
#include "games/board/ludo/LudoPlayer.h"
#include "shell/GameManager.h"

namespace duel::ludo {

namespace {
void showAll(const std::vector<Ref<Entity>>& objects, bool on) {
  for (const Ref<Entity>& e : objects)
    if (e) e->setActive(on);
}
}  // namespace

// The mode is settled before red's turn begins, because ChangePlayerState reads currentPlayer as
// soon as red's first move ends.
void LudoManager::OnSceneStart() {
  lastcurrentPlayer = currentPlayer;
  lastcurrentState = currentState;
  ChangeBoard();
  if (GameManager::Instance().IsPlayerVsPlayer) PlayervsPlayer();
  else PlayervsAI();
  currentState = GameStateLudo::Player1Turn;  // red begins
  ChangeBoard();
}

void LudoManager::PlayervsPlayer() { currentPlayer = PlayerLudo::Player2; }

void LudoManager::PlayervsAI() {
  if (blueButton) {
    blueButton->raycastTarget = false;
    // The control itself would still take a finger that lands on it.
    if (auto* control = blueButton->entity().get<UiButton>()) control->setEnabled(false);
  }
  ChangeAIDifficulty(GameManager::Instance().DifficultyStatus);
  currentPlayer = PlayerLudo::AI;
  if (bluePlayer) bluePlayer->isControlledByAI = true;
}

void LudoManager::ChangeAIDifficulty(int index) {
  // An index of 5 is logged and becomes 2, and -1 becomes 0, so the bot is given a level from 0 to
  // 2.
  if (index < 0 || index > 2) {
    DebugLog::write("Ludo: difficulty " + std::to_string(index) + " is not 0, 1 or 2; held to that range");
    index = std::clamp(index, 0, 2);
  }
  if (aiController) aiController->currentDifficulty = index;
}

void LudoManager::StartNewGameUsingChoice(PlayerLudo player, GameStateLudo turn) {
  lastcurrentPlayer = player;
  lastcurrentState = turn;
  currentPlayer = player;
  currentState = turn;
  ChangeBoard();
}

void LudoManager::StartNewGame() { StartNewGameUsingChoice(lastcurrentPlayer, lastcurrentState); }
void LudoManager::RestartGame() { StartNewGame(); }

LudoPlayer* LudoManager::sideToMove() const {
  switch (currentState) {
    case GameStateLudo::Player1Turn: return redPlayer.get();
    // Blue is one LudoPlayer whether a person or the bot plays it, so both states lead to the same
    // object.
    case GameStateLudo::Player2Turn:
    case GameStateLudo::AITurn: return bluePlayer.get();
    case GameStateLudo::GameOver: break;
  }
  return nullptr;
}

// Reads currentState, so callers set the state first. It shows the new side's controls but does
// not hide the other side's highlight: LudoPlayer::NextMove does that for its own side before it
// calls the manager.
void LudoManager::ChangeBoard() {
  if (redPlayer && redPlayer->_myDice) redPlayer->_myDice->entity().setActive(false);
  LudoPlayer* side = currentState == GameStateLudo::Player1Turn ? redPlayer.get() : bluePlayer.get();
  if (side) {
    showAll(side->_offDice, true);
    showAll(side->_onDice, true);
  }
  ChangeBG();
}

void LudoManager::ChangeBG() {
  Color to = bgColorDefault;
  switch (currentState) {
    case GameStateLudo::Player1Turn: to = bgColorPlayer_1; break;
    case GameStateLudo::Player2Turn:
    case GameStateLudo::AITurn: to = bgColorPlayer_2; break;
    case GameStateLudo::GameOver: break;
  }
  if (!bgSprite) return;
  // A turn can change while the last fade is still running; stopping it keeps two tweens from
  // writing the same colour.
  bgTween_.stop();
  bgTween_ = tween::tint(*bgSprite, to, kBackgroundFade);
}

void LudoManager::ChangePlayerState() {
  switch (currentState) {
    case GameStateLudo::Player2Turn:
    case GameStateLudo::AITurn:
      playOneShot(soundAudioSource, myTurnClip);
      currentState = GameStateLudo::Player1Turn;
      break;
    case GameStateLudo::Player1Turn:
      playOneShot(soundAudioSource, opponentTurnClip);
      if (currentPlayer == PlayerLudo::AI) {
        currentState = GameStateLudo::AITurn;
        if (aiController) aiController->MakeMove();
      } else {
        currentState = GameStateLudo::Player2Turn;
      }
      break;
    case GameStateLudo::GameOver:
      return;  // the match is decided: nobody's roll control comes back
  }
  ChangeBoard();
}

// The state stays as it is, so the bot has to be woken again here for its extra roll, while a
// person simply finds the roll control shown again.
void LudoManager::SamePlayerState() {
  if (currentState == GameStateLudo::GameOver) return;
  ChangeBoard();
  if (currentState == GameStateLudo::AITurn && aiController) aiController->MakeMove();
}

bool LudoManager::CheckWinCondition(PlayerLudo win) {
  if (win == PlayerLudo::None || currentState == GameStateLudo::GameOver) return false;
  // Set at once and not after the delay, so a second call during the wait returns false and starts
  // no second panel.
  currentState = GameStateLudo::GameOver;
  runSequence(ShowWinnerWithTime(win));
  return true;
}

Sequence LudoManager::ShowWinnerWithTime(PlayerLudo player) {
  co_await wait(kWinnerDelay);
  ShowWinner(player == PlayerLudo::Player1 ? 1 : 2);
}

}  // namespace duel::ludo
