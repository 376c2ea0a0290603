// The table on every phone and tablet shape: it fills the width it is
// given, stays on screen, and the scoring zones lie just off the screen.
#include "PingPongFixture.h"
#include "engine/core/Camera.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct PingPongScreens : PingPongFixture, ::testing::WithParamInterface<ScreenShape> {};
}  // namespace

TEST_P(PingPongScreens, TheTableFillsTheWidthAndTheZonesLieJustOffScreen) {
  start(false, 1, 1, GetParam().size);
  const float halfWidth = Camera::main(h.scene())->halfWidth();
  const Aabb surface = *manager->table->player1Col->bounds();
  EXPECT_LT(surface.max.x, halfWidth);
  EXPECT_GT(surface.max.x, 0.6f * halfWidth);
  EXPECT_LT(surface.max.y, 5.f);
  // Every corner the paddles aim at is on the screen.
  for (const Ref<Entity>& p : {red->point1, red->point2, bot->point1, bot->point2}) {
    EXPECT_LT(std::abs(p->transform().position().x), halfWidth);
    EXPECT_LT(std::abs(p->transform().position().y), 5.f);
  }
  // A red shot that nobody returns leaves the screen and scores, on every shape.
  toServe();
  strike(Player::Player1, {0.f, -3.f}, {1.f, 1.f}, 2.f);
  ASSERT_TRUE(runUntil([&] { return manager->player1Score == 1; }, 3.f));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PingPongScreens, ::testing::ValuesIn(kScreenShapes), shapeTestName);
