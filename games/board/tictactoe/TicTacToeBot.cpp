/*
 * Chooses and places the bot's marks. MakeMove starts a delayed _MakeMove, which picks a method by
 * strength, hands the turn back to red, then has the controller redraw and judge the board. Each
 * strength tries TakeFirstMove before its own way of choosing. The searches write test marks
 * straight into the controller's board and clear them again, so nothing may redraw or judge the
 * board until they return.
 */
#include "games/board/tictactoe/TicTacToeBot.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/board/tictactoe/TicTacToeController.h"
#include "games/board/tictactoe/TicTacToeManager.h"

namespace duel::tictactoe {

namespace {
constexpr int kSize = TicTacToeController::kSize;
}

// The controller sets AITurn before calling this, so presses place nothing during the wait. A new
// round drops the pending call with cancelAllCalls.
void TicTacToeBot::MakeMove() {
  callLater("_MakeMove", kThinkTime, [this] { _MakeMove(); });
}

int TicTacToeBot::strength() const {
  // Brings a value outside the range to the nearest end: 5 plays as 2, -1 as 0.
  int s = std::clamp(currentDifficulty, 0, 2);
  if (s != currentDifficulty)
    DebugLog::write("Bot difficulty " + std::to_string(currentDifficulty) + " is not 0, 1 or 2; playing " +
                    std::to_string(s));
  return s;
}

void TicTacToeBot::_MakeMove() {
  TicTacToeController* c = gameController.get();
  // A finished round takes no more marks, so no second result can come of it.
  if (!c || c->currentState == GameStateEnum::GameOver) return;
  if (c->_ticTacToeManager) c->_ticTacToeManager->PlayCellSound();
  const int s = strength();
  // Read before the switch, because TakeFirstMove sets isFirstMove during it. Easy's opening mark
  // sees false and gets the 0.5 s delay; its later marks see true and get 1 s.
  const bool randomMove = isFirstMove && s == 0;  // Easy's marks after its first
  switch (s) {
    case 0: MakeRandomMove(); break;
    case 1: MakeMediumMove(); break;
    default: MakeHardMove(); break;
  }
  // Must come before CheckWinCondition, which sets GameOver when this mark ends the round; set
  // afterwards, red's turn would overwrite that and reopen a finished board.
  c->currentState = GameStateEnum::Player1Turn;
  c->UpdateBoard();
  c->CheckWinCondition();
  callLater("ChangeBgWithWait", randomMove ? kEasyTurnColourDelay : kTurnColourDelay, [this] { ChangeBgWithWait(); });
}

bool TicTacToeBot::TakeFirstMove(TicTacToeController& c) {
  if (isFirstMove) return false;
  // Set before a cell is tried, so the rule gets one attempt a round even when it places nothing
  // and the caller goes on by its own method.
  isFirstMove = true;
  if (c.board[1][1] == PlayerEnum::None) {
    c.SetCellOwner(1, 1, PlayerEnum::AI);
    return true;
  }
  glm::ivec2 corner = corners[static_cast<std::size_t>(Rand::range(0, 4))];
  if (c.board[corner.x][corner.y] != PlayerEnum::None) return false;  // not a fresh round: play on by strength
  c.SetCellOwner(corner.x, corner.y, PlayerEnum::AI);
  return true;
}

bool TicTacToeBot::MakeRandomMove() {
  TicTacToeController* c = gameController.get();
  if (!c) return false;
  if (TakeFirstMove(*c)) return true;
  // The loop below ends only on a free cell, so a full board would keep it drawing for ever.
  if (IsBoardFull(*c)) {
    DebugLog::write("No free cell: the bot places nothing");
    return false;
  }
  int x, y;
  do {
    x = Rand::range(0, kSize);
    y = Rand::range(0, kSize);
  } while (c->board[x][y] != PlayerEnum::None);
  c->SetCellOwner(x, y, PlayerEnum::AI);
  return true;
}

bool TicTacToeBot::MakeMediumMove() {
  TicTacToeController* c = gameController.get();
  if (!c) return false;
  if (TakeFirstMove(*c)) return true;
  // Winning comes before blocking, since completing the bot's own line ends the round at once.
  if (TryToWin()) {
    DebugLog::write("Try To Win");
    return true;
  }
  DebugLog::write("Try To Win False");
  if (TryToBlockOpponent()) {
    DebugLog::write("Try To Block");
    return true;
  }
  DebugLog::write("Try To Block False");
  return MakeRandomMove();
}

bool TicTacToeBot::MakeHardMove() {
  TicTacToeController* c = gameController.get();
  if (!c) return false;
  if (TakeFirstMove(*c)) return true;
  int bestScore = std::numeric_limits<int>::min();
  glm::ivec2 best{-1, -1};
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      if (c->board[x][y] != PlayerEnum::None) continue;
      c->board[x][y] = PlayerEnum::AI;
      int score = Minimax(*c, 0, false);
      c->board[x][y] = PlayerEnum::None;
      // Strictly greater, so equal scores keep the first cell in x-then-y order: if (0,1) and
      // (2,0) both score 0, (0,1) is played.
      if (score > bestScore) {
        bestScore = score;
        best = {x, y};
      }
    }
  if (best.x < 0) {
    DebugLog::write("No free cell: the bot places nothing");
    return false;
  }
  c->SetCellOwner(best.x, best.y, PlayerEnum::AI);
  return true;
}

