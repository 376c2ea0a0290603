// Both sides kick and keep from the keyboard alone.
#include "PenaltyFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct PenaltyKeys : PenaltyFixture {
  // Holds the main key and a direction until the kick goes (red) or for a
  // moment and lets go (blue).
  void kickWithKeys(Key main, Key direction) {
    h.pressKey(main);
    h.step();
    h.pressKey(direction);
    h.runUntil([this] { return !controller->canShoot; }, 0.5f);
    h.releaseKey(main);
    h.releaseKey(direction);
    h.step(2);
  }
  // The keeper dives one place: the main key held, a side key, let go.
  void diveWithKeys(Key main, Key direction) {
    h.pressKey(main);
    h.step();
    h.pressKey(direction);
    h.step(6);
    h.releaseKey(main);
    h.releaseKey(direction);
    h.step(20);
  }
};
}  // namespace

TEST_F(PenaltyKeys, EachSideScoresFromTheKeyboardAlone) {
  start(true);
  untilBattle();
  // Red's kick with blue's keeper gone to the side (blue's keys: Enter and the arrows).
  diveWithKeys(Key::Enter, Key::Left);
  EXPECT_TRUE(keeper->standsAt(keeper->leftPosition));
  kickWithKeys(Key::Space, Key::W);
  ASSERT_TRUE(untilOutcome());
  EXPECT_EQ(manager->RedPoints, 1);
  ASSERT_TRUE(untilReady());
  ASSERT_FALSE(redKicks());
  // Blue's kick with red's keeper gone to the side.
  diveWithKeys(Key::Space, Key::A);
  EXPECT_FALSE(keeper->standsAt(keeper->centerPosition));
  kickWithKeys(Key::Enter, Key::Down);
  ASSERT_TRUE(untilOutcome());
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(reports("Score", "PenaltyKicks"), 2);
}
