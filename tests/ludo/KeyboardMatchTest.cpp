// Ludo from the keyboard alone: each side rolls and moves with its own keys.
#include "../support/KeySteering.h"
#include "LudoFixture.h"

using namespace duel;
using namespace duel::ludo;
using duel::testing::mainKey;
using duel::testing::steerTo;

namespace {
struct KeyboardMatch : ludo::testing::LudoFixture {
  // A failed steer ends only this helper, not the calling test, so each caller checks for itself
  // what the press did.
  void press(Side side, Vec2 at) {
    ASSERT_TRUE(steerTo(h, side, at));
    h.tapKey(mainKey(side));
    h.step(2);
  }
};
}  // namespace

TEST_F(KeyboardMatch, EachSideRollsItsSixAndBringsATokenOutFromTheKeys) {
  open(true);
  // Red goes first because the match opens on red's turn; blue's roll control would not show yet.
  for (Side side : {Side::Red, Side::Blue}) {
    LudoPlayer& p = side == Side::Red ? red() : blue();
    SCOPED_TRACE(p.isRed ? "red" : "blue");
    ASSERT_TRUE(waitForRollControl(p));
    press(side, p._myDice->transform().position2());
    ASSERT_TRUE(p._myDice->isRolling);
    ASSERT_TRUE(h.runUntil([&] { return offered(p) > 0; }, 3.f));
    press(side, token(p, 1).transform().position2());
    EXPECT_FALSE(token(p, 1).isLocked);
    ASSERT_TRUE(finishMove(p));
    ASSERT_TRUE(waitForRollControl(p));  // the six rolls again
    // The six leaves the turn with the same side, so without this call the wait for blue's control
    // would run out after 10 s.
    p.NextMove();  // on to the other side
  }
}

TEST_F(KeyboardMatch, BluesKeysRestOnRedsTurn) {
  open(true);
  h.step(2);
  h.tapKey(mainKey(Side::Blue));
  h.step(2);
  EXPECT_FALSE(blue()._myDice->isRolling);
  // Blue's key must not roll red's die either, though it is red's turn to roll.
  EXPECT_FALSE(red()._myDice->isRolling);
  EXPECT_EQ(state(), GameStateLudo::Player1Turn);
}
