// Flying a rocket by its stick: speed from the stick's length, coasting,
// flame and engine, the wrap at the edges, bumps and the black hole.
#include "StarCatcherFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
// The empty derived struct gives these tests a suite name of their own.
struct StarCatcherRocket : StarCatcherFixture {};
}  // namespace

TEST_F(StarCatcherRocket, TheSticksLengthSetsTheSpeedAndTheRocketFacesIt) {
  struct Case {
    const char* what;
    bool red;
    Vec2 stick;
    float speed;  // share of maxSpeed
  };
  // The last stick is √(2 × 0.1768²) ≈ 0.25 long, so it asks for a quarter of maxSpeed. {-2, -2}
  // is about 2.83 long but must still give no more than 1.
  const Case cases[] = {
      {"red, full right", true, {1.f, 0.f}, 1.f},
      {"red, half up", true, {0.f, 0.5f}, 0.5f},
      {"red, pushed past the rim", true, {-2.f, -2.f}, 1.f},
      {"blue, a quarter down-left", false, {-0.1768f, -0.1768f}, 0.25f},
  };
  start(true);
  untilBattle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StarCatcherRocketController* r = c.red ? red : blue;
    StarCatcherRocketController* other = c.red ? blue : red;
    other->entity().setActive(false);  // out of the way of a rocket wrapping round the field
    // The first three cases switch blue off and the fourth steers it, so the rocket under test has
    // to be made active again. place() then also drops the speed left from the case before.
    r->entity().setActive(true);
    place(r, {0.f, c.red ? -2.f : 2.f});
    push(c.red, c.stick);
    runFor(2.0);
    const Vec2 dir = glm::normalize(c.stick);
    EXPECT_NEAR(speed(r), c.speed * r->maxSpeed, 0.02f * r->maxSpeed);
    EXPECT_GT(glm::dot(glm::normalize(r->rb->velocity()), dir), 0.999f);
    // Wrapping the difference makes equal headings compare as equal: -135° and 225° are the same
    // direction.
    EXPECT_NEAR(wrapAngle(r->transform().angleZ() - glm::degrees(std::atan2(dir.y, dir.x))), 0.f, 0.5f);
    // Without this, the next push on the same side would drag the finger that is already down
    // instead of landing a new one.
    lift(c.red);
  }
}

TEST_F(StarCatcherRocket, ALetGoStickCoastsAtNinetyFivePercentAFrame) {
  start(true);
  untilBattle();
  // A bump would change red's velocity and spoil the ratios below, so blue is moved first.
  place(blue, {2.f, 3.f});
  push(true, {0.f, 1.f});
  runFor(0.8);
  lift(true);
  for (int i = 0; i < 5; ++i) {
    // lift() has already stepped the release frame, so every ratio is taken between two coasting
    // frames. At 0.95 a frame, five frames leave about 77% of the speed.
    const float before = speed(red);
    h.step();
    EXPECT_NEAR(speed(red) / before, red->dampingFactor, 1e-3f);
  }
}

TEST_F(StarCatcherRocket, TheFlameAndTheEngineFollowTheStick) {
  start(true);
  untilBattle();
  EXPECT_FALSE(red->rocketParticle->isPlaying());
  push(true, {0.6f, 0.f});
  EXPECT_TRUE(red->rocketParticle->isPlaying());
  EXPECT_TRUE(manager->RocketSound->isPlaying());
  EXPECT_FALSE(manager->AiRocketSound->isPlaying()) << "blue's engine is blue's own";
  // Red's finger is still down here, so both engines run at once and the lift below must silence
  // red's alone.
  push(false, {0.f, -1.f});
  EXPECT_TRUE(blue->rocketParticle->isPlaying());
  EXPECT_TRUE(manager->AiRocketSound->isPlaying());
  lift(true);
  EXPECT_FALSE(red->rocketParticle->isPlaying());
  EXPECT_FALSE(manager->RocketSound->isPlaying());
  EXPECT_TRUE(manager->AiRocketSound->isPlaying());
}

