// Fruit duel's bot at each strength against a scripted red player, over many
// seeded matches in game time: how often the bot wins, its share of the
// points and how long a match lasts. Red taps its half a reaction time after
// each new item: at every fruit, and at a hurdle by mistake now and then.
// Run alone with `run-benchmarks --benchmark_filter=FruitDuel`.
#include <benchmark/benchmark.h>

#include "bench/BotMatch.h"

#include <random>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "games/sports/fruitduel/FruitDuelController.h"
#include "games/sports/fruitduel/FruitDuelManager.h"

namespace duel::bench {

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kMatches = 40;
constexpr double kMatchLimit = 240.0;  // seconds of play; a match never comes near it
constexpr Vec2 kRedTap{0.f, -3.8f};

// A red player: seconds to react to a new item, and the chance of striking a hurdle anyway.
struct RedPlayer {
  float reactFrom, reactTo, slip;
};

struct MatchResult {
  bool botWon = false;
  int red = 0, bot = 0;
  double seconds = 0.0;
};

MatchResult playMatch(int difficulty, unsigned seed, const RedPlayer& player) {
  Engine engine;
  startBotMatch(engine, "FruitDuel", difficulty, seed);
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> reaction(player.reactFrom, player.reactTo), chance(0.f, 1.f);

  MatchResult r;
  auto* manager = engine.scene()->findComponent<FruitDuelManager>();
  auto* controller = engine.scene()->findComponent<FruitDuelController>();
  if (!manager || !controller) return r;
  while (!manager->isBattleTime) engine.frame(kFrame);
  const double start = engine.clock.sceneTime;
  double tapAt = start + reaction(rng);
  float last = controller->elapsed;
  bool fingerDown = false;
  while (manager->isBattleTime && engine.clock.sceneTime - start < kMatchLimit) {
    const Vec2 at = Camera::main(*engine.scene())->worldToScreen(Vec3(kRedTap, 0.f));
    if (fingerDown) engine.input.fingerUp(0, at);
    fingerDown = false;
    if (tapAt > 0.0 && engine.clock.sceneTime >= tapAt) {
      tapAt = -1.0;
      if (!controller->isHurdle || chance(rng) < player.slip) {
        engine.input.fingerDown(0, at);
        fingerDown = true;
      }
    }
    engine.frame(kFrame);
    if (controller->elapsed < last) tapAt = engine.clock.sceneTime + reaction(rng);  // a new item
    last = controller->elapsed;
  }
  r.red = manager->RedPoints;
  r.bot = manager->BluePoints;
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

// A sharp player: 0.4–0.8 s to react, one hurdle in ten struck.
void BM_FruitDuelBotVsQuickRed(benchmark::State& state) { botAgainst(state, {0.4f, 0.8f, 0.1f}); }
// A relaxed player: 0.6–1.1 s to react, one hurdle in five struck.
void BM_FruitDuelBotVsRelaxedRed(benchmark::State& state) { botAgainst(state, {0.6f, 1.1f, 0.2f}); }
// Nobody at red's end: the bot's own pace to ten.
void BM_FruitDuelBotAlone(benchmark::State& state) { botAgainst(state, {1000.f, 1000.f, 0.f}); }

BENCHMARK(BM_FruitDuelBotVsQuickRed)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FruitDuelBotVsRelaxedRed)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FruitDuelBotAlone)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace duel::bench
