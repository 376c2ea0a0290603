// Knocks: off the other car and off the traffic, each straight up or down
// with a puff, and what a knock of no length or a second knock does.
#include "TrafficJamFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct KnockTest : TrafficJamFixture {};
}  // namespace

TEST_F(KnockTest, TwoCarsThatTouchAreBothKnockedApartVerticallyForAThirdOfASecond) {
  for (bool pvp : {true, false}) {
    SCOPED_TRACE(pvp ? "two players" : "against the bot");
    startPlaying(pvp, 2);
    TrafficJamCar& other = *blueSide();
    place(*red, {-0.3f, -0.2f});
    place(other, {0.1f, 0.3f});  // overlapping: both hit boxes are over half a unit tall
    h.step();
    ASSERT_TRUE(red->isCollided);
    ASSERT_TRUE(other.isCollided);
    EXPECT_EQ(red->direction, Vec3(0.f, -1.f, 0.f)) << "red, the lower one, goes straight down";
    EXPECT_EQ(other.direction, Vec3(0.f, 1.f, 0.f));
    EXPECT_EQ(effects("SmallHit"), 2u) << "a puff for each";
    EXPECT_EQ(red->health, 3) << "a bump costs nothing";
    const double knocked = now();
    runTo(knocked + TrafficJamCar::kBumpTime - 0.03);
    EXPECT_TRUE(red->isCollided);
    runTo(knocked + TrafficJamCar::kBumpTime + 0.02);
    EXPECT_FALSE(red->isCollided);
    EXPECT_FALSE(other.isCollided);
    EXPECT_LT(red->transform().position().y, -0.5f);
    EXPECT_GT(other.transform().position().y, 0.6f);
  }
}

TEST_F(KnockTest, TrafficKnocksTheCarAwayForLongerAndTakesItsDamage) {
  startPlaying(true);
  place(*red, {0.5f, -2.2f});
  TrafficCar* truck = parkTraffic({0.f, -2.5f}, 3);
  const int damage = truck->entity().get<TrafficHitTrigger>()->damage;
  h.step();
  ASSERT_TRUE(red->isCollided);
  EXPECT_EQ(red->direction, Vec3(0.f, 1.f, 0.f)) << "pushed up, away from the truck below";
  EXPECT_EQ(red->health, 3 - damage);
  EXPECT_EQ(red->body->tint(), red->colors[static_cast<std::size_t>(3 - damage)]);
  EXPECT_EQ(effects("SmallHit"), 1u);
  const double knocked = now();
  runTo(knocked + TrafficJamCar::kHitTime - 0.03);
  EXPECT_TRUE(red->isCollided);
  runTo(knocked + TrafficJamCar::kHitTime + 0.02);
  EXPECT_FALSE(red->isCollided);
  EXPECT_EQ(red->health, 3 - damage) << "one hit, however long it overlaps";
}

// Something met dead level with the car gives a push of no length: the car
// stays put for the knock, level, and its puff goes off on the car itself.
TEST_F(KnockTest, AKnockOfNoLengthStaysZeroWithoutANaN) {
  startPlaying(true);
  place(*red, {0.5f, -2.4f});
  parkTraffic({0.f, -2.4f});
  h.step();
  ASSERT_TRUE(red->isCollided);
  EXPECT_EQ(red->direction, Vec3(0.f));
  const Vec3 at = red->transform().position();
  runFor(0.2);
  EXPECT_TRUE(isFinite(red->transform().position()));
  EXPECT_EQ(red->transform().position(), at);
  EXPECT_FLOAT_EQ(red->transform().localEuler().z, 0.f);
  Entity* puff = h.find("SmallHit");
  ASSERT_NE(puff, nullptr);
  EXPECT_EQ(puff->transform().position(), at);

  red->Collision({0.f, 0.f, 0.f}, 0.3f);
  red->Collision({NAN, 1.f, 0.f}, 0.3f);
  EXPECT_EQ(red->direction, Vec3(0.f));
  red->Collision({0.f, -3.f, 0.f}, 0.3f);
  EXPECT_EQ(red->direction, Vec3(0.f, -1.f, 0.f)) << "a long push is scaled to one";
}

// A knock during a knock lasts its own time from when it came: the first
// knock's recovery does not free the car early.
TEST_F(KnockTest, ANewKnockCancelsTheEarlierRecovery) {
  startPlaying(true);
  place(*red, {0.f, -0.7f});
  red->Collision({0.f, 1.f, 0.f}, TrafficJamCar::kHitTime);
  const double first = now();
  runTo(first + 0.3);
  red->Collision({0.f, -1.f, 0.f}, TrafficJamCar::kBumpTime);
  runTo(first + TrafficJamCar::kHitTime + 0.05);
  EXPECT_TRUE(red->isCollided) << "still in the second knock";
  EXPECT_EQ(red->direction, Vec3(0.f, -1.f, 0.f));
  runTo(first + 0.3 + TrafficJamCar::kBumpTime + 0.02);
  EXPECT_FALSE(red->isCollided);
}

TEST_F(KnockTest, DuringAKnockTheCarDrivesAlongThePushWhateverTheStickSays) {
  startPlaying(true);
  place(*red, {0.f, -0.7f});
  push(true, {1.f, 0.f});
  red->Collision({0.f, -1.f, 0.f}, TrafficJamCar::kHitTime);
  const Vec3 at = red->transform().position();
  runFor(0.3);
  EXPECT_NEAR(red->transform().position().x, at.x, 1e-4f);
  EXPECT_LT(red->transform().position().y, at.y - 0.5f);
  runFor(0.2);
  EXPECT_GT(red->transform().position().x, at.x + 0.1f) << "the stick steers again after the knock";
  letGo(true);
}
