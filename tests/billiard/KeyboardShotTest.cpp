#include "BilliardFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct KeyboardShot : BilliardFixture {
  // Holds the main key, pulls with a direction key for a while, lets go.
  void pullAndShoot(Key main, Key pull, int frames = 40) {
    h.pressKey(main);
    h.step();
    h.pressKey(pull);
    h.step(frames);
    h.releaseKey(pull);
    h.releaseKey(main);
    h.step(2);
  }
};
}  // namespace

// Red pulls back with S and shoots up the table; the shot hands blue the
// table, and blue pulls back with its Up arrow and shoots down it.
TEST_F(KeyboardShot, EachSideShootsOnItsTurnFromTheKeyboardAlone) {
  start(true);
  toPlay();
  pullAndShoot(Key::Space, Key::S);
  ASSERT_TRUE(h.runUntil([&] { return cueBall->get<Rigidbody>()->velocity().y > 0.1f; }, 1.f));
  ASSERT_TRUE(settle());
  if (turns->billiardTurn != BilliardTurn::BlueTurn) GTEST_SKIP() << "red's break potted a ball and kept the table";
  pullAndShoot(Key::Enter, Key::Up);
  EXPECT_TRUE(h.runUntil([&] { return cueBall->get<Rigidbody>()->velocity().y < -0.1f; }, 1.f));
}

// The second key puts the cue down: no shot, and the same side may aim again.
TEST_F(KeyboardShot, TheSecondKeyPutsTheCueDownWithoutAShot) {
  start(true);
  toPlay();
  h.pressKey(Key::Space);
  h.step();
  h.pressKey(Key::S);
  h.step(30);
  EXPECT_TRUE(cue->isAiming);
  h.tapKey(Key::LeftShift);
  h.releaseKey(Key::S);
  h.releaseKey(Key::Space);
  h.step(30);
  EXPECT_FALSE(cue->isAiming);
  EXPECT_TRUE(turns->canShoot);
  EXPECT_LT(glm::length(cueBall->get<Rigidbody>()->velocity()), 1e-3f);
}
