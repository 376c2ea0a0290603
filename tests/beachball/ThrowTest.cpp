// Throwing: a tap in the own half throws along the thrower's aim while the
// aim meets the pool, at most once a second, and the thrower lunges.
#include "BeachBallFixture.h"

#include "engine/render/SpriteRenderer.h"

using namespace duel;
using duel::testing::BeachBallFixture;

namespace {
struct BeachBallThrow : BeachBallFixture {
  BeachBallProjectile* lastThrown(bool red) {
    BeachBallProjectile* last = nullptr;
    for (auto* p : h.scene().findComponents<BeachBallProjectile>())
      if ((p->projectileType == ProjectileType::Red) == red) last = p;
    return last;
  }
};
}  // namespace

TEST_F(BeachBallThrow, ATapThrowsAlongTheAimAndTheBallSetsOffAtTenUnitsASecond) {
  for (bool red : {true, false}) {
    SCOPED_TRACE(red ? "red" : "blue");
    start(true);
    toPlay();
    faceAt(red, 20.f);
    tapHalf(red);
    ASSERT_EQ(thrown(red), 1);
    EXPECT_EQ(thrown(!red), 0);
    EXPECT_TRUE(manager->BallThrowSound->isPlaying());
    EXPECT_FALSE(red ? controller->isEnableRedController : controller->isEnableBlueController);
    h.step(2);
    const Vec2 v = lastThrown(red)->rb->velocity();
    const Vec2 up(thrower(red)->transform().up());
    const Vec2 facing = red ? up : -up;
    EXPECT_NEAR(glm::length(v), 10.f, 0.2f);
    EXPECT_GT(glm::dot(glm::normalize(v), facing), 0.999f);
    EXPECT_GT(red ? v.y : -v.y, 0.f);  // towards the far end
  }
}

TEST_F(BeachBallThrow, ASideThrowsAtMostOnceASecond) {
  start(true);
  toPlay();
  placeBall({1.5f, 1.f});  // out of the way: the balls fly on
  faceAt(true, 0.f);
  tapHalf(true);
  const double first = now();
  runTo(first + 0.5);
  tapHalf(true, 1);
  runTo(first + 0.95);
  tapHalf(true, 2);
  EXPECT_EQ(thrown(true), 1);
  faceAt(true, 0.f);  // the swing came back 0.3 s after the throw
  runTo(first + 1.05);
  tapHalf(true, 3);
  EXPECT_EQ(thrown(true), 2);
}

TEST_F(BeachBallThrow, AnAimThatMissesThePoolEmptiesTheHandsAndThrowsNothing) {
  start(true);
  toPlay();
  faceAt(true, 0.f);
  EXPECT_TRUE(controller->isPoolRed);
  EXPECT_TRUE(controller->RedMegazineSprite->activeSelf());
  faceAt(true, 85.f);  // past the pool's corner: the wall comes first
  EXPECT_FALSE(controller->isPoolRed);
  EXPECT_FALSE(controller->RedMegazineSprite->activeSelf());
  tapHalf(true);
  EXPECT_EQ(thrown(true), 0);
  EXPECT_TRUE(controller->isEnableRedController);
}

TEST_F(BeachBallThrow, EachSwingEndsPastThePoolOnEveryScreen) {
  for (const auto& shape : duel::testing::everyScreenAnd()) {
    SCOPED_TRACE(shape.name);
    start(true, 1, shape.size);
    toPlay();
    bool missed = false, met = false;
    for (int i = 0; i < 200; ++i) {
      h.step();
      (controller->isPoolRed ? met : missed) = true;
    }
    EXPECT_TRUE(met);
    EXPECT_TRUE(missed);
  }
}

TEST_F(BeachBallThrow, InPlayerVsBotTapsInBlueHalfThrowNothing) {
  start(false);
  toPlay();
  faceAt(false, 0.f);
  faceAt(true, 0.f);
  controller->isEnabledBot = false;  // the bot looks away for this test
  tapHalf(false);
  EXPECT_EQ(thrown(false), 0);
  tapHalf(true, 1);
  EXPECT_EQ(thrown(true), 1);
}

TEST_F(BeachBallThrow, ATouchOnTheInterfaceThrowsNothingAndStopsThatFramesTouches) {
  start(true);
  toPlay();
  faceAt(true, 0.f);
  // A finger on the back button (its centre on the reference screen) and a
  // tap in red's half in the same frame: no throw.
  h.press(0, {84.f, 84.f});
  h.pressWorld(1, {0.8f, -1.5f});
  h.step();
  EXPECT_EQ(thrown(true), 0);
  EXPECT_TRUE(controller->isEnableRedController);
}

TEST_F(BeachBallThrow, TheThrowerLungesOutAlongItsAimAndBackInTwoTenthsOfASecond) {
  start(true);
  toPlay();
  faceAt(true, 30.f);
  const Vec3 home = controller->redOriginalPosition;
  tapHalf(true);
  const double thrownAt = now() - h.frameTime;
  runTo(thrownAt + 0.1);
  const Vec3 out = thrower(true)->transform().position();
  const Vec3 up = thrower(true)->transform().up();
  EXPECT_NEAR(glm::length(out - (home + up * controller->redMoveDistance)), 0.f, 0.05f);
  EXPECT_FALSE(controller->RedMegazineHolder->get<SpriteRenderer>()->enabled());
  runTo(thrownAt + 0.25);
  EXPECT_NEAR(glm::length(thrower(true)->transform().position() - home), 0.f, 1e-4f);
  EXPECT_TRUE(controller->RedMegazineHolder->get<SpriteRenderer>()->enabled());
  EXPECT_EQ(controller->RedMegazineSprite->transform().parent(), &controller->RedMegazineHolder->transform());
}

// Both moves of a side share one elapsed time: a move that took over from
// another used to leave the first one running, which dragged the thrower
// back to the old target after the new move had ended.
TEST_F(BeachBallThrow, ANewThrowerMoveCancelsTheOneItReplaces) {
  start(true);
  toPlay();
  faceAt(true, 0.f);
  const Vec3 home = controller->redOriginalPosition;
  controller->RedMoveToPosition(home + Vec3(0.f, 0.8f, 0.f), 1.f);
  runFor(0.3);
  controller->RedMoveToPosition(home, 0.1f);
  runFor(1.2);
  EXPECT_NEAR(glm::length(thrower(true)->transform().position() - home), 0.f, 1e-4f);
}

// The aim holds for 0.3 s after a throw and then swings again; a point in
// between stops the throwers facing straight until the next rally.
TEST_F(BeachBallThrow, APointRightAfterAThrowKeepsTheThrowersStill) {
  start(true);
  toPlay();
  runFor(0.4);  // the swing under way
  ASSERT_TRUE(runUntil([&] { return controller->isPoolRed; }, 2.f));
  tapHalf(true);
  ASSERT_EQ(thrown(true), 1);
  runFor(0.1);
  scoreFor(false);
  runFor(0.5);  // past the throw's 0.3 s hold
  EXPECT_FALSE(controller->isAiming(true));
  EXPECT_FLOAT_EQ(thrower(true)->transform().localEuler().z, 0.f);
  runFor(1.3);
  EXPECT_FLOAT_EQ(thrower(true)->transform().localEuler().z, 0.f);
}
