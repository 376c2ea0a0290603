// Blue's bot at its three strengths.
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "TicTacToeFixture.h"

using namespace duel;
using namespace duel::tictactoe;
using duel::testing::near;
using duel::testing::Rows;
using Board = TicTacToeController::Board;

namespace {

const Color kRedTurn = Color::hex(0xE57373);
const Color kBlueTurn = Color::hex(0x64B5F6);

// Red threatens (0,2), early in the scan; the bot's own column needs (2,2).
const Rows kWinOrBlock{".X.", "X.O", "X.O"};
// Red threatens (0,2) and (2,0): a fork; x runs first, so (0,2) comes first.
const Rows kRedFork{"..O", "XO.", "XX."};
// Red in two opposite corners around the bot's centre: a corner loses to a
// fork, an edge holds the draw.
const Rows kOppositeCorners{"..X", ".O.", "X.."};
// A full board without a line.
const Rows kFullBoard{"XOX", "XOO", "OXX"};

struct AgainstTheBot : duel::testing::TicTacToeFixture {
  // A round against the bot at a strength, play already on.
  void play(int difficulty) {
    loadGame(false, difficulty);
    startPlay();
  }
  std::vector<glm::ivec2> changedCells(const Board& before) {
    std::vector<glm::ivec2> out;
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y)
        if (before[x][y] != controller().board[x][y]) out.push_back({x, y});
    return out;
  }
  // The bot's move in a position, its first mark of the round behind it:
  // the one cell it marked, or (-1, -1) when it marked none or several.
  glm::ivec2 botMove(const Rows& rows) {
    controller().StartNewGame();
    setBoard(rows);
    controller().currentState = GameStateEnum::AITurn;
    bot().isFirstMove = true;
    Board before = controller().board;
    bot()._MakeMove();
    auto marks = changedCells(before);
    if (marks.size() != 1 || owner(marks[0].x, marks[0].y) != PlayerEnum::AI) return {-1, -1};
    return marks[0];
  }
};

bool isCorner(glm::ivec2 c) { return (c.x == 0 || c.x == 2) && (c.y == 0 || c.y == 2); }

}  // namespace

TEST_F(AgainstTheBot, TheFirstMarkTakesTheCentreOrACornerWhenRedHoldsIt) {
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    SCOPED_TRACE(difficulty);
    play(difficulty);
    std::set<std::pair<int, int>> corners;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
      Rand::seed(seed);
      controller().StartNewGame();
      controller().CellClicked(1, 1);
      ASSERT_EQ(controller().currentState, GameStateEnum::AITurn);
      bot().cancelCall("_MakeMove");
      Board before = controller().board;
      bot()._MakeMove();
      auto marks = changedCells(before);
      ASSERT_EQ(marks.size(), 1u);
      EXPECT_TRUE(isCorner(marks[0]));
      corners.insert({marks[0].x, marks[0].y});
    }
    EXPECT_EQ(corners.size(), 4u);  // any of the four

    for (glm::ivec2 red : {glm::ivec2{0, 0}, glm::ivec2{1, 0}, glm::ivec2{2, 1}, glm::ivec2{0, 2}}) {
      controller().StartNewGame();
      controller().CellClicked(red.x, red.y);
      bot().cancelCall("_MakeMove");
      bot()._MakeMove();
      EXPECT_EQ(owner(1, 1), PlayerEnum::AI);
      EXPECT_EQ(countOf(PlayerEnum::AI), 1);
    }
  }
}

