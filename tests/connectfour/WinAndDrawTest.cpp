#include <algorithm>
#include <set>

#include "tests/connectfour/Connect4Fixture.h"

using namespace duel;
using namespace duel::connectfour;
using duel::connectfour::testing::Connect4Fixture;
using duel::connectfour::testing::Rows;

namespace {

struct WinAndDraw : Connect4Fixture {
  using Cells = std::set<std::array<int, 2>>;

  Cells winningCells() {
    Cells out;
    for (auto& b : ctrl().ballsOfWin)
      if (b) out.insert(b->row_col);
    return out;
  }
  // The glow runs through the middle of the winning cells, along them, and
  // on past both end cells by the same length.
  void expectGlowOverTheCells(const Cells& cells) {
    Vec3 middle(0.f);
    for (auto [r, c] : cells) middle += ctrl().slots[r][c]->transform().position();
    middle /= static_cast<float>(cells.size());
    const auto& pts = ctrl().winLine->points;
    ASSERT_EQ(pts.size(), 2u);
    Vec3 centre = (pts[0] + pts[1]) * 0.5f;
    EXPECT_NEAR(centre.x, middle.x, 1e-3f);
    EXPECT_NEAR(centre.y, middle.y, 1e-3f);
    auto [r0, c0] = *cells.begin();
    auto [r1, c1] = *cells.rbegin();
    Vec3 ends = ctrl().slots[r1][c1]->transform().position() - ctrl().slots[r0][c0]->transform().position();
    EXPECT_NEAR(glm::length(glm::cross(ends, pts[1] - pts[0])), 0.f, 1e-3f) << "along the run";
    EXPECT_GT(glm::distance(pts[0], pts[1]), glm::length(ends));
  }
  // Which of a ball's four line pieces are showing.
  std::vector<int> linesShown(const Connect4Ball& b) {
    std::vector<int> out;
    for (int a = 0; a < 4; ++a)
      if (b.transform().child(a)->entity().activeSelf()) out.push_back(a);
    return out;
  }
};

// A full board with no four in a row for either side; its top cell in
// column 3 (red's) is left for the last drop.
const Rows kNoFourFullBoard = {"YYR.YYR", "RRYYRRY", "YYRRYYR", "RRYYRRY", "YYRRYYR", "RRYYRRY"};

}  // namespace

