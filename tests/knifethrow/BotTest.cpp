#include <cstdio>

#include "KnifeThrowFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct KnifeBot : KnifeThrowFixture {
  // Sticks one of the bot's knives at the top of a still target, right in
  // its aiming rectangle.
  void blockTheRim(int difficulty) {
    startPlaying(false, difficulty);
    stopSpin();
    bot->isActive = false;
    KnifeObject *k = throwAndLand(*bot);
    ASSERT_TRUE(k && k->isStuck);
    bot->isActive = true;
  }

  struct Tally {
    int decisions = 0, throws = 0, forced = 0;
  };
  // Plays `seconds` with the rim blocked, the bot never running out of
  // knives: how often its decisions end in a throw.
  Tally playBlocked(double seconds) {
    Tally t;
    const double end = now() + seconds;
    float lastTime = bot->time;
    while (now() < end) {
      if (bot->knife && manager->player2Count < 6) manager->player2Count = 6;
      const int before = manager->player2Count;
      const float sinceThrow = bot->launchTime;
      h.step();
      if (bot->time < lastTime) ++t.decisions;
      lastTime = bot->time;
      if (manager->player2Count < before) {
        ++t.throws;
        if (sinceThrow >= KnifeThrowBot::kForcedThrowSeconds - 0.05f) ++t.forced;
      }
    }
    return t;
  }
};
}  // namespace

TEST_F(KnifeBot, TheTableSetsTheTimeToTheNextDecision) {
  struct Case {
    int difficulty;
    float min, max;
  };
  for (Case c : {Case{0, 1.f, 1.5f}, Case{1, 0.5f, 1.f}, Case{2, 0.1f, 0.3f}}) {
    SCOPED_TRACE(c.difficulty);
    startPlaying(false, c.difficulty);
    float seenMin = 10.f, seenMax = 0.f;
    for (int i = 0; i < 600; ++i) {
      h.step();
      seenMin = std::min(seenMin, bot->targetTime);
      if (bot->time < 0.02f && now() > 3.0) seenMax = std::max(seenMax, bot->targetTime);
    }
    EXPECT_GE(seenMin, c.min);
    EXPECT_LE(seenMax, c.max);
  }
}

// With a knife in the way, Easy still throws at most decisions (blind),
// Medium at fewer than half, Hard only when five seconds have gone by.
TEST_F(KnifeBot, BlindThrowsFollowTheDifficultyAndHardWaitsForAClearRim) {
  struct Case {
    int difficulty;
    float minShare, maxShare;  // of the decisions that end in a throw not forced
  };
  for (Case c : {Case{0, 0.6f, 0.95f}, Case{1, 0.25f, 0.55f}, Case{2, 0.f, 0.f}}) {
    SCOPED_TRACE(c.difficulty);
    blockTheRim(c.difficulty);
    const Tally t = playBlocked(40.0);
    const float share = static_cast<float>(t.throws - t.forced) / static_cast<float>(t.decisions);
    std::printf(
        "difficulty %d: %d decisions, %d throws (%d forced) with the "
        "rim blocked\n",
        c.difficulty, t.decisions, t.throws, t.forced);
    EXPECT_GE(share, c.minShare);
    EXPECT_LE(share, c.maxShare);
    if (c.difficulty == 2) {
      EXPECT_GE(t.forced, 7);  // one every five seconds or so
      EXPECT_LE(t.forced, 8);
    }
  }
}

// The aiming rectangle leaves out the bot's own ready knife: on a clean
// target Hard throws at its first look, its first targetTime after play opens.
TEST_F(KnifeBot, HardThrowsAtOnceAtAClearRim) {
  startPlaying(false, 2);
  runFor(1.9);
  EXPECT_EQ(manager->player2Count, 6);
  runFor(0.2);
  EXPECT_EQ(manager->player2Count, 5);
}

TEST_F(KnifeBot, APendingBlindThrowIsDroppedOnceTheMatchIsDecided) {
  startPlaying(false, 0);
  bot->isActive = false;
  bot->RandomShoot(0.3f, 0.3f);
  manager->Player1Win();
  runFor(0.5);
  EXPECT_EQ(manager->player2Count, 6);
  EXPECT_NE(bot->knife.get(), nullptr);
}

// Red throws a knife every second as a steady human might; the bot's share
// of knives that stick rises with its difficulty, and Hard wins more often.
TEST_F(KnifeBot, HarderBotsStickMoreOfTheirKnives) {
  float stickShare[3];
  int wins[3] = {0, 0, 0};
  for (int d = 0; d < 3; ++d) {
    int stuck = 0, thrown = 0;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      startPlaying(false, d, {.seed = seed});
      int lastCount = manager->player2Count;
      double nextRedThrow = now() + 1.0;
      while (!manager->isCompleted && now() < 150.0) {
        if (now() >= nextRedThrow) {
          tapRed();
          nextRedThrow = now() + 1.0;
        }
        h.step();
        if (manager->player2Count < lastCount) ++thrown;
        lastCount = manager->player2Count;
      }
      stuck += manager->player2Score;
      if (manager->isCompleted && manager->player2Score >= manager->maxScore) ++wins[d];
    }
    stickShare[d] = static_cast<float>(stuck) / static_cast<float>(std::max(thrown, 1));
    std::printf("difficulty %d: %d of %d knives stuck (%.0f %%), %d of 3 matches won\n", d, stuck, thrown,
                100.f * stickShare[d], wins[d]);
  }
  EXPECT_LT(stickShare[0], stickShare[2]);
  EXPECT_LE(stickShare[1], stickShare[2]);
  EXPECT_GE(stickShare[2], 0.75f);
  EXPECT_LE(wins[0], wins[2]);
}
