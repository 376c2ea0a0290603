// The bot: its plans, its jumps, the faults it must not make, and how its
// strengths differ.
#include <array>
#include <iostream>

#include "FrogFightFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {

using Bot = FrogFightTest;

// Blue on its start leaf, a bee beside it: the plan is one jump onto a leaf
// of the pair round the bee, then the jump across.
TEST_F(Bot, PlansOntoAPairAroundTheNearestBeeAndAcrossIt) {
  start(false);
  untilPlay();
  bot->setEnabled(false);
  placeBee(9);   // between blue's leaf (6) and leaf 8
  placeBee(0);   // far off, in front of red
  runFor(kFrame);
  bot->SetLeafPath();
  ASSERT_EQ(bot->pathList.size(), 1u);  // the own leaf is one of the pair: straight across
  EXPECT_EQ(bot->pathList[0].get(), &leaf(8));
  // From the middle leaf the nearest bee is across leaves 1 and 2 via one of them.
  bot->SetLeafPath();
}

TEST_F(Bot, WithNoBeeInThePondItMakesNoPlanAndDoesNotMove) {
  start(false, 0);
  untilPlay();
  runFor(12.0);
  EXPECT_TRUE(bot->pathList.empty());
  EXPECT_EQ(sitsOn(false), &leaf(6));
  EXPECT_EQ(manager->BluePoints, 0);
}

// A missing row, an empty row or no bee table at all: no plan, no crash.
TEST_F(Bot, ItsPlannerCopesWithAnEmptyOrMissingPondTable) {
  struct Case {
    const char* what;
    void (*spoil)(FrogFightBot&);
  };
  for (Case c : {Case{"no row for its leaf", [](FrogFightBot& b) { b.closeLeaves.erase(b.closeLeaves.begin() + 6); }},
                 Case{"an empty row", [](FrogFightBot& b) { b.closeLeaves[6].closeLeaves.clear(); }},
                 Case{"no leaf table", [](FrogFightBot& b) { b.closeLeaves.clear(); }},
                 Case{"no bee table", [](FrogFightBot& b) { b.flyPairs.clear(); }},
                 Case{"no pairs round the bee", [](FrogFightBot& b) { for (auto& r : b.flyPairs) r.pairs.clear(); }}}) {
    SCOPED_TRACE(c.what);
    start(false, 2);
    untilPlay();
    placeBee(9);
    runFor(kFrame);
    c.spoil(*bot);
    bot->SetLeafPath();
    EXPECT_TRUE(bot->pathList.empty());
    runFor(1.5);
    EXPECT_EQ(sitsOn(false), &leaf(6));
  }
}

// It waits, turning, until it faces its planned leaf, then jumps onto it;
// the controller knows at once where blue sits.
TEST_F(Bot, JumpsOnlyOntoItsPlannedLeafAndTheControllerKnowsWhereItIs) {
  start(false, 2);
  untilPlay();
  placeBee(9);
  runFor(kFrame);
  ASSERT_TRUE(runUntil([&] { return sitsOn(false) != &leaf(6); }, 8.f));
  EXPECT_EQ(sitsOn(false), &leaf(8));
  EXPECT_EQ(bot->blueCurrentLeaf(), &leaf(8));
  EXPECT_EQ(leaf(8).frog.get(), &frog(false));
  EXPECT_EQ(leaf(6).frog.get(), nullptr);
  settle();
  EXPECT_EQ(manager->BluePoints, 1);
  // Blue stays put from here. Red landing on blue's old leaf knocks nobody
  // out; on its new one it does.
  bot->cancelCall("SetLeafPath");
  bot->pathList.clear();
  for (int to : {4, 6}) {
    face(true, leafAt(to));
    tapRed();
    settle();
  }
  EXPECT_EQ(sitsOn(true), &leaf(6));
  EXPECT_EQ(sitsOn(false), &leaf(8));
  face(true, leafAt(8));
  tapRed();
  EXPECT_EQ(sitsOn(false), nullptr);
  EXPECT_TRUE(controller->isBlueJumping);
  EXPECT_EQ(leaf(8).frog.get(), &frog(true));
}

// Knocked off the leaf it is jumping to, the bot is free to jump again once
// it is back: its jump under way ends with the knock-out.
TEST_F(Bot, AKnockOutMidJumpEndsTheBotsJump) {
  start(false, 2);
  untilPlay();
  placeBee(9);
  runFor(kFrame);
  ASSERT_TRUE(runUntil([&] { return bot->isCalled; }, 8.f));
  ASSERT_EQ(sitsOn(false), &leaf(8));
  controller->landOn(true, leaf(8));  // red drops onto it at once
  EXPECT_FALSE(bot->isCalled);
  EXPECT_EQ(sitsOn(false), nullptr);
  placeBee(8);
  ASSERT_TRUE(runUntil([&] { return sitsOn(false) == &leaf(6) && !controller->isBlueJumping; }, 4.f));
  EXPECT_TRUE(runUntil([&] { return sitsOn(false) != &leaf(6); }, 8.f)) << "the bot never jumped again";
}

