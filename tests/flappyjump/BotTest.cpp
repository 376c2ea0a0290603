// The bot: when it decides, what it climbs to, how often it hops, and the
// list of hoops it shares with the spawner.
#include <algorithm>

#include "FlappyJumpFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct Bot : FlappyJumpFixture {
  // Runs for a while and counts the bot's jumps (each resets its next hop).
  int jumpsDuring(float seconds) {
    int jumps = 0;
    float last = bot->nextRandomJumpTime;
    const double end = now() + seconds;
    while (now() < end - 1e-4) {
      h.step();
      if (bot->nextRandomJumpTime != last) ++jumps;
      last = bot->nextRandomJumpTime;
    }
    return jumps;
  }
};

// Delayed calls outlive a disabled component: the bot's decisions are tied
// to its enabled state, so with two players blue's ball never hops by itself.
TEST_F(Bot, WithTwoPlayersTheBotMakesNoDecisions) {
  start(true);
  EXPECT_FALSE(bot->isLive());
  EXPECT_FALSE(bot->isCallPending("DecideJump"));
  h.run(1.5f);  // blue's ball settles on the grass
  const float rest = at(blue).y;
  EXPECT_EQ(jumpsDuring(3.f), 0);
  EXPECT_NEAR(at(blue).y, rest, 0.05f);
}

TEST_F(Bot, DisablingTheBotStopsItsDecisionsAndEnablingItStartsThemAgain) {
  start(false);
  EXPECT_TRUE(bot->isCallPending("DecideJump"));
  bot->setEnabled(false);
  EXPECT_FALSE(bot->isCallPending("DecideJump"));
  EXPECT_EQ(jumpsDuring(2.5f), 0);
  bot->setEnabled(true);
  EXPECT_TRUE(bot->isCallPending("DecideJump"));
  EXPECT_GE(jumpsDuring(2.5f), 1);
}

// The bot reads the spawner's own list: a hoop taken off it is gone for the
// bot at once, never a stale copy's destroyed hoop.
TEST_F(Bot, TheBotSharesTheSpawnersLiveListOfHoops) {
  start(false);
  clearHoops();
  FlappyJumpRing* near = hoopAt({laneX(blue) + 1.f, 1.f});
  FlappyJumpRing* far = hoopAt({laneX(blue) + 4.f, 1.f});
  EXPECT_EQ(bot->hoops.get(), spawner->hoops.get());
  EXPECT_EQ(bot->FindNearestHoop(), near);
  spawner->RemoveHopeFromList(near);
  EXPECT_EQ(bot->FindNearestHoop(), far);
  far->entity().destroy();
  h.step();
  EXPECT_EQ(bot->FindNearestHoop(), nullptr) << "a destroyed hoop is never chosen";
}

TEST_F(Bot, WithNoHoopKnownTheBotNeverJumps) {
  start(false);
  clearHoops();
  bot->nextRandomJumpTime = 0.f;
  EXPECT_EQ(jumpsDuring(3.f), 0);
}

// A hoop near and above: a leap at every decision while below it. One far
// away (or below): a hop every 2 s.
TEST_F(Bot, TheBotClimbsToANearHoopAndOtherwiseHopsEveryTwoSeconds) {
  struct Case {
    float dx, hoopY;
    int minJumps, maxJumps;  // in 4 s
  } cases[] = {{4.f, 1.f, 2, 2}, {3.5f, 1.f, 2, 2}, {2.f, 2.f, 6, 40}};
  for (const Case& c : cases) {
    start(false);
    clearHoops();
    hoopAt({at(blue).x + c.dx, c.hoopY});
    const int jumps = jumpsDuring(3.95f);
    EXPECT_GE(jumps, c.minJumps) << c.dx << " " << c.hoopY;
    EXPECT_LE(jumps, c.maxJumps) << c.dx << " " << c.hoopY;
  }
  // Climbing: from the grass up over the hoop, and it stays up around it.
  start(false);
  clearHoops();
  hoopAt({laneX(blue) + 2.f, 2.f});  // clear of its lane: nothing to drop through or bounce off
  float highest = at(blue).y, lowestLater = 10.f;
  for (double end = now() + 3.0; now() < end;) {
    h.step();
    highest = std::max(highest, at(blue).y);
    if (now() > end - 1.5) lowestLater = std::min(lowestLater, at(blue).y);
  }
  EXPECT_GT(highest, 2.f);
  EXPECT_GT(lowestLater, 0.f);
}

}  // namespace