bool TicTacToeBot::TryToWin() { return TryToCompleteLine(PlayerEnum::AI); }

// Keeps the first free cell where player's mark makes a line. It relies on the board holding no
// line beforehand, so that a winner can only come from the test mark.
bool TicTacToeBot::TryToCompleteLine(PlayerEnum player) {
  TicTacToeController* c = gameController.get();
  if (!c) return false;
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      if (c->board[x][y] != PlayerEnum::None) continue;
      c->board[x][y] = player;
      if (GetWinner(*c) == player) {
        c->SetCellOwner(x, y, player);
        return true;
      }
      c->board[x][y] = PlayerEnum::None;
    }
  return false;
}

bool TicTacToeBot::TryToBlockOpponent() {
  TicTacToeController* c = gameController.get();
  if (!c) return false;
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      if (c->board[x][y] != PlayerEnum::None) continue;
      c->board[x][y] = PlayerEnum::Player1;
      if (GetWinner(*c) == PlayerEnum::Player1) {
        // Replaces red's test mark with the bot's. With red on (0,0) and (0,1), the test at (0,2)
        // completes column x = 0, so the bot takes (0,2).
        c->SetCellOwner(x, y, PlayerEnum::AI);
        return true;
      }
      c->board[x][y] = PlayerEnum::None;
    }
  return false;
}

// Scores the position with best play from both sides, positive for the bot. Depth makes it prefer
// quick wins and late losses: a win at depth 0 scores 10 and at depth 2 scores 8, while a loss at
// depth 1 scores -9 and at depth 3 scores -7. With nine cells depth stays below 10, so the sign
// still tells who won.
int TicTacToeBot::Minimax(TicTacToeController& c, int depth, bool isMaximizing) {
  PlayerEnum winner = GetWinner(c);
  if (winner == PlayerEnum::Player1) return depth - 10;
  if (winner == PlayerEnum::AI) return 10 - depth;
  if (IsBoardFull(c)) return 0;
  // Start beyond any real score, so the first move tried always replaces it.
  int best = isMaximizing ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      if (c.board[x][y] != PlayerEnum::None) continue;
      c.board[x][y] = isMaximizing ? PlayerEnum::AI : PlayerEnum::Player1;
      int score = Minimax(c, depth + 1, !isMaximizing);
      // Undone before the next try, so each branch starts from the same position and the caller
      // gets its board back unchanged.
      c.board[x][y] = PlayerEnum::None;
      best = isMaximizing ? std::max(best, score) : std::min(best, score);
    }
  return best;
}

PlayerEnum TicTacToeBot::GetWinner(const TicTacToeController& c) const {
  const auto& b = c.board;
  // Three empty cells are equal too, so None has to be ruled out as a line's owner.
  auto same = [](PlayerEnum a, PlayerEnum p, PlayerEnum q) { return a != PlayerEnum::None && a == p && a == q; };
  for (int i = 0; i < kSize; ++i) {
    if (same(b[i][0], b[i][1], b[i][2])) return b[i][0];
    if (same(b[0][i], b[1][i], b[2][i])) return b[0][i];
  }
  if (same(b[0][0], b[1][1], b[2][2])) return b[0][0];
  if (same(b[0][2], b[1][1], b[2][0])) return b[0][2];
  return PlayerEnum::None;
}

bool TicTacToeBot::IsBoardFull(const TicTacToeController& c) const { return c.IsBoardFull(); }

bool TicTacToeBot::IsBoardEmpty(const TicTacToeController& c) const {
  for (const auto& column : c.board)
    for (PlayerEnum owner : column)
      if (owner != PlayerEnum::None) return false;
  return true;
}

void TicTacToeBot::ChangeBgWithWait() {
  if (gameController) gameController->ChangeBG();
}

}  // namespace duel::tictactoe
