#include <cmath>

#include "PingPongFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct PingPongBotPlay : PingPongFixture {
  // Plays after the start panel until the bot is in play and the ball waits.
  void startPlaying(int difficulty, std::uint64_t seed) {
    start(false, difficulty, seed);
    ASSERT_TRUE(runUntil([&] { return bot->isActive; }, 6.f));
    toServe();
  }
};
}  // namespace

// With two players the bot sits out; against the computer the blue touch
// area is off and the bot plays blue once the start panel closes.
TEST_F(PingPongBotPlay, TheModeDecidesWhoPlaysBlue) {
  start(true);
  EXPECT_FALSE(bot->entity().activeInHierarchy());
  EXPECT_FALSE(bot->isActive);
  EXPECT_TRUE(blue->entity().activeInHierarchy());
  start(false, 2);
  EXPECT_TRUE(bot->entity().activeInHierarchy());
  EXPECT_FALSE(blue->entity().activeInHierarchy());
  EXPECT_FALSE(manager->input->collider2->entity().activeInHierarchy());
  EXPECT_EQ(bot->difficulty, Difficulty::Hard);
  EXPECT_FALSE(bot->isActive);
  ASSERT_TRUE(runUntil([&] { return bot->isActive; }, 6.f));
}

// After every point the bot glides back to its waiting line within two
// units of the middle for a second, and moves again only two seconds after the point.
TEST_F(PingPongBotPlay, TheBotRestsTwoSecondsAfterEveryPoint) {
  startPlaying(2, 3);
  strike(Player::Player1, {0.f, -3.f}, {1.f, 1.f}, 2.f);
  ASSERT_TRUE(runUntil([&] { return manager->player1Score == 1; }, 3.f));
  const double point = now();
  EXPECT_FALSE(bot->isActive);
  runTo(point + PingPongBot::kGlideSeconds + 0.05);
  EXPECT_NEAR(bot->transform().position().y, bot->stayPoint->transform().position().y, 1e-3f);
  EXPECT_LE(std::abs(bot->transform().position().x), PingPongBot::kRestSpread + 1e-3f);
  runTo(point + PingPongBot::kRestSeconds - 0.05);
  EXPECT_FALSE(bot->isActive);
  runTo(point + PingPongBot::kRestSeconds + 0.05);
  EXPECT_TRUE(bot->isActive);
}

// On its serve the bot walks into the resting ball and sends it down.
TEST_F(PingPongBotPlay, TheBotServesOnItsTurn) {
  for (int difficulty : {0, 1, 2}) {
    SCOPED_TRACE(difficulty);
    start(false, difficulty, 1);
    for (std::uint64_t seed = 2; manager->playerTurn != 2; ++seed) start(false, difficulty, seed);
    ASSERT_TRUE(runUntil([&] { return ball->isMoving; }, 12.f));
    EXPECT_EQ(ball->playerHit, Player::Player2);
    EXPECT_LT(ball->direction.y, 0.f);
  }
}

// Once the match is won the bot is not brought back: under the win panel it
// neither serves nor scores.
TEST_F(PingPongBotPlay, AfterTheDecidingPointTheBotStaysOut) {
  startPlaying(2, 1);
  manager->player1Score = manager->maxScore - 1;
  manager->playerTurn = 2;
  manager->turnCount = 0;
  strike(Player::Player1, {0.f, -3.f}, {1.f, 1.f}, 2.f);
  ASSERT_TRUE(runUntil([&] { return manager->isCompleted; }, 3.f));
  runFor(3.9);
  EXPECT_FALSE(bot->isActive);
  EXPECT_FALSE(ball->isMoving);
  EXPECT_EQ(manager->player2Score, 0);
}

// The difficulty table measured: red sends the same seeded spread of shots
// (from the middle and both sides of its end, to every part of the far half,
// soft to hard) and the bot returns more of them the stronger it is.
TEST_F(PingPongBotPlay, StrongerBotsReturnMoreShots) {
  constexpr int kShots = 30;
  int returned[3] = {0, 0, 0};
  for (int difficulty : {0, 1, 2}) {
    startPlaying(difficulty, 7);
    red->entity().setActive(false);  // red stays out of the rallies
    const float corner = red->point1->transform().position().x;
    const float farEnd = red->point1->transform().position().y;
    for (int i = 0; i < kShots; ++i) {
      ASSERT_TRUE(runUntil([&] { return bot->isActive && ballShown(); }, 8.f));
      const Vec2 from(1.8f * static_cast<float>(i % 3 - 1), -3.5f);
      const Vec2 to(corner * 0.5f * static_cast<float>((i / 3) % 5 - 2), farEnd);
      const float m = i < 15 ? 1.f : 2.f;  // soft, then hard
      manager->player1Score = manager->player2Score = 0;  // keep the match going
      strike(Player::Player1, from, to - from, m);
      const bool back = runUntil([&] { return ball->playerHit == Player::Player2 || !ballShown(); }, 4.f) &&
                        ball->playerHit == Player::Player2;
      if (back) ++returned[difficulty];
      ASSERT_TRUE(runUntil([&] { return !ballShown(); }, 6.f));
    }
  }
  std::printf("bot returns of %d shots: easy %d, medium %d, hard %d\n", kShots, returned[0], returned[1], returned[2]);
  EXPECT_LT(returned[0], returned[1]);
  EXPECT_LT(returned[1], returned[2]);
}