TEST_F(WinAndDraw, FourInARowInEveryDirectionEndsTheMatchForThatSide) {
  struct Case {
    const char* name;
    std::vector<int> cols;  // red first, then turn about
    PlayerEnum side;
    int axis;
    Cells cells;
  };
  const Case cases[] = {
      {"horizontal", {0, 0, 1, 1, 2, 2, 3}, PlayerEnum::Player1, 0, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
      {"vertical", {0, 1, 0, 1, 0, 1, 2, 1}, PlayerEnum::Player2, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
      {"rising", {0, 1, 1, 2, 2, 3, 2, 3, 3, 6, 3}, PlayerEnum::Player1, 2, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"falling", {0, 6, 5, 5, 4, 4, 3, 4, 3, 3, 0, 3}, PlayerEnum::Player2, 3, {{0, 6}, {1, 5}, {2, 4}, {3, 3}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DebugLog::clear();
    play(true);
    dropAll(k.cols);
    double won = now();
    EXPECT_EQ(ctrl().currentState, GameStateEnum::GameOver);
    EXPECT_EQ(ctrl().winner, k.side);
    EXPECT_EQ(winningCells(), k.cells);
    Grid<PlayerEnum> final = ctrl().board;
    h.run(0.4f);
    h.tapWorld(redSide(5));  // the board takes nothing more
    EXPECT_EQ(ctrl().board, final);

    // One second later: the line over the four, the point, the side's win.
    while (now() < won + 0.98) h.step();
    EXPECT_EQ(manager().RedPoints + manager().BluePoints, 0);
    while (now() < won + 1.02) h.step();
    for (auto& b : ctrl().ballsOfWin) EXPECT_EQ(linesShown(*b), std::vector<int>{k.axis});
    bool red = k.side == PlayerEnum::Player1;
    EXPECT_EQ(manager().RedPoints, red ? 1 : 0);
    EXPECT_EQ(manager().BluePoints, red ? 0 : 1);
    EXPECT_TRUE(DebugLog::contains(red ? "Win Player 1" : "Win Player 2"));
    EXPECT_TRUE(manager().LineMatchSound->isPlaying());
    EXPECT_TRUE(ctrl().winLine->entity().activeSelf());
    expectGlowOverTheCells(k.cells);
    EXPECT_FALSE(ctrl().ball->entity().activeSelf());  // the ball made meanwhile is put away
    h.run(1.1f);
    EXPECT_EQ(manager().RedWinPanel->activeSelf(), red);
    EXPECT_EQ(manager().BlueWinPanel->activeSelf(), !red);
  }
}

// The run is marked in gold with a dark edge: neither side's colour, so it
// stands out from red and blue balls alike, and the balls keep their colour
// under the soft glow.
TEST_F(WinAndDraw, TheWinMarkerStandsOutFromTheBallsOfEitherSide) {
  play(true);
  Connect4Ball& red = *ctrl().ball;
  auto pieceColour = [](const Connect4Ball& b, int axis) {
    Entity& line = b.transform().child(axis)->entity();
    const SpriteRenderer* core = nullptr;
    for (SpriteRenderer* sr : line.getAll<SpriteRenderer>())
      if (!core || sr->orderInLayer > core->orderInLayer) core = sr;
    return core->sprite().texture->image().pixel(core->sprite().texture->image().width / 2,
                                                  core->sprite().texture->image().height / 2);
  };
  for (int axis = 0; axis < 4; ++axis) {
    Color c = pieceColour(red, axis);
    EXPECT_GT(c.r, 0.8f) << axis;
    EXPECT_GT(c.g, 0.6f) << axis;  // gold: red and green, little blue
    EXPECT_LT(c.b, 0.4f) << axis;
  }
}

TEST_F(WinAndDraw, TheMenuOpensThreeSecondsAfterTheWinPanel) {
  play(true);
  dropAll({0, 1, 0, 1, 0, 1, 0});
  double won = now();
  while (now() < won + 1.98) h.step();
  EXPECT_FALSE(manager().RedWinPanel->activeSelf());
  while (now() < won + 2.02) h.step();
  EXPECT_TRUE(manager().RedWinPanel->activeSelf());
  EXPECT_TRUE(manager().WinSound->isPlaying());
  double panelAt = h.gameClock().runTime;
  ASSERT_TRUE(h.runUntil([this] { return inMenu(); }, 3.2f));
  EXPECT_NEAR(h.gameClock().runTime - panelAt, 3.0, 0.05);
}

TEST_F(WinAndDraw, AFifthBallInTheMiddleOfARunMarksAllFive) {
  play(true);
  dropAll({0, 0, 1, 1, 3, 3, 4, 4, 2});
  EXPECT_EQ(ctrl().winner, PlayerEnum::Player1);
  EXPECT_EQ(winningCells(), (Cells{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}));
  EXPECT_EQ(ctrl().ballsOfWin.size(), 5u);
}

TEST_F(WinAndDraw, ABallThatCompletesTwoLinesDrawsOnlyTheFirstAxis) {
  play(true);
  // The last red ball at (3, 3) completes column 3 and the rising diagonal.
  dropAll({0, 1, 1, 2, 3, 2, 2, 5, 3, 5, 3, 6, 3});
  EXPECT_EQ(ctrl().winner, PlayerEnum::Player1);
  EXPECT_EQ(winningCells(), (Cells{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
  h.run(1.05f);
  for (auto& b : ctrl().ballsOfWin) EXPECT_EQ(linesShown(*b), std::vector<int>{1});
  EXPECT_TRUE(linesShown(*ctrl().ballFixed[0][0]).empty());
  EXPECT_EQ(manager().RedPoints, 1);
}

TEST_F(WinAndDraw, AFullBoardWithoutALineIsReplayedWithoutACountDown) {
  play(true);
  setBoard(kNoFourFullBoard, PlayerEnum::Player2);
  drop(3);
  EXPECT_EQ(ctrl().currentState, GameStateEnum::GameOver);
  EXPECT_EQ(ctrl().winner, PlayerEnum::None);
  double last = now();
  while (now() < last + 1.02) h.step();
  EXPECT_TRUE(DebugLog::contains("Draw"));
  EXPECT_TRUE(GameManager::Instance().isReplayGame);
  EXPECT_TRUE(manager().FadePanel->entity().activeSelf());
  EXPECT_EQ(manager().RedPoints + manager().BluePoints, 0);
  int loads = h.engine().loadCount();
  ASSERT_TRUE(h.runUntil([&] { return h.engine().loadCount() > loads; }, 0.5f));
  EXPECT_FALSE(inMenu());
  EXPECT_NEAR(now(), 0.0, 1e-6);  // a fresh scene
  h.step();

  // The new round: no count-down, nothing on the board, 0 to 0, red to drop.
  EXPECT_FALSE(manager().CountDownPanel->activeSelf());
  EXPECT_FALSE(manager().isBattleTime);
  EXPECT_TRUE(ctrl().isBattleStarted);
  EXPECT_EQ(ctrl().currentState, GameStateEnum::Player1Turn);
  EXPECT_TRUE(ctrl().IsBallWaiting());
  EXPECT_EQ(ctrl().ball->entity().name, "RedBall");
  EXPECT_EQ(countCells(PlayerEnum::Player1) + countCells(PlayerEnum::Player2), 0);
  EXPECT_EQ(manager().RedPointsTxt->text, "0");
  EXPECT_EQ(manager().BluePointsTxt->text, "0");
  EXPECT_TRUE(GameManager::Instance().isReplayGame);

  // A win in the replayed round clears the replay flag.
  dropAll({0, 1, 0, 1, 0, 1, 0});
  h.run(1.05f);
  EXPECT_EQ(manager().RedPoints, 1);
  EXPECT_FALSE(GameManager::Instance().isReplayGame);
}

TEST_F(WinAndDraw, AMatchHasOneWinnerHoweverOftenItIsDecided) {
  play(true);
  dropAll({0, 1, 0, 1, 0, 1, 0});
  h.run(1.05f);
  ASSERT_EQ(manager().RedPoints, 1);
  ctrl().Decision();
  ctrl().ShowWinner(PlayerEnum::Player2);
  ctrl().ShowWinner(PlayerEnum::Player1);
  EXPECT_EQ(manager().RedPoints, 1);
  EXPECT_EQ(manager().BluePoints, 0);
  h.run(1.1f);
  EXPECT_TRUE(manager().RedWinPanel->activeSelf());
  EXPECT_FALSE(manager().BlueWinPanel->activeSelf());
  ASSERT_TRUE(h.runUntil([this] { return inMenu(); }, 4.f));
  h.run(3.f);
  int completes = 0;
  for (auto& r : ReportLog::all())
    if (r.kind == "Progression" && std::find(r.fields.begin(), r.fields.end(), "Complete") != r.fields.end())
      ++completes;
  EXPECT_EQ(completes, 1);
}

TEST_F(WinAndDraw, ANewRoundOnTheSameSceneClearsTheBoardAndRedStarts) {
  play(true);
  dropAll({0, 1, 0});
  ASSERT_TRUE(waitForTurn());
  ctrl().StartNewGame();
  h.step();
  EXPECT_EQ(countCells(PlayerEnum::Player1) + countCells(PlayerEnum::Player2), 0);
  EXPECT_EQ(h.scene().findAll("RedBall").size(), 1u);  // only the new one
  EXPECT_TRUE(h.scene().findAll("BlueBall").empty());
  EXPECT_EQ(ctrl().currentState, GameStateEnum::Player1Turn);
  EXPECT_EQ(ctrl().currentPlayer, PlayerEnum::Player2);
  drop(2);
  EXPECT_EQ(ctrl().board[0][2], PlayerEnum::Player1);
}
