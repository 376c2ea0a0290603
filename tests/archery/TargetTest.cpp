#include "ArcheryFixture.h"

#include "engine/physics/CircleCollider.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct Targets : ArcheryFixture {
  // Puts one of a side's arrows at `from`, turned to fly through `through`, and lets it go.
  ArcherArrow* fire(ArcherBow* side, Vec2 from, Vec2 through) {
    ArcherArrow* a = side->arrows.back().get();
    a->entity().setActive(true);
    a->transform().setParent(nullptr, false);
    const Vec2 d = glm::normalize(through - from) * a->direction;
    a->transform().setPosition(Vec3(from, 0.f));
    a->transform().setLocalEuler({0.f, 0.f, glm::degrees(std::atan2(-d.x, d.y))});
    a->Launch();
    return a;
  }
};
}  // namespace

// A red arrow through a target breaks it for red; a blue one, or the bot's, for blue.
TEST_F(Targets, AHitScoresForTheArrowsSideAndBreaksTheTarget) {
  for (bool pvp : {true, false}) {
    startPlaying(pvp);
    ArcherBow* blueSide = pvp ? static_cast<ArcherBow*>(blue) : bot;
    auto targets = liveTargets();
    ASSERT_GE(targets.size(), 2u);
    const Vec2 t0 = targets[0]->transform().position2(), t1 = targets[1]->transform().position2();
    fire(red, t0 - Vec2(0.f, 2.f), t0);
    fire(blueSide, t1 + Vec2(0.f, 2.f), t1);
    h.run(1.f);
    EXPECT_EQ(manager->player1Score, 1) << pvp;
    EXPECT_EQ(manager->player2Score, 1) << pvp;
    EXPECT_TRUE(targets[0]->isBroken() && targets[1]->isBroken());
    EXPECT_FALSE(targets[0]->entity().activeSelf());
    EXPECT_EQ(manager->currentSet->count, 2);
  }
}

// Every crossing is seen at the arrows' speed, however the arrow grazes the
// target: down its middle, along its rim, steeply or at a slant.
TEST_F(Targets, AnArrowAtFullSpeedIsSeenCrossingEveryPartOfATarget) {
  startPlaying(true);
  ArcheryTarget* target = liveTargets().front();
  const Vec2 c = target->transform().position2();
  const float radius = target->entity().get<CircleCollider>()->radius();
  int misses = 0, tries = 0;
  for (float slant : {0.f, 30.f, 60.f, 70.f})
    for (float across : {-0.95f, -0.5f, 0.f, 0.5f, 0.95f}) {
      start(true);
      toPlay();
      keepOnly({});
      target = manager->currentSet->targets.front().get();
      target->entity().setActive(true);
      const Vec2 dir(std::sin(glm::radians(slant)), std::cos(glm::radians(slant)));
      const Vec2 side(dir.y, -dir.x);
      const Vec2 through = c + side * (across * radius);
      fire(red, through - dir * 3.f, through);
      h.run(2.f);
      ++tries;
      if (!target->isBroken()) ++misses;
    }
  EXPECT_EQ(misses, 0) << "of " << tries;
}

// Breaking the last target of a set puts a new set in play at once, in the middle of a round.
TEST_F(Targets, TheLastTargetBrokenBringsANewSetMidRound) {
  startPlaying(true);
  auto targets = liveTargets();
  keepOnly({targets[0]});
  manager->currentSet->count = static_cast<int>(targets.size()) - 1;
  Ref<TargetSet> old = manager->currentSet;
  const Vec2 t0 = targets[0]->transform().position2();
  fire(red, t0 - Vec2(0.f, 2.f), t0);
  ASSERT_TRUE(h.runUntil([&] { return manager->currentSet.get() != old; }, 2.f));
  EXPECT_EQ(manager->player1Count, 3);  // the round goes on
  EXPECT_EQ(manager->currentSet->count, 0);
  h.step();
  EXPECT_FALSE(old);  // the cleared set is gone
  EXPECT_FALSE(liveTargets().empty());
}

// After the deciding hit the winner stays, the panel comes 1 s later and
// takes the targets away; an arrow still flying may add to the score shown,
// and one leaving the field afterwards finds no set to call into.
TEST_F(Targets, TheDecidingHitWinsOnceAndThePanelComesASecondLater) {
  startPlaying(true);
  manager->player1Score = manager->maxScore - 1;
  auto targets = liveTargets();
  ASSERT_GE(targets.size(), 2u);
  const Vec2 t0 = targets[0]->transform().position2(), t1 = targets[1]->transform().position2();
  fire(red, t0 - Vec2(0.f, 1.f), t0);
  ArcherArrow* late = fire(blue, t1 + Vec2(0.f, 3.f), t1);
  ASSERT_TRUE(h.runUntil([&] { return manager->isCompleted; }, 1.f));
  const double won = now();
  EXPECT_EQ(manager->player1Score, manager->maxScore);
  manager->player2Score = manager->maxScore - 1;
  ASSERT_TRUE(h.runUntil([&] { return manager->completePanelRed->activeSelf(); }, 2.f));
  EXPECT_NEAR(now() - won, 1.0, 0.05);
  EXPECT_EQ(manager->player2Score, manager->maxScore);  // counted, but red has won
  EXPECT_FALSE(manager->completePanelBlue->activeSelf());
  h.step();
  EXPECT_FALSE(manager->currentSet);
  ASSERT_TRUE(h.runUntil([&] { return !late->isLaunched; }, 3.f));  // leaves the field with no set in play
  EXPECT_FALSE(manager->completePanelBlue->activeSelf());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
  runFor(2.5);
  EXPECT_TRUE(inMenu());
}
