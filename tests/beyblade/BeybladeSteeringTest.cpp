// The count-down, the sticks, the unsteered drift and the bot's chase.
#include "BeybladeFixture.h"
#include "engine/core/Clock.h"

using namespace duel;
using duel::testing::BeybladeFixture;

TEST_F(BeybladeFixture, BeforeTheCountDownEndsTheTopsOnlySpinInPlace) {
  start(true);
  EXPECT_NEAR(red->rb->angularVelocity(), red->spinSpeed, 1.f);
  EXPECT_NEAR(blue->rb->angularVelocity(), blue->spinSpeed, 1.f);
  // Without this, a spin speed of zero would satisfy the two checks above with tops that do not
  // turn at all.
  EXPECT_NE(red->spinSpeed, 0.f);
  const Vec2 redStart = red->position(), blueStart = blue->position();
  // Both sticks stay pushed through the whole count-down, so the tops' stillness shows that
  // steering is held back. The same pushes then give the velocities checked once play opens, with
  // no new touch.
  push(red, {1.f, 0.f});
  push(blue, {0.f, -1.f});
  runTo(Level::kCountDownLength - 0.05);
  EXPECT_FALSE(manager->isBattleTime);
  EXPECT_LT(glm::length(red->position() - redStart), 1e-4f);
  EXPECT_LT(glm::length(blue->position() - blueStart), 1e-4f);
  EXPECT_FALSE(manager->isPlayervsPlayer);  // copied when the count-down ends

  EXPECT_NEAR(untilBattle(), Level::kCountDownLength, 1e-3);
  EXPECT_TRUE(manager->isPlayervsPlayer);
  // The velocity is set in the physics steps, so a few must pass after play opens before it can be
  // read.
  runFor(0.1);
  // The stick's values times moveSpeed times the step: 4 units a second at full push.
  const float full = paced(red, red->moveSpeed);
  EXPECT_NEAR(red->rb->velocity().x, full, 1e-3f);
  EXPECT_NEAR(red->rb->velocity().y, 0.f, 1e-3f);
  EXPECT_NEAR(blue->rb->velocity().y, -full, 1e-3f);  // pushed towards the screen's bottom: towards red
  EXPECT_GE(full, 3.f);  // a pace a player can fight with, not a crawl
}

TEST_F(BeybladeFixture, AgainstTheBotTheBlueStickIsHiddenAndTouchesThereDoNothing) {
  start(false);
  EXPECT_FALSE(manager->BlueJoystick->activeSelf());
  untilBattle();
  const Vec2 where = baseCentre(*blue->joystick);
  // Pressed through the harness and not with push(), which would mark the finger as held;
  // push(blue) in the second half then lands a fresh finger instead of moving one already lifted.
  h.press(kBlueFinger, where);
  h.step();
  h.move(kBlueFinger, where + Vec2(200.f, 0.f));
  h.step();
  EXPECT_FALSE(blue->isJoystickControl());
  h.release(kBlueFinger);

  start(true);
  EXPECT_TRUE(manager->BlueJoystick->activeSelf());
  untilBattle();
  push(blue, {0.5f, 0.f});
  EXPECT_TRUE(blue->isJoystickControl());
  EXPECT_NEAR(blue->joystick->horizontal(), 0.5f, 0.02f);
}

