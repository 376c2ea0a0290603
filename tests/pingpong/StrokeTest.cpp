/*
 * Checks the arithmetic that turns a paddle's movement into a shot: its direction, its strength
 * factor and the rotation helper. These are plain function calls on vectors, with no scene or
 * frames, so each expectation can be worked out by hand. Directions are compared as unit vectors.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "games/sports/pingpong/PingPongStroke.h"

using namespace duel;

namespace {
// Red's paddle in the middle of its end: the far corners of a 5-unit-wide table.
const Vec2 kRedPos1{2.5f, 7.8f}, kRedPos2{-2.5f, 7.8f};
// Only y is mirrored for blue; pos1 stays on the +x side for both colours.
const Vec2 kBluePos1{2.5f, -7.8f}, kBluePos2{-2.5f, -7.8f};

void expectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
}
}  // namespace

TEST(PingPongStroke, ShotsStayInTheConeWithAtLeastHalfOfThemForward) {
  const struct {
    Vec2 motion, pos1, pos2;
    bool red;
    Vec2 expected;
  } cases[] = {
      {{0.f, 1.f}, kRedPos1, kRedPos2, true, {0.f, 1.f}},                                   // straight on
      {{0.f, 0.f}, kRedPos1, kRedPos2, true, {0.f, 1.f}},                                   // a still paddle
      {{1.f, 0.f}, {4.f, 1.f}, {-4.f, 1.f}, true, glm::normalize(Vec2(1.f, 0.5f))},         // sideways, wide cone
      {{-1.f, 0.f}, {4.f, 1.f}, {-4.f, 1.f}, true, glm::normalize(Vec2(-1.f, 0.5f))},
      {{1.f, 0.f}, kRedPos1, kRedPos2, true, glm::normalize(kRedPos1)},                     // narrow: the corner
      {{-1.f, -0.1f}, kRedPos1, kRedPos2, true, glm::normalize(kRedPos2)},
      {{0.f, -1.f}, kBluePos1, kBluePos2, false, {0.f, -1.f}},                              // blue shoots down
      {{1.f, 0.f}, kBluePos1, kBluePos2, false, glm::normalize(kBluePos1)},
      {{-1.f, 0.f}, {4.f, -1.f}, {-4.f, -1.f}, false, glm::normalize(Vec2(-1.f, -0.5f))},
      {{0.f, 1.f}, kBluePos1, kBluePos2, false, {0.f, -1.f}},                               // a backward swing still goes forward
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.motion.x << "," << c.motion.y << " red " << c.red);
    // In the wide cone, a sideways swing becomes (1, 0.5) before normalizing. The corner (2.5,
    // 7.8) is much steeper, 3.12 up per unit across, so there the same swing is held at the
    // corner.
    expectNear(PingPongStroke::direction(c.motion, c.pos1, c.pos2, c.red), c.expected);
  }
}

TEST(PingPongStroke, SlowStrokesHaveFactorOneAndTheFastestTwo) {
  EXPECT_FLOAT_EQ(PingPongStroke::multiplier({0.f, 0.39f}, {0.f, 0.f}), 1.f);
  // With the other point at the origin, 0.6 is the stroke's length; it falls between the two
  // limits tested around it.
  EXPECT_FLOAT_EQ(PingPongStroke::multiplier({0.f, 0.6f}, {0.f, 0.f}), 1.5f);
  EXPECT_FLOAT_EQ(PingPongStroke::multiplier({3.f, 0.f}, {0.f, 0.f}), 2.f);
  // Degrees, counterclockwise: 90 takes +x to +y. The cosine is not exactly zero in floats, hence
  // the tolerance.
  const Vec2 r = PingPongStroke::RotateVectorToAngle({1.f, 0.f}, 90.f);
  EXPECT_NEAR(r.x, 0.f, 1e-5f);
  EXPECT_NEAR(r.y, 1.f, 1e-5f);
}
