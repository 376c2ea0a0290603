#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "games/board/connectfour/Connect4Ball.h"
#include "games/board/connectfour/Connect4Bot.h"
#include "games/board/connectfour/Connect4Controller.h"
#include "games/board/connectfour/Connect4Manager.h"
#include "games/board/connectfour/Connect4Trigger.h"
#include "tests/support/GameFixture.h"

namespace duel::connectfour::testing {

// Rows top first, as a board is drawn: 'R' red, 'Y' blue, '.' empty.
using Rows = std::array<const char*, kRows>;

// The registered connect four scene in a headless harness, with a stand-in
// menu and a fresh game state record, on the screen the test gives.
struct Connect4Fixture : duel::testing::GameFixture {
  Vec2 screen;
  explicit Connect4Fixture(Vec2 onScreen = duel::testing::kPhone) : screen(onScreen) {}

  // Loads the scene for two players or against the bot, and runs its first frame.
  void open(bool twoPlayers, int difficulty = 1) {
    openGame("ConnectFour", modeOf(twoPlayers), difficulty, {.screen = screen});
  }
  // Opens and runs through the count-down to the first ball.
  void play(bool twoPlayers, int difficulty = 1) {
    open(twoPlayers, difficulty);
    ASSERT_TRUE(h.runUntil([this] { return ctrl().isBattleStarted; }, 3.f));
  }

  Connect4Controller& ctrl() { return *h.findComponent<Connect4Controller>(); }
  Connect4Manager& manager() { return *h.findComponent<Connect4Manager>(); }
  Connect4Bot& bot() { return *h.findComponent<Connect4Bot>(); }

  // The column area's centre in the world, and a point of it on red's half.
  Vec3 columnCentre(int col) { return ctrl().Triggers[col]->transform().position(); }
  Vec2 redSide(int col) { return {columnCentre(col).x, -3.5f}; }

  // Waits until a side may drop a ball that is waiting.
  bool waitForTurn(float seconds = 5.f) {
    return h.runUntil([this] { return ctrl().IsHumanTurn() && ctrl().IsBallWaiting(); }, seconds);
  }
  // A finger taps the column: the ball follows it there and drops.
  void drop(int col, int finger = 0) {
    ASSERT_TRUE(waitForTurn()) << "no ball to drop into column " << col;
    h.tapWorld(redSide(col), finger);
  }
  // Two players drop in turn, red first, into these columns.
  void dropAll(const std::vector<int>& cols) {
    for (int c : cols) drop(c);
  }

  // Writes a position straight onto the board (no balls are made).
  void setBoard(const Rows& rows, PlayerEnum blue = PlayerEnum::AI) {
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        char m = rows[kRows - 1 - r][c];
        ctrl().board[r][c] = m == 'R' ? PlayerEnum::Player1 : m == 'Y' ? blue : PlayerEnum::None;
      }
  }
  // The cells that changed to `piece` since `before`.
  std::vector<std::array<int, 2>> newCells(const Grid<PlayerEnum>& before, PlayerEnum piece) {
    std::vector<std::array<int, 2>> out;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c)
        if (before[r][c] != piece && ctrl().board[r][c] == piece) out.push_back({r, c});
    return out;
  }
  int countCells(PlayerEnum piece) {
    int n = 0;
    for (auto& row : ctrl().board)
      for (PlayerEnum p : row) n += p == piece;
    return n;
  }
};

}  // namespace duel::connectfour::testing
