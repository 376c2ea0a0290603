/*
 * Times two costs of one crowded scene separately: drawing it offscreen in software, and advancing
 * the engine by a frame. Each benchmark loads the scene into its own Harness through the same
 * builder and steps it twice before its timed loop, which keeps the set-up out of the figures. The
 * render loop never steps, so it redraws the same moment; the engine loop steps and makes no
 * render call of its own.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

using namespace duel;

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kSprites = 500;
constexpr int kLabels = 20;
constexpr int kParticles = 200;

Sprite disc(Color c, int pixels) {
  Image img(pixels, pixels);
  img.fillCircle(Vec2(pixels * 0.5f), pixels * 0.5f, c);
  return Sprite(makeTexture(std::move(img), "disc"), static_cast<float>(pixels) * 2.f);
}

Sprite bar(Color c) { return Sprite(makeTexture(Image(256, 64, c), "bar"), 128.f); }

// A busy game screen: 500 small sprites, 20 larger ones where a game shows its
// texts, and a particle effect of 200 particles.
void buildBusyScene(Scene& s) {
  // Seeding before the first draw gives both benchmarks the same layout on each run, so their
  // timings stay comparable.
  Rand::seed(11);
  Camera* cam = s.create("Main Camera")->add<Camera>();
  cam->entity().transform().setPosition({0, 0, -10});
  Sprite red = disc(colors::red, 64), blue = disc(colors::blue, 64);
  for (int i = 0; i < kSprites; ++i) {
    Entity* e = s.create("Piece");
    e->transform().setPosition({Rand::range(-2.8f, 2.8f), Rand::range(-5.f, 5.f), 0.f});
    e->transform().setLocalEuler({0, 0, Rand::range(0.f, 360.f)});
    // Colour follows i % 2 and order i % 7, so each order holds both colours: i = 0 is blue and i
    // = 7 red, both at order 0.
    e->add<SpriteRenderer>(i % 2 ? red : blue)->orderInLayer = i % 7;
  }
  Sprite label = bar(colors::white);
  for (int i = 0; i < kLabels; ++i) {
    Entity* e = s.create("Label");
    e->transform().setPosition({0.f, -4.5f + i * 0.5f, 0.f});
    auto* sr = e->add<SpriteRenderer>(label, i % 2 ? colors::red : colors::blue);
    sr->sortingLayer = 1;
  }
  Entity* fx = s.create("Confetti");
  auto* ps = fx->add<ParticleSystem>();
  ps->rate = 0.f;
  ps->bursts = {{0.f, kParticles}};
  ps->maxParticles = kParticles;
  ps->looping = false;
  // With a lifetime this long the particles don't die off while the loop runs, however many
  // iterations the library picks.
  ps->duration = 1e6f;
  ps->lifetime = 1e6f;
  ps->speed = {0.05f, 0.2f};
  ps->startSize = {0.1f, 0.3f};
  ps->startColor = {colors::red, colors::blue};
  ps->rotationSpeed = {-90.f, 90.f};
  ps->sortingLayer = 2;
}

void BM_RenderOffscreenFrame(benchmark::State& state) {
  Harness h(1, {static_cast<float>(kWidth), static_cast<float>(kHeight)});
  h.loadScene(buildBusyScene);
  h.step(2);
  SoftwareRenderBackend backend(kWidth, kHeight);
  RenderPass::render(h.scene(), backend);  // textures copied once, outside the timing
  for (auto _ : state) {
    RenderPass::render(h.scene(), backend);
    // Makes the compiler treat memory as read here, so it can't drop the frame's pixel writes as
    // unused.
    benchmark::ClobberMemory();
  }
  state.counters["drawables"] = RenderPass::lastDrawCount();
}
BENCHMARK(BM_RenderOffscreenFrame)->Unit(benchmark::kMillisecond);

void BM_EngineFrameOfTheSameScene(benchmark::State& state) {
  Harness h(1, {static_cast<float>(kWidth), static_cast<float>(kHeight)});
  h.loadScene(buildBusyScene);
  h.step(2);
  for (auto _ : state) h.step();
  state.counters["particles"] = static_cast<double>(h.scene().findComponent<ParticleSystem>()->aliveCount());
}
BENCHMARK(BM_EngineFrameOfTheSameScene)->Unit(benchmark::kMicrosecond);

}  // namespace
