// Every phone shape the game is played on: the launchers, the stars' paths
// and the touch areas fit, and a busy match never loses a rocket.
#include "ExplodeFixture.h"

#include "common/screen/ScreenBordersBox.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct ScreenTest : ExplodeFixture, ::testing::WithParamInterface<ScreenShape> {
  ScreenTest() : ExplodeFixture(GetParam().size) {}
};

}  // namespace

TEST_P(ScreenTest, EverythingFitsAndEveryRocketComesBack) {
  start(true);
  h.step();
  const float hw = halfWidth();
  for (const Ref<Collider>& area : {manager->input->collider1, manager->input->collider2}) {
    auto box = area->bounds();
    ASSERT_TRUE(box);
    EXPECT_LE(box->min.x, -hw);
    EXPECT_GE(box->max.x, hw) << "a touch anywhere on a half reaches its side";
  }
  for (ExplodeStar* s : stars())
    for (const Vec3& p : s->moveLoop->points) {
      EXPECT_LT(std::fabs(p.x) + 0.5f, hw) << s->entity().name << " stays whole in view";
      EXPECT_LT(std::fabs(p.y), 2.5f) << "clear of the wheels";
    }
  // Random taps on both sides for a while: every rocket stays in view or
  // comes back to its wheel.
  const double end = now() + 8.0;
  while (now() < end) {
    if (Rand::range(0, 15) == 0) tapRed();
    if (Rand::range(0, 15) == 0) tapBlue();
    h.step();
    for (ExplodeLauncher* l : {static_cast<ExplodeLauncher*>(red), static_cast<ExplodeLauncher*>(blue)}) {
      const Vec2 p = l->rocket->transform().position2();
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
      ASSERT_LT(std::fabs(p.x), hw + 0.5f) << "at " << now();
      ASSERT_LT(std::fabs(p.y), 5.5f) << "at " << now();
    }
  }
  EXPECT_GT(manager->player1Score + manager->player2Score, 0);
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenTest, ::testing::ValuesIn(duel::testing::kScreenShapes),
                         duel::testing::shapeTestName);
