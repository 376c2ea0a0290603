/*
 * Plays sumo rounds from the keyboard and from a second gamepad, each test opening play with
 * start() and untilBattle() before it repeats one button until isBattleTime drops, then reading
 * the points.
 */
#include "SumoFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct SumoKeys : SumoFixture {
  // Hammers one key until the round is decided.
  void hammer(Key k) {
    // The limit of 400 taps makes a key that pushes nobody fail the score checks instead of
    // looping forever.
    for (int i = 0; i < 400 && manager->isBattleTime; ++i) h.tapKey(k, 2);
  }
};
}  // namespace

TEST_F(SumoKeys, EachSideWinsARoundFromTheKeyboardAlone) {
  start(true);
  untilBattle();
  hammer(Key::Space);
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 0);
  untilBattle();
  hammer(Key::Enter);
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 1);
  // One score report is expected for each decided round, hence two.
  EXPECT_EQ(reports("Score", "Sumo"), 2);
}

TEST_F(SumoKeys, AFirstPadPushesForRedAndASecondForBlue) {
  start(true);
  h.connectPad(0);
  h.connectPad(1);
  untilBattle();
  for (int i = 0; i < 400 && manager->isBattleTime; ++i) h.tapPad(1, PadButton::South, 2);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(manager->RedPoints, 0);
}
