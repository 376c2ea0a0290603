// The balls: how they come in, that they keep their speed, and how the fast
// state moves from ball to ball.
#include <limits>
#include <map>

#include "SnakeEatFixture.h"

using namespace duel;
using duel::testing::SnakeEatFixture;

namespace {

// Adds two measurements to the shared fixture: the gap from a ball to its nearest active
// neighbour, and the speed the physics body really has. Tests compare the latter with the speed()
// the ball is meant to keep.
struct BallTest : SnakeEatFixture {
  // The frame's nearest distance between `ball` and any other ball in play.
  float nearestOther(const SnakeBall* ball) {
    // The largest float stands for no neighbour, so a ball alone on the field passes every
    // minimum-distance check.
    float nearest = std::numeric_limits<float>::max();
    for (SnakeBall* b : balls())
      if (b != ball && b->entity().activeSelf())
        nearest = std::min(nearest, glm::distance(b->transform().position2(), ball->transform().position2()));
    return nearest;
  }
  float speedOf(const SnakeBall* b) { return glm::length(b->rigidbody->velocity()); }
};

}  // namespace

TEST_F(BallTest, PairsComeInFromTheSideEdgesAndRestAMomentBeforeTheySetOff) {
  start(true);
  // The margin of 0.02 s keeps the check clear of the frame in which the first pair appears.
  runTo(SnakeBallSpawner::kFirstWait - 0.02);
  EXPECT_TRUE(balls().empty());
  for (int pair = 0; pair < spawner->count; ++pair) {
    const double madeAt = SnakeBallSpawner::kFirstWait + pair * SnakeBallSpawner::kPairWait;
    runTo(madeAt);
    SCOPED_TRACE(pair);
    // Both colours arrive together, so pair 0 makes 2 balls, pair 1 makes 4 and pair 2 makes 6.
    ASSERT_EQ(balls().size(), static_cast<std::size_t>(2 * (pair + 1)));
    SnakeBall* r = spawner->redBalls[pair].get();
    SnakeBall* b = spawner->blueBalls[pair].get();
    ASSERT_TRUE(r && b);
    EXPECT_EQ(r->player, Player::Player1);
    EXPECT_EQ(b->player, Player::Player2);
    for (SnakeBall* ball : {r, b}) {
      // The absolute value accepts either side, so the test does not fix which colour enters from
      // which edge.
      EXPECT_NEAR(std::fabs(ball->transform().position().x), halfWidth() - 0.45f, 1e-3f);
      EXPECT_FLOAT_EQ(speedOf(ball), 0.f) << "a new pair rests first";
      EXPECT_NEAR(glm::length(ball->direction), 1.f, 1e-5f);
      // The bound is the y part of (0.1, 0.8) at unit length, about 0.992. It keeps a ball from
      // setting off straight up or down along its edge.
      EXPECT_LT(std::fabs(ball->direction.y), 0.8f / std::hypot(0.1f, 0.8f) + 1e-4f);
    }
    // A pair rests for one kPairWait, the same time that passes before the next pair is made, and
    // is checked just before and just after it.
    runTo(madeAt + SnakeBallSpawner::kPairWait - 0.02);
    EXPECT_FLOAT_EQ(speedOf(r), 0.f);
    runTo(madeAt + SnakeBallSpawner::kPairWait + 0.02);
    EXPECT_NEAR(speedOf(r), r->speed(), 1e-3f);
    EXPECT_NEAR(speedOf(b), b->speed(), 1e-3f);
  }
}

