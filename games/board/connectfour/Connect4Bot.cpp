/*
 * Picks and plays blue's drop when the computer has that side. MakeMove starts a timed call,
 * _MakeMove waits until the turn's ball exists and then chooses by difficulty, and the chosen cell
 * goes through Play into the controller's PutBall and _MoveBall, as a human drop does. The
 * searches write trial marks straight into the controller's board, so each mark has to be taken
 * back before the next one or before a real drop.
 */
#include "games/board/connectfour/Connect4Bot.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/board/connectfour/Connect4Controller.h"
#include "games/board/connectfour/Connect4Trigger.h"

namespace duel::connectfour {

void Connect4Bot::MakeMove() {
  callLater("_MakeMove", kThinkSeconds, [this] { _MakeMove(); });
}

void Connect4Bot::_MakeMove() {
  Connect4Controller* ctrl = _connect4Controller.get();
  // Outside AITurn the call ends here without booking another, so the polling below stops once the
  // turn is gone.
  if (!ctrl || ctrl->currentState != GameStateEnum::AITurn) return;
  // The bot drops its own ball: until it has been made, look again shortly.
  if (!ctrl->IsBallWaiting()) {
    callLater("_MakeMove", kBallWaitSeconds, [this] { _MakeMove(); });
    return;
  }
  switch (currentDifficulty) {
    case 0: MakeRandomMove(); break;
    case 1: MakeMediumMove(); break;
    default: MakeHardMove(); break;
  }
}

void Connect4Bot::Play(Cell cell) {
  Connect4Controller& ctrl = *_connect4Controller;
  // PutBall comes first: it may set GameOver, which BallArrived then keeps instead of handing the
  // turn to red.
  ctrl.PutBall(cell.row, cell.col, PlayerEnum::AI);
  const Ref<Connect4Trigger>& area = ctrl.Triggers[static_cast<std::size_t>(cell.col)];
  // The area's local x works as the ball's because the ball's parent stands at x 0 on the same
  // board; column 6 gives 3.225.
  ctrl._MoveBall(area ? area->transform().localPosition().x : 0.f, cell.col, true);
}

void Connect4Bot::MakeRandomMove() {
  Connect4Controller* ctrl = _connect4Controller.get();
  if (!ctrl || ctrl->IsBoardFull()) return;
  // The full-board test above lets this loop end: at least one column passes IsValidMove.
  int col = Rand::range(0, kColumns);
  while (!ctrl->IsValidMove(col)) col = Rand::range(0, kColumns);
  Play({ctrl->GetValidMoveRow(col), col});
}

std::optional<Connect4Bot::Cell> Connect4Bot::FindLineCell(PlayerEnum piece) const {
  // Not tested for null here, so callers check the controller first.
  Connect4Controller& ctrl = *_connect4Controller;
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kColumns; ++col) {
      if (ctrl.GetValidMoveRow(col) != row) continue;  // empty, and the lowest empty cell of its column
      ctrl.board[row][col] = piece;  // a trial mark
      bool wins = ctrl.isCheckWin(row, col, piece);
      // Cleared before the return below, or the trial mark would stay as a real piece.
      ctrl.board[row][col] = PlayerEnum::None;
      if (wins) return Cell{row, col};
    }
  return std::nullopt;
}

bool Connect4Bot::WinOrBlock() {
  // The win is tried before the block because it ends the round, leaving red no turn to use its
  // own line.
  if (std::optional<Cell> win = FindLineCell(PlayerEnum::AI)) {
    DebugLog::write("AI Win Step");
    Play(*win);
    return true;
  }
  if (std::optional<Cell> block = FindLineCell(PlayerEnum::Player1)) {
    DebugLog::write("AI Player Block");
    Play(*block);
    return true;
  }
  return false;
}

void Connect4Bot::MakeMediumMove() {
  if (!_connect4Controller) return;
  if (!WinOrBlock()) MakeRandomMove();
}

void Connect4Bot::MakeHardMove() {
  Connect4Controller* ctrl = _connect4Controller.get();
  if (!ctrl || WinOrBlock()) return;
  // Any real score beats the starting one.
  int bestScore = std::numeric_limits<int>::min();
  int bestCol = -1;
  for (int col = 0; col < kColumns; ++col) {
    int row = ctrl->GetValidMoveRow(col);
    if (row < 0) continue;
    ctrl->board[row][col] = PlayerEnum::AI;
    // Looks one drop ahead: the board is scored with the trial piece in place, without trying
    // red's replies.
    int score = EvaluateBoardForAI();
    ctrl->board[row][col] = PlayerEnum::None;
    if (score > bestScore) {  // strictly: the lowest column keeps a tie
      bestScore = score;
      bestCol = col;
    }
  }
  if (bestCol < 0) {
    MakeRandomMove();
    return;
  }
  DebugLog::write("Best Move COl " + std::to_string(bestCol));
  Play({ctrl->GetValidMoveRow(bestCol), bestCol});
}

int Connect4Bot::EvaluateBoardForAI() const { return EvaluateLines(PlayerEnum::AI) - EvaluateLines(PlayerEnum::Player1); }

int Connect4Bot::EvaluateLines(PlayerEnum piece) const {
  // Adds up all 69 windows of four cells: 24 across, 21 upright and 12 on each diagonal. Windows
  // overlap, so three pieces at columns 1 to 3 of an otherwise empty bottom row score 10 + 10 + 5
  // = 25 across.
  int score = 0;
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col <= kColumns - 4; ++col) score += EvaluateLine(row, col, 0, 1, piece);
  for (int row = 0; row <= kRows - 4; ++row)
    for (int col = 0; col < kColumns; ++col) score += EvaluateLine(row, col, 1, 0, piece);
  for (int row = 0; row <= kRows - 4; ++row)
    for (int col = 0; col <= kColumns - 4; ++col) score += EvaluateLine(row, col, 1, 1, piece);
  // This diagonal steps down a row at a time, so it starts at row 3 or higher.
  for (int row = 3; row < kRows; ++row)
    for (int col = 0; col <= kColumns - 4; ++col) score += EvaluateLine(row, col, -1, 1, piece);
  return score;
}

int Connect4Bot::EvaluateLine(int row, int col, int dRow, int dCol, PlayerEnum piece) const {
  const Connect4Controller* ctrl = _connect4Controller.get();
  if (!ctrl) return 0;
  int mine = 0, empty = 0;
  for (int i = 0; i < 4; ++i) {
    int r = row + i * dRow, c = col + i * dCol;
    if (r < 0 || r >= kRows || c < 0 || c >= kColumns) return 0;  // a window off the board scores nothing
    PlayerEnum cell = ctrl->board[r][c];
    if (cell == piece) ++mine;
    else if (cell == PlayerEnum::None) ++empty;
  }
  if (mine == 4) return 100;
  // The empty count matters: three pieces and one of the other side's can't become four, and score
  // 0.
  if (mine == 3 && empty == 1) return 10;
  if (mine == 2 && empty == 2) return 5;
  return 0;
}

}  // namespace duel::connectfour
