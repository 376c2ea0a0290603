// Two rockets that meet explode together, once; every effect busy still
// leaves the sound.
#include "ExplodeFixture.h"

#include "engine/audio/AudioMixer.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct Clash : ExplodeFixture {
  int shownEffects() {
    int n = 0;
    for (const Ref<Entity>& e : manager->starExplosionParts) n += e && e->activeSelf() ? 1 : 0;
    return n;
  }
  // Both rockets off, then set head to head a unit apart across the middle.
  void headToHead(ExplodeLauncher& blueLauncher) {
    clearStars();
    manager->launch = nullptr;  // only the explosion is heard
    aim(*red, 0.f);
    aim(blueLauncher, 180.f);
    h.step();
    red->FireRocket();
    blueLauncher.FireRocket();
    red->rocket->transform().setPosition({0.3f, -0.5f, 0.f});
    blueLauncher.rocket->transform().setPosition({0.3f, 0.5f, 0.f});
  }
};

}  // namespace

// Both explode with one effect and one sound between them, both launchers
// are ready again at once, and neither side scores: with two players and
// against the bot.
TEST_F(Clash, RocketsThatMeetExplodeOnceAndBothAreReadyAtOnce) {
  for (bool pvp : {true, false}) {
    start(pvp);
    manager->StartBot();
    ExplodeLauncher& other = *blueSide();
    headToHead(other);
    const int voices = AudioMixer::get().voiceCount();
    ASSERT_TRUE(runUntil([&] { return !red->rocket->isMoving; }, 0.3f)) << "they met";
    EXPECT_FALSE(other.rocket->isMoving) << "both exploded";
    EXPECT_EQ(shownEffects(), 1) << "one explosion between them";
    EXPECT_EQ(AudioMixer::get().voiceCount() - voices, 1) << "one bang";
    EXPECT_TRUE(red->readyToFire);
    EXPECT_TRUE(other.readyToFire);
    EXPECT_EQ(manager->player1Score + manager->player2Score, 0);
    const Vec3 middle = manager->starExplosionParts[0]->transform().position();
    EXPECT_NEAR(middle.y, 0.f, 0.4f) << "where they met";
  }
}

TEST_F(Clash, WithEveryEffectBusyAnExplosionShowsNoEffectButIsStillHeard) {
  start(true);
  headToHead(*blue);
  for (const Ref<Entity>& e : manager->starExplosionParts) {
    e->transform().setPosition({0.f, 40.f, 0.f});
    e->setActive(true);
  }
  const int voices = AudioMixer::get().voiceCount();
  ASSERT_TRUE(runUntil([&] { return !red->rocket->isMoving; }, 0.3f));
  for (const Ref<Entity>& e : manager->starExplosionParts)
    EXPECT_NEAR(e->transform().position().y, 40.f, 1e-4f) << "no effect was taken from its work";
  EXPECT_GE(AudioMixer::get().voiceCount() - voices, 1) << "the bang all the same";
  runFor(1.0);
  EXPECT_EQ(shownEffects(), 0) << "the effects hide themselves when done";
}
