// The catches that must count once: two rockets on one star, the winning
// star, and the bot's view of a star that is gone.
#include "StarCatcherFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct StarCatcherCatch : StarCatcherFixture {};
}  // namespace

TEST_F(StarCatcherCatch, TwoRocketsOnOneStarInTheSameStepScoreOnceAndOneStarFollows) {
  start(true);
  untilBattle();
  Entity* s = starAt({0.f, 0.f});
  ASSERT_NE(s, nullptr);
  // Both hulls reach the star in the same physics step, one from each side.
  place(red, {-0.45f, 0.f});
  place(blue, {0.45f, 0.f});
  h.step(2);
  EXPECT_EQ(manager->RedPoints + manager->BluePoints, 1);
  EXPECT_TRUE(stars().empty());
  parkRockets();
  runFor(StarCatcherStarSpawner::kNextStarMax + 0.1);
  EXPECT_EQ(stars().size(), 1u) << "one star comes next, never two";
  runFor(StarCatcherStarSpawner::kNextStarMax + 0.1);
  EXPECT_EQ(stars().size(), 1u) << "and nothing else is waiting to follow it";
  EXPECT_EQ(manager->RedPoints + manager->BluePoints, 1);
}

TEST_F(StarCatcherCatch, TheWinningCatchPlacesNoFurtherStarSoNothingScoresAfterTheWin) {
  start(true);
  untilBattle();
  manager->BluePoints = StarCatcherManager::kWinPoints - 1;
  starAt({0.f, 0.f});
  place(blue, {0.f, 0.1f});
  h.step(2);
  ASSERT_TRUE(manager->winSequenceStarted());
  EXPECT_FALSE(spawner->isCallPending("InstantiateWithWait"));
  // The rockets coast on through the win sequence; no star appears for them to take.
  place(red, {0.f, -2.f}, {0.f, 3.f});
  for (int i = 0; i < 60 * 5; ++i) {
    h.step();
    ASSERT_TRUE(stars().empty()) << "at " << now();
  }
  EXPECT_EQ(manager->BluePoints, StarCatcherManager::kWinPoints);
  EXPECT_EQ(manager->RedPoints, 0);
  EXPECT_FALSE(manager->RedWinPanel->activeSelf());
}

TEST_F(StarCatcherCatch, AStarLeftOnTheFieldAtTheWinScoresNothing) {
  start(true);
  untilBattle();
  Entity* s = starAt({0.f, 0.f});
  manager->StartRedWin();
  place(blue, s->transform().position2());
  h.step(2);
  EXPECT_EQ(manager->BluePoints, 0);
  EXPECT_FALSE(manager->BlueWinPanel->activeSelf());
}

TEST_F(StarCatcherCatch, OnceRedHasTheStarTheBotForgetsItAndGoesAfterRed) {
  start(false, 2);
  runTo(StarCatcherRocketController::kBotStartDelay + 0.1);
  place(red, {-2.f, -3.f});
  place(blue, {1.5f, 3.f});
  Entity* s = starAt({-1.f, -1.f});
  h.step();
  ASSERT_EQ(blue->currentStar(), s);
  EXPECT_NEAR(blue->followSpeed, 2.f, 1e-5f);
  // Red takes the star in this frame's physics step; the bot, flying later
  // in the same frame, already goes after red.
  place(red, {-1.5f, -1.f});
  h.step();
  ASSERT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(blue->currentStar(), nullptr);
  EXPECT_FALSE(blue->Star);
  const Vec2 towardsRed = glm::normalize(at(red) - at(blue));
  const Vec2 v = blue->rb->velocity();
  EXPECT_NEAR(glm::length(v), blue->rocketFollowSpeed, 1e-3f);
  EXPECT_GT(glm::dot(glm::normalize(v), towardsRed), 0.9995f);
}
