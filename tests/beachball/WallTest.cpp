// The pool's side walls: a thrown ball splashes and boings there and takes
// an extra push back into the pool, stronger off the left wall than the right.
#include "BeachBallFixture.h"

#include "games/sports/beachball/BeachBallDestroyWithWait.h"

using namespace duel;
using duel::testing::BeachBallFixture;

namespace {
struct BeachBallWall : BeachBallFixture {
  // Red throws at `degrees` and the ball flies until it first turns off its
  // line; the velocities just before and just after that.
  std::pair<Vec2, Vec2> bank(float degrees) {
    placeBall({0.f, 2.f});  // out of the way of the bank
    faceAt(true, degrees);
    controller->ShootRedProjectile();
    h.step();
    BeachBallProjectile* p = h.scene().findComponent<BeachBallProjectile>();
    Vec2 before = p->rb->velocity();
    for (int i = 0; i < 120; ++i) {
      h.step();
      const Vec2 v = p->rb->velocity();
      if (glm::length(v - before) > 1.f) return {before, v};
      before = v;
    }
    ADD_FAILURE() << "the ball never met a wall";
    return {before, before};
  }
};
}  // namespace

TEST_F(BeachBallWall, AThrownBallBanksOffEachSideWallWithItsOwnPush) {
  struct Case {
    float degrees;  // of the throw, counter-clockwise from straight
    float bank;     // the wall's share of the throw's force
    float along;    // +1: along the ball's right, -1: against it
    const char* wall;
  };
  const Case cases[] = {{40.f, BeachBallProjectile::kLeftWallBank, 1.f, "left"},
                        {-40.f, BeachBallProjectile::kRightWallBank, -1.f, "right"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wall);
    start(true);
    toPlay();
    const auto [before, after] = bank(c.degrees);
    const Vec2 right(std::cos(glm::radians(c.degrees)), std::sin(glm::radians(c.degrees)));
    // The run along the wall keeps its speed (the ball has no grip) and gains the push's share of it.
    const float push = c.along * c.bank * 10.f;  // force 10 on a ball of mass 1
    EXPECT_NEAR(after.y - before.y, push * right.y, 0.3f);
    // Across the wall the ball bounces back, and the push sends it further into the pool.
    EXPECT_GT(std::abs(after.x), std::abs(push * right.x) - 0.3f);
    EXPECT_LT(after.x * before.x, 0.f);
    EXPECT_TRUE(manager->BoingSound->isPlaying());
    Entity* splash = h.find("WallHitParticle");
    ASSERT_NE(splash, nullptr);
    EXPECT_NE(splash->get<BeachBallDestroyWithWait>(), nullptr);
  }
}

TEST_F(BeachBallWall, EffectsAreGoneFiveSecondsAfterTheyAppear) {
  start(true);
  toPlay();
  faceAt(true, 40.f);
  controller->ShootRedProjectile();
  ASSERT_TRUE(runUntil([&] { return h.find("WallHitParticle") != nullptr; }, 2.f));
  runFor(4.9);
  EXPECT_NE(h.find("WallHitParticle"), nullptr);
  runFor(0.2);
  EXPECT_EQ(h.find("WallHitParticle"), nullptr);
}

TEST_F(BeachBallWall, AHitOnTheBeachBallSplashesInTheThrowersColourAndIsGone) {
  for (bool red : {true, false}) {
    SCOPED_TRACE(red ? "red" : "blue");
    start(true);
    toPlay();
    placeBall({0.f, 0.f});
    faceAt(red, 0.f);
    if (red) controller->ShootRedProjectile();
    else controller->ShootBlueProjectile();
    ASSERT_TRUE(runUntil([&] { return h.find("BallHitParticle") != nullptr; }, 1.5f));
    EXPECT_TRUE(manager->BeachBallHitSound->isPlaying());
    EXPECT_TRUE(controller->BeachBallRingParticles->isRunning());
    BeachBallBall* bb = ball->get<BeachBallBall>();
    Entity* effect = (red ? bb->redObj : bb->blueObj).get();
    ASSERT_NE(effect, nullptr);
    const Color tint = effect->findChild("Effect")->get<ParticleSystem>()->startColor.a;
    EXPECT_EQ(tint, red ? bb->redColor : bb->blueColor);
    h.step();
    EXPECT_EQ(thrown(red), 0);  // the thrown ball is gone at once
    EXPECT_GT(red ? ballBody()->velocity().y : -ballBody()->velocity().y, 0.5f);  // pushed away from the thrower
  }
}
