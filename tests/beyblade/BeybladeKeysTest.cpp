// Two players on one keyboard, and two pads.
#include "BeybladeFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct BeybladeKeys : BeybladeFixture {
  // Holds a key until `scored` holds or the time is up.
  bool holdUntil(Key k, const std::function<bool()>& scored, float seconds = 5.f) {
    h.pressKey(k);
    const bool ok = h.runUntil(scored, seconds);
    // Released on a timeout too, so a failed wait cannot leave this key steering during a later
    // hold.
    h.releaseKey(k);
    h.step(2);
    return ok;
  }
};
}  // namespace

TEST_F(BeybladeKeys, EachSideRamsTheOtherOutFromTheKeyboardAlone) {
  start(true);
  untilBattle();
  EXPECT_TRUE(holdUntil(Key::W, [this] { return manager->RedPoints == 1; }));
  EXPECT_EQ(manager->BluePoints, 0);
  // Half a second past the return, so blue can move again and its pause in steering is over before
  // the second half begins.
  runFor(BeybladePlayer::kRegenerateSeconds + 0.5);
  // The tops face each other on the vertical axis, so Down alone drives blue straight into red.
  place(red, {0.f, -1.2f});
  place(blue, {0.f, 1.2f});
  EXPECT_TRUE(holdUntil(Key::Down, [this] { return manager->BluePoints == 1; }));
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(reports("Score", "Beyblade"), 2);
}

TEST_F(BeybladeKeys, AFirstPadSteersRedAndASecondBlue) {
  start(true);
  h.connectPad(0);
  h.connectPad(1);
  untilBattle();
  h.tiltStick(0, {0.5f, 0.f});
  h.tiltStick(1, {0.f, -1.f});
  h.step(3);
  EXPECT_NEAR(red->joystick->horizontal(), 0.5f, 0.03f);
  EXPECT_NEAR(blue->joystick->vertical(), -1.f, 0.03f);
  // Red's half tilt gives about half of blue's pace, hence the looser bound here.
  EXPECT_GT(red->rb->velocity().x, 1.f);
  EXPECT_LT(blue->rb->velocity().y, -3.f);
  // A centred stick has to count as no steering, or red would never drift back.
  h.tiltStick(0, {0.f, 0.f});
  h.step(3);
  EXPECT_FALSE(red->isJoystickControl());
}

TEST_F(BeybladeKeys, AgainstTheBotTheBlueKeysSteerNothing) {
  start(false);
  untilBattle();
  h.pressKey(Key::Left);
  h.step(5);
  EXPECT_FALSE(blue->isJoystickControl());
  h.releaseKey(Key::Left);
}
