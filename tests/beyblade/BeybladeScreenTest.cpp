// Every screen shape: the whole dish in view, each stick on its own floor
// clear of the dish, the scores and the back button, and play that keeps going.
#include "BeybladeFixture.h"
#include "BeybladeSparring.h"
#include "engine/core/Camera.h"
#include "engine/physics/CircleCollider.h"
#include "games/arena/beyblade/BeybladeArt.h"

using namespace duel;
using namespace duel::testing;

namespace {

bool overlap(Vec4 a, Vec4 b) {  // x, y, width, height
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

struct BeybladeScreens : BeybladeFixture, ::testing::WithParamInterface<ScreenShape> {
  Vec4 rectOf(const std::string& name) { return h.find(name)->get<RectLayout>()->screenRect(); }
  static Vec4 baseRect(const Joystick& j) { return j.baseImage()->entity().get<RectLayout>()->screenRect(); }
};

}  // namespace

TEST_P(BeybladeScreens, TheDishIsWholeAndEachStickHasItsOwnFloor) {
  const Vec2 screen = GetParam().size;
  start(true, 1, screen);
  Camera* cam = Camera::main(h.scene());
  ASSERT_NE(cam, nullptr);
  // The rim's outer edge: the stage's trigger ends a top's radius inside the rim.
  const float topRadius = red->entity().get<CircleCollider>()->radius() * red->transform().localScale().x;
  const float outer = h.find("Arena")->get<CircleCollider>()->radius() + topRadius + beyblade::ArenaLook{}.rimWidth;
  EXPECT_GE(cam->halfWidth(), outer);
  EXPECT_GE(cam->size, outer);
  const float dishTop = cam->worldToScreen({0.f, outer, 0.f}).y;
  const float dishBottom = cam->worldToScreen({0.f, -outer, 0.f}).y;

  const Vec4 redBase = baseRect(*red->joystick), blueBase = baseRect(*blue->joystick);
  for (const Vec4& base : {redBase, blueBase}) {
    EXPECT_GE(base.x, 0.f);
    EXPECT_GE(base.y, 0.f);
    EXPECT_LE(base.x + base.z, screen.x + 0.5f);
    EXPECT_LE(base.y + base.w, screen.y + 0.5f);
  }
  EXPECT_LE(redBase.y + redBase.w, dishBottom + 1.f) << "red's stick lies below the dish";
  EXPECT_GE(blueBase.y, dishTop - 1.f) << "blue's stick lies above it";
  for (const char* other : {"BackButton", "RedPointsTxt", "BluePointsTxt"}) {
    EXPECT_FALSE(overlap(redBase, rectOf(other))) << other;
    EXPECT_FALSE(overlap(blueBase, rectOf(other))) << other;
  }

  // A match in progress stays whole and finite.
  start(false, 2, screen);
  BeybladeSparring sparring(h, *red, *blue, BeybladeSparring::kSharp, 3);
  untilBattle();
  for (int i = 0; i < 240; ++i) {
    sparring.step();
    ASSERT_TRUE(finite(red->position()) && finite(blue->position()));
  }
  sparring.lift();
}

INSTANTIATE_TEST_SUITE_P(Screens, BeybladeScreens,
                         ::testing::ValuesIn(everyScreenAnd({{"very narrow", {300.f, 3000.f}},
                                                             {"landscape", {2400.f, 600.f}}})),
                         shapeTestName);
