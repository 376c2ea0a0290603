// Fair timing, played in game time: when a defender's tap gets its hand away
// from the bot's slap at each difficulty, and how often the bot gets away
// from red's.
#include "HandSlapFixture.h"

using namespace duel;
using duel::testing::HandSlapFixture;

namespace {

enum class Outcome { Hit, Escaped, Flinch };

// The moments after the start of a wind-up at which a defend tap escapes
// without a flinch point: the first and the last.
struct Window {
  double open = -1.0, close = -1.0;
};

struct TimingTest : HandSlapFixture {
  // Plays the bot's slap against red: red taps `offsetFrames` frames after
  // the wind-up starts. The bot slaps only when told, and the match never ends.
  Outcome redDefendsAfter(int offsetFrames) {
    manager->SetTurnPlayer2();
    runFor(0.3);
    const int bluePoints = manager->player2Score;
    bot->Attack();
    const double windUp = now();
    for (int i = 1; i < offsetFrames; ++i) h.step();
    if (offsetFrames > 0) tapRed();
    EXPECT_NEAR(now() - windUp, offsetFrames * kFrame, 1e-4);
    bool hit = false;
    runUntil([&] {
      hit = hit || manager->skipTurn;
      return !bot->isAttacking && !red->isDefending;
    }, 4.f);
    runFor(0.05);
    if (hit) return Outcome::Hit;
    return manager->player2Score > bluePoints ? Outcome::Flinch : Outcome::Escaped;
  }

  // Every tap moment from the start of the wind-up to a second after it.
  Window escapeWindow(int difficulty) {
    startPlaying(false, difficulty);
    manager->maxScore = 100000;
    bot->isActive = false;  // slaps come when the test asks for them
    Window w;
    for (int k = 1; k <= 60; ++k) {
      if (redDefendsAfter(k) != Outcome::Escaped) continue;
      if (w.open < 0) w.open = k * kFrame;
      w.close = k * kFrame;
    }
    return w;
  }

  // Red slaps `slaps` times and the bot answers each as its difficulty lets it.
  double botDodgeRate(int difficulty, int slaps) {
    startPlaying(false, difficulty);
    manager->maxScore = 100000;
    bot->isActive = false;
    int dodged = 0;
    for (int i = 0; i < slaps; ++i) {
      manager->SetTurnPlayer1();
      runFor(0.3);
      const int redPoints = manager->player1Score;
      bool hit = false;
      tapRed();
      runUntil([&] {
        hit = hit || manager->skipTurn;
        return !red->isAttacking && !bot->isDefending;
      }, 5.f);
      runFor(0.05);
      // A dodge gets away and is over in time: no point for red either way.
      if (!hit && manager->player1Score == redPoints) ++dodged;
    }
    return static_cast<double>(dodged) / slaps;
  }
};

}  // namespace

TEST_F(TimingTest, AQuarterSecondTapGetsAwayAtEveryDifficultyAndEasyForgivesUpToHalfASecond) {
  Window windows[3];
  for (int d = 0; d < 3; ++d) {
    SCOPED_TRACE(d);
    windows[d] = escapeWindow(d);
    ASSERT_GE(windows[d].open, 0.0) << "no tap gets away";
    EXPECT_LE(windows[d].open, 0.25 + 1e-4);
    EXPECT_GE(windows[d].close, 0.25 - 1e-4);
  }
  // Easy: every tap from a quarter to half a second after the wind-up starts.
  startPlaying(false, 0);
  manager->maxScore = 100000;
  bot->isActive = false;
  for (int k = 15; k <= 30; ++k) EXPECT_EQ(redDefendsAfter(k), Outcome::Escaped) << k * kFrame << " s";
  // A full-speed slap asks for a quicker reaction.
  EXPECT_LT(windows[2].close, windows[1].close);
  EXPECT_LT(windows[1].close, windows[0].close);
}

TEST_F(TimingTest, TheBotGetsAwayMoreOftenTheHarderItPlays) {
  double rates[3];
  for (int d = 0; d < 3; ++d) {
    rates[d] = botDodgeRate(d, 120);
  }
  EXPECT_LT(rates[0] + 0.05, rates[1]);
  EXPECT_LT(rates[1] + 0.05, rates[2]);
  EXPECT_GT(rates[0], 0.1);  // even Easy gets away now and then
}
