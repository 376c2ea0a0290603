// Steering a car: the stick's way and strength, the box both cars share
// and its edges, and the tilt.
#include "TrafficJamFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct DrivingTest : TrafficJamFixture {
  // Plays with blue's car parked out of red's way, top left.
  void startAlone() {
    startPlaying(true);
    place(*blue, {-blue->XRange + 1.f, 3.f});
  }
};
}  // namespace

TEST_F(DrivingTest, TheCarDrivesWhereTheStickPointsAsFastAsItIsPushed) {
  startAlone();
  place(*red, {0.f, -0.7f});
  push(true, {1.f, 0.f});
  const Vec3 a = red->transform().position();
  runFor(0.25);
  const float full = red->transform().position().x - a.x;
  EXPECT_NEAR(full, red->speed * 0.25f, 0.05f);
  push(true, {-0.5f, 0.f});
  const Vec3 b = red->transform().position();
  runFor(0.25);
  EXPECT_NEAR(b.x - red->transform().position().x, full * 0.5f, 0.03f);
  letGo(true);
  const Vec3 c = red->transform().position();
  runFor(0.2);
  EXPECT_EQ(red->transform().position(), c) << "a stick let go stops the car";
}

// The look-ahead point is the car's place plus its direction: when it
// leaves the box the car stays exactly where it is, even though a shorter
// step would still fit.
TEST_F(DrivingTest, ACarAtTheEdgeOfItsBoxDoesNotMoveAtAll) {
  startAlone();
  struct Case {
    const char* what;
    Vec2 stick;
    Vec2 from;  // as offsets from the box's edge the stick points at
  };
  const float xr = red->XRange, yr = red->YRange;
  const Case cases[] = {
      {"full right, a unit short of the right edge", {1.f, 0.f}, {xr - 0.95f, -0.7f}},
      {"full down, near the bottom", {0.f, -1.f}, {0.f, -yr + 0.9f}},
      {"half up, half a unit from the top", {0.f, 0.5f}, {0.f, yr - 0.45f}},
      {"full left into the left edge", {-1.f, 0.f}, {-xr + 0.5f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    letGo(true);
    place(*red, c.from);
    push(true, c.stick);
    const Vec3 at = red->transform().position();
    runFor(0.3);
    EXPECT_EQ(red->transform().position(), at);
  }
  // Half a stick towards the same edge still fits, and moves.
  letGo(true);
  place(*red, {xr - 0.95f, -0.7f});
  push(true, {0.5f, 0.f});
  runFor(0.2);
  EXPECT_GT(red->transform().position().x, xr - 0.95f);
  letGo(true);
}

// Both cars drive in one box around the middle line: each may cross into
// the other's half.
TEST_F(DrivingTest, BothCarsShareOneBoxAcrossBothHalves) {
  startPlaying(true);
  EXPECT_EQ(red->XRange, blue->XRange);
  EXPECT_EQ(red->YRange, blue->YRange);
  place(*red, {1.5f, -0.5f});
  place(*blue, {-1.5f, 0.5f});
  push(true, {0.f, 1.f});
  push(false, {0.f, -1.f});
  runFor(2.5);
  EXPECT_NEAR(red->transform().position().y, red->YRange - 1.f, 0.05f) << "red drives up to blue's edge";
  EXPECT_NEAR(blue->transform().position().y, -blue->YRange + 1.f, 0.05f) << "blue drives down to red's";
  letGo(true);
  letGo(false);
}

TEST_F(DrivingTest, TheCarTiltsFifteenDegreesAtHalfAStickUpOrDown) {
  struct Case {
    float y;
    float degrees;
  };
  const Case cases[] = {{-1.f, 15.f}, {-0.5f, 15.f}, {-0.25f, 7.5f}, {0.f, 0.f}, {0.25f, -7.5f}, {0.5f, -15.f},
                        {1.f, -15.f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(TrafficJamCar::TiltFor({0.f, c.y, 0.f}), c.degrees) << c.y;
  startAlone();
  place(*red, {0.f, 0.f});
  push(true, {0.f, -1.f});
  EXPECT_NEAR(red->transform().localEuler().z, 15.f, 1e-3f) << "nose down while heading down";
  push(true, {0.f, 1.f});
  EXPECT_NEAR(red->transform().localEuler().z, -15.f, 1e-3f);
  letGo(true);
  h.step();
  EXPECT_NEAR(red->transform().localEuler().z, 0.f, 1e-3f);
}

TEST_F(DrivingTest, BlueSteersFromItsOwnTurnedStickInScreenAxes) {
  startPlaying(true);
  place(*blue, {0.f, 1.5f});
  const Vec3 redAt = red->transform().position();
  push(false, {1.f, 0.f});
  const float x = blue->transform().position().x;
  runFor(0.2);
  EXPECT_GT(blue->transform().position().x, x) << "pushed towards the screen's right, it goes right";
  EXPECT_EQ(red->transform().position(), redAt) << "red's car stays put";
  letGo(false);
}
