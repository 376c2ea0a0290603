// Scoring: a point only for dropping down through a live hoop, and what a
// scored hoop does then.
#include "FlappyJumpFixture.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/ParticleSystem.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct Scoring : FlappyJumpFixture {
  int points(bool redSide) const { return redSide ? manager->RedPoints : manager->BluePoints; }
};

TEST_F(Scoring, ADropThroughAHoopScoresForTheBallsSideAndSwitchesTheHoopOff) {
  for (bool redSide : {true, false}) {
    start(true);
    clearHoops();
    FlappyJumpController* side = redSide ? red : blue;
    FlappyJumpRing* ring = hoopAt({laneX(side), 0.f});
    Ref<FlappyJumpRingDetector> detector(detectorOf(ring));
    std::vector<Ref<CircleCollider>> posts;
    for (CircleCollider* post : ring->entity().findChild("BallBack")->getAll<CircleCollider>()) posts.emplace_back(post);
    ASSERT_EQ(posts.size(), 2u);
    place(side, 1.5f);
    h.run(0.6f);
    EXPECT_EQ(points(redSide), 1) << redSide;
    EXPECT_EQ(points(!redSide), 0) << redSide;
    EXPECT_EQ(manager->RedPointsTxt->text, redSide ? "1" : "0");
    EXPECT_EQ(manager->BluePointsTxt->text, redSide ? "0" : "1");
    ASSERT_TRUE(detector);
    EXPECT_FALSE(detector->isLive());
    for (const Ref<CircleCollider>& post : posts) EXPECT_FALSE(post->enabled()) << "the posts no longer stop a ball";
    EXPECT_FALSE(detector->particles->isPlaying());
    EXPECT_LT(detector->ballFront->alpha(), 1.f) << "the rim fades";

    place(side, 1.5f);  // through the same hoop again, while it fades
    h.run(0.6f);
    EXPECT_EQ(points(redSide), 1) << "a switched-off hoop gives no second point";
  }
}

TEST_F(Scoring, AScoredHoopFadesOutInHalfASecond) {
  start(true);
  clearHoops();
  Ref<FlappyJumpRingDetector> detector(detectorOf(hoopAt({laneX(red), 0.f})));
  detector->DisableRing();
  h.run(FlappyJumpRingDetector::kFadeSeconds - 0.1f);
  EXPECT_GT(detector->ballFront->alpha(), 0.f);
  h.run(0.12f);
  EXPECT_FLOAT_EQ(detector->ballFront->alpha(), 0.f);
  EXPECT_FLOAT_EQ(detector->ballBack->alpha(), 0.f);
}

// Up through a hoop and back down scores (the way down came from above);
// only up through it scores nothing.
TEST_F(Scoring, OnlyTheWayDownThroughAHoopCounts) {
  for (bool comesBack : {true, false}) {
    start(true);
    clearHoops();
    FlappyJumpRing* ring = hoopAt({laneX(red), -1.f});
    place(red, -2.f, 9.f);
    ASSERT_TRUE(h.runUntil([&] { return at(red).y > -0.3f; }, 1.f));
    EXPECT_FALSE(red->enteredFromTop);
    if (!comesBack) ring->transform().setPosition({laneX(red) + 3.f, -1.f, 0.f});
    h.run(1.2f);
    EXPECT_EQ(manager->RedPoints, comesBack ? 1 : 0) << comesBack;
  }
}

TEST_F(Scoring, ABallThatBouncesBackOutOfTheTopScoresNothingAndKeepsItsMark) {
  start(true);
  clearHoops();
  hoopAt({laneX(red), 0.f});
  place(red, 0.7f, -3.f);
  ASSERT_TRUE(h.runUntil([&] { return red->enteredFromTop; }, 0.5f));
  body(red).setVelocity({0.f, 8.f});
  h.run(0.5f);
  EXPECT_GT(at(red).y, 0.6f);
  EXPECT_EQ(manager->RedPoints, 0);
  EXPECT_TRUE(red->enteredFromTop) << "the mark stays for the next hoop";
}

// The bot's ball scores through its disabled controller, once, and the bot
// stops counting on the hoop.
TEST_F(Scoring, TheBotsDropScoresOneBluePointAndTakesTheHoopOffTheList) {
  start(false);
  clearHoops();
  FlappyJumpRing* ring = hoopAt({laneX(blue), 0.f});
  Ref<Entity> hoop(&ring->entity());
  ASSERT_EQ(spawner->hoops->size(), 1u);
  EXPECT_FALSE(blue->enabled());
  bot->nextRandomJumpTime = 1000.f;  // no hop of its own on the way down
  // The bot climbs again as soon as a look (every 0.1 s) finds its ball
  // under the hoop's middle; this drop is timed to be out below the mouth
  // before the next look.
  place(blue, 2.7f, -8.f);
  h.run(0.6f);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(manager->RedPoints, 0);
  EXPECT_TRUE(spawner->hoops->empty());
  h.run(FlappyJumpRingSpawner::kRemoveDelay);
  EXPECT_FALSE(hoop) << "the scored hoop goes once it has faded";
  h.run(1.f);
  EXPECT_EQ(manager->BluePoints, 1);
}

}  // namespace