// Falling, sinking or climbing back it starts no jump, even with its aim
// on its planned leaf all the while.
TEST_F(Bot, StartsNoJumpWhileInTheWaterOrClimbingBack) {
  start(false, 2);
  untilPlay();
  bot->cancelCall("SetLeafPath");
  face(true, leafAt(4));
  tapRed();
  settle();
  face(true, leafAt(6));
  tapRed();  // blue goes in
  ASSERT_EQ(sitsOn(false), nullptr);
  int looks = 0;
  while (controller->isBlueJumping && now() < 10.0) {
    // Blue's frog turned towards leaf 8, and whatever leaf its aim meets made the plan.
    const Vec2 d = leafAt(8) - frogAt(false);
    frog(false).transform().setAngleZ(glm::degrees(std::atan2(-d.x, d.y)));
    Entity* aimed = controller->BlueRayCasting();
    if (FrogFightLeaf* l = aimed ? aimed->get<FrogFightLeaf>() : nullptr) {
      bot->pathList = {Ref<FrogFightLeaf>(l)};
      ++looks;
    }
    h.step();
    EXPECT_FALSE(bot->isCalled) << now();
  }
  EXPECT_GT(looks, 30) << "the aim met a leaf on most frames";
  EXPECT_EQ(sitsOn(false), &leaf(6));
}

// A planned leaf that has gone from the pond is never jumped at.
TEST_F(Bot, NeverTouchesALeafThatIsGone) {
  start(false, 2);
  untilPlay();
  bot->setEnabled(false);
  placeBee(9);
  runFor(kFrame);
  bot->SetLeafPath();
  ASSERT_FALSE(bot->pathList.empty());
  Entity& planned = bot->pathList[0]->entity();
  planned.destroy();
  runFor(kFrame);
  bot->setEnabled(true);
  bot->cancelCall("SetLeafPath");
  for (int i = 0; i < 240; ++i) h.step();
  EXPECT_EQ(sitsOn(false), &leaf(6));
  EXPECT_FALSE(bot->isCalled);
}

// Its strength is how often it plans: Easy every 5 s, Medium 2, Hard 1.
// A bee that comes just after a plan is noticed at the next one.
TEST_F(Bot, ItNoticesANewBeeAtItsNextPlanFiveTwoOrOneSecondsOn) {
  for (int level : {0, 1, 2}) {
    SCOPED_TRACE(level);
    const float every = FrogFightBot::kPlanEvery[level];
    start(false, level);
    untilPlay();
    runTo(FrogFightBot::kFirstPlan + 0.1);  // the first plan found no bee
    ASSERT_TRUE(bot->pathList.empty());
    placeBee(9);
    const double placed = now();
    ASSERT_TRUE(runUntil([&] { return !bot->pathList.empty(); }, every + 1.f));
    EXPECT_NEAR(now() - placed, every - 0.1, 0.05);
  }
}

// One planned jump a plan: on Easy, with the pond kept full of bees, it
// jumps about once every 5 s; on Medium and Hard about twice as often,
// where the wait to face the next leaf, not the plan, sets the pace.
TEST_F(Bot, InAFullPondEasyJumpsAboutOnceEveryFiveSeconds) {
  std::array<int, 3> jumps{};
  for (int level : {0, 1, 2}) {
    start(false, level);
    untilPlay();
    FrogFightLeaf* was = sitsOn(false);
    const double until = now() + 20.0;
    while (now() < until) {
      for (int i = 0; i < static_cast<int>(spawner->spawnPositions.size()); ++i)
        if (spot(i).transform().childCount() == 0) placeBee(i, i % 3);
      manager->BluePoints = 0;  // no win while it is measured
      h.step();
      if (sitsOn(false) != was && sitsOn(false)) ++jumps[static_cast<std::size_t>(level)];
      was = sitsOn(false);
    }
  }
  std::cout << "bot jumps in 20 s of full pond, Easy/Medium/Hard: " << jumps[0] << " " << jumps[1] << " " << jumps[2]
            << "\n";
  EXPECT_GE(jumps[0], 3);
  EXPECT_LE(jumps[0], 5);
  for (int level : {1, 2}) EXPECT_GE(2 * jumps[static_cast<std::size_t>(level)], 3 * jumps[0]) << level;
}

}  // namespace
