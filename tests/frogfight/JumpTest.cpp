// Jumps, falls, knock-outs and the climbs back onto the start leaves.
#include "FrogFightFixture.h"
#include "engine/ui/RectLayout.h"

using namespace duel;
using namespace duel::testing;

namespace {

using Jumps = FrogFightTest;

TEST_F(Jumps, TheFrogsClimbOntoTheirStartLeavesOneSecondIntoTheScene) {
  start(true);
  runTo(C::kStartDelay - 0.05);
  EXPECT_FALSE(frog(true).activeInHierarchy());
  EXPECT_FALSE(frog(false).activeInHierarchy());
  runTo(C::kStartDelay + C::kJumpSeconds + 0.05);
  for (bool red : {true, false}) {
    SCOPED_TRACE(red ? "red" : "blue");
    EXPECT_TRUE(frog(red).activeInHierarchy());
    EXPECT_EQ(sitsOn(red), &leaf(red ? 0 : 6));
    EXPECT_EQ(leaf(red ? 0 : 6).frog.get(), &frog(red));
    EXPECT_LT(glm::distance(frogAt(red), leafAt(red ? 0 : 6)), 0.01f);
    EXPECT_FALSE(controller->isJumping(red));
  }
  // Each faces the other end of the pond.
  EXPECT_GT(frog(true).transform().up().y, 0.99f);
  EXPECT_LT(frog(false).transform().up().y, -0.99f);
}

TEST_F(Jumps, ALeafTurnsOnlyWhileAFrogSitsOnIt) {
  start(true);
  untilPlay();
  const float homeBefore = leaf(0).transform().angleZ(), emptyBefore = leaf(4).transform().angleZ();
  runFor(0.5);
  EXPECT_NEAR(std::abs(leaf(0).transform().angleZ() - homeBefore), 50.f, 2.f);  // 100° a second
  EXPECT_FLOAT_EQ(leaf(4).transform().angleZ(), emptyBefore);
  face(true, leafAt(4));
  leaf(0).canRotate = true;
  // Straight up passes the bee spot in front of red's leaf, empty now.
  tapRed();
  settle();
  EXPECT_EQ(sitsOn(true), &leaf(4));
  const float left = leaf(0).transform().angleZ(), middle = leaf(4).transform().angleZ();
  runFor(0.5);
  EXPECT_FLOAT_EQ(leaf(0).transform().angleZ(), left);
  EXPECT_NEAR(std::abs(leaf(4).transform().angleZ() - middle), 35.f, 2.f);  // the middle leaf's 70°
}

// The three rays: the centre decides; the sides count only when it meets
// nothing; and whatever it meets first that is not a leaf means water.
TEST_F(Jumps, TheAimTriesTheCentreRayThenTheLeftThenTheRight) {
  start(true);
  untilPlay();
  struct Case {
    const char* what;
    int target;
    float off;  // the aim's offset beside the target's middle, to the frog's left
    FrogRayHit FrogFightController::*ray;  // the ray that meets it (none: water)
  };
  // Leaves 1 and 2 are 2.4 from red's leaf, 0.62 in radius; the side rays
  // sit 0.22 beside the centre one. Past the outer rims lies open water.
  for (Case c : {Case{"dead centre", 1, 0.f, &C::hitCenterRed},
                 Case{"past the rim on the left: the right ray meets it", 1, 0.74f, &C::hitRightRed},
                 Case{"past the rim on the right: the left ray meets it", 2, -0.74f, &C::hitLeftRed},
                 Case{"too far off", 1, 1.1f, nullptr}}) {
    SCOPED_TRACE(c.what);
    start(true);
    untilPlay();
    face(true, besideMiddle(true, c.target, c.off));
    Entity* aimed = controller->RedRayCasting();
    if (c.ray) {
      EXPECT_EQ(aimed, &leaf(c.target).entity());
      EXPECT_EQ((controller->*c.ray).object.get(), &leaf(c.target).entity());
      if (c.ray != &C::hitCenterRed) EXPECT_FALSE(controller->hitCenterRed.object);
    }
    tapRed();
    settle();
    EXPECT_EQ(sitsOn(true), c.ray ? &leaf(c.target) : nullptr);
  }
}

TEST_F(Jumps, ABeeInTheWayMeansWaterEvenWithALeafBehindIt) {
  start(true);
  untilPlay();
  placeBee(6);  // between red's leaf and leaf 1
  runFor(kFrame);
  face(true, leafAt(1));
  tapRed();
  EXPECT_EQ(sitsOn(true), nullptr);
  EXPECT_EQ(leaf(0).frog.get(), nullptr);
  EXPECT_FALSE(leaf(0).canRotate);
  runFor(C::kFallSeconds);
  // It fell 1.5 units on, and its body took the bee on the way.
  EXPECT_NEAR(glm::distance(frogAt(true), leafAt(0)), C::kFallReach, 0.05f);
  EXPECT_EQ(manager->RedPoints, 1);
}

// Into open water: 0.5 s on, sunk 0.75 s in, a second under, and the 0.5 s
// climb: about 2.25 s from the tap to standing on the start leaf again.
TEST_F(Jumps, AFallIntoTheWaterTakesAbout2_25sAndEndsOnTheStartLeaf) {
  start(true);
  untilPlay();
  face(true, {-4.f, -3.6f});  // sideways off the pond
  tapRed();
  const double fell = now() - kFrame;
  ASSERT_TRUE(controller->isRedJumping);
  EXPECT_TRUE(runUntil([&] { return !controller->isRedJumping; }, 4.f));
  EXPECT_NEAR(now() - fell, 2.25, 0.05);
  EXPECT_EQ(sitsOn(true), &leaf(0));
  EXPECT_NEAR(frog(true).transform().lossyScale().x, 1.f, 1e-4f);
  EXPECT_GT(frog(true).transform().up().y, 0.99f);
}

// A tap while the side's frog is on the move does nothing, on either half.
TEST_F(Jumps, TapsWhileTheFrogIsJumpingFallingOrClimbingBackDoNothing) {
  start(true);
  untilPlay();
  for (bool red : {true, false}) {
    SCOPED_TRACE(red ? "red" : "blue");
    face(red, leafAt(red ? 2 : 8));
    red ? tapRed() : tapBlue();
    ASSERT_EQ(sitsOn(red), &leaf(red ? 2 : 8));
    face(red, leafAt(red ? 5 : 3));  // a tap now would go elsewhere
    red ? tapRed(2) : tapBlue(3);
    settle();
    EXPECT_EQ(sitsOn(red), &leaf(red ? 2 : 8));
  }
  // Into the water, then taps while it sinks and while it climbs back.
  face(true, {4.f, -1.8f});
  tapRed();
  const double fell = now() - kFrame;
  for (float t : {0.3f, 1.f, kFallToBack - 0.2f}) {
    runTo(fell + t);
    tapRed();
    EXPECT_TRUE(controller->isRedJumping) << t;
  }
  runUntil([&] { return !controller->isRedJumping; }, 3.f);
  EXPECT_EQ(sitsOn(true), &leaf(0));
}

TEST_F(Jumps, BluesHalfJumpsNothingAgainstTheBot) {
  start(false);
  untilPlay();
  bot->setEnabled(false);
  face(false, leafAt(8));
  tapBlue();
  settle();
  EXPECT_EQ(sitsOn(false), &leaf(6));
}

TEST_F(Jumps, ATapOnTheBackButtonMovesNoFrog) {
  start(true);
  untilPlay();
  face(true, leafAt(1));
  Camera* cam = Camera::main(h.scene());
  const Vec4 r = h.find("BackButton")->get<RectLayout>()->screenRect();
  const Vec2 onBack = Vec2(cam->screenToWorld({r.x + r.z * 0.5f, r.y + r.w * 0.5f}));
  ASSERT_LT(onBack.y, 0.f);  // in red's half
  touch(0, onBack);
  EXPECT_EQ(sitsOn(true), &leaf(0));
  EXPECT_FALSE(controller->isRedJumping);
}

// Landing on the other frog's leaf knocks it into the water; it is back on
// its start leaf about 2.5 s later and knocks the attacker off in turn.
TEST_F(Jumps, LandingOnTheOpponentKnocksItOutAndItsReturnKnocksTheAttackerOut) {
  start(true);
  untilPlay();
  face(true, leafAt(4));
  tapRed();
  settle();
  face(true, leafAt(6));
  tapRed();
  const double landed = now() - kFrame;
  EXPECT_EQ(sitsOn(true), &leaf(6));
  EXPECT_EQ(sitsOn(false), nullptr);
  EXPECT_TRUE(controller->isBlueJumping);
  settle();
  EXPECT_EQ(leaf(6).frog.get(), &frog(true));
  ASSERT_TRUE(runUntil([&] { return sitsOn(false) != nullptr; }, 3.f));
  // Blue's climb begins and red, sitting on blue's start leaf, goes in.
  EXPECT_NEAR(now() - landed, kKnockToBack - C::kJumpSeconds, 0.05);
  EXPECT_EQ(sitsOn(false), &leaf(6));
  EXPECT_EQ(sitsOn(true), nullptr);
  EXPECT_TRUE(controller->isRedJumping);
  runFor(C::kJumpSeconds + 0.05);
  EXPECT_FALSE(controller->isBlueJumping);
  EXPECT_EQ(leaf(6).frog.get(), &frog(false));
}

// A frog knocked off the leaf it is still landing on: its jump stops where
// it is, so the jump's end never lets the frog in the water jump again or
// sets its leaf turning.
TEST_F(Jumps, AFrogKnockedOutMidJumpStaysOutOfPlayUntilItsClimb) {
  start(true);
  untilPlay();
  face(false, leafAt(4));
  tapBlue();
  runFor(0.1);  // blue is on its way to the middle leaf
  face(true, leafAt(4));
  tapRed();
  EXPECT_EQ(sitsOn(false), nullptr);
  runFor(C::kJumpSeconds);  // past the end blue's jump would have had
  EXPECT_TRUE(controller->isBlueJumping);
  EXPECT_NE(frog(false).transform().parent(), &leaf(4).transform());
  EXPECT_EQ(leaf(4).frog.get(), &frog(true));
  tapBlue();  // no jump from the water
  EXPECT_EQ(sitsOn(false), nullptr);
  ASSERT_TRUE(runUntil([&] { return !controller->isBlueJumping; }, 3.f));
  EXPECT_EQ(sitsOn(false), &leaf(6));
}

}  // namespace
