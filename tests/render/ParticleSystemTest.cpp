/*
 * Checks how particles are emitted, moved, aged and drawn, using counts and positions worked out
 * from the settings. The fixture builds one system per scene and applies the test's settings while
 * loading, before time passes, so that a burst at time 0 already sees them. Tests then take one
 * step to start the system and run on from there. The seed test works with harnesses of its own,
 * because it needs to choose the random seed.
 */
#include "RenderFixture.h"
#include "engine/render/ParticleSystem.h"

using namespace duel;
using namespace duel::test;

namespace {

struct Particles : RenderTest {
  ParticleSystem* ps = nullptr;
  // Loads a new scene on every call and points ps at the new system, so a test may call it
  // repeatedly but must not keep older pointers.
  void make(const std::function<void(ParticleSystem&)>& setup, Vec3 at = Vec3(0.f)) {
    load([&](Scene& s) {
      Entity* e = s.create("Sparks");
      e->transform().setPosition(at);
      ps = e->add<ParticleSystem>();
      setup(*ps);
    });
  }
};

// Leaves a single burst at time 0 as the only source, in a cycle of 5 seconds that does not
// repeat. Tests that need something else override the fields after calling it.
void burstOnly(ParticleSystem& p, int n, float life) {
  p.rate = 0.f;
  p.bursts = {{0.f, n}};
  p.lifetime = life;
  p.looping = false;
  p.duration = 5.f;
}

}  // namespace

TEST_F(Particles, BurstMakesThatManyAndAllDieAfterTheirLifetime) {
  make([](ParticleSystem& p) { burstOnly(p, 25, 0.5f); });
  h.step();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->aliveCount(), 25);
  h.run(0.4f);
  EXPECT_EQ(ps->aliveCount(), 25);
  h.run(0.15f);
  EXPECT_EQ(ps->aliveCount(), 0);
  EXPECT_TRUE(ps->isPlaying()) << "still in its cycle, only nothing more to emit";
}

TEST_F(Particles, RateEmitsPerSecondAndStopLetsTheLivingOnesFinish) {
  make([](ParticleSystem& p) {
    p.rate = 30.f;
    p.lifetime = 10.f;
    p.duration = 100.f;
  });
  h.step();
  h.run(1.f);
  // None can die within a lifetime of 10 seconds, so the count is simply 30 a second for one
  // second, give or take one at the edges.
  EXPECT_NEAR(ps->aliveCount(), 30, 1);
  ps->stop();
  EXPECT_FALSE(ps->isPlaying());
  int before = ps->aliveCount();
  h.run(1.f);
  EXPECT_EQ(ps->aliveCount(), before);
  // isPlaying tells whether the system still emits, isRunning also whether particles are left.
  // After stop only the second holds, until clear removes the living ones.
  EXPECT_TRUE(ps->isRunning());
  ps->clear();
  EXPECT_FALSE(ps->isRunning());
}

TEST_F(Particles, MaxParticlesCapsEveryWayOfEmitting) {
  make([](ParticleSystem& p) {
    // The burst asks for 50 and is cut to 20. The rate and the manual burst below then find no
    // room, as nothing dies within 5 seconds.
    burstOnly(p, 50, 5.f);
    p.maxParticles = 20;
    p.rate = 100.f;
  });
  h.run(0.5f);
  EXPECT_EQ(ps->aliveCount(), 20);
  ps->burst(10);
  EXPECT_EQ(ps->aliveCount(), 20);
}

TEST_F(Particles, LoopingCyclesRepeatTheirBurstsAndOneShotsStop) {
  make([](ParticleSystem& p) {
    burstOnly(p, 3, 10.f);
    p.bursts.push_back({0.25f, 2});
    p.duration = 0.5f;
    p.looping = true;
  });
  h.step();
  EXPECT_EQ(ps->aliveCount(), 3);
  h.run(0.3f);
  EXPECT_EQ(ps->aliveCount(), 5);
  h.run(0.3f);  // into the second cycle
  EXPECT_EQ(ps->aliveCount(), 8);
  // Turning looping off lets the current cycle finish: its second burst at 0.75 seconds still adds
  // 2 to the 8, and emission ends at 1.0.
  ps->looping = false;
  h.run(1.f);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->aliveCount(), 10);
}