TEST_F(BallTest, FastFlagsGoRedThenBlueFromTheSecondPairUpToTheLimit) {
  struct Case {
    int highSpeedCount;
    std::vector<int> fastInOrder;  // spawn order: red0, blue0, red1, blue1, ...
  };
  // The first pair, orders 0 and 1, stays slow in every row. A limit of 3 marks red1, blue1 and
  // red2. A limit of 10 is more than the six balls that remain, so the count ends at 6.
  const Case cases[] = {
      {0, {}},
      {1, {2}},
      {2, {2, 3}},
      {3, {2, 3, 4}},
      {10, {2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highSpeedCount);
    start(true);
    // The limit is set after start() but before the clock reaches the first pair, so it applies to
    // every ball made.
    spawner->highSpeedCount = c.highSpeedCount;
    std::map<int, bool> fastWhenMade;
    while (now() < SnakeBallSpawner::kFirstWait + spawner->count * SnakeBallSpawner::kPairWait) {
      h.step();
      for (std::size_t i = 0; i < spawner->redBalls.size(); ++i) {
        for (int colour = 0; colour < 2; ++colour) {
          const Ref<SnakeBall>& b = colour == 0 ? spawner->redBalls[i] : spawner->blueBalls[i];
          int order = static_cast<int>(2 * i) + colour;
          // Only the flag at first sight is stored, because collisions can move the fast state to
          // another ball later.
          if (b && !fastWhenMade.count(order)) fastWhenMade[order] = b->isHighVelocity;
        }
      }
    }
    std::vector<int> fast;
    // The map is sorted by its key, so the list comes out in spawn order, as in the table.
    for (auto [order, isFast] : fastWhenMade)
      if (isFast) fast.push_back(order);
    EXPECT_EQ(fast, c.fastInOrder);
    EXPECT_EQ(spawner->currentHighCount, static_cast<int>(c.fastInOrder.size()));
  }
}

TEST_F(BallTest, NoBallStartsOnTopOfAnother) {
  // Different seeds give different starts, so the spacing is tested on more than one layout.
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    start(true, 1, seed);
    std::map<SnakeBall*, bool> seen;
    while (now() < kAllBallsOut) {
      h.step();
      for (SnakeBall* b : balls()) {
        // A ball is measured only in the frame it first appears, since moving balls may come
        // closer later. Looking up an unknown ball inserts false, which marks it as new.
        if (seen[b]) continue;
        seen[b] = true;
        EXPECT_GE(nearestOther(b), spawner->spacing - 1e-4f);
      }
    }
  }
}

TEST_F(BallTest, AnEatenBallComesBackClearOfTheBallsAtTheEdge) {
  startWithBalls(true);
  clearField();
  // The spots nearest both spawn points are taken by resting balls.
  auto reds = balls(Player::Player1), blues = balls(Player::Player2);
  Vec3 left = spawner->left->transform().position(), right = spawner->right->transform().position();
  // On the left the spawn point and the spots one spacing above and below are taken, on the right
  // the point and the spot above. The returning ball therefore has to search further than the
  // points themselves.
  park(reds[1], Vec2(left));
  park(reds[2], Vec2(right));
  park(blues[0], Vec2(right) + Vec2(0.f, spawner->spacing));
  park(blues[1], Vec2(left) + Vec2(0.f, spawner->spacing));
  park(blues[2], Vec2(left) - Vec2(0.f, spawner->spacing));
  // The eaten ball waits where the red snake bites, so a single tap is enough to send it back to
  // an edge.
  SnakeBall* eaten = park(reds[0], biteSpot(*red));
  tapRed();
  ASSERT_TRUE(runUntil([&] { return manager->player1Score == 2; }, 0.5f));
  EXPECT_GE(nearestOther(eaten), spawner->spacing - 1e-4f);
  // The ball may return on either side, so the sign of its x decides which spawn point its height
  // is measured from.
  EXPECT_LE(std::fabs(eaten->transform().position().y - (eaten->transform().position().x < 0 ? left.y : right.y)),
            spawner->spawnReach + 1e-4f);
}

TEST_F(BallTest, EveryBallKeepsItsSpeedThroughEveryBounceAndStaysOnTheField) {
  startWithBalls(true);
  const float hw = halfWidth();
  std::map<SnakeBall*, bool> wasFast;
  // At 60 frames a second this is 20 seconds of play.
  for (int frame = 0; frame < 20 * 60; ++frame) {
    // The flags are noted before the step, because a hand-over during the step changes them before
    // the speed follows.
    for (SnakeBall* b : balls()) wasFast[b] = b->isHighVelocity;
    h.step();
    for (SnakeBall* b : balls()) {
      // A ball that has just taken or handed over the fast state gets its new speed next frame.
      if (b->isHighVelocity == wasFast[b]) {
        ASSERT_NEAR(speedOf(b), b->speed(), 1e-3f) << "frame " << frame;
      }
      Vec2 p = b->transform().position2();
      // Checking the centre against the walls in every frame also catches a ball that slips
      // through one and comes back.
      ASSERT_LT(std::fabs(p.x), hw) << "frame " << frame;
      ASSERT_LT(std::fabs(p.y), 5.f) << "frame " << frame;
    }
  }
}

