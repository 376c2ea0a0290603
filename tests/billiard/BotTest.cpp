// The blue bot: Easy strikes any way, Medium and Hard (alike) strike straight
// at their own ball nearest a pocket, or at the black one with seven points;
// a bot with nothing left to aim at still takes its shot.
#include <cmath>

#include "BilliardFixture.h"

using namespace duel;
using duel::testing::BilliardFixture;

namespace {

// The cue ball's speed per unit of bot power.
constexpr float kSpeedPerPower = 12.f / 10.f;

struct BilliardBot : BilliardFixture {
  void setUp(int difficulty, std::uint64_t seed = 7) {
    start(false, difficulty, {1080.f, 1920.f}, seed);
    toPlay();
    clearTable();
    h.step();
  }
  // Red's shot has just ended without a pot: the bot's turn. Returns the
  // white ball's velocity as the bot strikes it, and when that was.
  Vec2 botShot(double* after = nullptr) {
    turns->ChangePlayerTurn();
    const double turnAt = now();
    EXPECT_TRUE(h.runUntil([&] { return speed(cueBall) > 0.f; }, 3.f));
    if (after) *after = now() - turnAt;
    return body(cueBall)->velocity();
  }
  static float angleOf(Vec2 v) { return glm::degrees(std::atan2(v.y, v.x)); }
};

}  // namespace

TEST_F(BilliardBot, EasyStrikesAnyWayAtAnEasyPaceTwoSecondsIntoItsTurn) {
  float lowest = 360.f, highest = -360.f;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    setUp(0, seed);
    double after = 0.0;
    const Vec2 v = botShot(&after);
    EXPECT_NEAR(after, BilliardAI::kThinkSeconds, 1.5 / 60.0);
    EXPECT_GE(glm::length(v), 2.f * kSpeedPerPower - 1e-3f);
    EXPECT_LE(glm::length(v), 3.f * kSpeedPerPower + 1e-3f);
    lowest = std::min(lowest, angleOf(v));
    highest = std::max(highest, angleOf(v));
  }
  EXPECT_GT(highest - lowest, 120.f);  // no aim at all: the shots go all round
}

TEST_F(BilliardBot, MediumAndHardAimAlikeStraightAtTheirOwnBallNearestAPocket) {
  Vec2 shots[2];
  for (int difficulty : {1, 2}) {
    SCOPED_TRACE(difficulty);
    setUp(difficulty, 5);
    Entity* blue = ball("BlueBall 3");
    place(blue, pocketAt(1) + glm::normalize(Vec2(1.f, 1.f)) * 0.45f);
    // Nearer pockets, but not the bot's to aim at: a red ball and the black one.
    place(ball("RedBall 1"), pocketAt(4) + glm::normalize(Vec2(1.f, -1.f)) * 0.3f);
    place(ball("BlackBall"), pocketAt(2) + glm::normalize(Vec2(-1.f, 1.f)) * 0.3f);
    h.step();
    const Vec2 expected = glm::normalize(at(blue) - at(cueBall));
    const Vec2 v = botShot();
    EXPECT_EQ(bot->targetBall.get(), blue);
    EXPECT_LT(glm::distance(glm::normalize(v), expected), 1e-4f);
    EXPECT_GE(bot->powerToApply, BilliardAI::kMinPower);
    EXPECT_LE(bot->powerToApply, BilliardAI::kMaxPower);
    EXPECT_NEAR(glm::length(v), bot->powerToApply * kSpeedPerPower, 1e-3f);
    shots[difficulty - 1] = v;
  }
  EXPECT_LT(glm::distance(shots[0], shots[1]), 1e-5f);
}

TEST_F(BilliardBot, WithSevenBluePointsTheBotGoesForTheBlackBall) {
  setUp(2);
  manager->BluePoints = 7;
  Entity* black = ball("BlackBall");
  place(black, {-0.9f, 1.2f});
  h.step();
  const Vec2 expected = glm::normalize(at(black) - at(cueBall));
  const Vec2 v = botShot();
  EXPECT_EQ(bot->targetBall.get(), black);
  EXPECT_LT(glm::distance(glm::normalize(v), expected), 1e-4f);
}

TEST_F(BilliardBot, ABotWhoseBallIsGoneChoosesAgainAndAlwaysShoots) {
  // Every blue ball gone (and the one it had in mind with them), blue short of seven.
  setUp(1);
  bot->nearestBall = ball("BlueBall 1");
  for (Entity* b : allObjectBalls())
    if (b->get<BilliardBall>()->ballType == BilliardBall::BallType::BlueBall) b->destroy();
  h.step();
  manager->BluePoints = 3;
  Entity* black = ball("BlackBall");
  const Vec2 expected = glm::normalize(at(black) - at(cueBall));
  EXPECT_LT(glm::distance(glm::normalize(botShot()), expected), 1e-4f);

  // Nothing at all left to aim at: it still strikes, and the turn comes round again.
  setUp(2);
  for (Entity* b : allObjectBalls()) b->destroy();
  h.step();
  EXPECT_GT(glm::length(botShot()), 0.f);
  ASSERT_TRUE(settle());
  EXPECT_EQ(turns->billiardTurn, BilliardTurn::RedTurn);
  EXPECT_TRUE(turns->canShoot);
}

TEST_F(BilliardBot, OneShotATurnHoweverOftenItIsAskedToMove) {
  setUp(1);
  turns->ChangePlayerTurn();
  bot->MakeMove();
  bot->MakeMove();
  ASSERT_TRUE(h.runUntil([&] { return speed(cueBall) > 0.f; }, 3.f));
  EXPECT_LE(speed(cueBall), BilliardAI::kMaxPower * kSpeedPerPower + 1e-3f);  // two strikes would add up
}
