/*
 * Checks how the bot steers its roller: timed turns, a turn after a bump, a turn inward past a
 * bound, and play that ignores difficulty. Every test opens the scene against the bot and waits
 * for the battle. The tests then place rollers by hand, and some also overwrite movementDirection
 * and changeTime. The countdown in changeTime doubles as the signal, since a new heading brings a
 * new wait.
 */
#include "PaintFightFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct Bot : PaintFightFixture {
  Vec2 botAt() const { return Vec2(bot->transform().position()); }
  float bound(const Ref<Entity>& e, bool x) const {
    return x ? e->transform().position().x : e->transform().position().y;
  }
};
}  // namespace

TEST_F(Bot, ItTakesANewHeadingEveryOneToFiveSeconds) {
  start(false);
  untilBattle();
  place(*red, {-2.f, -2.9f});  // parked in a corner, out of the bot's way
  double lastTurn = now();
  float wait = bot->changeTime;
  int turns = 0;
  while (now() < Level::kCountDownLength + 20.0) {
    h.step();
    if (bot->changeTime <= wait) {  // counting down: no new heading this frame
      wait = bot->changeTime;
      continue;
    }
    wait = bot->changeTime;  // a new heading comes with a new wait
    EXPECT_GE(wait, 1.f);
    EXPECT_LE(wait, 5.f);
    EXPECT_LE(now() - lastTurn, 5.0 + 2 * kFrame);
    EXPECT_NEAR(glm::length(bot->movementDirection), 1.f, 1e-4f);
    lastTurn = now();
    ++turns;
  }
  // Twenty seconds of waits between 1 and 5 s give at least 20 / 5 = 4 turns and at most 20 / 1 =
  // 20.
  EXPECT_GE(turns, 4);
  EXPECT_LE(turns, 20);
}

TEST_F(Bot, ItTurnsWhenItBumpsIntoTheOtherRoller) {
  start(false);
  untilBattle();
  bot->changeTime = 100.f;  // no turn of its own
  place(*bot, {0.f, 0.f});
  place(*red, {0.f, -1.f});
  bot->movementDirection = {0.f, -1.f};  // straight at red
  // With 100 s on the clock, no timed turn can fall within these 2 s, so a wait below 50 must come
  // from the bump.
  ASSERT_TRUE(runUntil([this] { return bot->changeTime < 50.f; }, 2.f)) << "the bump gives a new heading and wait";
  EXPECT_LE(bot->changeTime, 5.f);
}

TEST_F(Bot, PastABoundItHeadsBackInOnceAndComesBackInsteadOfFlippingOnTheSpot) {
  struct Case {
    const char* what;
    Vec2 offset;   // from the bound, outwards
    Vec2 heading;  // outwards too
    bool xAxis;
    float sign;    // of the inward direction
  };
  const Case cases[] = {{"left", {-0.6f, 0.f}, {-1.f, 0.f}, true, 1.f},
                        {"right", {0.6f, 0.f}, {0.8f, 0.6f}, true, -1.f},
                        {"bottom", {0.f, -0.6f}, {0.f, -1.f}, false, 1.f},
                        {"top", {0.f, 0.6f}, {-0.6f, 0.8f}, false, -1.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(false);
    untilBattle();
    place(*red, {-2.f, -2.9f});
    // A sign of +1 means inward is towards larger coordinates, so it picks the left or bottom
    // bound. Multiplying by it lets one check serve four sides: at the top, a heading of y = -0.8
    // gives 0.8 and passes.
    const Ref<Entity>& b = c.xAxis ? (c.sign > 0 ? bot->leftBound : bot->rightBound)
                                   : (c.sign > 0 ? bot->bottomBound : bot->topBound);
    const Vec2 edge = c.xAxis ? Vec2(bound(b, true), 0.5f) : Vec2(0.5f, bound(b, false));
    place(*bot, edge + c.offset);
    bot->movementDirection = c.heading;
    bot->changeTime = 100.f;
    // The heading is checked after each frame because a bot that flipped while still outside could
    // look right at the end.
    for (int i = 0; i < 30; ++i) {
      h.step();
      const float inward = c.xAxis ? bot->movementDirection.x : bot->movementDirection.y;
      ASSERT_GT(inward * c.sign, 0.f) << "frame " << i << ": the heading stays inward";
    }
    const float at = c.xAxis ? botAt().x : botAt().y;
    const float limit = c.xAxis ? bound(b, true) : bound(b, false);
    EXPECT_GT((at - limit) * c.sign, 0.f) << "back inside its area";
  }
}

TEST_F(Bot, EveryDifficultyIsTheSameBot) {
  Vec2 where[3];
  for (int d = 0; d < 3; ++d) {
    // Seed and playing time are the same for each difficulty, so only the difficulty itself could
    // move the bot elsewhere.
    start(false, d, kPhone, 11);
    untilBattle();
    runFor(8.0);
    where[d] = botAt();
    EXPECT_FLOAT_EQ(bot->speed, 2.5f);
  }
  EXPECT_EQ(where[0], where[1]);
  EXPECT_EQ(where[1], where[2]);
}
