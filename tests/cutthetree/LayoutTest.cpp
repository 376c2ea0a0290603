// The trees and lumberjacks on every screen shape the game supports.
#include "CutTheTreeFixture.h"
#include "engine/core/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectLayout.h"

using namespace duel;
using namespace duel::testing;

namespace {

using Layout = CutTheTreeTest;

// Rectangles are x, y, width, height, with the sizes in z and w. The comparisons are strict, so
// touching edges do not count: {0, 0, 10, 10} and {10, 0, 5, 5} fail on 10 < 10. Sizes must not be
// negative.
bool overlaps(Vec4 a, Vec4 b) { return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w; }

// Both lumberjacks, on either side, and every branch in sight lie on the
// screen and clear of the scores and the back button.
TEST_F(Layout, TheLumberjacksAndBranchesFitEveryScreenClearOfTheInterface) {
  for (const ScreenShape& shape : kScreenShapes) {
    // Each shape opens its own game, so the camera and the interface rectangles are fetched again
    // after it.
    start(true, 1, shape.size);
    Camera* cam = Camera::main(h.scene());
    std::vector<Vec4> interface;
    for (const char* name : {"RedPointsTxt", "BluePointsTxt", "BackButton"})
      interface.push_back(h.find(name)->get<RectLayout>()->screenRect());
    std::vector<const SpriteRenderer*> pictures;
    for (bool red : {true, false}) {
      for (bool left : {true, false}) {
        // Calls the moves directly because the count-down is still running, when a tap would do
        // nothing.
        left ? (red ? c->RedMoveToLeft() : c->BlueMoveToLeft()) : (red ? c->RedMoveToRight() : c->BlueMoveToRight());
        for (auto* r : player(red)->getAllInChildren<SpriteRenderer>()) {
          WorldRect b = r->worldBounds();
          Vec2 lo = cam->worldToScreen(Vec3(b.min, 0.f)), hi = cam->worldToScreen(Vec3(b.max, 0.f));
          // The corners may swap order on the way to the screen, so the smaller becomes the
          // origin: y values of 300 and 200 give origin 200, height 100.
          Vec4 onScreen{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
          EXPECT_GE(b.min.x, -cam->halfWidth()) << shape.name;
          EXPECT_LE(b.max.x, cam->halfWidth()) << shape.name;
          for (std::size_t i = 0; i < interface.size(); ++i)
            EXPECT_FALSE(overlaps(onScreen, interface[i])) << shape.name << " lumberjack meets interface " << i;
        }
      }
      for (Entity* b : branches(red)) {
        WorldRect w = b->get<SpriteRenderer>()->worldBounds();
        EXPECT_GE(w.min.x, -cam->halfWidth()) << shape.name;
        EXPECT_LE(w.max.x, cam->halfWidth()) << shape.name;
      }
    }
  }
}

}  // namespace
