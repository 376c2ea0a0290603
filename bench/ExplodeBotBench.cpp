// Explode's bot at each strength, over many seeded matches in game time: how
// often it beats a scripted red player, its share of the points and how long
// a match lasts. Red plays as a person does, ahead of the wheel: it looks
// where its rocket will point a moment from now and taps then, early or late
// by up to its timing error. Run alone with
// `run-benchmarks --benchmark_filter=Explode`.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "bench/BotMatch.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "games/arena/explode/ExplodeBot.h"
#include "games/arena/explode/ExplodeManager.h"
#include "games/arena/explode/ExplodePlayer.h"
#include "games/arena/explode/ExplodeRocket.h"
#include "games/arena/explode/ExplodeStar.h"

namespace duel::bench {

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kMatches = 40;
constexpr double kMatchLimit = 300.0;  // seconds of play
constexpr Vec2 kRedTap{1.2f, -1.f};

// A red player: how far ahead of the wheel it looks, and how far off its tap may be, in seconds.
struct RedPlayer {
  float lead, timingError;
};

struct MatchResult {
  bool botWon = false;
  int red = 0, bot = 0;
  double seconds = 0.0;
};

// Whether a star lies on the line the rocket will point along `lead` seconds from now.
bool starAhead(Scene& scene, const ExplodeLauncher& red, float lead) {
  auto* world = scene.findSystem<PhysicsWorld>();
  if (!world || !red.rocket || !red.readyToFire || !red.wheel) return false;
  const Vec2 hub = red.wheel->transform().position2();
  const float turn = glm::radians(red.wheelSpeed * lead);
  const Vec2 out = red.rocket->transform().position2() - hub, up(red.rocket->transform().up());
  auto rotated = [turn](Vec2 v) {
    return Vec2(v.x * std::cos(turn) - v.y * std::sin(turn), v.x * std::sin(turn) + v.y * std::cos(turn));
  };
  const Vec2 from = hub + rotated(out);
  const Vec2 dir = rotated(up);
  for (const RaycastHit& hit : world->raycastAll(from, dir, ExplodeBot::kAimLength))
    if (hit.collider && hit.collider->entity().get<ExplodeStar>()) return true;
  return false;
}

MatchResult playMatch(int difficulty, unsigned seed, const RedPlayer& player) {
  Engine engine;
  startBotMatch(engine, "Explode", difficulty, seed);
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> error(-player.timingError, player.timingError);

  MatchResult r;
  auto* manager = engine.scene()->findComponent<ExplodeManager>();
  if (!manager || !manager->redLauncher() || !manager->botLauncher()) return r;
  ExplodeBot& bot = *manager->botLauncher();
  ExplodePlayer& red = *manager->redLauncher();
  while (!bot.isActive) engine.frame(kFrame);
  const double start = engine.clock.sceneTime;
  double tapAt = -1.0;
  bool fingerDown = false;
  while (!manager->isCompleted && engine.clock.sceneTime - start < kMatchLimit) {
    const Vec2 at = Camera::main(*engine.scene())->worldToScreen(Vec3(kRedTap, 0.f));
    if (fingerDown) engine.input.fingerUp(0, at);
    fingerDown = false;
    if (player.lead < 0.f && red.readyToFire) tapAt = engine.clock.sceneTime;
    if (tapAt < 0.0 && starAhead(*engine.scene(), red, player.lead))
      tapAt = engine.clock.sceneTime + player.lead + error(rng);
    if (tapAt >= 0.0 && engine.clock.sceneTime >= tapAt) {
      tapAt = -1.0;
      engine.input.fingerDown(0, at);
      fingerDown = true;
    }
    engine.frame(kFrame);
  }
  r.red = manager->player1Score;
  r.bot = manager->player2Score;
  r.botWon = r.bot > r.red;
  r.seconds = engine.clock.sceneTime - start;
  return r;
}

void botAgainst(benchmark::State& state, const RedPlayer& player) {
  const int difficulty = static_cast<int>(state.range(0));
  BotMatchTally tally;
  for (auto _ : state)
    for (unsigned seed = 1; seed <= kMatches; ++seed) {
      const MatchResult m = playMatch(difficulty, seed, player);
      tally.add(m.botWon, m.red, m.bot, m.seconds);
    }
  tally.report(state);
}

// A sharp player: its tap within 0.05 s of the moment.
void BM_ExplodeBotVsSharpRed(benchmark::State& state) { botAgainst(state, {0.3f, 0.05f}); }
// A casual player: within 0.12 s.
void BM_ExplodeBotVsCasualRed(benchmark::State& state) { botAgainst(state, {0.3f, 0.12f}); }
// A player who fires whenever the rocket is back, aiming at nothing.
void BM_ExplodeBotVsSpamRed(benchmark::State& state) { botAgainst(state, {-1.f, 0.f}); }
// Nobody at red's end: the bot's own pace to the target.
void BM_ExplodeBotAlone(benchmark::State& state) { botAgainst(state, {1e6f, 0.f}); }

BENCHMARK(BM_ExplodeBotVsSharpRed)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodeBotVsCasualRed)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodeBotVsSpamRed)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodeBotAlone)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace duel::bench
