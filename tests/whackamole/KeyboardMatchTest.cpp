#include "tests/support/KeySteering.h"
#include "WhackAMoleFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct KeyboardMatch : WhackAMoleTest {
  // The side walks its highlight to the mole's hole and whacks it.
  void whack(Side side, Mole* m) {
    ASSERT_TRUE(steerTo(h, side, m->transform().parent()->position2()));
    h.tapKey(mainKey(side));
    h.step(2);
  }
};
}  // namespace

// A red mole whacked from red's keys scores for red, a blue one from blue's keys for blue.
TEST_F(KeyboardMatch, EachSideScoresFromTheKeyboardAlone) {
  start(true);
  startQuietPlay();
  raise(mole(0), MoleType::Red);
  runUntilUp(mole(0));
  whack(Side::Red, mole(0));
  EXPECT_EQ(manager->RedPoints, 1);
  raise(mole(5), MoleType::Blue);
  runUntilUp(mole(5));
  whack(Side::Blue, mole(5));
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 1);
}
