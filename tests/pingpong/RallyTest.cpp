#include <cmath>

#include "PingPongFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct PingPongRally : PingPongFixture {};
}  // namespace

// A paddle that meets the ball before it has bounced lets it pass, and the
// last hitter scores when it reaches the end.
TEST_F(PingPongRally, APaddleMeetingTheBallBeforeTheBounceLetsItPass) {
  start(true);
  toServe();
  // Blue stands in the ball's way, short of where a hard shot bounces.
  blue->transform().setPosition({0.f, 2.f, 0.f});
  strike(Player::Player1, {0.f, -3.f}, {0.f, 1.f}, 2.f);  // a hard red shot bounces only at the far end
  ASSERT_TRUE(runUntil([&] { return ballAt().y > 2.5f; }, 2.f));
  EXPECT_EQ(ball->playerHit, Player::Player1) << "blue hit it before it bounced";
  ASSERT_TRUE(runUntil([&] { return manager->player1Score == 1; }, 2.f));
  EXPECT_EQ(manager->player2Score, 0);
}

// A soft shot lands as soon as it is over the far half; a hard one flies on
// and bounces as it leaves the table at the far end.
TEST_F(PingPongRally, SoftShotsLandPastTheNetHardOnesAtTheFarEnd) {
  start(true);
  toServe();
  strike(Player::Player1, {0.f, -3.f}, {0.f, 1.f}, 1.f);
  ASSERT_TRUE(runUntil([&] { return ball->tipDone; }, 2.f));
  EXPECT_LT(ballAt().y, 0.5f);
  EXPECT_GT(ballAt().y, 0.f);
  EXPECT_TRUE(ball->isColliding);

  strike(Player::Player1, {0.f, -3.f}, {0.f, 1.f}, 1.6f);
  ASSERT_TRUE(runUntil([&] { return ball->tipDone; }, 2.f));
  EXPECT_GT(ballAt().y, 3.4f);
  // The bounce swells the ball and brings it back to its resting size.
  runFor(0.1);
  EXPECT_GT(ball->transform().localScale().x, ball->baseScale.x);
  runFor(0.4);
  EXPECT_NEAR(ball->transform().localScale().x, ball->baseScale.x, 1e-3f);
}

// Once it has bounced on the receiver's half, the receiver's paddle sends it back with its own stroke.
TEST_F(PingPongRally, TheReceiverHitsTheBallBackAfterTheBounce) {
  start(true);
  toServe();
  blue->transform().setPosition({0.f, 2.5f, 0.f});
  strike(Player::Player1, {0.f, -3.f}, {0.f, 1.f}, 1.f);
  ASSERT_TRUE(runUntil([&] { return ball->playerHit == Player::Player2; }, 3.f));
  EXPECT_LT(ball->direction.y, 0.f);
  EXPECT_FALSE(ball->isColliding);
  EXPECT_FALSE(ball->tipDone);
}

// The fastest shot the game makes (factor 2) is seen by every paddle it
// crosses, whatever the phase of the physics steps and however long a frame
// lasts.
TEST_F(PingPongRally, TheFastestShotNeverSlipsThroughAPaddle) {
  start(true);
  toServe();
  int hits = 0, tries = 0;
  for (float frame : {1.f / 60.f, 1.f / 3.f})
    for (int phase = 0; phase < 10; ++phase) {
      h.frameTime = frame;
      // The ball has already bounced on blue's half, so blue may hit it.
      strike(Player::Player1, {0.f, 2.f + 0.023f * static_cast<float>(phase)}, {0.f, 1.f}, 2.f);
      ball->Tip();
      ball->tipDone = true;
      blue->transform().setPosition({0.f, 4.1f, 0.f});
      ++tries;
      if (runUntil([&] { return ball->playerHit == Player::Player2; }, 1.f)) ++hits;
    }
  h.frameTime = kFrame;
  EXPECT_EQ(hits, tries);
}

// Within a tenth of a second of the finger going down the paddle rushes and
// aims at the middle; after that it moves at its own rate and aims by its stroke.
TEST_F(PingPongRally, ATouchRushesAndAimsAtTheMiddleForATenthOfASecond) {
  start(true);
  runFor(3.5);  // past the start panel
  h.pressWorld(1, {1.5f, -4.f});
  h.step();
  h.moveWorld(1, {2.f, -3.f});
  h.step(2);
  EXPECT_TRUE(red->isStart);
  EXPECT_FLOAT_EQ(red->moveSpeed, red->baseSpeed * PingPongPlayer::kStartBoost);
  const Vec2 toMiddle = glm::normalize(Vec2(red->center) - red->transform().position2());
  EXPECT_NEAR(red->ballDirection.x, toMiddle.x, 1e-4f);
  EXPECT_NEAR(red->ballDirection.y, toMiddle.y, 1e-4f);
  runFor(0.12);
  EXPECT_FALSE(red->isStart);
  EXPECT_FLOAT_EQ(red->moveSpeed, red->baseSpeed);
  h.moveWorld(1, {-1.f, -3.f});  // a swing to the left aims left and forward
  h.step(3);
  EXPECT_LT(red->ballDirection.x, 0.f);
  EXPECT_GE(red->ballDirection.y, 0.44f);
  h.releaseWorld(1, {-1.f, -3.f});
  h.step();
  const Vec3 stopped = red->transform().position();
  h.step(10);
  EXPECT_EQ(red->transform().position(), stopped);
}
