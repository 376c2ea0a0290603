#include <set>

#include "engine/core/Random.h"
#include "tests/connectfour/Connect4Fixture.h"

using namespace duel;
using namespace duel::connectfour;
using duel::connectfour::testing::Connect4Fixture;
using duel::connectfour::testing::Rows;

namespace {

struct Bot : Connect4Fixture {
  // The bot's move on this position, as if red had just dropped.
  std::vector<std::array<int, 2>> botMoveOn(const Rows& rows) {
    setBoard(rows);
    Grid<PlayerEnum> before = ctrl().board;
    ctrl().currentState = GameStateEnum::AITurn;
    DebugLog::clear();
    bot()._MakeMove();
    return newCells(before, PlayerEnum::AI);
  }
};

// How many balls a column of a drawn board holds: the row a new ball takes.
int filledIn(const Rows& rows, int col) {
  int n = 0;
  for (const char* row : rows) n += row[col] != '.';
  return n;
}

const Rows kEmpty = {".......", ".......", ".......", ".......", ".......", "......."};
// Blue can win in column 6 and red threatens column 3.
const Rows kWinAndBlock = {".......", ".......", ".......", "......Y", "......Y", "RRR...Y"};
// Red threatens (0, 3); blue has nothing.
const Rows kBlockOnly = {".......", ".......", ".......", ".......", ".......", "RRR..YY"};
// No win, no threat: scores 0, 5, 10, 5, 5, 0, 0.
const Rows kQuiet = {".......", ".......", ".......", ".......", ".R.Y..R", ".RYR..Y"};
// Scores -5, 0, -5, 0, 5, 5, 0: columns 4 and 5 tie.
const Rows kTie = {".......", ".......", ".......", ".......", "......Y", "..R.RYR"};
// Every column scores below zero: -10, -5, -15, -5, -20, -5, -20.
const Rows kAllNegative = {".......", ".......", ".......", "......R", "..RR.YY", "YRYR.YR"};

}  // namespace

TEST_F(Bot, TheDifficultyComesFromTheGameStateRecordWhenTheRoundStarts) {
  for (int d : {0, 1, 2}) {
    play(false, d);
    EXPECT_EQ(bot().currentDifficulty, d);
    EXPECT_EQ(ctrl().currentPlayer, PlayerEnum::AI);
  }
  play(false, 7);  // not a difficulty: held to Hard, and said so
  EXPECT_EQ(bot().currentDifficulty, 2);
  EXPECT_TRUE(logged("Connect four: difficulty 7 is not 0, 1 or 2"));
}

TEST_F(Bot, EachDifficultyPlaysAsItsTableSays) {
  struct Case {
    const char* name;
    int difficulty;
    const Rows* rows;
    const char* log;  // the step it took, or null for a random drop
    int col;          // -1: any column
  };
  const Case cases[] = {
      {"easy ignores a win", 0, &kWinAndBlock, nullptr, -1},
      {"medium wins before it blocks", 1, &kWinAndBlock, "AI Win Step", 6},
      {"hard wins before it blocks", 2, &kWinAndBlock, "AI Win Step", 6},
      {"medium blocks", 1, &kBlockOnly, "AI Player Block", 3},
      {"hard blocks", 2, &kBlockOnly, "AI Player Block", 3},
      {"medium otherwise drops at random", 1, &kQuiet, nullptr, -1},
      {"hard otherwise takes the best score", 2, &kQuiet, "Best Move COl 2", 2},
      {"hard takes the lowest column of a tie", 2, &kTie, "Best Move COl 4", 4},
      {"hard on an empty board", 2, &kEmpty, "Best Move COl 0", 0},
      {"hard when every score is below zero", 2, &kAllNegative, "Best Move COl 1", 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    play(false, k.difficulty);
    auto cells = botMoveOn(*k.rows);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0][0], filledIn(*k.rows, cells[0][1])) << "the bot takes the lowest empty cell";
    if (k.col >= 0) {
      EXPECT_EQ(cells[0][1], k.col);
    }
    for (const char* step : {"AI Win Step", "AI Player Block", "Best Move COl"})
      EXPECT_EQ(logged(step), k.log && std::string(k.log).rfind(step, 0) == 0) << step;
    if (k.log) {
      EXPECT_TRUE(DebugLog::contains(k.log));
    }
    EXPECT_EQ(ctrl().ball->row_col, cells[0]);
  }
}

TEST_F(Bot, EasyDropsIntoRandomColumnsWithRoom) {
  play(false, 0);
  std::set<int> cols;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    Rand::seed(seed);
    auto cells = botMoveOn(kEmpty);
    ASSERT_EQ(cells.size(), 1u);
    cols.insert(cells[0][1]);
    ctrl().board[cells[0][0]][cells[0][1]] = PlayerEnum::None;
    ctrl().ball->isPlaced = false;
  }
  EXPECT_GE(cols.size(), 4u);

  // Six full columns: the seventh is the only one it can take.
  const Rows nearlyFull = {"YYRRYY.", "RRYYRR.", "YYRRYY.", "RRYYRR.", "YYRRYY.", "RRYYRR."};
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    Rand::seed(seed);
    ctrl().ball->isPlaced = false;
    auto cells = botMoveOn(nearlyFull);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0], (std::array<int, 2>{0, 6}));
  }
}

