// Every screen shape the game is played on: each stick has its own half,
// and the rockets, the stars and the black hole stay whole in view.
#include "StarCatcherFixture.h"

#include "engine/core/Random.h"
#include "engine/physics/CircleCollider.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct StarCatcherScreen : StarCatcherFixture, ::testing::WithParamInterface<ScreenShape> {};
}  // namespace

TEST_P(StarCatcherScreen, EachStickHasItsHalfAndPlayStaysInView) {
  const Vec2 screen = GetParam().size;
  start(true, 1, 3, screen);
  const Vec4 r = redStick->rect()->screenRect();
  const Vec4 b = blueStick->rect()->screenRect();
  EXPECT_NEAR(r.x, 0.f, 1.f);
  EXPECT_NEAR(r.z, screen.x, 1.f);
  EXPECT_NEAR(r.y, 0.f, 1.f);
  EXPECT_NEAR(r.w, screen.y * 0.5f, 1.f);
  EXPECT_NEAR(b.y, screen.y * 0.5f, 1.f);
  EXPECT_NEAR(b.w, screen.y * 0.5f, 1.f);
  EXPECT_NEAR(b.z, screen.x, 1.f);

  // Things placed at the edges of their viewport ranges are whole on the screen.
  const float hw = cam->halfWidth();
  auto wholeInView = [&](Vec2 viewport, float radius) {
    const Vec3 p = cam->viewportToWorld(viewport, 0.f);
    return std::fabs(p.x) + radius <= hw + 1e-3f && std::fabs(p.y) + radius <= cam->size + 1e-3f;
  };
  for (float v : {StarCatcherStarSpawner::kViewportMin, StarCatcherStarSpawner::kViewportMax})
    EXPECT_TRUE(wholeInView({v, v}, 0.45f)) << "a star at " << v;
  for (float v : {StarCatcherBlackholeManager::kViewportMin, StarCatcherBlackholeManager::kViewportMax})
    EXPECT_TRUE(wholeInView({v, v}, 0.75f)) << "the black hole's disc at " << v;
  for (auto* rocket : {red, blue}) EXPECT_TRUE(wholeInView(viewport(rocket), 0.55f));

  // Random pushes on both sticks for a while: every rocket stays on the field at a finite place.
  untilBattle();
  for (int i = 0; i < 600; ++i) {
    if (i % 30 == 0) {
      push(true, Rand::insideUnitCircle());
      push(false, Rand::insideUnitCircle());
    }
    if (i % 90 == 45) lift(i % 180 == 45);
    h.step();
    for (auto* rocket : {red, blue}) {
      const Vec2 vp = viewport(rocket);
      ASSERT_TRUE(std::isfinite(vp.x) && std::isfinite(vp.y));
      ASSERT_GT(vp.x, -0.1f);
      ASSERT_LT(vp.x, 1.1f);
      ASSERT_GT(vp.y, -0.1f);
      ASSERT_LT(vp.y, 1.1f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, StarCatcherScreen, ::testing::ValuesIn(kScreenShapes), shapeTestName);
