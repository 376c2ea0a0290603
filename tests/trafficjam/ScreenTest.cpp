// Every phone and tablet shape: the box, the sticks, the hearts and the
// traffic's way on and off the screen fit the screen given.
#include "TrafficJamFixture.h"

#include "engine/ui/UiButton.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct ScreenTest : TrafficJamFixture, ::testing::WithParamInterface<ScreenShape> {
  ScreenTest() : TrafficJamFixture(GetParam().size) {}
  static Vec4 rectOf(const Entity& e) { return e.get<RectLayout>()->screenRect(); }
  static bool overlap(Vec4 a, Vec4 b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
  }
};

}  // namespace

TEST_P(ScreenTest, TheRoadTheSticksAndTheHeartsFitTheScreen) {
  startPlaying(true);
  const float hw = halfWidth();
  EXPECT_NEAR(red->XRange, 0.8f * hw, 1e-3f) << "the box reaches 90 % across the screen";
  EXPECT_EQ(blue->XRange, red->XRange);

  // The sticks' rings whole on the screen, apart, and clear of the back control.
  const Vec4 back = rectOf(*h.find("BackButton"));
  std::vector<Vec4> rings;
  for (const Ref<Joystick>& stick : {manager->input1, manager->input2}) {
    const Vec4 r = rectOf(stick->baseImage()->entity());
    EXPECT_GE(r.x, 0.f);
    EXPECT_GE(r.y, 0.f);
    EXPECT_LE(r.x + r.z, screen.x + 0.5f);
    EXPECT_LE(r.y + r.w, screen.y + 0.5f);
    EXPECT_FALSE(overlap(r, back));
    rings.push_back(r);
  }
  EXPECT_FALSE(overlap(rings[0], rings[1]));
  EXPECT_LT(rings[0].y, screen.y * 0.5f) << "red's stick in red's half";
  EXPECT_GT(rings[1].y, screen.y * 0.5f);

  // The road halves cover the width; traffic comes in beyond the left edge.
  for (const char* half : {"RedHalf", "BlueHalf"}) {
    const auto* look = h.find(half)->get<SpriteRenderer>();
    EXPECT_GE(look->drawnSize().x, 2.f * hw) << half;
  }
  for (const auto* points : {&spawner->spawnPoints1, &spawner->spawnPoints2})
    for (const Ref<Entity>& p : *points) EXPECT_LT(p->transform().position().x, -hw - 1.f);

  // The hearts are on the screen, clear of the cars' box.
  for (const char* row : {"RedHearts", "BlueHearts"}) {
    const Vec3 at = h.find(row)->transform().position();
    EXPECT_LT(std::abs(at.y) + 0.2f, 5.f);
    EXPECT_GT(std::abs(at.y) - 0.2f, red->YRange + 0.3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenTest, ::testing::ValuesIn(duel::testing::kScreenShapes),
                         duel::testing::shapeTestName);
