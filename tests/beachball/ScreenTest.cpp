// The pool on every phone and tablet shape: it takes the width it is given
// (up to a tablet's cap), the throwers stand clear of the back button and the
// scores, and a thrown ball reaches the far end.
#include "BeachBallFixture.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectLayout.h"
#include "tests/support/ScreenShapes.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct BeachBallScreens : BeachBallFixture, ::testing::WithParamInterface<ScreenShape> {
  // An interface rectangle in world units: min x, min y, max x, max y.
  Vec4 worldOf(const std::string& name) {
    const Camera& cam = *Camera::main(h.scene());
    const Vec4 b = h.find(name)->get<RectLayout>()->screenRect();
    const Vec3 lo = cam.screenToWorld(Vec2(b.x, b.y)), hi = cam.screenToWorld(Vec2(b.x + b.z, b.y + b.w));
    return {lo.x, lo.y, hi.x, hi.y};
  }
  static bool apart(const WorldRect& a, const Vec4& b) {
    return a.max.x < b.x || a.min.x > b.z || a.max.y < b.y || a.min.y > b.w;
  }
};
}  // namespace

TEST_P(BeachBallScreens, ThePoolTakesTheWidthAndTheThrowersStandClear) {
  start(false, 1, GetParam().size);
  const Camera& cam = *Camera::main(h.scene());
  const float halfWidth = cam.halfWidth();
  const WorldRect pool = h.find("Pool")->get<SpriteRenderer>()->worldBounds();
  EXPECT_LE(pool.max.x, halfWidth + 1e-3f);
  EXPECT_GE(pool.min.x, -halfWidth - 1e-3f);
  EXPECT_GT(pool.size().x, std::min(2.f * halfWidth * 0.95f, 7.2f));
  const Aabb right = *h.find("PoolWallRight")->get<Collider>()->bounds();
  EXPECT_LT(right.min.x, halfWidth);

  for (bool red : {true, false}) {
    SCOPED_TRACE(red ? "red" : "blue");
    const WorldRect body = thrower(red)->get<SpriteRenderer>()->worldBounds();
    EXPECT_GE(body.min.y, -cam.size);
    EXPECT_LE(body.max.y, cam.size);
    EXPECT_TRUE(apart(body, worldOf(red ? "RedPointsTxt" : "BluePointsTxt")));
    EXPECT_TRUE(apart(body, worldOf("BackButton")));
  }

  // A straight throw down the middle crosses the whole pool to the far deck.
  toPlay();
  placeBall({1.f, 0.f});
  faceAt(true, 0.f);
  controller->ShootRedProjectile();
  BeachBallProjectile* thrownBall = h.scene().findComponent<BeachBallProjectile>();
  ASSERT_TRUE(runUntil([&] { return thrownBall->transform().position().y > 3.f; }, 1.f));
}

INSTANTIATE_TEST_SUITE_P(Shapes, BeachBallScreens, ::testing::ValuesIn(kScreenShapes), shapeTestName);
