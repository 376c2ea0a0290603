// A rocket's flight: fired the way it points, bending to its left, through
// stars and back to its wheel from the edge.
#include "ExplodeFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct Flight : ExplodeFixture {};
}  // namespace

TEST_F(Flight, ATapFiresTheRocketTheWayItPointsAndItBendsToItsLeft) {
  start(true);
  clearStars();
  aim(*red, 0.f);
  h.step();
  ExplodeRocket* rocket = red->rocket.get();
  const Vec2 seat = rocket->transform().position2();
  tapRed();
  EXPECT_TRUE(rocket->isMoving);
  EXPECT_FALSE(red->readyToFire);
  runFor(0.5);
  const Vec2 p = rocket->transform().position2();
  EXPECT_GT(p.y - seat.y, 3.f) << "it flew out the way it pointed";
  EXPECT_LT(p.x, seat.x - 0.05f) << "and bent to its left";
  EXPECT_GT(rocket->transform().angleZ(), 0.5f) << "its nose turned left with the curve";
}

TEST_F(Flight, ATouchWhileTheRocketFliesDoesNothing) {
  start(true);
  clearStars();
  aim(*red, 0.f);
  h.step();
  tapRed();
  runFor(0.2);
  const Vec2 before = red->rocket->transform().position2();
  tapRed();
  EXPECT_TRUE(red->rocket->isMoving);
  EXPECT_GT(red->rocket->transform().position2().y, before.y) << "the same rocket flies on";
}

TEST_F(Flight, ARocketAtTheBorderExplodesAndIsBackOnItsWheelReadyAtOnce) {
  start(true);
  clearStars();
  aim(*red, 180.f);  // straight at red's own edge
  h.step();
  tapRed();
  ASSERT_TRUE(runUntil([&] { return red->readyToFire; }, 1.f)) << "the bottom border sent it back";
  ExplodeRocket* rocket = red->rocket.get();
  EXPECT_FALSE(rocket->isMoving);
  EXPECT_TRUE(rocket->entity().activeSelf());
  EXPECT_EQ(&rocket->transform().parent()->entity(), red->spawnPoint.get());
  EXPECT_EQ(manager->player1Score, 0);
  tapRed();
  EXPECT_TRUE(rocket->isMoving) << "no reload delay";
}

// Every border carries its marker, so whichever way a rocket leaves the
// screen it comes back, on every side, for both launchers.
TEST_F(Flight, EveryBorderSendsTheRocketBack) {
  start(true);
  clearStars();
  for (float degrees : {0.f, 90.f, -90.f, 180.f, 45.f, -135.f}) {
    aim(*red, degrees);
    aim(*blue, degrees + 180.f);
    h.step();
    tapRed();
    tapBlue();
    EXPECT_TRUE(runUntil([&] { return red->readyToFire && blue->readyToFire; }, 3.f)) << "aimed at " << degrees;
    for (ExplodeLauncher* l : {static_cast<ExplodeLauncher*>(red), static_cast<ExplodeLauncher*>(blue)}) {
      const Vec2 p = l->rocket->transform().position2();
      EXPECT_LT(std::fabs(p.y), 5.f);
      EXPECT_LT(std::fabs(p.x), halfWidth());
    }
  }
  EXPECT_EQ(manager->player1Score + manager->player2Score, 0);
}
