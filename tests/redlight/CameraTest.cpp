// The camera follows the runner furthest up the track, forwards only.
#include "RedLightFixture.h"

#include "games/arena/redlight/RedGreenLightStraggler.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct Follow : RedLightFixture {};
}  // namespace

TEST_F(Follow, TheCameraFollowsTheLeaderForwardsOnlyAndKeepsItInView) {
  start(true);
  EXPECT_NEAR(cameraY(), 0.f, 1e-4f) << "both runners in view at the start";
  red->transform().setPosition({0.f, startY, 0.f});
  push(true, {0.f, 1.f});
  float last = cameraY();
  const double end = now() + 4.0;  // through the green light into the warning
  while (now() < end) {
    h.step();
    const float cam = cameraY();
    ASSERT_GE(cam, last - 1e-5f) << "never back";
    ASSERT_LT(y(red), cam + 5.f - 1.f) << "the leader keeps the way ahead in view";
    last = cam;
  }
  EXPECT_GT(cameraY(), y(red) - 2.5f) << "it has kept up";
  // Blue, left standing at the start, is off the bottom now: its marker shows where.
  ASSERT_LT(y(blue), cameraY() - 5.f);
  Entity* mark = h.find("BlueRunnerBehindLook");
  EXPECT_TRUE(mark->activeInHierarchy());
  EXPECT_NEAR(mark->transform().position().x, at(blue).x, 1e-3f);
  EXPECT_NEAR(mark->transform().position().y, cameraY() - 5.f + RedGreenLightStraggler::kInset, 0.1f);
  EXPECT_FALSE(h.find("RedRunnerBehindLook")->activeInHierarchy()) << "the leader needs none";
  letGo(true);
  runFor(1.5);
  const float settled = cameraY();
  EXPECT_LE(settled, y(red) - h.findComponent<RedGreenLightCamera>()->offsetY + 1e-3f) << "never past the leader";
  runFor(0.5);
  EXPECT_NEAR(cameraY(), settled, 0.01f) << "a standing leader: the camera rests";
}
