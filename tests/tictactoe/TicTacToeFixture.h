#pragma once
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "games/board/tictactoe/TicTacToeBot.h"
#include "games/board/tictactoe/TicTacToeCell.h"
#include "games/board/tictactoe/TicTacToeController.h"
#include "games/board/tictactoe/TicTacToeManager.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

using namespace duel::tictactoe;

// Rows from the top down: 'X' red, 'O' blue's mark (Player2 with two
// players, AI against the bot), '.' empty.
using Rows = std::array<const char*, 3>;

inline bool near(Color a, Color b, float tol = 0.01f) {
  return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol && std::abs(a.a - b.a) < tol;
}

// The real tic-tac-toe scene in the harness, in the mode and at the
// strength a test asks for, with a stand-in menu at build index 1.
struct TicTacToeFixture : GameFixture {
  void loadGame(bool players, int difficulty = 1, bool replay = false, Vec2 screen = kPhone) {
    openGame("TicTacToe", modeOf(players), difficulty, {.screen = screen, .replay = replay});
  }
  // Runs the count-down out: play is on.
  void startPlay() { runTo(Level::kCountDownLength); }

  TicTacToeController& controller() { return *h.findComponent<TicTacToeController>(); }
  TicTacToeBot& bot() { return *h.findComponent<TicTacToeBot>(); }
  TicTacToeManager& manager() { return *h.findComponent<TicTacToeManager>(); }
  static std::string cellName(int x, int y) { return "Cell_" + std::to_string(x) + "_" + std::to_string(y); }
  TicTacToeCell& cell(int x, int y) { return *h.find(cellName(x, y))->get<TicTacToeCell>(); }
  // Taps a cell; gives back the scene time of the frame the finger went down in.
  double tapCell(int x, int y, int finger = 0) {
    h.tapEntity(cellName(x, y), finger);
    return now() - h.frameTime;
  }
  PlayerEnum owner(int x, int y) { return controller().GetCellOwner(x, y); }
  Color background() { return controller().bgSprite->tint(); }
  bool lineShown(int i) { return controller().winLines[static_cast<std::size_t>(i)]->activeSelf(); }

  // Writes a position straight into the board (no marks are "placed").
  void setBoard(const Rows& rows) {
    PlayerEnum blue = GameManager::Instance().IsPlayerVsPlayer ? PlayerEnum::Player2 : PlayerEnum::AI;
    for (int r = 0; r < 3; ++r)
      for (int x = 0; x < 3; ++x) {
        char m = rows[static_cast<std::size_t>(r)][x];
        controller().board[x][2 - r] = m == 'X' ? PlayerEnum::Player1 : m == 'O' ? blue : PlayerEnum::None;
      }
    controller().UpdateBoard();
  }
  int countOf(PlayerEnum p) {
    int n = 0;
    for (auto& column : controller().board)
      for (PlayerEnum o : column) n += o == p;
    return n;
  }
};

}  // namespace duel::testing