TEST_F(Particles, MotionFollowsSpeedDirectionAndGravityInGameTime) {
  make([](ParticleSystem& p) {
    burstOnly(p, 1, 5.f);
    p.speed = 2.f;
    p.direction = 0.f;
    p.spread = 0.f;
    p.gravity = {0.f, -4.f};
  }, {1, 1, 0});
  h.step();
  h.run(0.5f);
  const auto& part = ps->particles().at(0);
  EXPECT_NEAR(part.position.x, 1.f + 2.f * 0.5f, 1e-3f);
  // Falling from rest at 4 units per second squared for 0.5 seconds covers 0.5 × 4 × 0.25 = 0.5.
  // The wider tolerance leaves room for the error of moving in steps.
  EXPECT_NEAR(part.position.y, 1.f - 0.5f * 4.f * 0.25f, 0.05f);
  EXPECT_NEAR(part.age, 0.5f, 1e-4f);
  h.gameClock().timeScale = 0.f;
  h.run(1.f);
  EXPECT_NEAR(ps->particles().at(0).age, 0.5f, 1e-4f) << "paused game time holds the particles";
}

TEST_F(Particles, WorldSpaceParticlesStayBehindAndLocalOnesMoveWithTheEmitter) {
  for (auto space : {ParticleSystem::Space::World, ParticleSystem::Space::Local}) {
    make([&](ParticleSystem& p) {
      burstOnly(p, 1, 5.f);
      p.speed = 0.f;
      p.space = space;
      p.startSize = 0.5f;
      p.startColor = colors::red;
    });
    // The particle must be born at the origin before the emitter moves, otherwise both spaces
    // would show it at x = 2.
    h.step();
    ps->transform().setPosition({2, 0, 0});
    h.step();
    Image img = shot();
    bool world = space == ParticleSystem::Space::World;
    EXPECT_EQ(near(at(img, {0, 0}), colors::red, 0.1f), world);
    EXPECT_EQ(near(at(img, {2, 0}), colors::red, 0.1f), !world);
  }
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
  auto runOnce = [](std::uint64_t seed) {
    Harness hh(seed, kScreen);
    ParticleSystem* p = nullptr;
    hh.loadScene([&](Scene& s) {
      p = s.create("P")->add<ParticleSystem>();
      p->speed = {1.f, 3.f};
      p->startSize = {0.1f, 0.4f};
      p->startColor = {colors::red, colors::blue};
      p->rate = 50.f;
    });
    hh.run(0.5f);
    std::vector<float> out;
    for (auto& q : p->particles()) out.insert(out.end(), {q.position.x, q.position.y, q.size, q.color.b});
    return out;
  };
  // The floats are compared exactly, so any difference in the order or number of random draws
  // between two equal runs shows up.
  EXPECT_EQ(runOnce(3), runOnce(3));
  EXPECT_NE(runOnce(3), runOnce(4));
}

TEST_F(Particles, SoftDotIsWhiteWithAFadingRoundEdgeAndSizeAndAlphaChangeOverLife) {
  Sprite dot = ParticleSystem::softDot();
  const Image& img = dot.texture->image();
  EXPECT_GT(img.pixel(32, 32).a, 0.95f);
  EXPECT_GT(img.pixel(32, 16).a, 0.2f);
  EXPECT_LT(img.pixel(32, 16).a, img.pixel(32, 32).a);
  EXPECT_EQ(img.pixel(0, 0).a, 0.f);
  EXPECT_EQ(img.pixel(32, 32).r, 1.f);
  EXPECT_EQ(dot.texture, ParticleSystem::softDot().texture) << "shared by every system";

  make([](ParticleSystem& p) {
    burstOnly(p, 1, 1.f);
    p.speed = 0.f;
    p.startSize = 2.f;
    p.sizeOverLife = {1.f, 0.f};
    p.alphaOverLife = {1.f, 0.f};
    p.startColor = colors::red;
  });
  h.step();
  h.run(0.5f);  // half its life: 1 unit across, half alpha
  Image pic = shot();
  // Half alpha over the background gives the midpoint of the two colours. The dot has shrunk from
  // 2 units to 1 and reaches 0.5 from its centre, so 0.7 is bare again.
  EXPECT_TRUE(near(at(pic, {0, 0}), Color::lerp(kBackground, colors::red, 0.5f), 0.05f));
  EXPECT_TRUE(near(at(pic, {0.7f, 0}), kBackground));
}
