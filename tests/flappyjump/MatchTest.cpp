// The match around the balls: play open from the first frame, the hoops'
// pace, ten points to win, and a single win.
#include "FlappyJumpFixture.h"
#include "engine/core/Camera.h"
#include "engine/ui/RectLayout.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct Match : FlappyJumpFixture {
  // Drops a side's ball through a fresh standing hoop; returns the time of the point.
  double score(FlappyJumpController* side) {
    const int before = manager->RedPoints + manager->BluePoints;
    hoopAt({laneX(side), 0.f});
    place(side, 1.5f);
    EXPECT_TRUE(h.runUntil([&] { return manager->RedPoints + manager->BluePoints != before; }, 1.f));
    return now();
  }
};

TEST_F(Match, PlayIsOpenFromTheFirstFrameWithBluesDriverChosenByTheMode) {
  for (bool pvp : {true, false}) {
    start(pvp);
    EXPECT_FALSE(h.find("CountDownPanel")->activeInHierarchy()) << "no count-down to wait for";
    EXPECT_EQ(manager->isPlayervsPlayer, pvp);
    EXPECT_EQ(blue->enabled(), pvp);
    EXPECT_EQ(bot->enabled(), !pvp);
    EXPECT_TRUE(red->enabled());
    ASSERT_TRUE(spawner->ring) << "the first hoop comes at once";
    EXPECT_GT(spawner->ring->transform().position().x, Camera::main(h.scene())->halfWidth());
    h.tapWorld(redHalf, 1);
    EXPECT_GT(body(red).velocity().y, 5.f) << "a tap works at once";
  }
}

// One pace for the whole match, somewhere in 4 … 6 s, different from match to match.
TEST_F(Match, HoopsComeAtOnePaceChosenForTheMatch) {
  std::vector<float> rates;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    start(true, 1, kPhone, seed);
    EXPECT_GE(spawner->spawnRate, FlappyJumpRingSpawner::kMinSpawnRate);
    EXPECT_LE(spawner->spawnRate, FlappyJumpRingSpawner::kMaxSpawnRate);
    rates.push_back(spawner->spawnRate);
  }
  EXPECT_NE(rates[0], rates[1]);

  start(true, 1, kPhone, 5);
  std::vector<double> made{now()};
  Ref<FlappyJumpRing> last = spawner->ring;
  h.runUntil([&] {
    if (spawner->ring.get() != last.get()) {
      last = spawner->ring;
      made.push_back(now());
    }
    return made.size() == 3;
  }, 13.f);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_NEAR(made[1] - made[0], spawner->spawnRate, 1.f / 60.f + 1e-3);
  EXPECT_NEAR(made[2] - made[1], spawner->spawnRate, 1.f / 60.f + 1e-3);
}

TEST_F(Match, AHoopPastTheLeftEdgeLeavesTheListAndTheScene) {
  start(false);
  clearHoops();
  FlappyJumpRing* ring = hoopAt({0.f, 2.f});
  ring->moveSpeed = 2.f;
  ring->transform().setPosition({ring->leftEdge + 0.1f, 2.f, 0.f});
  Ref<Entity> hoop(&ring->entity());
  h.run(0.2f);
  EXPECT_TRUE(spawner->hoops->empty());
  h.run(FlappyJumpRingSpawner::kRemoveDelay);
  EXPECT_FALSE(hoop);
}

// The tenth point starts the win: panel and fanfare 2 s later, the menu 3 s after that.
TEST_F(Match, TenPointsWin) {
  start(true);
  clearHoops();
  manager->RedPoints = FlappyJumpManager::kWinPoints - 1;
  const double won = score(red);
  EXPECT_EQ(manager->RedPoints, FlappyJumpManager::kWinPoints);
  EXPECT_TRUE(manager->isGameOver());
  runTo(won + 1.9);
  EXPECT_FALSE(manager->RedWinPanel->activeInHierarchy());
  runTo(won + 2.1);
  EXPECT_TRUE(manager->RedWinPanel->activeInHierarchy());
  EXPECT_TRUE(manager->WinSound->isPlaying());
  runTo(won + 4.9);
  EXPECT_FALSE(inMenu());
  runTo(won + 5.1);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

// Play is never "battle time" here (no count-down opens it), so the match's
// own end keeps a later drop from scoring or starting a second win.
TEST_F(Match, AfterTheWinNoDropScoresOrStartsASecondWin) {
  start(true);
  clearHoops();
  manager->RedPoints = FlappyJumpManager::kWinPoints - 1;
  manager->BluePoints = FlappyJumpManager::kWinPoints - 1;
  const double won = score(red);
  clearHoops();  // the scored hoop would catch blue's drop first
  FlappyJumpRing* late = hoopAt({laneX(blue), 0.f});
  place(blue, 1.5f);
  h.run(0.8f);
  EXPECT_EQ(manager->BluePoints, FlappyJumpManager::kWinPoints - 1);
  EXPECT_EQ(manager->BluePointsTxt->text, std::to_string(FlappyJumpManager::kWinPoints - 1));
  EXPECT_TRUE(detectorOf(late)->isLive()) << "the hoop is not taken either";
  runTo(won + 5.1);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

TEST_F(Match, EqualScoresGoToBlue) {
  start(true);
  manager->RedPoints = manager->BluePoints = 4;
  manager->CheckWinner();
  runFor(2.1);
  EXPECT_TRUE(manager->BlueWinPanel->activeInHierarchy());
  EXPECT_FALSE(manager->RedWinPanel->activeInHierarchy());
}

TEST_F(Match, TheBackButtonLeavesAtOnce) {
  start(false);
  runFor(1.0);
  const Vec4 r = h.find("BackButton")->get<RectLayout>()->screenRect();
  h.tap({r.x + r.z * 0.5f, r.y + r.w * 0.5f}, 3);
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event", "Exit"), 1);
  EXPECT_EQ(reports("Interstitial"), 1);
}

}  // namespace
