// Jump chicken's bot over whole seeded matches at each difficulty, in game
// time, against a steady red who taps as each crate of its tower comes
// within kRedTapBefore seconds of its place, missing one look in kRedMissEvery.
// Run with
//   build/release/bench/run-benchmarks --benchmark_filter=JumpChicken
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "bench/BotMatch.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "games/reflex/jumpchicken/JumpBlock.h"
#include "games/reflex/jumpchicken/JumpBlockSpawner.h"
#include "games/reflex/jumpchicken/JumpChickenBot.h"
#include "games/reflex/jumpchicken/JumpChickenManager.h"

namespace duel {
namespace {

constexpr int kSeeds = 8;
constexpr float kMatchLimit = 300.f;   // seconds of game time before a match is called off
constexpr float kRedTapBefore = 0.9f;  // the middle of the jump window
constexpr int kRedMissEvery = 4;       // a human who lets one crate in four through
constexpr Vec2 kRedSpot{0.f, -2.f};

struct Outcome {
  bool botWon = false;
  double seconds = 0.0;
  int red = 0, blue = 0, botFalls = 0;
};

Outcome playMatch(int difficulty, std::uint64_t seed) {
  Harness h(seed);
  bench::startBotMatch(h.engine(), "JumpChicken", difficulty, seed);
  h.step();
  auto* manager = h.findComponent<JumpChickenManager>();
  JumpBlockSpawner* tower = manager->blockSpawner1.get();
  JumpChickenBot* bot = manager->botChicken();
  Outcome out;
  Ref<JumpBlock> lastSeen;
  int crates = 0;
  bool wasOff = false;
  while (!manager->isCompleted && h.gameClock().sceneTime < kMatchLimit) {
    for (auto& b : tower->blocks) {
      if (!b || !b->isMoving || b.get() == lastSeen.get()) continue;
      if (std::abs(b->targetPos.x - b->transform().position().x) / b->speed > kRedTapBefore) continue;
      lastSeen = b;
      if (++crates % kRedMissEvery != 0) h.tapWorld(kRedSpot, 1);
    }
    h.step();
    if (bot->isKnockedOff() && !wasOff) ++out.botFalls;
    wasOff = bot->isKnockedOff();
  }
  out.red = manager->player1Score;
  out.blue = manager->player2Score;
  out.botWon = out.blue > out.red;
  out.seconds = h.gameClock().sceneTime;
  return out;
}

void BM_JumpChickenBot(benchmark::State& state) {
  const int difficulty = static_cast<int>(state.range(0));
  int botWins = 0, bluePoints = 0, falls = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    botWins = bluePoints = falls = 0;
    seconds = 0.0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      const Outcome o = playMatch(difficulty, seed);
      botWins += o.botWon ? 1 : 0;
      bluePoints += o.blue;
      falls += o.botFalls;
      seconds += o.seconds;
    }
  }
  state.counters["bot_win_share"] = static_cast<double>(botWins) / kSeeds;
  state.counters["match_seconds"] = seconds / kSeeds;
  state.counters["bot_seconds_per_point"] = bluePoints > 0 ? seconds / bluePoints : 0.0;
  state.counters["bot_falls_per_match"] = static_cast<double>(falls) / kSeeds;
  static const char* kNames[] = {"Easy", "Medium", "Hard"};
  std::printf("JumpChicken %-6s bot wins %d/%d, match %.0f s, bot %.1f s a point, %.1f falls a match\n",
              kNames[difficulty], botWins, kSeeds, seconds / kSeeds, bluePoints > 0 ? seconds / bluePoints : 0.0,
              static_cast<double>(falls) / kSeeds);
}
BENCHMARK(BM_JumpChickenBot)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace duel
