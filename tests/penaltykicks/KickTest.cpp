// The kicker's swipe, the target it picks, the ball's flight and a goal's
// kick cycle through the turn of the pitch.
#include <cmath>

#include "PenaltyFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiText.h"

using namespace duel;
using namespace duel::testing;

using Outcome = PenaltyKicksController::Outcome;

TEST_F(PenaltyFixture, RedKicksInMidSwipeAndBlueOnlyWhenTheFingerLifts) {
  start(true);
  untilBattle();
  // Red: 25 pixels a frame; the kick goes at the fourth frame (100 pixels), the finger still down.
  const Vec2 from = ballOnScreen();
  h.press(3, from);
  h.step();
  for (int i = 1; i <= 3; ++i) {
    h.move(3, from + Vec2(0.f, 25.f * i));
    h.step();
  }
  EXPECT_TRUE(controller->canShoot) << "75 pixels are not a kick yet";
  h.move(3, from + Vec2(0.f, 100.f));
  h.step();
  EXPECT_FALSE(controller->canShoot);
  EXPECT_TRUE(controller->isFlying());
  EXPECT_EQ(controller->lastTarget(), 2);
  EXPECT_TRUE(manager->KickSound->isPlaying());
  h.release(3, from + Vec2(0.f, 100.f));
  h.step();
  ASSERT_TRUE(untilReady());
  ASSERT_FALSE(redKicks());

  // Blue: the same swipe kicks nothing until the finger lifts.
  const Vec2 blueFrom = ballOnScreen();
  h.press(3, blueFrom);
  h.step();
  for (int i = 1; i <= 8; ++i) {
    h.move(3, blueFrom - Vec2(0.f, 25.f * i));
    h.step();
  }
  EXPECT_TRUE(controller->canShoot);
  h.release(3, blueFrom - Vec2(0.f, 200.f));
  h.step();
  EXPECT_FALSE(controller->canShoot);
  EXPECT_EQ(controller->lastTarget(), 2);
}

TEST_F(PenaltyFixture, TooShortOrTooSlowASwipeKicksNothing) {
  start(true);
  untilBattle();
  swipeFromBall({0.f, 1.f}, 3, 25.f);  // 75 pixels
  EXPECT_TRUE(controller->canShoot);
  swipeFromBall({0.f, 1.f}, 80, 1.2f);  // 96 pixels in 1.33 s
  EXPECT_TRUE(controller->canShoot);
  EXPECT_EQ(controller->kicks(), 0);
  // And no kick from the keeper's half.
  const Vec2 top = screenOf({0.f, 2.5f});
  h.press(5, top);
  h.step();
  h.move(5, top + Vec2(0.f, 150.f));
  h.step();
  h.release(5, top + Vec2(0.f, 150.f));
  h.step();
  EXPECT_EQ(controller->kicks(), 0);
}

// The target whose aiming marker is nearest the swipe's direction, from the
// ball: straight on is the middle, a little off a corner, far off wide.
TEST_F(PenaltyFixture, TheSwipesDirectionPicksTheTarget) {
  start(true);
  struct Case {
    float degrees;  // off straight ahead, + to red's right
    int target;
  };
  const Case cases[] = {{0.f, 2}, {7.f, 2}, {-7.f, 2}, {15.f, 3}, {-15.f, 1}, {24.f, 3},
                        {-24.f, 1}, {40.f, 4}, {-40.f, 0}, {90.f, 4}, {-90.f, 0}, {180.f, 0}};
  for (const Case& c : cases) {
    const float a = glm::radians(c.degrees);
    Entity* t = controller->GetClosestTargetPosition({std::sin(a), std::cos(a)});
    EXPECT_EQ(t, target(c.target)) << c.degrees << " degrees";
  }
  // Backwards the two wide targets tie as the nearest, as does everything for
  // a zero direction: the lower index wins.
  EXPECT_EQ(controller->GetClosestTargetPosition(Vec2(0.f)), target(0));
}

