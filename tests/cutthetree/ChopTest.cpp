// Taps, chops, the slide of the tree, branches and stuns, for both trees.
#include <cmath>

#include "CutTheTreeFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectLayout.h"

using namespace duel;
using duel::testing::CutTheTreeTest;

namespace {

using Chop = CutTheTreeTest;

// The sides of the board for a table of cases: red's tree and blue's (two humans).
struct TreeSide {
  const char* name;
  bool red;
};
constexpr TreeSide kTrees[] = {{"red", true}, {"blue", false}};

// A tap is always a move; it chops (a point and a slide) only when no branch
// of the tree faces the lumberjack's new side at its height. A branch above
// the head at the end of the move stuns.
TEST_F(Chop, EveryTapMovesAndChopsOnlyWhenTheWayIsClear) {
  struct Case {
    const char* what;
    bool startLeft;        // where the lumberjack stands
    int branchSegment;     // -1: no branch
    int branchSide;        // 0 left, 1 right
    bool tapLeft;
    bool chops, endsLeft, stuns;
  };
  const Case cases[] = {
      {"same side, clear", true, -1, 0, true, true, true, false},
      {"switch sides, clear", true, -1, 0, false, true, false, false},
      {"switch into a branch at its height", true, 0, 1, false, false, false, true},
      {"branch across the trunk is cut", true, 0, 1, true, true, true, false},
      {"branch a segment above the new side", false, 1, 0, true, true, true, true},
      {"branch a segment above the other side", true, 1, 1, true, true, true, false},
      {"branch two segments up is no danger yet", true, 2, 0, true, true, true, false},
  };
  for (const TreeSide& tree : kTrees)
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(tree.name) + ": " + k.what);
      startQuietPlay(true);
      clearBranches(true);
      clearBranches(false);
      if (!k.startLeft) tree.red ? c->RedMoveToRight() : c->BlueMoveToRight();
      if (k.startLeft) tree.red ? c->RedMoveToLeft() : c->BlueMoveToLeft();
      if (k.branchSegment >= 0) placeBranch(tree.red, k.branchSegment, k.branchSide);
      h.step();
      chopSide(tree.red, k.tapLeft);
      EXPECT_EQ(points(tree.red), k.chops ? 1 : 0);
      EXPECT_EQ(onLeft(tree.red), k.endsLeft);
      EXPECT_EQ(stunned(tree.red), k.stuns);
      EXPECT_EQ(points(!tree.red), 0) << "the other side scored";
    }
}

// The tree eases down one segment per chop (blue's up), not at once, and
// lands exactly on its place; chops during a slide push the target on.
TEST_F(Chop, TheTreeSlidesOneSegmentPerChopWithEasing) {
  for (const TreeSide& tree : kTrees) {
    SCOPED_TRACE(tree.name);
    startQuietPlay(true);
    clearBranches(tree.red);
    Entity* carrier = (tree.red ? c->RedTreeParent : c->BlueTreeParent).get();
    const float dir = tree.red ? -1.f : 1.f;
    tapSide(tree.red, true);
    const float afterOne = carrier->transform().localPosition().y * dir;
    EXPECT_GT(afterOne, 0.f);
    EXPECT_LT(afterOne, 0.5f * kSeg) << "the slide eases in over a few frames";
    tapSide(tree.red, true);
    runFor(1.0);
    EXPECT_FLOAT_EQ(carrier->transform().localPosition().y, 2.f * kSeg * dir);
    EXPECT_FALSE(tree.red ? c->isMovingRedTree : c->isMovingBlueTree);
    EXPECT_EQ(points(tree.red), 2);
  }
}

// The cut branch leaves the tree at once, falls on its own (its copy plays
// under TempParent) and is gone a second later; a new one grows at the far
// end. A chop with nothing facing the lumberjack grows nothing.
TEST_F(Chop, ACutBranchFallsAwayAndANewOneGrowsAtTheFarEnd) {
  for (const TreeSide& tree : kTrees) {
    SCOPED_TRACE(tree.name);
    startQuietPlay(true);
    clearBranches(tree.red);
    tree.red ? c->RedMoveToLeft() : c->BlueMoveToLeft();
    Entity* b = placeBranch(tree.red, 0, 1);
    Ref<Entity> cut(b);
    h.step();
    chopSide(tree.red, true);  // from the left, the right branch faces it
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->transform().parent(), &c->TempParent->transform());
    EXPECT_TRUE(cut->transform().child(0)->entity().activeInHierarchy()) << "the falling branch shows";
    EXPECT_FALSE(cut->get<SpriteRenderer>()->enabled());
    ASSERT_EQ(branches(tree.red).size(), 1u) << "one new branch";
    runFor(1.0);
    EXPECT_FALSE(cut) << "gone a second after the cut";

    const std::size_t before = branches(tree.red).size();
    clearBranches(tree.red);
    chopSide(tree.red, true);
    EXPECT_EQ(points(tree.red), 2);
    EXPECT_TRUE(branches(tree.red).empty()) << before;
  }
}

