// Every screen shape shows the goal, the keeper's places and the spot, with
// the pitch under the whole screen in both turns.
#include "PenaltyFixture.h"
#include "engine/core/Camera.h"
#include "engine/ui/RectLayout.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct PenaltyScreens : PenaltyFixture, ::testing::WithParamInterface<ScreenShape> {};
}  // namespace

TEST_P(PenaltyScreens, TheGoalTheKeeperAndTheSpotAreOnScreenInBothTurns) {
  start(true, 1, GetParam().size);
  const Camera* cam = Camera::main(h.scene());
  ASSERT_NE(cam, nullptr);
  const float halfWidth = cam->halfWidth();
  const Vec4 rect = h.find("BackButton")->get<RectLayout>()->screenRect();
  const Vec2 back{rect.x + rect.z, rect.y + rect.w};  // its top-right corner
  for (float turn : {0.f, 180.f}) {
    controller->ParentObj->transform().setLocalEuler({0.f, 0.f, turn});
    for (const char* name : {"GoalKeeperLeftPos", "GoalKeeperRightPos", "BallSpawnPosition", "Target1", "Target3"}) {
      const Vec2 at = h.find(name)->transform().position2();
      EXPECT_LT(std::abs(at.x), halfWidth - 0.4f) << name << " at " << turn;
      EXPECT_LT(std::abs(at.y), cam->size - 0.8f) << name << " at " << turn;
      const Vec2 px = screenOf(at);
      EXPECT_FALSE(px.x < back.x + 20.f && px.y < back.y + 20.f) << name << " under the back button";
    }
    // The pitch's picture reaches past every edge.
    const Vec2 pitchHalf = h.find("Pitch")->get<SpriteRenderer>()->drawnSize() * 0.5f;
    EXPECT_GT(pitchHalf.x, halfWidth);
    EXPECT_GT(pitchHalf.y, cam->size);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PenaltyScreens, ::testing::ValuesIn(everyScreenAnd({{"small phone", kSmallPhone}})),
                         shapeTestName);