TEST_F(PenaltyFixture, TheBallArcsTowardsTheKickerShrinksAndEndsOnItsTarget) {
  start(true);
  untilBattle();
  keeperSwipe(-150.f);  // out of the ball's way
  settle();
  const Vec2 spot = ball->transform().position2();
  swipeFromBall(towardsGoal());  // to the middle of the net
  const Vec2 goal = target(2)->transform().position2();
  const float journey = glm::distance(spot, goal);
  // Half way through the flight the ball is a whole unit behind the straight line.
  ASSERT_TRUE(h.runUntil([this] { return controller->fractionOfJourney >= 0.5f; }, 1.f));
  const float f = controller->fractionOfJourney;
  const float straightY = spot.y + (goal.y - spot.y) * f;
  EXPECT_NEAR(ball->transform().position().y, straightY - std::sin(3.14159265f * f), 1e-3f);
  EXPECT_LT(ball->transform().localScale().x, 1.f);
  ASSERT_TRUE(h.runUntil([this] { return !controller->isFlying(); }, 1.f));
  EXPECT_NEAR(glm::distance(ball->transform().position2(), goal), 0.f, 1e-4f);
  EXPECT_NEAR(ball->transform().localScale().x, PenaltyKicksController::kFlightScale, 1e-4f);
  // The flight lasts the journey at the ball's speed.
  EXPECT_NEAR(now() - controller->startTime, journey / controller->moveSpeed, 0.04);
}

// A goal, then the kick cycle: 1 s to the switched turn, the keeper's new
// colours 1.5 s after that, the pitch turning from 1 s to 2 s after it, then
// 1 s back to the spot.
TEST_F(PenaltyFixture, AGoalCountsForTheKickerAndThePitchTurnsForTheOtherSide) {
  start(true);
  untilBattle();
  keeperSwipe(-150.f);  // blue dives to its left, red's right side of the goal stays open
  settle();
  swipeFromBall(towardsGoal());
  ASSERT_TRUE(untilOutcome());
  const double scored = now();
  EXPECT_EQ(controller->outcome(), Outcome::Goal);
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->RedPointsTxt->text, "1");
  EXPECT_TRUE(manager->GoalSound->isPlaying());
  EXPECT_EQ(ballOrder(), PenaltyKicksController::kBallInNetOrder);
  EXPECT_EQ(ball->transform().children().front()->entity().get<SpriteRenderer>()->orderInLayer,
            PenaltyKicksController::kBallShadowInNetOrder);

  runTo(scored + 0.98);
  EXPECT_TRUE(redKicks());
  runTo(scored + 1.02);
  EXPECT_FALSE(redKicks());
  EXPECT_NEAR(pitchTurn(), 0.f, 1e-3f);
  runTo(scored + 2.45);
  EXPECT_GT(pitchTurn(), 60.f);
  EXPECT_LT(pitchTurn(), 120.f);
  EXPECT_EQ(controller->goalKeeper->sprite().texture, keeper->GoalKeeperBlueSprites[0].texture);
  runTo(scored + 2.55);
  EXPECT_EQ(controller->goalKeeper->sprite().texture, keeper->GoalKeeperRedSprites[0].texture);
  runTo(scored + 3.02);
  EXPECT_NEAR(pitchTurn(), 180.f, 1e-3f);
  EXPECT_FALSE(controller->canShoot);
  runTo(scored + 4.05);
  EXPECT_TRUE(controller->canShoot);
  EXPECT_EQ(ballOrder(), PenaltyKicksController::kBallOrder);
  EXPECT_NEAR(glm::distance(ball->transform().localPosition(), controller->ballSpawnPosition->transform().localPosition()),
              0.f, 1e-4f);
  EXPECT_TRUE(keeper->standsAt(keeper->centerPosition));
  EXPECT_TRUE(keeper->canJump);
  // The ball's spot is now at blue's end.
  EXPECT_GT(ball->transform().position().y, 1.f);
}