TEST_F(AgainstTheBot, TheBotAnswersTwoSecondsLaterAndRedsColourComesBackAfterIt) {
  struct Case {
    int difficulty;
    int botMark;     // which of the bot's marks is timed: 1 its first, 2 its second
    float redAgain;  // seconds from the bot's mark to red's colour
  };
  const Case cases[] = {{0, 1, 0.5f}, {0, 2, 1.f}, {1, 1, 0.5f}, {1, 2, 0.5f}, {2, 2, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "difficulty " << c.difficulty << ", mark " << c.botMark);
    play(c.difficulty);
    Rand::seed(5);
    double marked = tapCell(0, 0);
    if (c.botMark == 2) {
      runTo(marked + 3.5);
      ASSERT_EQ(owner(1, 1), PlayerEnum::AI);
      marked = tapCell(2, 2);  // nothing for the bot to win or block
    }
    EXPECT_EQ(controller().currentState, GameStateEnum::AITurn);
    tapCell(2, 1);  // the bot's turn: touches place nothing
    EXPECT_EQ(owner(2, 1), PlayerEnum::None);
    runTo(marked + 0.48);
    EXPECT_TRUE(near(background(), kRedTurn));
    runTo(marked + 0.8);
    EXPECT_TRUE(near(background(), kBlueTurn));

    runTo(marked + 1.98);
    EXPECT_EQ(countOf(PlayerEnum::AI), c.botMark - 1);
    runTo(marked + 2.0);
    EXPECT_EQ(countOf(PlayerEnum::AI), c.botMark);
    EXPECT_EQ(controller().currentState, GameStateEnum::Player1Turn);
    EXPECT_TRUE(DebugLog::contains("Set :: AI"));
    double moved = now();
    runTo(moved + c.redAgain - 0.02);
    EXPECT_TRUE(near(background(), kBlueTurn));
    runTo(moved + c.redAgain + 0.3);
    EXPECT_TRUE(near(background(), kRedTurn));
  }
}

TEST_F(AgainstTheBot, MediumWinsBeforeItBlocksAndBlocksTheFirstThreatInScanOrder) {
  play(1);
  struct Case {
    const char* name;
    Rows rows;
    glm::ivec2 expected;
    std::vector<const char*> logs;
  };
  const Case cases[] = {
      {"win over block", kWinOrBlock, {2, 2}, {"Try To Win"}},
      {"first of two blocks", kRedFork, {0, 2}, {"Try To Win False", "Try To Block"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DebugLog::clear();
    EXPECT_EQ(botMove(c.rows), c.expected);
    for (const char* line : c.logs) EXPECT_EQ(DebugLog::count(line), 1u) << line;
    EXPECT_FALSE(DebugLog::contains("Try To Block False"));
  }

  DebugLog::clear();
  glm::ivec2 any = botMove(kOppositeCorners);  // nothing to win or block
  EXPECT_NE(any.x, -1);
  EXPECT_TRUE(DebugLog::contains("Try To Win False"));
  EXPECT_TRUE(DebugLog::contains("Try To Block False"));
}

TEST_F(AgainstTheBot, HardPicksTheEarliestOfTheBestCellsInScanOrder) {
  play(2);
  EXPECT_EQ(botMove(kWinOrBlock), glm::ivec2(2, 2));        // a win now beats a block
  EXPECT_EQ(botMove(kOppositeCorners), glm::ivec2(0, 1));   // the first edge; corners lose
  EXPECT_EQ(botMove(kRedFork), glm::ivec2(0, 2));           // lost either way: the first free cell
}

// Each strength over many seeds: how often it finds the move that matters.
TEST_F(AgainstTheBot, TheThreeStrengthsDifferAsRandomWinOrBlockAndFullSearch) {
  struct Row {
    int difficulty;
    int winsTaken;      // of 30 positions where a win is free, how many it takes: -1 some but not all
    int edgesPlayed;    // of 30 positions where only an edge holds, how many it plays: -1 some but not all
  };
  const Row table[] = {{0, -1, -1}, {1, 30, -1}, {2, 30, 30}};
  for (const Row& row : table) {
    SCOPED_TRACE(row.difficulty);
    play(row.difficulty);
    int wins = 0, edges = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      Rand::seed(seed);
      wins += botMove(kWinOrBlock) == glm::ivec2(2, 2);
      glm::ivec2 m = botMove(kOppositeCorners);
      edges += m.x != -1 && !isCorner(m);
    }
    auto check = [](int got, int expected) {
      if (expected < 0) {
        EXPECT_GT(got, 0);
        EXPECT_LT(got, 30);
      } else {
        EXPECT_EQ(got, expected);
      }
    };
    check(wins, row.winsTaken);
    check(edges, row.edgesPlayed);
  }
}

TEST_F(AgainstTheBot, HardNeverLosesWhateverRedPlays) {
  play(2);
  TicTacToeController& c = controller();
  TicTacToeBot& b = bot();
  int games = 0, redWins = 0, botWins = 0;
  auto finished = [&] {
    ++games;
    PlayerEnum w = b.GetWinner(c);
    redWins += w == PlayerEnum::Player1;
    botWins += w == PlayerEnum::AI;
    // What the finished round still has pending belongs to it.
    c.cancelAllCalls();
    b.cancelAllCalls();
    h.stepFrame(0.f);
  };
  // Every red mark from `start` (red to move) and the bot's answer to it.
  std::function<void(Board, bool)> explore = [&](Board start, bool botHasMoved) {
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y) {
        if (start[x][y] != PlayerEnum::None) continue;
        c.board = start;
        c.currentState = GameStateEnum::Player1Turn;
        b.isFirstMove = botHasMoved;
        c.CellClicked(x, y);
        if (c.currentState == GameStateEnum::GameOver) {
          finished();
          continue;
        }
        ASSERT_EQ(c.currentState, GameStateEnum::AITurn);
        b.cancelCall("_MakeMove");
        if (!botHasMoved && x == 1 && y == 1) {
          // The answer to the centre is a random corner: follow all four.
          const Board afterRed = c.board;
          for (glm::ivec2 corner : b.corners) {
            Board next = afterRed;
            next[corner.x][corner.y] = PlayerEnum::AI;
            explore(next, true);
          }
          continue;
        }
        b._MakeMove();
        if (c.currentState == GameStateEnum::GameOver) {
          finished();
          continue;
        }
        explore(c.board, true);
      }
  };
  explore(Board{}, false);
  EXPECT_EQ(redWins, 0);
  EXPECT_GT(botWins, 0);
  EXPECT_GT(games, 500);
  EXPECT_EQ(manager().RedPoints, 0);
}

