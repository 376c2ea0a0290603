#include <set>

#include "PingPongFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct PingPongMatch : PingPongFixture {
  // Red's shot past the far end with nobody there: a point for red.
  void redScores() {
    toServe();
    strike(Player::Player1, {0.f, -3.f}, {1.f, 1.f}, 2.f);
    const int before = manager->player1Score;
    ASSERT_TRUE(runUntil([&] { return manager->player1Score > before || manager->isCompleted; }, 3.f));
  }
};
}  // namespace

// The first server is drawn at random; each side then serves three points
// in a row, the ball hidden for two seconds before each serve.
TEST_F(PingPongMatch, ServesAlternateEveryThreePointsAfterARandomFirstServer) {
  std::set<int> firstServers;
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    start(true, 1, seed);
    firstServers.insert(manager->playerTurn);
  }
  EXPECT_EQ(firstServers, (std::set<int>{1, 2}));

  start(true);
  const int first = manager->playerTurn;
  EXPECT_FALSE(ballShown());
  runTo(PingPongManager::kServeDelay - 0.05);
  EXPECT_FALSE(ballShown());
  runTo(PingPongManager::kServeDelay + 0.05);
  EXPECT_TRUE(ballShown());
  std::vector<int> servers;
  for (int point = 0; point < 6; ++point) {
    redScores();
    servers.push_back(manager->playerTurn);
    EXPECT_FALSE(ballShown());
    runFor(PingPongManager::kServeDelay - 0.1);
    EXPECT_FALSE(ballShown());
    runFor(0.2);
    ASSERT_TRUE(ballShown());
    const Vec2 spawn = (manager->playerTurn == 1 ? manager->redSpawn : manager->blueSpawn)->transform().position2();
    EXPECT_EQ(ballAt(), spawn);
  }
  const int other = 3 - first;
  EXPECT_EQ(servers, (std::vector<int>{first, first, other, other, other, first}));
}

// The point that reaches maxScore wins once: the panel two seconds later,
// the menu four seconds after the point, one pair of Complete reports, no
// point after it, and the touch router off.
TEST_F(PingPongMatch, TheDecidingPointWinsOnceAndTheMenuOpensFourSecondsLater) {
  start(true);
  manager->player1Score = manager->maxScore - 1;
  redScores();
  const double won = now();
  ASSERT_TRUE(manager->isCompleted);
  EXPECT_EQ(manager->player1Score, manager->maxScore);
  EXPECT_FALSE(manager->input->entity().activeInHierarchy());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
  EXPECT_EQ(reports("Event", "Complete"), 1);
  // The serve scheduled before the point still comes; a shot then scores nothing.
  toServe();
  strike(Player::Player1, {0.f, -3.f}, {1.f, 1.f}, 2.f);
  runFor(1.0);
  EXPECT_EQ(manager->player1Score, manager->maxScore);
  runTo(won + StartPanelManager::kPanelDelay + 0.05);
  EXPECT_TRUE(manager->completePanelRed->activeInHierarchy());
  EXPECT_FALSE(manager->completePanelBlue->activeInHierarchy());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
  EXPECT_EQ(reports("Event", "Complete"), 1);
  runTo(won + 4.1);
  EXPECT_TRUE(inMenu());
}

// Back leaves at once with the Exit report.
TEST_F(PingPongMatch, BackLeavesWithTheExitReport) {
  start(false);
  runFor(0.5);
  h.pressBack();
  h.step(2);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event", "Exit"), 1);
}
