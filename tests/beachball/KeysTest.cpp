// Beach ball from the keyboard and pads alone: each side's main key throws
// from its own half, hammered until the beach ball is over the far line.
#include "BeachBallFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct BeachBallKeys : BeachBallFixture {
  // Taps one side's key (or pad) until the rally is decided or time runs out.
  void hammer(const std::function<void()>& tap, float seconds = 40.f) {
    const double until = now() + seconds;
    while (manager->isBattleTime && now() < until) tap();
  }
  void nextRally() { ASSERT_TRUE(runUntil([&] { return manager->isBattleTime; }, 6.f)); }
};
}  // namespace

TEST_F(BeachBallKeys, EachSideScoresFromTheKeyboardAlone) {
  start(true);
  nextRally();
  hammer([&] { h.tapKey(Key::Space, 3); });
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 0);
  nextRally();
  hammer([&] { h.tapKey(Key::Enter, 3); });
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(reports("Score", "BeachBall"), 2);
}

TEST_F(BeachBallKeys, ASecondPadThrowsForBlue) {
  start(true);
  h.connectPad(0);
  h.connectPad(1);
  nextRally();
  hammer([&] { h.tapPad(1, PadButton::South, 3); });
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(manager->RedPoints, 0);
}
