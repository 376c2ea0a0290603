// The keeper's swipes and taps, from either end of the pitch.
#include <cmath>

#include "PenaltyFixture.h"

using namespace duel;
using namespace duel::testing;

TEST_F(PenaltyFixture, ATapWithoutMovementSendsTheKeeperToTheCentre) {
  start(true);
  untilBattle();
  keeperSwipe(-120.f);
  settle();
  ASSERT_TRUE(keeper->standsAt(keeper->leftPosition));
  keeperSwipe(0.f);  // a zero vector's unit vector is zero, never NaN
  settle();
  EXPECT_TRUE(keeper->standsAt(keeper->centerPosition));
  EXPECT_TRUE(std::isfinite(keeper->transform().localPosition().x));
  EXPECT_EQ(PenaltyKicksGoalKeeper::unitOrZero(Vec2(0.f)), Vec2(0.f));
}

TEST_F(PenaltyFixture, SwipesMoveTheKeeperOnePlaceAtATimeInTheScreensDirection) {
  start(true);
  untilBattle();
  struct Step {
    float dx;
    const char* place;
  };
  // Blue keeps at the top while red kicks: the screen's right is the pitch's right.
  const Step whileRedKicks[] = {{-80.f, "left"}, {-80.f, "left"}, {80.f, "centre"}, {80.f, "right"}, {80.f, "right"},
                                {-80.f, "centre"}};
  auto placeIs = [this](const std::string& p) {
    return keeper->standsAt(p == "left" ? keeper->leftPosition : p == "right" ? keeper->rightPosition : keeper->centerPosition);
  };
  for (const Step& s : whileRedKicks) {
    keeperSwipe(s.dx);
    settle();
    EXPECT_TRUE(placeIs(s.place)) << s.dx << " to " << s.place;
  }
  // Turned round for blue's kick: red keeps at the bottom and the pitch's left is the screen's right.
  controller->ballKickTurn = BallKickTurn::BlueTurn;
  controller->ParentObj->transform().setLocalEuler({0.f, 0.f, 180.f});
  keeperSwipe(80.f);
  settle();
  EXPECT_TRUE(placeIs("left"));
  EXPECT_GT(keeper->transform().position().x, 0.f) << "on the screen's right";
}

TEST_F(PenaltyFixture, AKeeperThatCannotJumpStaysAndAJumpPlaysItsSoundAndDivingPicture) {
  start(true);
  untilBattle();
  keeperSwipe(120.f);
  EXPECT_EQ(controller->goalKeeper->sprite().texture, keeper->GoalKeeperBlueSprites[1].texture);
  EXPECT_TRUE(manager->KeeperMoveSound->isPlaying());
  settle();
  EXPECT_EQ(controller->goalKeeper->sprite().texture, keeper->GoalKeeperBlueSprites[0].texture);
  keeper->canJump = false;
  keeperSwipe(-120.f);
  settle();
  EXPECT_TRUE(keeper->standsAt(keeper->rightPosition));
}

TEST_F(PenaltyFixture, AgainstTheBotRedsKeeperSwipesOnlyWhileBlueKicks) {
  start(false);
  untilBattle();
  keeperSwipe(120.f);  // the top half: the bot's goal
  settle();
  EXPECT_TRUE(keeper->standsAt(keeper->centerPosition));
}
