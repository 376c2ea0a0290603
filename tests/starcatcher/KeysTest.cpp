// Two players on one keyboard, and two pads: each side's keys fly its own rocket.
#include "StarCatcherFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct StarCatcherKeys : StarCatcherFixture {
  // A star straight ahead of a rocket along screen y, `ahead` units away.
  void starAhead(StarCatcherRocketController* r, float ahead) { starAt(at(r) + Vec2(0.f, ahead)); }
  // Holds a key until the side's points reach `points` (or a few seconds pass).
  void holdUntil(Key k, const int& pointsOf, int points) {
    h.pressKey(k);
    runUntil([&] { return pointsOf >= points; }, 3.f);
    h.releaseKey(k);
    h.step(2);
  }
};
}  // namespace

TEST_F(StarCatcherKeys, EachSideCatchesAStarFromTheKeyboardAlone) {
  start(true);
  untilBattle();
  place(red, {-1.f, -2.f});
  place(blue, {1.f, 2.f});
  starAhead(red, 1.5f);
  holdUntil(Key::W, manager->RedPoints, 1);
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 0);
  starAhead(blue, -1.5f);  // down the screen, towards blue's own player
  holdUntil(Key::Down, manager->BluePoints, 1);
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(reports("Score", "StarCatcher"), 2);
  h.step(2);
  EXPECT_EQ(redStick->direction(), Vec2(0.f)) << "no key held, no push";
}

TEST_F(StarCatcherKeys, APadsStickFliesAsFarAsItIsTilted) {
  start(true);
  h.connectPad(0);
  untilBattle();
  place(red, {0.f, -2.f});
  h.tiltStick(0, {0.5f, 0.f});
  runFor(2.0);
  EXPECT_NEAR(red->rb->velocity().x, 0.5f * red->maxSpeed, 0.1f);
  EXPECT_NEAR(red->rb->velocity().y, 0.f, 0.05f);
  h.tiltStick(0, {0.f, 0.f});
  h.step(3);
  EXPECT_FALSE(red->rocketParticle->isPlaying()) << "a centred stick lets go";
}

TEST_F(StarCatcherKeys, AgainstTheBotBluesKeysDoNothing) {
  start(false);
  untilBattle();
  h.pressKey(Key::Left);
  h.step(5);
  EXPECT_EQ(blueStick->direction(), Vec2(0.f));
  h.releaseKey(Key::Left);
}
