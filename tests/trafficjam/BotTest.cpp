// The bot: its difficulty table, its way of picking directions, its look
// ahead, and how long it lasts in the traffic at each difficulty.
#include "TrafficJamFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct BotTest : TrafficJamFixture {
  // Plays on with no traffic, recording every direction the bot picks by itself.
  std::vector<Vec3> pickedOver(double seconds, float& minY, float& maxY, std::vector<float>& waits) {
    spawner->isActive = false;
    std::vector<Vec3> picked;
    const double end = now() + seconds;
    float lastWait = bot->timeForDirection;
    minY = 1e9f;
    maxY = -1e9f;
    while (now() < end) {
      const float before = bot->time;
      h.step();
      if (bot->time < before) {  // a decision this frame
        picked.push_back(bot->direction);
        waits.push_back(lastWait);
        lastWait = bot->timeForDirection;
      }
      minY = std::min(minY, bot->transform().position().y);
      maxY = std::max(maxY, bot->transform().position().y);
    }
    return picked;
  }
};
}  // namespace

TEST_F(BotTest, EachDifficultySetsItsBandAndItsPaceOfDecisions) {
  struct Case {
    int difficulty;
    float minRange, maxRange, minWait, maxWait;
  };
  const Case cases[] = {{0, -4.f, 4.f, 1.f, 1.5f}, {1, -3.1f, 3.9f, 0.4f, 0.8f}, {2, 0.4f, 1.4f, 0.1f, 0.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    start(false, c.difficulty);
    EXPECT_EQ(bot->minRange, -bot->YRange) << "the whole box until the first decision";
    EXPECT_EQ(bot->maxRange, bot->YRange);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 200; ++i) {
      bot->SetDirection();
      lo = std::min(lo, bot->timeForDirection);
      hi = std::max(hi, bot->timeForDirection);
    }
    EXPECT_FLOAT_EQ(bot->minRange, c.minRange);
    EXPECT_FLOAT_EQ(bot->maxRange, c.maxRange);
    EXPECT_GE(lo, c.minWait);
    EXPECT_LE(hi, c.maxWait);
    EXPECT_LT(lo, c.minWait + 0.1f * (c.maxWait - c.minWait)) << "the whole range comes up";
    EXPECT_GT(hi, c.maxWait - 0.1f * (c.maxWait - c.minWait));
  }
  start(false, 1);
  bot->difficulty = static_cast<Difficulty>(5);  // outside the table: band and pace stay
  const float wait = bot->timeForDirection;
  bot->SetDirection();
  EXPECT_EQ(bot->timeForDirection, wait);
  EXPECT_EQ(bot->minRange, -bot->YRange);
}

// With nothing ahead it stays, goes left, down or down-left, never up or
// right; on Hard it keeps to y 0.4 … 1.4 and decides every 0.1 … 0.4 s.
TEST_F(BotTest, OnHardItKeepsToItsBandAndNeverDrivesUpOrRightByItself) {
  startPlaying(false, 2);
  runFor(2.1);  // its first decision, 2 s after it starts
  float minY = 0.f, maxY = 0.f;
  std::vector<float> waits;
  const std::vector<Vec3> picked = pickedOver(8.0, minY, maxY, waits);
  ASSERT_GT(picked.size(), 20u);
  std::vector<int> kinds(4, 0);
  for (const Vec3& d : picked) {
    EXPECT_LE(d.x, 0.f);
    EXPECT_LE(d.y, 0.f);
    EXPECT_NEAR(glm::length(d), d == Vec3(0.f) ? 0.f : 1.f, 1e-5f);
    ++kinds[(d.x < 0.f ? 1 : 0) + (d.y < 0.f ? 2 : 0)];
  }
  for (int k = 0; k < 4; ++k) EXPECT_GT(kinds[k], 0) << "stay, left, down and down-left all come up";
  EXPECT_GE(minY, 0.4f - 1e-4f);
  EXPECT_LE(maxY, 1.4f + 1e-4f);
  for (std::size_t i = 1; i < waits.size(); ++i) {
    EXPECT_GE(waits[i], 0.1f);
    EXPECT_LE(waits[i], 0.4f);
  }
}

// The three rays look ahead of the nose, against the traffic: dead ahead it
// makes for the middle line, otherwise away from the side that sees something.
TEST_F(BotTest, WhatItSeesAheadDecidesWhichWayItDodges) {
  startPlaying(false, 1);
  spawner->isActive = false;
  bot->isActive = false;  // asked here, not deciding by itself
  struct Case {
    const char* what;
    float botY;
    float trafficY;  // a small car 1.3 units ahead of the bot's nose
    Vec3 expected;
  };
  const Case cases[] = {
      {"dead ahead, above the middle", 1.f, 1.f, {0.f, -1.f, 0.f}},
      {"dead ahead, below the middle", -1.5f, -1.5f, {0.f, 1.f, 0.f}},
      {"by the upper corner", 1.f, 1.45f, {0.f, -1.f, 0.f}},
      {"by the lower corner", 1.f, 0.55f, {0.f, 1.f, 0.f}},
      {"dead ahead on the middle line: stays", 0.f, 0.f, {0.f, 0.f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    place(*bot, {0.5f, c.botY});
    bot->transform().setLocalEuler({0.f, 0.f, 0.f});
    TrafficCar* car = parkTraffic({0.5f - 0.55f - 1.3f, c.trafficY});
    h.step();  // the physics sees them where they now are
    ASSERT_TRUE(bot->ObstacleDetected());
    EXPECT_EQ(bot->direction, c.expected);
    EXPECT_TRUE(isFinite(bot->direction));
    car->DisableCar();
    h.step();
  }
  place(*bot, {0.5f, 1.f});
  h.step();
  EXPECT_FALSE(bot->ObstacleDetected()) << "a clear road";
}

// How long the bot lasts in the traffic while red keeps out of the way in a
// corner: a few seeded matches each, in game time (longer runs are under bench/).
TEST_F(BotTest, TheHarderTheBotTheLongerItLastsInTheTraffic) {
  constexpr double kWatch = 60.0;
  std::vector<int> lost(3, 0);
  for (int d = 0; d < 3; ++d) {
    for (std::uint64_t seed : {11u, 12u}) {
      startPlaying(false, d, seed);
      place(*red, {red->XRange - 1.f, -0.35f});
      red->isActive = false;  // parked; the bot's lanes are its own
      runUntil([&] { return manager->isCompleted; }, static_cast<float>(kWatch));
      lost[d] += 3 - bot->health;
    }
  }
  EXPECT_GT(lost[0], lost[2]) << "Easy takes more hits than Hard";
  EXPECT_GE(lost[1], lost[2]);
  EXPECT_EQ(lost[2], 0) << "Hard, alone by the middle line, is never hit";
}
