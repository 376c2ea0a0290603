// What a kick ends in: a save, a wide, a goal, or nothing; each kick one
// outcome and one change of turn.
#include "PenaltyFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"

using namespace duel;
using namespace duel::testing;

using Outcome = PenaltyKicksController::Outcome;

namespace {
struct Outcomes : PenaltyFixture {
  // Counts the turn's changes for `seconds`.
  int turnChangesWithin(float seconds) {
    int changes = 0;
    BallKickTurn last = controller->ballKickTurn;
    h.runUntil([&] {
      if (controller->ballKickTurn != last) ++changes;
      last = controller->ballKickTurn;
      return false;
    }, seconds);
    return changes;
  }
};
}  // namespace

TEST_F(Outcomes, AKeeperInTheBallsWaySavesIt) {
  start(true);
  untilBattle();
  keeperSwipe(-120.f);
  settle();
  swipeFromBall(towardsGoal(-0.3f));  // to red's left: the keeper's place
  ASSERT_EQ(controller->lastTarget(), 1);
  ASSERT_TRUE(untilOutcome());
  EXPECT_EQ(controller->outcome(), Outcome::Save);
  EXPECT_FALSE(controller->isFlying());
  EXPECT_FALSE(ball->get<Collider>()->enabled());
  h.run(0.55f);
  EXPECT_NEAR(ball->transform().localPosition().y, controller->ballKeeperHitPosition->transform().localPosition().y, 1e-3f);
  EXPECT_FALSE(keeper->canJump);
  EXPECT_TRUE(manager->WhistleSound->isPlaying());
  EXPECT_EQ(manager->RedPoints + manager->BluePoints, 0);
  EXPECT_EQ(turnChangesWithin(5.f), 1);
  EXPECT_TRUE(controller->canShoot);
  EXPECT_TRUE(keeper->canJump);
  EXPECT_TRUE(ball->get<Collider>()->enabled());
}

// After a wide the ball flies on; neither the keeper in its way nor the goal
// at its end may give the kick a second outcome and turn the pitch again.
TEST_F(Outcomes, AWideKickHasNoSecondOutcome) {
  start(true);
  untilBattle();
  // The goal's trigger where the wide ball ends, the keeper on its way there.
  const Vec2 wide = target(0)->transform().localPosition();
  swipeFromBall(towardsGoal(-1.5f));
  ASSERT_EQ(controller->lastTarget(), 0);
  controller->Pole->transform().setLocalPosition({wide.x, wide.y, 0.f});
  ASSERT_TRUE(untilOutcome());
  EXPECT_EQ(controller->outcome(), Outcome::Wide);
  EXPECT_TRUE(controller->isFlying()) << "the flight goes on after a wide";
  const Vec3 ahead = ball->transform().localPosition() + (Vec3(wide, 0.f) - ball->transform().localPosition()) * 0.5f;
  keeper->transform().setLocalPosition(ahead);
  EXPECT_EQ(turnChangesWithin(5.f), 1);
  EXPECT_EQ(manager->RedPoints, 0);
  EXPECT_EQ(controller->outcome(), Outcome::Wide);
}

TEST_F(Outcomes, AKickThatEndsWithNoOutcomeStillEndsTheTurn) {
  start(true);
  untilBattle();
  target(2)->transform().setLocalPosition({0.f, 0.5f, 0.f});  // mid-pitch: nothing there
  swipeFromBall(towardsGoal());
  ASSERT_TRUE(h.runUntil([this] { return !controller->isFlying(); }, 2.f));
  EXPECT_EQ(controller->outcome(), Outcome::None);
  h.run(0.55f);
  EXPECT_EQ(controller->outcome(), Outcome::Nothing);
  EXPECT_EQ(turnChangesWithin(5.f), 1);
  EXPECT_TRUE(controller->canShoot) << "the next side can kick";
  EXPECT_FALSE(redKicks());
}
