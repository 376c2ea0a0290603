/*
 * Holds the board and carries a round from turn to turn. A press reaches CellClicked, which marks
 * the cell, passes the turn, redraws and checks for an end; against the bot, an unfinished round
 * then waits in AITurn until the bot places its mark and runs the same redraw and check.
 * currentState decides who may mark and which colour ChangeBG shows. A win scores through the
 * manager, while a draw leads to a scene reload.
 */
#include "games/board/tictactoe/TicTacToeController.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "games/board/tictactoe/TicTacToeBot.h"
#include "games/board/tictactoe/TicTacToeCell.h"
#include "games/board/tictactoe/TicTacToeManager.h"
#include "shell/GameManager.h"
#include "shell/TurnBanner.h"

namespace duel::tictactoe {

void TicTacToeController::StartGame() {
  InitializeBoard();
  // CellClicked reads this to decide whether blue's turn goes to the bot. Red opens in both modes.
  currentPlayer = GameManager::Instance().IsPlayerVsPlayer ? PlayerEnum::Player2 : PlayerEnum::AI;
  StartNewGameUsingChoice(currentPlayer, GameStateEnum::Player1Turn);
  if (aiController) aiController->currentDifficulty = GameManager::Instance().DifficultyStatus;
  for (const Ref<Entity>& cell : cells)
    if (cell)
      if (auto* box = cell->get<BoxCollider>()) box->setEnabled(true);
}

void TicTacToeController::StartNewGameUsingChoice(PlayerEnum player, GameStateEnum turn) {
  for (const Ref<Entity>& line : winLines)
    if (line) line->setActive(false);
  // Whatever the last round still had coming belongs to that round.
  cancelCall("ChangeBG");
  cancelCall("ShowDraw");
  if (aiController) {
    // Lets the first-move rule apply again; cancelling the bot's calls keeps a mark it was still
    // waiting to place off the new board.
    aiController->isFirstMove = false;
    aiController->cancelAllCalls();
  }
  // Kept so that StartNewGame can repeat the same opening. currentPlayer itself is not changed
  // here.
  lastcurrentPlayer = player;
  lastcurrentState = turn;
  InitializeBoard();
  currentState = turn;
  UpdateBoard();
  // Needs the new currentState, from which it takes the colour and the banner.
  ChangeBG();
}

void TicTacToeController::StartNewGame() { StartNewGameUsingChoice(lastcurrentPlayer, lastcurrentState); }

void TicTacToeController::RestartGame() { StartNewGame(); }

void TicTacToeController::InitializeBoard() {
  for (auto& column : board) column.fill(PlayerEnum::None);
}

void TicTacToeController::CellClicked(int x, int y) {
  // Array indexing does not check its range, so this test must come before the board is read.
  if (!isOnBoard(x, y)) {
    DebugLog::write("CellClicked: (" + std::to_string(x) + ", " + std::to_string(y) + ") is not a cell of the board");
    return;
  }
  if (board[x][y] != PlayerEnum::None || currentState == GameStateEnum::GameOver) return;
  switch (currentState) {
    case GameStateEnum::Player1Turn:
      SetCellOwner(x, y, PlayerEnum::Player1);
      currentState = GameStateEnum::Player2Turn;
      break;
    case GameStateEnum::Player2Turn:
      SetCellOwner(x, y, PlayerEnum::Player2);
      currentState = GameStateEnum::Player1Turn;
      break;
    default:
      return;  // the bot is thinking: no mark
  }
  // The turn has already passed on, so between two players a second finger in this frame would
  // otherwise mark for blue.
  markFrame_ = gameClock().frameCount;
  if (_ticTacToeManager) _ticTacToeManager->PlayCellSound();
  // The state is read when the call runs, not now: blue's colour shows for Player2Turn or AITurn,
  // the default if this mark ended the round.
  callLater("ChangeBG", kTurnColourDelay, [this] { ChangeBG(); });
  UpdateBoard();
  CheckWinCondition();
  // Comes after the win check, which replaces Player2Turn with GameOver when red's mark ends the
  // round, so the bot is not asked to answer it.
  if (currentState == GameStateEnum::Player2Turn && currentPlayer == PlayerEnum::AI) {
    currentState = GameStateEnum::AITurn;
    if (aiController) aiController->MakeMove();
  }
}

bool TicTacToeController::markedThisFrame() const { return markFrame_ == gameClock().frameCount; }

PlayerEnum TicTacToeController::GetCellOwner(int x, int y) const {
  return isOnBoard(x, y) ? board[x][y] : PlayerEnum::None;
}

// Overwrites whatever the cell holds, which the bot's block relies on. The turn and the pictures
// are left to the caller.
void TicTacToeController::SetCellOwner(int x, int y, PlayerEnum player) {
  if (!isOnBoard(x, y)) {
    DebugLog::write("SetCellOwner: (" + std::to_string(x) + ", " + std::to_string(y) + ") is not a cell of the board");
    return;
  }
  board[x][y] = player;
  DebugLog::write(std::string("Set :: ") + playerName(player));
}

bool TicTacToeController::IsBoardFull() const {
  for (const auto& column : board)
    for (PlayerEnum owner : column)
      if (owner == PlayerEnum::None) return false;
  return true;
}

void TicTacToeController::UpdateBoard() {
  for (const Ref<Entity>& cell : cells)
    if (cell)
      if (auto* c = cell->get<TicTacToeCell>()) c->UpdateCell();
}

void TicTacToeController::CheckWinCondition() {
  // A finished board has been judged already: one result, one point.
  if (currentState == GameStateEnum::GameOver) return;
  PlayerEnum winner = PlayerEnum::None;
  // The search goes on after a hit, because one mark can finish two lines. Both light up and have
  // the same owner, and ShowWinner is still called once.
  auto line = [&](int x0, int y0, int x1, int y1, int x2, int y2, int index) {
    PlayerEnum owner = board[x0][y0];
    if (owner == PlayerEnum::None || board[x1][y1] != owner || board[x2][y2] != owner) return;
    if (winLines[index]) winLines[index]->setActive(true);
    if (_ticTacToeManager) _ticTacToeManager->PlayLineMatchSound();
    winner = owner;
  };
  for (int i = 0; i < kSize; ++i) {
    // Fixing x gives a column, fixing y in the next call a row. For i = 1 these light winLines[4]
    // and winLines[1].
    line(i, 0, i, 1, i, 2, i + 3);
    line(0, i, 1, i, 2, i, i);
  }
  line(0, 0, 1, 1, 2, 2, 6);
  line(0, 2, 1, 1, 2, 0, 7);

  // Tested before the full board, so a line made by the ninth mark is a win and not a draw.
  if (winner != PlayerEnum::None) {
    currentState = GameStateEnum::GameOver;
    ShowWinner(winner);
    ChangeBG();
  } else if (IsBoardFull()) {
    currentState = GameStateEnum::GameOver;
    callLater("ShowDraw", kDrawDelay, [this] { ShowDraw(); });
    ChangeBG();
  }
}

void TicTacToeController::ShowWinner(PlayerEnum winner) {
  // The manager reads this flag at scene start; clearing it means no draw notice after a win.
  GameManager::Instance().isReplayGame = false;
  if (winner == PlayerEnum::Player1) {
    if (_ticTacToeManager) _ticTacToeManager->AddRedPoint();
    DebugLog::write("Red Win");
  } else {
    if (_ticTacToeManager) _ticTacToeManager->AddBluePoint();
    DebugLog::write("Blue Win");
  }
}

void TicTacToeController::ShowDraw() {
  GameManager::Instance().isReplayGame = true;
  DebugLog::write("Draw");
  for (const Ref<Entity>& cell : cells)
    if (cell)
      if (auto* c = cell->get<TicTacToeCell>()) c->ResetCell();
  // The marks shrink in 0.3 s, so a wait of 0.4 s lets them finish before the scene reloads.
  callLater("ResetGame", kReloadDelay, [this] { ResetGame(); });
}

void TicTacToeController::ResetGame() { scene().engine().scenes.load(scene().buildIndex()); }

void TicTacToeController::ChangeBG() {
  Color colour = bgColorDefault;
  UiImage* banner = nullptr;
  UiImage* other = nullptr;
  switch (currentState) {
    case GameStateEnum::Player1Turn:
      colour = bgColorPlayer_1;
      banner = RedTurnImg.get();
      other = BlueTurnImg.get();
      break;
    case GameStateEnum::Player2Turn:
    case GameStateEnum::AITurn:
      colour = bgColorPlayer_2;
      banner = BlueTurnImg.get();
      other = RedTurnImg.get();
      break;
    case GameStateEnum::GameOver:
      break;
  }
  if (bgSprite) {
    // The old fade is stopped first, so two tints never pull the background towards different
    // colours.
    bgTween_.stop();
    bgTween_ = tween::tint(*bgSprite, colour, kBackgroundFade);
  }
  // In GameOver banner stays null, so the background fades but no turn is announced.
  if (banner) TurnBanner::pop(*banner, other);
}

}  // namespace duel::tictactoe
