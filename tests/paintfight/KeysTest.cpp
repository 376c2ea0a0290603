/*
 * Plays the paint fight without touch: held keys, or a pad's stick, must both move a roller and
 * make it paint. The first test also plays a short round to its end, where the side with more
 * paint must win.
 */
#include "PaintFightFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct Keys : PaintFightFixture {};
}  // namespace

TEST_F(Keys, BothSidesPaintFromTheKeyboardAloneAndTheMorePaintWins) {
  start(true);
  manager->roundSeconds = 3.f;
  untilBattle();
  const Vec2 redFrom = Vec2(red->transform().position()), blueFrom = Vec2(blue->transform().position());
  h.pressKey(Key::D);
  h.pressKey(Key::Left);
  runFor(0.6);
  h.releaseKey(Key::Left);  // blue stops after a short stripe; red keeps going
  h.pressKey(Key::W);
  runFor(1.0);
  EXPECT_GT(red->transform().position().x, redFrom.x + 1.f);
  EXPECT_LT(blue->transform().position().x, blueFrom.x - 1.f);
  EXPECT_GT(redPixels(), 5 * kDab);
  EXPECT_GT(bluePixels(), 2 * kDab);
  const int blueStripe = bluePixels();
  runFor(0.5);
  EXPECT_EQ(bluePixels(), blueStripe) << "no key held: blue's finger is up and its roller paints nothing";
  // Play so far has taken 0.6 + 1.0 + 0.5 = 2.1 s of the 3 s round, so the end falls well within
  // this limit.
  ASSERT_TRUE(runUntil([this] { return manager->isRoundOver(); }, 2.f));
  EXPECT_GT(manager->RedPoints, manager->BluePoints);
  runFor(2.1);
  EXPECT_TRUE(h.find("RedWinPanel")->activeInHierarchy());
}

TEST_F(Keys, APadsStickSteersItsSidesRoller) {
  start(true);
  h.connectPad(0);
  h.connectPad(1);
  untilBattle();
  const Vec2 from = Vec2(blue->transform().position());
  // Pad 1 steers blue, the second side.
  h.tiltStick(1, {0.f, -1.f});  // towards the bottom of the screen
  runFor(0.5);
  EXPECT_LT(blue->transform().position().y, from.y - 1.f);
  EXPECT_GT(bluePixels(), kDab);
}
