// The two ramps that speed a match up: the spawn interval and the up-time.
#include <cmath>

#include "WhackAMoleFixture.h"

using namespace duel;
using duel::testing::WhackAMoleTest;

namespace {

using Ramp = WhackAMoleTest;

// From the class's own 5 s and 0.3 s, in single precision: 48 steps to 0.2 s.
TEST_F(Ramp, TheSpawnTimeFallsATenthPerStepToItsFloor) {
  start(true);
  const WhackAMoleManager defaults;
  EXPECT_FLOAT_EQ(defaults.spawnTime, 5.f);
  EXPECT_FLOAT_EQ(defaults.minSpawnTime, 0.3f);
  manager->spawnTime = defaults.spawnTime;
  manager->minSpawnTime = defaults.minSpawnTime;
  float last = manager->spawnTime;
  int steps = 0;
  while (manager->spawnTime > manager->minSpawnTime) {
    manager->DecreaseSpawnTime();
    ++steps;
    EXPECT_NEAR(last - manager->spawnTime, 0.1f, 1e-4f);
    last = manager->spawnTime;
  }
  EXPECT_EQ(steps, 48);
  EXPECT_NEAR(manager->spawnTime, 0.2f, 1e-4f);
  for (int i = 0; i < 20; ++i) manager->DecreaseSpawnTime();
  EXPECT_EQ(manager->spawnTime, last) << "it stays at the floor";
}

TEST_F(Ramp, PointsAndMissesEachTakeOneStep) {
  start(true);
  const float first = manager->spawnTime;
  manager->AddRedPoint();
  EXPECT_NEAR(manager->spawnTime, first - 0.1f, 1e-5f);
  manager->AddBluePoint();
  EXPECT_NEAR(manager->spawnTime, first - 0.2f, 1e-5f);
  manager->currentMoles.push_back(manager->moles[3]);
  manager->Missed(3);
  EXPECT_NEAR(manager->spawnTime, first - 0.3f, 1e-5f);
  EXPECT_FALSE(manager->isOccupied(*mole(3)));
  EXPECT_FLOAT_EQ(Mole::duration, 2.5f) << "the manager's step leaves the up-time alone";
  manager->RemoveMoleFromList(-1);  // nothing there: logged and ignored
  manager->RemoveMoleFromList(12);
  EXPECT_NEAR(manager->spawnTime, first - 0.3f, 1e-5f);
}

// Nobody whacks: every mole sinks as a miss, so the up-time falls 0.08 a
// miss to 0.98 s and the spawn time 0.1 a miss to the first value not above
// its floor, and both stay there.
TEST_F(Ramp, MissesShortenTheUpTimeToItsFloorInAnIdleMatch) {
  start(true);
  h.frameTime = 1.f / 30.f;
  float lowestUp = Mole::duration, lowestSpawn = manager->spawnTime;
  bool floored = h.runUntil(
      [&] {
        // Several moles may sink in one frame: the up-time is always a whole
        // number of steps below where it began.
        float steps = (2.5f - Mole::duration) / 0.08f;
        EXPECT_NEAR(steps, std::round(steps), 1e-3f);
        lowestUp = std::min(lowestUp, Mole::duration);
        lowestSpawn = std::min(lowestSpawn, manager->spawnTime);
        return manager->spawnTime <= manager->minSpawnTime && Mole::duration <= 1.f;
      },
      300.f);
  ASSERT_TRUE(floored);
  h.run(20.f);  // more misses change nothing now
  EXPECT_NEAR(lowestUp, 0.98f, 1e-4f);
  EXPECT_NEAR(Mole::duration, 0.98f, 1e-4f);
  const float floor = manager->minSpawnTime;
  EXPECT_GT(lowestSpawn, floor - 0.1f + 1e-4f);
  EXPECT_EQ(manager->spawnTime, lowestSpawn);
  EXPECT_EQ(manager->RedPoints + manager->BluePoints, 0);
}

}  // namespace
