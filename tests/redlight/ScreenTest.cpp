// Every screen shape the race is played on: the track fills the width, the
// ditches sit at its edges, the obstacles always leave a way past, and each
// player's joystick and traffic light are where they belong.
#include "RedLightFixture.h"

#include "common/screen/AntiScale.h"
#include "engine/physics/Collider.h"

using namespace duel;
using namespace duel::testing;

namespace {

// Runs the tests once per screen shape; the helpers read the camera and colliders of whichever
// game was opened last. The box helper dereferences the find, the collider and its bounds
// unchecked, so the name must belong to an entity with a live collider.
struct TrackFits : RedLightFixture, ::testing::WithParamInterface<ScreenShape> {
  float halfWidth() { return Camera::main(h.scene())->halfWidth(); }
  Aabb box(const std::string& name) { return *h.find(name)->get<Collider>()->bounds(); }
};

}  // namespace

TEST_P(TrackFits, TheTrackSpansTheScreenAndAlwaysLeavesAWayPast) {
  open(false, 1, {.screen = GetParam().size});
  runFor(AntiScale::kRevertDelay + 0.1);  // the obstacles have taken their places
  const float hw = halfWidth();
  const Aabb left = box("LeftDitch"), right = box("RightDitch");
  EXPECT_NEAR(left.min.x, -hw, 0.02f) << "the ditches run along the screen's edges";
  EXPECT_NEAR(right.max.x, hw, 0.02f);
  const float runnerWidth = red->entity().get<Collider>()->bounds()->size().x;
  // The casts give the list a single element type, since red and the bot are pointers to different
  // classes. The bot stands in for blue because the race was opened against it.
  for (const RedGreenLightRunner* r : {static_cast<RedGreenLightRunner*>(red), static_cast<RedGreenLightRunner*>(bot)}) {
    const Aabb b = *r->entity().get<Collider>()->bounds();
    EXPECT_GT(b.min.x, left.max.x + 0.2f) << "the runners start on the track";
    EXPECT_LT(b.max.x, right.min.x - 0.2f);
    EXPECT_GT(b.min.y, -5.f) << "and in view";
  }
  int rows = 0;
  for (AntiScale* o : h.scene().findComponents<AntiScale>()) {
    if (!o->entity().activeInHierarchy()) continue;
    ++rows;
    const Aabb b = *o->entity().get<Collider>()->bounds();
    // Twice the distance from the centre line to the obstacle's near edge. With ditches ending at
    // -2.5 and 2.5 and an obstacle from 0.5 to 1.5, middleGap is 1, outerGap 1 and otherSide 3;
    // the mirrored obstacle gives the same three.
    const float middleGap = b.min.x > 0.f ? b.min.x - (-b.min.x) : -b.max.x - b.max.x;
    const float outerGap = b.min.x > 0.f ? right.min.x - b.max.x : b.min.x - left.max.x;
    const float otherSide = b.min.x > 0.f ? b.min.x - left.max.x : right.min.x - b.max.x;
    EXPECT_GT(std::max({middleGap, outerGap, otherSide}), runnerWidth + 0.1f)
        << o->entity().name << " leaves no way past";
    EXPECT_GT(otherSide, runnerWidth + 0.1f) << "the other side of the track is always open";
  }
  EXPECT_EQ(rows, 6) << "one obstacle of each row";
}

TEST_P(TrackFits, EachPlayersStickAndLightAreAtTheirOwnEnd) {
  const Vec2 screen = GetParam().size;
  for (bool pvp : {false, true}) {
    SCOPED_TRACE(pvp ? "two players" : "against the bot");
    open(pvp, 1, {.screen = screen});
    h.step();
    const Vec4 r = red->joystick->rect()->screenRect();
    // The rect holds x, y, width and height, so z is the width.
    EXPECT_NEAR(r.z, pvp ? screen.x * 0.5f : screen.x, 2.f) << "red's stick spans the width against the bot";
    EXPECT_NEAR(r.y, 0.f, 1.f);
    EXPECT_LT(r.y + r.w, screen.y * 0.5f);
    // Blue's stick is inactive against the bot, so its rect is only checked with two players.
    EXPECT_EQ(blue->joystick->entity().activeInHierarchy(), pvp);
    if (pvp) {
      const Vec4 b = blue->joystick->rect()->screenRect();
      EXPECT_NEAR(b.y + b.w, screen.y, 1.f);
      EXPECT_GT(b.y, screen.y * 0.5f);
    }
    for (const char* light : {"TrafficLight0", "TrafficLight1"}) {
      const Vec4 l = h.find(light)->get<RectLayout>()->screenRect();
      EXPECT_GE(l.x, 0.f);
      EXPECT_LE(l.x + l.z, screen.x);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, TrackFits, ::testing::ValuesIn(kScreenShapes), shapeTestName);
