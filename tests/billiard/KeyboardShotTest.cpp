#include "BilliardFixture.h"

#include <cmath>

#include "shell/keys/GameKeys.h"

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
  // Holds the main key and pulls back with two direction keys at once for as
  // long as the keys take to pull for `power`, then lets go.
  void pullToPower(Key main, Key pullA, Key pullB, float power) {
    const float pull = cue->fullPull * power / cue->maxPower;
    const float speed = (*GameKeys::find("Billiard"))().red.speed;
    h.pressKey(main);
    h.step();
    h.pressKey(pullA);
    h.pressKey(pullB);
    h.step(static_cast<int>(std::lround(pull / (speed * h.frameTime))));
    h.releaseKey(pullA);
    h.releaseKey(pullB);
    h.releaseKey(main);
    h.step(2);
    EXPECT_NEAR(cue->strikePower, power, 0.2f);
  }
  static constexpr float kPotPower = 2.5f;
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

// The table is laid out for each pot; the shots come from the keys alone.
// Red pots its own ball (S and D pull down and right) and keeps the table,
// misses into the bottom cushion and hands it over; blue pots its own with
// the Down and Right arrows.
TEST_F(KeyboardShot, EachSidePotsItsOwnBallFromTheKeyboardAlone) {
  start(true);
  toPlay();
  clearTable();
  h.step();
  lineUpForTopLeft(ball("RedBall 2"));  // a pull down and right pots it
  pullToPower(Key::Space, Key::S, Key::D, kPotPower);
  ASSERT_TRUE(settle());
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 0);
  ASSERT_EQ(turns->billiardTurn, BilliardTurn::RedTurn) << "an own ball keeps the table";

  place(cueBall, {-1.f, -1.f});
  h.step();
  pullAndShoot(Key::Space, Key::W);  // pulled up, down the table into the bottom cushion
  ASSERT_TRUE(settle());
  ASSERT_EQ(turns->billiardTurn, BilliardTurn::BlueTurn);

  lineUpForTopLeft(ball("BlueBall 2"));
  pullToPower(Key::Enter, Key::Down, Key::Right, kPotPower);
  ASSERT_TRUE(settle());
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(turns->billiardTurn, BilliardTurn::BlueTurn);
  EXPECT_EQ(reports("Score", "Billiard"), 2);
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