TEST_F(BallTest, AGlancingHitOnAWallStillSendsTheBallBackIntoTheField) {
  startWithBalls(true);
  clearField();
  const float hw = halfWidth();
  // The ball counts as touching the side when its centre is within 0.33 of the edge.
  const float nearWall = hw - 0.28f - 0.05f;
  for (float side : {1.f, -1.f}) {
    SCOPED_TRACE(side);
    // Nearly along the wall: the hit is too soft for the physics to bounce it by itself.
    SnakeBall* ball = launch(balls(Player::Player1).front(), {side * (hw - 0.9f), -2.f * side}, {side * 0.12f, side});
    // The ball has to cover 0.57 sideways, during which it moves 0.57 / 0.12 = 4.75 along the
    // wall. From y = -2 it reaches about 2.75, so it meets the side wall before the end wall at 5.
    ASSERT_TRUE(runUntil([&] { return std::fabs(ball->transform().position().x) >= nearWall; }, 4.f));
    // Getting more than one unit away from the edge shows a real rebound and not just a small
    // wobble along the wall.
    EXPECT_TRUE(runUntil([&] { return std::fabs(ball->transform().position().x) < hw - 1.f; }, 3.f))
        << "the ball must not skim along the wall";
    ball->entity().setActive(false);
  }
}

TEST_F(BallTest, ABallAtRestStaysAtRest) {
  startWithBalls(true);
  clearField();
  SnakeBall* ball = park(balls(Player::Player2).front(), {0.5f, 0.5f});
  runFor(1.0);
  // Keeping a ball at its speed must not set a resting one in motion.
  EXPECT_FLOAT_EQ(speedOf(ball), 0.f);
  EXPECT_NEAR(ball->transform().position().x, 0.5f, 1e-5f);
}

TEST_F(BallTest, AFastBallHandsItsSpeedToASlowBallItHits) {
  struct Case {
    const char* name;
    bool fastA, fastB;
    bool swaps;
  };
  const Case cases[] = {
      {"fast into slow", true, false, true},
      {"slow into fast", false, true, true},
      {"fast into fast", true, true, false},
      {"slow into slow", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startWithBalls(true);
    clearField();
    auto reds = balls(Player::Player1);
    // The two balls start 2 apart on one line and head straight for each other, so they are sure
    // to meet.
    SnakeBall* a = launch(reds[0], {-1.f, 0.f}, {1.f, 0.f});
    SnakeBall* b = launch(reds[1], {1.f, 0.f}, {-1.f, 0.f});
    a->isHighVelocity = c.fastA;
    b->isHighVelocity = c.fastB;
    ASSERT_TRUE(runUntil([&] { return glm::distance(a->transform().position2(), b->transform().position2()) < 0.6f; },
                         1.f));
    // The meeting time is known only to the frame in which the centres came within 0.6, hence the
    // margin of 0.03 s around the wait.
    const double met = now();
    runTo(met + SnakeBallSpawner::kHandOverWait - 0.03);
    // Until the wait is over both balls keep the state they met with.
    EXPECT_EQ(a->isHighVelocity, c.fastA);
    EXPECT_EQ(b->isHighVelocity, c.fastB);
    runTo(met + SnakeBallSpawner::kHandOverWait + 0.03);
    // A swap happens only between unlike balls, so taking the other's state is the same as
    // inverting one's own.
    EXPECT_EQ(a->isHighVelocity, c.swaps ? !c.fastA : c.fastA);
    EXPECT_EQ(b->isHighVelocity, c.swaps ? !c.fastB : c.fastB);
    EXPECT_NEAR(speedOf(a), a->speed(), 1e-3f) << "the speeds follow at once";
    EXPECT_NEAR(speedOf(b), b->speed(), 1e-3f);
  }
}

TEST_F(BallTest, AnEatenFastBallComesBackFast) {
  startWithBalls(true);
  clearField();
  SnakeBall* ball = park(balls(Player::Player1)[0], biteSpot(*red));
  // The ball is made fast while it is parked, so the state checked at the end can only have come
  // through the bite.
  ball->SetToHighSpeed();
  tapRed();
  ASSERT_TRUE(runUntil([&] { return manager->player1Score == 2; }, 0.5f));
  // The score changes in the frame of the bite, and the returned ball is given one more frame to
  // pick up its speed.
  h.step();
  EXPECT_TRUE(ball->isHighVelocity);
  EXPECT_NEAR(speedOf(ball), ball->highSpeed, 1e-3f);
  EXPECT_TRUE(ball->fastTrail->emitting) << "a fast ball shows its streak";
}
