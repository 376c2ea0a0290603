#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"
#include "games/board/connectfour/Connect4Ball.h"
#include "games/board/connectfour/Connect4Bot.h"
#include "games/board/connectfour/Connect4Controller.h"
#include "games/board/connectfour/Connect4Manager.h"
#include "games/board/connectfour/Connect4Trigger.h"
#include "services/AMAnalytics.h"
#include "services/ReportLog.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"

namespace duel::connectfour::testing {

// Rows top first, as a board is drawn: 'R' red, 'Y' blue, '.' empty.
using Rows = std::array<const char*, kRows>;

// The registered connect four scene in a headless harness, with a stand-in
// menu and a fresh game state record.
struct Connect4Fixture : ::testing::Test {
  Harness h;

  explicit Connect4Fixture(Vec2 screen = {1080.f, 1920.f}) : h(1, screen) {
    GameManager::ResetForNewRun();
    ReportLog::clear();
    AMAnalytics::SetPresent(true);
    GameRegistry::registerScenes(h.engine());
    h.engine().scenes.add(GameRegistry::kMenuIndex, "Menu", [](Scene& s) { s.create("MenuRoot"); });
  }

  // Loads the scene for two players or against the bot, and runs its first frame.
  void open(bool twoPlayers, int difficulty = 1) {
    GameManager& gm = GameManager::Instance();
    gm.IsPlayerVsPlayer = twoPlayers;
    gm.DifficultyStatus = difficulty;
    gm.CurrentGameName = "ConnectFour";
    ASSERT_TRUE(h.load("ConnectFour"));
    h.step();
  }
  // Opens and runs through the count-down to the first ball.
  void play(bool twoPlayers, int difficulty = 1) {
    open(twoPlayers, difficulty);
    ASSERT_TRUE(h.runUntil([this] { return ctrl().isBattleStarted; }, 3.f));
  }

  Connect4Controller& ctrl() { return *h.findComponent<Connect4Controller>(); }
  Connect4Manager& manager() { return *h.findComponent<Connect4Manager>(); }
  Connect4Bot& bot() { return *h.findComponent<Connect4Bot>(); }
  double now() { return h.gameClock().sceneTime; }
  bool inMenu() { return h.engine().scenes.activeIndex() == GameRegistry::kMenuIndex; }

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
  // A diagnostic line that starts with `prefix` was written.
  static bool logged(const std::string& prefix) {
    for (const std::string& line : DebugLog::lines())
      if (line.rfind(prefix, 0) == 0) return true;
    return false;
  }
  int countCells(PlayerEnum piece) {
    int n = 0;
    for (auto& row : ctrl().board)
      for (PlayerEnum p : row) n += p == piece;
    return n;
  }
};

}  // namespace duel::connectfour::testing
