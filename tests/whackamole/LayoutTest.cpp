// The field on every screen shape the game supports.
#include "WhackAMoleFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectLayout.h"

using namespace duel;
using duel::testing::WhackAMoleTest;

namespace {

using Layout = WhackAMoleTest;

bool overlaps(Vec4 a, Vec4 b) { return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w; }

// Every hole, with its mole up, lies on the screen and clear of the scores and the back control.
TEST_F(Layout, TheHolesFitEveryScreenClearOfTheInterface) {
  for (const duel::testing::ScreenShape& shape : duel::testing::kScreenShapes) {
    start(true, 1, shape.size);
    Camera* cam = Camera::main(h.scene());
    ASSERT_NE(cam, nullptr);
    std::vector<Vec4> interface;
    for (const char* name : {"RedPointsTxt", "BluePointsTxt", "BackButton"})
      interface.push_back(h.find(name)->get<RectLayout>()->screenRect());
    float fieldHalfWidth = 0.f;
    for (const Ref<Mole>& m : manager->moles) {
      Entity& hole = *m->entity().parent()->parent();
      WorldRect pit = hole.findChild("Pit")->get<SpriteRenderer>()->worldBounds();
      fieldHalfWidth = std::max(fieldHalfWidth, pit.max.x);
      Aabb risen = *m->boxCollider2D->bounds();  // the moles are up when the scene opens
      for (auto [lo, hi] : {std::pair{pit.min, pit.max}, std::pair{risen.min, risen.max}}) {
        EXPECT_GE(lo.x, -cam->halfWidth()) << shape.name << " " << hole.name;
        EXPECT_LE(hi.x, cam->halfWidth()) << shape.name << " " << hole.name;
        EXPECT_GE(lo.y, -5.f) << shape.name << " " << hole.name;
        EXPECT_LE(hi.y, 5.f) << shape.name << " " << hole.name;
        Vec2 a = cam->worldToScreen(Vec3(lo, 0.f)), b = cam->worldToScreen(Vec3(hi, 0.f));
        Vec4 onScreen{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        for (std::size_t i = 0; i < interface.size(); ++i)
          EXPECT_FALSE(overlaps(onScreen, interface[i])) << shape.name << " " << hole.name << " meets interface " << i;
      }
    }
    // On phones the field spans the width; tablets stop it where the rows would reach the scores.
    const bool phone = shape.size.y / shape.size.x > 1.7f;
    if (phone) EXPECT_GT(fieldHalfWidth, 0.85f * cam->halfWidth()) << shape.name << ": the field leaves the sides empty";
  }
}

}  // namespace