TEST_F(AgainstTheBot, AFullBoardGetsNoMarkAndTheBotDoesNotHang) {
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    SCOPED_TRACE(difficulty);
    play(difficulty);
    setBoard(kFullBoard);
    bot().isFirstMove = true;
    Board before = controller().board;
    bool placed = difficulty == 0 ? bot().MakeRandomMove() : difficulty == 1 ? bot().MakeMediumMove() : bot().MakeHardMove();
    EXPECT_FALSE(placed);
    EXPECT_EQ(controller().board, before);
    EXPECT_TRUE(DebugLog::contains("No free cell: the bot places nothing"));
  }
}

TEST_F(AgainstTheBot, AFirstMoveOnABusyBoardNeverOverwritesAMark) {
  play(2);
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Rand::seed(seed);
    controller().StartNewGame();
    setBoard({"O.O", ".X.", "O.O"});  // centre and every corner taken
    Board before = controller().board;
    EXPECT_TRUE(bot().MakeHardMove());
    auto marks = changedCells(before);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(before[marks[0].x][marks[0].y], PlayerEnum::None);
  }
}

TEST_F(AgainstTheBot, AfterTheBotWinsTheBoardTakesNoMoreTouches) {
  play(2);
  setBoard({"...", "O.X", "OX."});
  bot().isFirstMove = true;
  double marked = tapCell(2, 2);
  runTo(marked + 2.0);
  EXPECT_EQ(owner(0, 2), PlayerEnum::AI);
  EXPECT_TRUE(lineShown(3));
  EXPECT_EQ(controller().currentState, GameStateEnum::GameOver);
  EXPECT_EQ(DebugLog::count("Blue Win"), 1u);
  double won = now();

  for (glm::ivec2 free : {glm::ivec2{1, 1}, glm::ivec2{1, 2}, glm::ivec2{2, 0}}) tapCell(free.x, free.y);
  bot()._MakeMove();  // a late answer finds the round over
  EXPECT_EQ(countOf(PlayerEnum::None), 3);
  EXPECT_EQ(manager().RedPoints, 0);
  EXPECT_EQ(manager().BluePoints, 1);

  runTo(won + 2.0);
  EXPECT_TRUE(manager().BlueWinPanel->activeSelf());
  EXPECT_FALSE(manager().RedWinPanel->activeSelf());
  EXPECT_FALSE(manager().BlueTurnObj->activeSelf());
}
