// Clashes: who is pushed how hard, the pause in steering, the spark and the
// two clangs, and tops that meet on one point.
#include <cmath>

#include "BeybladeFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Clock.h"

using namespace duel;
using duel::testing::BeybladeFixture;

namespace {

struct BeybladeKnock : BeybladeFixture {
  // The speed a force of `force` for one step gives a top (before the drag of that step).
  float kick(float force) const { return force * Clock::kFixedStep / red->rb->mass(); }

  // Runs until `top` has been knocked and its push has acted for a step.
  void untilPushed(BeybladePlayer* top, float seconds = 2.f) {
    ASSERT_TRUE(h.runUntil([top] { return top->isCollided; }, seconds));
    ASSERT_TRUE(h.runUntil([top] { return speed(top) > 0.5f; }, 0.1f));
  }

  // Runs until red is knocked; the sounds that began in that frame.
  int soundsOfTheClash() {
    int before = AudioMixer::get().voiceCount();
    const bool clashed = h.runUntil([&] {
      if (red->isCollided) return true;
      before = AudioMixer::get().voiceCount();
      return false;
    }, 2.f);
    EXPECT_TRUE(clashed);
    return AudioMixer::get().voiceCount() - before;
  }
};

}  // namespace

TEST_F(BeybladeKnock, TheSteeringRedTopRamsTheBotRedTakesFiveHundredAndTheBotAThousand) {
  start(false, 0);
  untilBattle();
  place(red, {0.f, -0.9f});
  place(blue, {0.f, 0.4f});
  push(red, {0.f, 1.f});
  untilPushed(red);
  ASSERT_TRUE(blue->isCollided);
  // Each along the line between the two, away from the other.
  EXPECT_NEAR(red->rb->velocity().x, 0.f, 0.05f);
  EXPECT_LT(red->rb->velocity().y, 0.f);
  EXPECT_GT(blue->rb->velocity().y, 0.f);
  EXPECT_NEAR(speed(red), kick(red->collisionForce), 0.4f);
  EXPECT_NEAR(speed(blue), kick(blue->extraCollisionForce), 0.6f);
  EXPECT_NEAR(speed(blue) / speed(red), 2.f, 0.05f);
  EXPECT_NEAR(red->collisionDirection.y, -1.f, 1e-3f);
  EXPECT_NEAR(blue->collisionDirection.y, 1.f, 1e-3f);
}

TEST_F(BeybladeKnock, WhenNeitherSteersBothTakeTheSameKnock) {
  start(true);
  untilBattle();
  place(red, {-0.5f, 0.f});
  place(blue, {0.5f, 0.f});
  // Both drift to the centre and meet there.
  untilPushed(red);
  EXPECT_NEAR(speed(red), speed(blue), 0.05f);
  EXPECT_NEAR(speed(red), kick(red->collisionForce), 0.4f);
  EXPECT_LT(red->rb->velocity().x, 0.f);
  EXPECT_GT(blue->rb->velocity().x, 0.f);
}

TEST_F(BeybladeKnock, AKnockedTopIsNotSteeredForThreeTenthsOfASecond) {
  start(true);
  untilBattle();
  place(red, {0.f, -0.9f});
  place(blue, {0.f, 0.4f});
  push(red, {0.f, 1.f});
  ASSERT_TRUE(h.runUntil([this] { return red->isCollided; }, 1.f));
  const double knocked = now();
  runTo(knocked + BeybladePlayer::kKnockSeconds - 0.03);
  EXPECT_TRUE(red->isCollided);
  EXPECT_LT(red->rb->velocity().y, 0.f);  // still sliding back, the stick pushed up all along
  runTo(knocked + BeybladePlayer::kKnockSeconds + 0.05);
  EXPECT_FALSE(red->isCollided);
  EXPECT_NEAR(red->rb->velocity().y, paced(red, red->moveSpeed), 1e-3f);
}

TEST_F(BeybladeKnock, EachClashPlaysTwoClangsAndTheSparkFliesFromWhereTheyTouched) {
  start(true);
  untilBattle();
  place(red, {-0.6f, 0.f});
  place(blue, {0.6f, 0.f});
  runFor(0.2);
  EXPECT_EQ(soundsOfTheClash(), 2);
  ParticleSystem* spark = red->hitParticle.get();
  ASSERT_NE(spark, nullptr);
  EXPECT_TRUE(spark->isPlaying());
  const Vec2 between = (red->position() + blue->position()) * 0.5f;
  EXPECT_NEAR(spark->transform().position().x, between.x, 0.1f);
  EXPECT_NEAR(spark->transform().position().y, between.y, 0.1f);
}

TEST_F(BeybladeKnock, ATopHitWhileAlreadyKnockedTakesNoSecondPushButBothClangsPlay) {
  start(true);
  untilBattle();
  place(red, {-0.6f, 0.f});
  place(blue, {0.6f, 0.f});
  blue->isCollided = true;  // still reeling from an earlier knock
  blue->rb->setVelocity({-1.f, 0.f});
  red->rb->setVelocity({1.f, 0.f});
  EXPECT_EQ(soundsOfTheClash(), 2);
  EXPECT_EQ(blue->collisionDirection, Vec2(0.f));  // never set: no knock of its own
  EXPECT_LT(red->collisionDirection.x, -0.99f);
  h.step(2);
  EXPECT_LT(speed(blue), 1.5f);  // only what the touch itself gave it
  EXPECT_NEAR(speed(red), kick(red->collisionForce), 0.5f);
}

TEST(BeybladeDirection, AwayIsAUnitVectorOrZeroWhenTheTwoSitOnOnePoint) {
  struct Case {
    const char* what;
    Vec2 from, to, expected;
  };
  const Case cases[] = {
      {"apart", {0.f, 0.f}, {3.f, 4.f}, {0.6f, 0.8f}},
      {"one point", {1.f, 1.f}, {1.f, 1.f}, {0.f, 0.f}},
      {"closer than the limit", {0.f, 0.f}, {0.000004f, 0.f}, {0.f, 0.f}},
      {"not a number", {NAN, 0.f}, {1.f, 0.f}, {0.f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vec2 d = directionOrZero(c.from, c.to, BeybladePlayer::kSamePoint);
    EXPECT_NEAR(d.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(d.y, c.expected.y, 1e-6f);
  }
}

TEST_F(BeybladeKnock, TwoTopsOnOnePointAreKnockedWithoutANaN) {
  start(true);
  untilBattle();
  place(red, {0.3f, 0.2f});
  place(blue, {0.3f, 0.2f});
  ASSERT_TRUE(h.runUntil([this] { return red->isCollided && blue->isCollided; }, 0.5f));
  EXPECT_EQ(red->collisionDirection, Vec2(0.f));
  EXPECT_EQ(blue->collisionDirection, Vec2(0.f));
  runFor(1.0);
  for (const BeybladePlayer* top : {red, blue}) {
    EXPECT_TRUE(finite(top->position()));
    EXPECT_TRUE(finite(top->rb->velocity()));
  }
  // Steering away parts them.
  push(red, {0.f, -1.f});
  runFor(0.5);
  EXPECT_GT(glm::length(red->position() - blue->position()), 1.f);
}
