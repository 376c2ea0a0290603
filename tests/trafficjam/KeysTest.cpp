// A match steered from the keyboard alone: both sides drive their cars
// from their direction keys until they bump.
#include "TrafficJamFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct TrafficJamKeys : TrafficJamFixture {};
}  // namespace

TEST_F(TrafficJamKeys, BothSidesDriveFromTheirKeysAndBumpEachOther) {
  startPlaying(true);
  const Vec3 redFrom = red->transform().position(), blueFrom = blue->transform().position();
  for (Key k : {Key::W, Key::A, Key::Down, Key::Right}) h.pressKey(k);  // towards each other
  runFor(0.3);
  EXPECT_LT(red->transform().position().x, redFrom.x);
  EXPECT_GT(red->transform().position().y, redFrom.y);
  EXPECT_GT(blue->transform().position().x, blueFrom.x);
  EXPECT_LT(blue->transform().position().y, blueFrom.y);
  ASSERT_TRUE(runUntil([&] { return red->isCollided && blue->isCollided; }, 2.f)) << "they meet";
  EXPECT_EQ(red->direction, Vec3(0.f, -1.f, 0.f));
  EXPECT_EQ(blue->direction, Vec3(0.f, 1.f, 0.f));
  for (Key k : {Key::W, Key::A, Key::Down, Key::Right}) h.releaseKey(k);
  runFor(0.5);
  const Vec3 redStill = red->transform().position();
  runFor(0.2);
  EXPECT_EQ(red->transform().position(), redStill) << "no key held, the car stands";
}
