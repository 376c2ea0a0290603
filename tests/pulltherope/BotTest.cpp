// The bot's beat at each strength, its silent first pull, and how a steady
// human tapper fares against each strength.
#include <cmath>
#include <cstdio>

#include "PullTheRopeFixture.h"

using namespace duel;
using duel::testing::PullTheRopeFixture;

namespace {

using Bot = PullTheRopeFixture;

TEST_F(Bot, ItsFirstPullOfTheMatchOnlySoundsAndThenItPullsOncePerBeat) {
  struct Case {
    int difficulty;
    float interval;
  };
  for (Case c : {Case{0, 0.4f}, Case{1, 0.18f}, Case{2, 0.1f}}) {
    SCOPED_TRACE(c.difficulty);
    start(false, c.difficulty);
    untilBattle();
    h.step();  // the round's first frame of play: the bot's first call
    EXPECT_EQ(bot->pullCounter, 1);
    EXPECT_TRUE(manager->BlueTapSound->isPlaying());
    EXPECT_FALSE(bot->isMoving);
    EXPECT_EQ(ropeY(), 0.f);
    constexpr float kWatch = 2.f;
    const double from = now();
    float lastY = ropeY();
    int moves = 0;
    while (now() < from + kWatch - 1e-6) {
      const int before = bot->pullCounter;
      h.step();
      if (bot->pullCounter != before) {
        EXPECT_EQ(bot->pullCounter, before + 1);
        EXPECT_TRUE(bot->isMoving);
        ++moves;
      }
      EXPECT_GE(ropeY(), lastY);  // only ever towards the top
      lastY = ropeY();
    }
    // The beat is counted in whole frames: 0.18 s is every eleventh frame.
    const float frames = std::ceil(c.interval * 60.f - 1e-3f);
    EXPECT_NEAR(moves, kWatch * 60.f / frames, 1.f);
    EXPECT_GT(ropeY(), 0.2f);
  }
}

// A player tapping at a steady pace against each strength: who takes the
// round and how long it lasts.
TEST_F(Bot, AStrongerBotBeatsTheSameTapperFaster) {
  struct Case {
    int difficulty;
    int tapEvery;  // frames between red's taps
    bool redWins;
  };
  const Case table[] = {
      {0, 15, true},   // four taps a second beat Easy
      {1, 15, false},  // ... but lose to Medium
      {1, 8, true},    // seven and a half a second beat Medium
      {2, 8, false},   // ... but not Hard
      {2, 5, true},    // Hard takes twelve a second
  };
  for (const Case& c : table) {
    start(false, c.difficulty);
    const double seconds = playRound(c.tapEvery, 0);
    const bool redWon = manager->RedPoints == 1;
    std::printf("difficulty %d, red taps %.1f/s: %s wins in %.1f s\n", c.difficulty, 60.f / c.tapEvery,
                redWon ? "red" : "the bot", seconds);
    EXPECT_EQ(redWon, c.redWins) << "difficulty " << c.difficulty << ", a tap every " << c.tapEvery << " frames";
  }
}

}  // namespace