// A stunned lumberjack sits for 2 s, ignores taps, and stands up on the
// other side of the trunk.
TEST_F(Chop, AStunLastsTwoSecondsAndEndsOnTheOtherSide) {
  for (const TreeSide& tree : kTrees) {
    SCOPED_TRACE(tree.name);
    startQuietPlay(true);
    clearBranches(tree.red);
    placeBranch(tree.red, 1, 0);
    h.step();
    chopSide(tree.red, true);
    ASSERT_TRUE(stunned(tree.red));
    EXPECT_TRUE((tree.red ? c->RedPlayerSitState : c->BluePlayerSitState)->activeSelf());
    EXPECT_FALSE((tree.red ? c->RedPlayerStandState : c->BluePlayerStandState)->activeSelf());
    chopSide(tree.red, false);
    EXPECT_EQ(points(tree.red), 1) << "a stunned lumberjack does not chop";
    EXPECT_TRUE(onLeft(tree.red));
    runFor(1.7);
    EXPECT_TRUE(stunned(tree.red)) << "still down just before 2 s";
    runFor(0.2);
    EXPECT_FALSE(stunned(tree.red));
    EXPECT_FALSE(onLeft(tree.red)) << "back on the other side";
    Entity* marker = (tree.red ? c->RedPlayerRightPos : c->BluePlayerRightPos).get();
    EXPECT_EQ(player(tree.red)->transform().localPosition(), marker->transform().localPosition());
    EXPECT_EQ(player(tree.red)->transform().localScale(), marker->transform().localScale());
  }
}

// New branches keep to the far end: one segment on when the side repeats,
// two when it changes (a free segment between opposite branches). Blue's
// far end is towards the middle too, below its branches.
TEST_F(Chop, NewBranchesGrowOneOrTwoSegmentsBeyondTheFarEnd) {
  for (const TreeSide& tree : kTrees) {
    SCOPED_TRACE(tree.name);
    start(true);
    const float towardsMiddle = tree.red ? 1.f : -1.f;
    auto farEnd = [&] {
      float best = -1e9f;
      for (Entity* b : branches(tree.red)) best = std::max(best, b->transform().position().y * towardsMiddle);
      return best;
    };
    // The first branches lie between the lumberjack and the middle, all on one side.
    for (Entity* b : branches(tree.red)) {
      const float y = b->transform().position().y;
      EXPECT_GT((y - playerY(tree.red)) * towardsMiddle, kSeg) << "first branches leave the opening chops free";
      EXPECT_EQ(b->transform().localScale().x, branches(tree.red).front()->transform().localScale().x);
    }
    for (int i = 0; i < 20; ++i) {
      const float end = farEnd();
      const int last = tree.red ? spawner->redLastBranch : spawner->blueLastBranch;
      tree.red ? spawner->SpawnNewRedBranch() : spawner->SpawnNewBlueBranch();
      const float step = (spawner->obj->transform().position().y * towardsMiddle - end) / kSeg;
      EXPECT_NEAR(step, spawner->rand == last ? 1.f : 2.f, 1e-3f);
      EXPECT_EQ(spawner->obj->transform().localScale().x < 0.f, spawner->rand == 1);
    }
  }
}

// Touches in blue's half do nothing against the bot; a touch on the back
// button does nothing to the tree and hides the touches after it that frame.
TEST_F(Chop, TouchesOnlyCountInTheirOwnHalfAndNeverThroughTheInterface) {
  startQuietPlay(false);
  const int blue = manager->BluePoints;
  const bool blueLeft = onLeft(false);
  tapSide(false, !blueLeft);
  runFor(0.1);
  EXPECT_EQ(manager->BluePoints, blue);
  EXPECT_EQ(onLeft(false), blueLeft);

  Entity* back = h.find("BackButton");
  ASSERT_NE(back, nullptr);
  const Vec4 r = back->get<RectLayout>()->screenRect();
  h.press(0, {r.x + r.z * 0.5f, r.y + r.w * 0.5f});
  h.pressWorld(1, tapPoint(true, true));
  h.step();
  EXPECT_EQ(c->redTreeMoveCounter, 0) << "the touch after the back button's waits";
  EXPECT_FALSE(c->RedPlayerArmSet_2->activeSelf());
}

}  // namespace
