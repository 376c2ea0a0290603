// A ball leaves a wall at the angle it came in, whatever its speed and
// however glancing the hit.
#include <cmath>
#include <cstdio>

#include "SnakeEatFixture.h"

using namespace duel;
using duel::testing::SnakeEatFixture;

namespace {

struct BounceTest : SnakeEatFixture {
  // Degrees between a velocity and the right-hand wall.
  static float angleToWall(Vec2 v) { return glm::degrees(std::atan2(std::fabs(v.x), std::fabs(v.y))); }

  // Sends a slow ball at `speed` into the right-hand wall, `degrees` off the
  // wall, and returns the angle it leaves at (negative when it never comes back).
  float bounceOffRightWall(float degrees, float speed) {
    SnakeBall* ball = balls(Player::Player1).front();
    ball->SetToLowSpeed();
    ball->lowSpeed = speed;
    const float a = glm::radians(degrees);
    const Vec2 dir{std::sin(a), std::cos(a)};
    // Start close enough that even the most glancing path meets the wall
    // about the middle of the field, far from the snakes and the corners.
    const float wallGap = std::min(0.6f, 3.f * std::tan(a));
    const float hitX = halfWidth() - 0.28f;
    const Vec2 from{hitX - wallGap, -wallGap / std::tan(a)};
    launch(ball, from, dir);
    const bool back = runUntil([&] { return ball->rigidbody->velocity().x < 0.f; }, 4.f);
    if (!back) return -1.f;
    h.step();  // the speed rule has had its frame
    const float out = angleToWall(ball->rigidbody->velocity());
    ball->entity().setActive(false);
    return out;
  }
};

}  // namespace

TEST_F(BounceTest, ABallLeavesAWallAtTheMirrorAngleAtEverySpeed) {
  const float speeds[] = {1.f, 2.5f, 5.f, 8.f};
  const float angles[] = {4.f, 8.f, 15.f, 25.f, 40.f, 60.f, 80.f};
  startWithBalls(true);
  clearField();
  float worst = 0.f;
  for (float speed : speeds)
    for (float degrees : angles) {
      SCOPED_TRACE(::testing::Message() << degrees << " degrees at " << speed << " units a second");
      const float out = bounceOffRightWall(degrees, speed);
      ASSERT_GE(out, 0.f) << "the ball never came off the wall";
      worst = std::max(worst, std::fabs(out - degrees));
      EXPECT_NEAR(out, degrees, 0.5f);
    }
  std::printf("worst bounce error: %.2f degrees\n", worst);
}
