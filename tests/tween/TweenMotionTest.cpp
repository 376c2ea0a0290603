/*
 * Checks the shape of the movement that each kind of tween makes: hops, turns, scaling, fades,
 * colour changes, freely driven values and shakes. Most tests pick linear easing, so that the
 * value at a given frame can be worked out by hand, and then step the scene at 60 frames a second
 * and compare. End values are mostly compared exactly, since a finished tween must rest on its
 * goal. The shakes are random, so they are held to limits or repeated from the same seed.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/tween/TweenFixture.h"

using namespace duel;
using duel::testing::Swatch;
using duel::testing::TweenTest;

TEST_F(TweenTest, HopArcsUpAndLandsOnTheTarget) {
  float highest = 0.f;
  int landings = 0;
  float prevY = 0.f;
  bool rising = true;
  // Two hops share the one second, 30 frames each, and both rise to 1.5. The whole way is 4 long,
  // so after 15 frames x is 1 at the top of the first.
  tween::hop(*ball, Vec3(4, 0, 0), 1.5f, 2, 1.f).ease(Ease::Linear);
  for (int i = 0; i < 60; ++i) {
    h.step();
    highest = std::max(highest, pos().y);
    if (rising && pos().y < prevY) rising = false;
    // A landing is counted when the ball starts to rise again after falling, so the final
    // touch-down, which nothing follows, is not counted.
    if (!rising && pos().y > prevY) {
      rising = true;
      ++landings;
    }
    prevY = pos().y;
    if (i == 14) {  // a quarter of the way: the top of the first hop
      EXPECT_NEAR(pos().x, 1.f, 1e-4f);
      EXPECT_NEAR(pos().y, 1.5f, 1e-4f);
    }
  }
  EXPECT_NEAR(highest, 1.5f, 1e-4f);
  EXPECT_EQ(landings, 1);  // one touch-down between the two hops
  EXPECT_EQ(pos(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, ShortestTurnGoesTheShortWayRound) {
  ball->transform().setLocalEuler(Vec3(0, 0, 350));
  // From 350° to 10° the short way is +20° through 360°, not -340°.
  tween::turn(*ball, Vec3(0, 0, 10), 1.f, Turn::Shortest, Space::Local).ease(Ease::Linear);
  float sweep = 0.f, prev = 350.f;
  for (int i = 0; i < 60; ++i) {
    h.step();
    float z = ball->transform().localEuler().z;
    // The reported angle may jump from about 360 to 0 between frames. Wrapping the difference
    // turns that jump back into the small real step, a third of a degree.
    sweep += wrapAngle(z - prev);
    EXPECT_LE(std::fabs(wrapAngle(z - prev)), 1.f);  // small steps only, never a spin the long way
    prev = z;
    if (i == 29) {
      EXPECT_NEAR(wrapAngle(z), 0.f, 1e-3f);  // half way is 0°, not 180°
    }
  }
  EXPECT_NEAR(sweep, 20.f, 1e-3f);
  // The turn ends on the angle that was asked for, not on the equal 370°.
  EXPECT_EQ(ball->transform().localEuler().z, 10.f);
}

TEST_F(TweenTest, ShortestTurnInWorldSpaceUnderATurnedParent) {
  Entity* parent = h.scene().create("Parent");
  parent->transform().setEuler(Vec3(0, 0, 90));
  ball->transform().setParent(&parent->transform(), false);
  ball->transform().setLocalEuler(Vec3(0, 0, 80));  // 170° in the world
  // With no mode or space given, the turn is the shortest one in world space: 170° to -170° is 20°
  // by way of 180°.
  tween::turn(*ball, Vec3(0, 0, -170), 1.f).ease(Ease::Linear);
  seconds(0.5f);
  // Half way may be read as 180° or -180°, which are the same direction, so only the size is
  // compared.
  EXPECT_NEAR(std::fabs(wrapAngle(ball->transform().angleZ())), 180.f, 1e-2f);  // through 180°, not 0°
  seconds(0.5f);
  EXPECT_NEAR(wrapAngle(ball->transform().angleZ() + 170.f), 0.f, 1e-3f);
}

TEST_F(TweenTest, AbsoluteTurnSpinsThroughWholeTurns) {
  // Absolute takes the numbers as they are, so 0 to 720 is two full turns, where the shortest way
  // would be no turn at all.
  tween::turn(*ball, Vec3(0, 0, 720), 1.f, Turn::Absolute, Space::Local).ease(Ease::Linear);
  seconds(0.5f);
  EXPECT_NEAR(ball->transform().localEuler().z, 360.f, 1e-3f);
  seconds(0.5f);
  EXPECT_EQ(ball->transform().localEuler().z, 720.f);
}

TEST_F(TweenTest, ScalesToAVectorOrUniformly) {
  tween::resize(*ball, Vec3(2, 3, 1), 0.5f);
  seconds(0.5f);
  EXPECT_EQ(ball->transform().localScale(), Vec3(2, 3, 1));
  // A single number scales all three axes. The start is read as (2, 3, 1) from the finished tween
  // before it, so the way back must restore three different values.
  tween::resize(*ball, 0.5f, 0.5f).loop(2, LoopKind::OutAndBack);
  seconds(0.5f);
  EXPECT_EQ(ball->transform().localScale(), Vec3(0.5f));
  seconds(0.5f);
  EXPECT_EQ(ball->transform().localScale(), Vec3(2, 3, 1));  // a pulse returns to where it began
}

TEST_F(TweenTest, FadesAndColourChangesOfATintable) {
  auto* sw = ball->add<Swatch>();
  sw->colour = colors::red;
  tween::fade(*sw, 0.25f, 0.5f).ease(Ease::Linear);
  seconds(0.25f);
  // Half way from 1 to 0.25 is (1 + 0.25) / 2 = 0.625.
  EXPECT_NEAR(sw->colour.a, 0.625f, 1e-4f);
  EXPECT_EQ(sw->colour.withAlpha(1.f), colors::red);  // a fade keeps the colour
  seconds(0.25f);
  EXPECT_EQ(sw->colour.a, 0.25f);
  // A tint changes the whole colour, so it also brings the alpha back from 0.25 to that of blue.
  tween::tint(*sw, colors::blue, 0.5f);
  seconds(0.5f);
  EXPECT_EQ(sw->colour, colors::blue);
}

TEST_F(TweenTest, DrivesAnyValueThroughAGetterAndASetter) {
  float power = 1.f;
  Vec2 aim(0.f);
  Color glow = colors::black;
  // The ball only lends its lifetime here; the values are locals reached through the getters and
  // setters. Incremental loops each add the same 4, giving 5, 9 and 13.
  tween::drive<float>(*ball, [&] { return power; }, [&](float v) { power = v; }, 5.f, 0.5f)
      .loop(3, LoopKind::Incremental);
  tween::drive(*ball, [&] { return aim; }, [&](Vec2 v) { aim = v; }, Vec2(1, -1), 0.5f);
  tween::drive(*ball, [&] { return glow; }, [&](Color c) { glow = c; }, colors::white, 0.5f);
  seconds(0.5f);
  EXPECT_EQ(aim, Vec2(1, -1));
  EXPECT_EQ(glow, colors::white);
  EXPECT_NEAR(power, 5.f, 1e-4f);  // the second loop has just begun
  seconds(1.f);
  EXPECT_NEAR(power, 13.f, 1e-4f);  // 1 → 5, then 4 more twice
}

TEST_F(TweenTest, ShakeJittersWithinItsStrengthAndReturnsExactlyToTheStart) {
  const Vec3 home(1.25f, -0.75f, 3.f);
  ball->transform().setPosition(home);
  ShakeSettings s;
  s.strength = Vec3(0.5f, 0.3f, 0.f);
  s.vibrato = 20.f;
  tween::shake(*ball, 0.5f, s);
  float furthest = 0.f;
  int moved = 0;
  // Covers 29 of the 30 frames. The last is left out because it has to put the ball back home
  // exactly.
  for (int i = 0; i < 29; ++i) {
    h.step();
    Vec3 d = pos() - home;
    EXPECT_LE(std::fabs(d.x), 0.5f + 1e-5f);
    EXPECT_LE(std::fabs(d.y), 0.3f + 1e-5f);
    EXPECT_EQ(d.z, 0.f);
    furthest = std::max(furthest, glm::length(d));
    if (glm::length(d) > 1e-4f) ++moved;
  }
  EXPECT_GT(furthest, 0.1f);
  // Keeps a shake that mostly stands still from passing, as the limits above would be met by no
  // movement at all.
  EXPECT_GT(moved, 20);
  h.step();
  EXPECT_EQ(pos(), home);
  h.step(10);
  EXPECT_EQ(pos(), home);
}

TEST_F(TweenTest, ShakeFadesOutAndRepeatsWithTheSameSeed) {
  // Runs a whole one-second shake and notes the distance from the origin at each frame. Each call
  // lasts as long as its shake, so the next one starts with no other shake on the ball.
  auto record = [&](std::uint64_t seed, bool fadeOut) {
    Rand::seed(seed);
    ball->transform().setPosition(Vec3(0.f));
    ShakeSettings s;
    s.fadeOut = fadeOut;
    s.vibrato = 40.f;
    tween::shake(*ball, 1.f, s);
    std::vector<float> sizes;
    for (int i = 0; i < 60; ++i) {
      h.step();
      sizes.push_back(glm::length(pos()));
    }
    return sizes;
  };
  auto a = record(7, true), b = record(7, true);
  EXPECT_EQ(a, b);
  // Compares the largest jolt in the first quarter second with that in the last. Single frames
  // would not do, as a shake may pass close to its centre at any time.
  float early = *std::max_element(a.begin(), a.begin() + 15);
  float late = *std::max_element(a.begin() + 45, a.end());
  EXPECT_LT(late, early * 0.5f);
  auto steady = record(7, false);
  // The same seed without fading gives the yardstick: the late jolts are smaller because of the
  // fade, not by chance.
  EXPECT_GT(*std::max_element(steady.begin() + 45, steady.end()), late);
}

TEST_F(TweenTest, ShortShakeStillJoltsOnceAndComesBack) {
  // A camera jolt: a twentieth of a second, one vibration.
  Entity* cam = h.scene().create("Camera");
  cam->transform().setPosition(Vec3(0, 0, -10));
  bool done = false;
  ShakeSettings s;
  s.strength = Vec3(0.5f, 0.5f, 0.f);
  s.vibrato = 1.f;
  // The shake lasts only three frames. The first must already show a jolt, and the third must
  // bring the camera home, z included.
  tween::shake(*cam, 0.05f, s).whenDone([&] { done = true; });
  h.step();
  EXPECT_NE(cam->transform().position(), Vec3(0, 0, -10));
  h.step(2);
  EXPECT_TRUE(done);
  EXPECT_EQ(cam->transform().position(), Vec3(0, 0, -10));
}
