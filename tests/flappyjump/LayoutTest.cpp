// The field on every screen shape the game supports.
#include "FlappyJumpFixture.h"
#include "engine/core/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectLayout.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct Layout : FlappyJumpFixture, ::testing::WithParamInterface<ScreenShape> {};

bool overlaps(Vec4 a, Vec4 b) { return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w; }

Vec4 onScreen(Camera& cam, const WorldRect& r) {
  const Vec2 a = cam.worldToScreen(Vec3(r.min, 0.f)), b = cam.worldToScreen(Vec3(r.max, 0.f));
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Hoops come in and go out beyond the screen's edges and cross its whole
// width; the balls at rest, at the top of their bounce and the hoops' whole
// band of heights stay clear of the scores and the back button.
TEST_P(Layout, TheFieldFitsTheScreenClearOfTheInterface) {
  start(true, 1, GetParam().size);
  Camera& cam = *Camera::main(h.scene());
  const float halfWidth = cam.halfWidth();
  FlappyJumpRing* first = spawner->ring.get();
  const WorldRect hoop = first->entity().findChild("BallBack")->get<SpriteRenderer>()->worldBounds();
  EXPECT_GT(hoop.min.x, halfWidth) << "a hoop appears off the screen";
  EXPECT_LT(first->leftEdge + (hoop.max.x - first->transform().position().x), -halfWidth) << "and leaves off it";

  std::vector<Vec4> interface;
  for (const char* name : {"RedPointsTxt", "BluePointsTxt", "BackButton"})
    interface.push_back(h.find(name)->get<RectLayout>()->screenRect());
  const Vec2 hoopHalf = (hoop.max - hoop.min) * 0.5f;
  const WorldRect band{{-halfWidth, spawner->bottomRange - hoopHalf.y}, {halfWidth, spawner->upperRange + hoopHalf.y}};
  h.run(1.5f);  // both balls rest on the grass
  const WorldRect resting = manager->_flappyRed->get<SpriteRenderer>()->worldBounds();
  WorldRect top = resting;
  top.min.y = -resting.max.y;  // the ceiling is the grass's mirror
  top.max.y = -resting.min.y;
  for (const WorldRect& r : {band, resting, top}) {
    EXPECT_GE(r.min.y, -cam.size);
    EXPECT_LE(r.max.y, cam.size);
    for (std::size_t i = 0; i < interface.size(); ++i)
      EXPECT_FALSE(overlaps(onScreen(cam, r), interface[i])) << "meets interface " << i << " at y " << r.min.y;
  }
  EXPECT_GT(resting.min.x, -halfWidth);
  EXPECT_LT(resting.max.x, halfWidth);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Layout, ::testing::ValuesIn(kScreenShapes), shapeTestName);

}  // namespace
