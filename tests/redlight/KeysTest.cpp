// Both runners from the keyboard alone: direction keys push each side's
// joystick, letting go stands the runner still.
#include "RedLightFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct RedLightKeys : RedLightFixture {};
}  // namespace

TEST_F(RedLightKeys, BothSidesRunFreezeAndRedWinsFromTheKeysAlone) {
  start(true);
  red->transform().setPosition({0.f, startY, 0.f});
  h.pressKey(Key::W);
  h.pressKey(Key::Up);
  runFor(1.5);
  EXPECT_GT(y(red), startY + 2.f);
  EXPECT_GT(y(blue), startY + 2.f);
  h.releaseKey(Key::W);
  h.releaseKey(Key::Up);
  ASSERT_TRUE(runUntilAim());
  runFor(0.5);
  EXPECT_FALSE(red->isDead) << "no key held: standing still";
  EXPECT_FALSE(blue->isDead);
  ASSERT_TRUE(runUntilGreen());
  red->transform().setPosition({0.f, h.find("FinishLine")->transform().position().y - 1.f, 0.f});
  h.pressKey(Key::W);
  ASSERT_TRUE(runUntil([this] { return red->won; }, 2.f));
  EXPECT_TRUE(blue->isDead);
  h.releaseKey(Key::W);
}
