// Both sides play from keys and pads alone: each main action is a tap on
// its own half.
#include "FlappyJumpFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct KeyboardMatch : FlappyJumpFixture {
  // A standing hoop low over the grass: one leap from rest goes up through
  // it and falls back down through it.
  void lowHoop(FlappyJumpController* side) {
    clearHoops();
    hoopAt({laneX(side), -2.3f});
  }
};

TEST_F(KeyboardMatch, EachSideScoresFromTheKeyboardAlone) {
  start(true);
  lowHoop(red);
  h.tapKey(Key::Space, 2);
  h.run(1.5f);
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 0);
  lowHoop(blue);
  h.tapKey(Key::Enter, 2);
  h.run(1.5f);
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(reports("Score", "FlappyJump"), 2);
}

TEST_F(KeyboardMatch, AFirstPadJumpsForRedAndASecondForBlue) {
  start(true);
  h.connectPad(0);
  h.connectPad(1);
  lowHoop(blue);
  h.tapPad(1, PadButton::South, 2);
  h.run(1.5f);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(manager->RedPoints, 0);
}

}  // namespace