TEST_F(Bot, WindowScoresFollowTheirTable) {
  play(false, 2);
  struct Case {
    const char* row;  // the bottom row, read from column 0
    int score;        // of the window at columns 0 … 3, for blue
  };
  for (Case k : {Case{"YYYY...", 100}, Case{"YYY....", 10}, Case{"YY.....", 5}, Case{"Y......", 0},
                 Case{"YYYR...", 0}, Case{"YYR....", 0}, Case{".......", 0}}) {
    setBoard({".......", ".......", ".......", ".......", ".......", k.row});
    EXPECT_EQ(bot().EvaluateLine(0, 0, 0, 1, PlayerEnum::AI), k.score) << k.row;
  }
  // Every window of an empty board is "four of nothing": 69 windows of 100.
  setBoard(kEmpty);
  EXPECT_EQ(bot().EvaluateLines(PlayerEnum::None), 69 * 100);
  // Blue's three in a row is worth 10 to it, red's two beside an empty cell
  // on each side 5 to red; every other window holds at most one ball.
  setBoard({".......", ".......", ".......", ".......", ".......", "YYY.RR."});
  EXPECT_EQ(bot().EvaluateBoardForAI(), 10 - 5);
}

TEST_F(Bot, TheBotAnswersRedsDropWithItsOwnBallASecondLater) {
  play(false, 1);
  setBoard({".......", ".......", ".......", ".......", ".......", "RR...YY"});
  drop(2);  // red now threatens (0, 3)
  double dropped = now();
  Ref<Connect4Ball> red = ctrl().ballFixed[0][2];
  EXPECT_EQ(ctrl().currentState, GameStateEnum::AITurn);
  EXPECT_TRUE(bot().isCallPending("_MakeMove"));
  while (now() < dropped + 0.98) h.step();
  EXPECT_EQ(ctrl().board[0][3], PlayerEnum::None);
  ASSERT_TRUE(h.runUntil([this] { return ctrl().board[0][3] == PlayerEnum::AI; }, 0.1f));
  EXPECT_TRUE(DebugLog::contains("AI Player Block"));
  Ref<Connect4Ball> blue = ctrl().ballFixed[0][3];
  ASSERT_TRUE(blue);
  EXPECT_EQ(blue->entity().name, "BlueBall");
  EXPECT_NE(blue, red);
  EXPECT_EQ(ctrl().currentState, GameStateEnum::AITurn);
  ASSERT_TRUE(h.runUntil([this] { return ctrl().currentState == GameStateEnum::Player1Turn; }, 0.5f));
  ASSERT_TRUE(waitForTurn());
  EXPECT_EQ(ctrl().ball->entity().name, "RedBall");
}

TEST_F(Bot, TheBotWaitsUntilItsOwnBallHasBeenMade) {
  play(false, 2);
  drop(3);
  double dropped = now();
  Ref<Connect4Ball> red = ctrl().ballFixed[0][3];
  ASSERT_EQ(ctrl().ball, red);  // the next ball does not exist yet
  bot()._MakeMove();            // asked too early
  EXPECT_EQ(countCells(PlayerEnum::AI), 0);
  EXPECT_EQ(red->row_col, (std::array<int, 2>{0, 3}));
  ASSERT_TRUE(h.runUntil([this] { return countCells(PlayerEnum::AI) == 1; }, 0.6f));
  EXPECT_LT(now() - dropped, 0.9);  // it went as soon as its ball was there, not at its usual second
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      if (ctrl().board[r][c] == PlayerEnum::AI) {
        EXPECT_EQ(ctrl().ballFixed[r][c]->entity().name, "BlueBall");
      }
  EXPECT_EQ(red->row_col, (std::array<int, 2>{0, 3}));
  h.run(1.5f);
  EXPECT_EQ(countCells(PlayerEnum::AI), 1);  // the move it was asked for, once
}

TEST_F(Bot, AfterRedsWinningBallTheBotStaysStill) {
  play(false, 2);
  setBoard({".......", ".......", ".......", ".......", ".......", "RRR...."});
  drop(3);
  EXPECT_EQ(ctrl().currentState, GameStateEnum::GameOver);
  EXPECT_FALSE(bot().isCallPending("_MakeMove"));
  h.run(2.5f);
  EXPECT_EQ(countCells(PlayerEnum::AI), 0);
  EXPECT_EQ(manager().RedPoints, 1);
  EXPECT_TRUE(manager().RedWinPanel->activeSelf());
}