TEST_F(StarCatcherRocket, ARocketLeavingAnEdgeComesBackAtTheOppositeOne) {
  struct Case {
    const char* what;
    Vec2 viewport;  // just outside the screen
    Vec2 expected;  // where it is after one frame
  };
  const Case cases[] = {
      {"over the top", {0.3f, 1.01f}, {0.3f, 0.f}},
      {"under the bottom", {0.7f, -0.01f}, {0.7f, 1.f}},
      {"off the right", {1.01f, 0.4f}, {0.f, 0.4f}},
      {"off the left", {-0.01f, 0.6f}, {1.f, 0.6f}},
  };
  start(true);
  untilBattle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    red->transform().setPosition(cam->viewportToWorld(c.viewport, 0.f));
    // A rocket at rest doesn't drift during the step, so the wrapped position can be checked to
    // 1e-3.
    red->rb->setVelocity(Vec2(0.f));
    h.step();
    EXPECT_NEAR(viewport(red).x, c.expected.x, 1e-3f);
    EXPECT_NEAR(viewport(red).y, c.expected.y, 1e-3f);
  }
  // Through a corner: the side is wrapped with the height read before the
  // vertical wrap, so the height follows a frame later.
  red->transform().setPosition(cam->viewportToWorld({1.01f, 1.01f}, 0.f));
  h.step();
  EXPECT_NEAR(viewport(red).x, 0.f, 1e-3f);
  EXPECT_NEAR(viewport(red).y, 1.01f, 1e-3f);
  h.step();
  EXPECT_NEAR(viewport(red).x, 0.f, 1e-3f);
  EXPECT_NEAR(viewport(red).y, 0.f, 1e-3f);
}

TEST_F(StarCatcherRocket, BumpingRocketsPushEachOtherApartWithAThud) {
  start(true);
  untilBattle();
  place(red, {-0.5f, 0.f}, {2.f, 0.f});
  place(blue, {0.5f, 0.f}, {-2.f, 0.f});
  ASSERT_TRUE(runUntil([this] { return manager->HitSound->isPlaying(); }, 1.f));
  h.step();
  // The rockets came in at +2 and -2, so both velocities must change sign, not merely shrink.
  EXPECT_LT(red->rb->velocity().x, -1.f);
  EXPECT_GT(blue->rb->velocity().x, 1.f);
  // Normalising an offset of zero length gives NaN, which would spread into velocity and position;
  // hence the check for finite components.
  for (auto* r : {red, blue}) EXPECT_TRUE(std::isfinite(r->pushDirection.x) && std::isfinite(r->pushDirection.y));
}

TEST_F(StarCatcherRocket, ACaughtRocketTurnsButCannotAccelerateUntilTheHoleCloses) {
  start(true);
  untilBattle();
  // Both rockets wait at opposite ends while the hole opens, because its position is read only
  // afterwards. Red is then put 0.6 to the right of it.
  place(red, {0.f, -3.5f});
  place(blue, {0.f, 3.5f});
  holes->EnableWithWait();
  const Vec2 hole = holes->blackholeObj->transform().position2();
  place(red, hole + Vec2(0.6f, 0.f));
  h.step(2);
  ASSERT_TRUE(red->isBlackHole);
  EXPECT_FALSE(blue->isBlackHole);
  // Held: the stick still turns the rocket, but the hole, not the stick, moves it.
  push(true, {-1.f, 0.f});
  runFor(1.0);
  EXPECT_NEAR(wrapAngle(red->transform().angleZ() - 180.f), 0.f, 0.5f);
  EXPECT_LT(glm::length(at(red) - hole), 0.75f) << "the hole keeps what it has caught";
  // A free rocket would be near maxSpeed after this long with a full stick, so staying under 60%
  // shows that the stick isn't driving it.
  EXPECT_LT(speed(red), red->maxSpeed * 0.6f);
  ASSERT_TRUE(runUntil([this] { return !holes->isOpen(); }, StarCatcherBlackholeManager::kOpenFor));
  EXPECT_FALSE(red->isBlackHole);
  runFor(1.0);
  // The stick has been held left since before the hole closed, so red regains its speed without a
  // new press, and its x velocity is negative.
  EXPECT_NEAR(speed(red), red->maxSpeed, 0.05f * red->maxSpeed) << "control comes back at once";
  EXPECT_LT(red->rb->velocity().x, 0.f);
}

TEST_F(StarCatcherRocket, AHoleDueAfterTheWinStaysShut) {
  start(true);
  untilBattle();
  // The win has to start first: the direct call to EnableWithWait() then plays the part of a
  // delayed call that comes due too late.
  manager->StartBlueWin();
  holes->EnableWithWait();
  EXPECT_FALSE(holes->isOpen()) << "a call left from before the win opens nothing";
}