TEST_F(BeybladeFixture, AnUnsteeredTopDriftsBackToTheCentreAndAHalfPushIsHalfTheSpeed) {
  start(true);
  untilBattle();
  // Both tops start 2 units from the centre (1.2 and 1.6 are the sides of a right triangle with
  // hypotenuse 2), on opposite sides, so they have room to drift without meeting.
  place(red, {1.2f, -1.6f});
  place(blue, {-1.2f, 1.6f});
  runFor(0.1);
  const float drift = paced(red, red->centerMovementSpeed);
  for (const BeybladePlayer* top : {red, blue}) {
    const Vec2 towardsCentre = -top->position() / glm::length(top->position());
    // The part of the velocity towards the centre and the whole speed must both equal the drift;
    // together they rule out any sideways motion.
    EXPECT_NEAR(glm::dot(top->rb->velocity(), towardsCentre), drift, 1e-3f);
    EXPECT_NEAR(speed(top), drift, 1e-3f);
  }
  const float before = fromCentre(red);
  runFor(1.0);
  // One second at a steady drift shortens the distance by the drift speed itself, which shows the
  // pace does not fade on the way in.
  EXPECT_NEAR(before - fromCentre(red), drift, 0.03f);

  push(red, {0.f, 0.5f});
  runFor(0.1);
  EXPECT_NEAR(red->rb->velocity().y, 0.5f * paced(red, red->moveSpeed), 0.02f);
  EXPECT_NEAR(red->rb->velocity().x, 0.f, 0.05f);
}

// The bot's top always chases: its speed factor comes from the difficulty.
TEST_F(BeybladeFixture, TheBotChasesAtItsDifficultysSpeedOneToOneAndAHalfToThree) {
  struct Case {
    int difficulty;
    float factor, cooldown;
  };
  const Case cases[] = {{0, 100.f, 3.f}, {1, 150.f, 2.f}, {2, 300.f, 1.f}};
  float easy = 0.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    start(false, c.difficulty);
    EXPECT_FLOAT_EQ(blue->centerMovementSpeed, c.factor);
    EXPECT_FLOAT_EQ(blue->attackCooldown, c.cooldown);
    EXPECT_FLOAT_EQ(blue->currentCooldownTime, c.cooldown);
    untilBattle();
    // About 3.6 units apart, so no clash disturbs the velocity in the tenth of a second before it
    // is read.
    place(red, {-1.5f, -1.f});
    place(blue, {1.5f, 1.f});
    runFor(0.1);
    const Vec2 towardsRed = glm::normalize(red->position() - blue->position());
    EXPECT_NEAR(glm::dot(blue->rb->velocity(), towardsRed), paced(blue, c.factor), 1e-3f);
    // The easy case must come first, since its speed is the base for the others: 150 / 100 gives
    // 1.5 and 300 / 100 gives 3.
    if (c.difficulty == 0) easy = speed(blue);
    else EXPECT_NEAR(speed(blue) / easy, c.factor / 100.f, 0.01f);
  }
}

TEST_F(BeybladeFixture, AnUnknownDifficultyLeavesTheBotsSpeedAsItIs) {
  start(false, 7);
  // Red's top serves as the reference for a speed that no difficulty has replaced.
  EXPECT_FLOAT_EQ(blue->centerMovementSpeed, red->centerMovementSpeed);  // the scene's own drift
  EXPECT_FLOAT_EQ(blue->currentCooldownTime, blue->attackCooldown);
  EXPECT_TRUE(logged("unknown difficulty 7"));
}

TEST_F(BeybladeFixture, WhileItsOpponentIsOutTheBotHeadsForTheCentreSlowingAsItArrives) {
  start(false, 2);
  untilBattle();
  place(blue, {1.5f, 1.2f});
  throwOut(red, {-1.f, 0.f});
  // Long enough for a physics step to see red past the rim and for blue to turn from chasing to
  // heading home.
  runFor(0.1);
  EXPECT_FALSE(red->canMove);
  float last = speed(blue);
  float lastDistance = fromCentre(blue);
  EXPECT_GT(last, 0.f);
  // Each round compares with the one before, so distance and speed must both fall at every tenth
  // of a second, not just overall.
  for (int i = 0; i < 5; ++i) {
    runFor(0.1);
    EXPECT_LT(fromCentre(blue), lastDistance);
    EXPECT_LT(speed(blue), last);  // the plain offset: slower the nearer it is
    last = speed(blue);
    lastDistance = fromCentre(blue);
  }
  runFor(1.0);
  EXPECT_LT(fromCentre(blue), 0.05f);
}
