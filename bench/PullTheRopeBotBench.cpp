// Pull the rope's bot at each strength against a red player tapping at a
// steady pace with a human's unevenness (each gap ±30 % of the mean), over
// seeded matches in game time: how many rounds and matches the bot takes,
// how long a round lasts, and how many rounds nobody could finish.
// Run alone with `run-benchmarks --benchmark_filter=PullTheRope`.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/BotMatch.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "games/reflex/pulltherope/PullTheRopeManager.h"

namespace duel::bench {

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kMatches = 20;
constexpr double kRoundLimit = 60.0;  // a round still open after this counts as stuck
constexpr Vec2 kRedTap{1.2f, -3.f};

struct MatchResult {
  int botRounds = 0, redRounds = 0, stuck = 0;
  double roundSeconds = 0.0;
};

MatchResult playMatch(int difficulty, unsigned seed, float tapsPerSecond) {
  Engine engine;
  startBotMatch(engine, "PullTheRope", difficulty, seed);
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> gap(0.7f / tapsPerSecond, 1.3f / tapsPerSecond);

  MatchResult r;
  auto* manager = engine.scene()->findComponent<PullTheRopeManager>();
  if (!manager) return r;
  for (int round = 0; round < PullTheRopeManager::kRounds; ++round) {
    while (!manager->isBattleTime) engine.frame(kFrame);
    const double start = engine.clock.sceneTime;
    double tapAt = start + gap(rng);
    bool fingerDown = false;
    while (manager->isBattleTime && engine.clock.sceneTime - start < kRoundLimit) {
      const Vec2 at = Camera::main(*engine.scene())->worldToScreen(Vec3(kRedTap, 0.f));
      if (fingerDown) engine.input.fingerUp(0, at);
      fingerDown = false;
      if (engine.clock.sceneTime >= tapAt) {
        engine.input.fingerDown(0, at);
        fingerDown = true;
        tapAt += gap(rng);
      }
      engine.frame(kFrame);
    }
    if (manager->isBattleTime) {
      ++r.stuck;
      break;
    }
    r.roundSeconds += engine.clock.sceneTime - start;
  }
  r.redRounds = manager->RedPoints;
  r.botRounds = manager->BluePoints;
  return r;
}

void botAgainst(benchmark::State& state) {
  const int difficulty = static_cast<int>(state.range(0));
  const float taps = static_cast<float>(state.range(1));
  int botRounds = 0, redRounds = 0, botMatches = 0, redMatches = 0, stuck = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    for (unsigned seed = 1; seed <= kMatches; ++seed) {
      const MatchResult m = playMatch(difficulty, seed, taps);
      botRounds += m.botRounds;
      redRounds += m.redRounds;
      stuck += m.stuck;
      seconds += m.roundSeconds;
      if (!m.stuck) (m.botRounds > m.redRounds ? botMatches : redMatches) += 1;
    }
  }
  const int rounds = botRounds + redRounds;
  state.counters["bot_round_pct"] = 100.0 * botRounds / std::max(1, rounds);
  state.counters["bot_match_pct"] = 100.0 * botMatches / std::max(1, botMatches + redMatches);
  state.counters["round_s"] = seconds / std::max(1, rounds);
  state.counters["stuck_rounds"] = stuck;
}

// Strength 0 … 2 against a red player of 4 … 12 taps a second.
BENCHMARK(botAgainst)
    ->Name("BM_PullTheRopeBotVsRed")
    ->ArgsProduct({{0, 1, 2}, {4, 6, 8, 10, 12}})
    ->ArgNames({"difficulty", "taps_per_s"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace duel::bench
