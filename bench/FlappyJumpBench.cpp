// Flappy jump's bot over whole seeded matches, at each difficulty, in game
// time: against an idle red (how fast the bot scores on its own) and against
// a scripted casual red (one look every quarter second, then a tap when the
// hoop ahead is above it). Run with
//   build/release/bench/run-benchmarks --benchmark_filter=FlappyJump
#include <benchmark/benchmark.h>

#include "bench/BotMatch.h"

#include <cstdio>

#include "engine/testing/Harness.h"
#include "games/sports/flappyjump/FlappyJumpController.h"
#include "games/sports/flappyjump/FlappyJumpManager.h"
#include "games/sports/flappyjump/FlappyJumpRingDetector.h"
#include "games/sports/flappyjump/FlappyJumpRingSpawner.h"

namespace duel {
namespace {

constexpr int kSeeds = 8;
constexpr float kMatchLimit = 900.f;  // seconds of game time before a match is called off
constexpr float kRedLook = 0.25f;     // the scripted red's reaction time

struct Outcome {
  bool botWon = false;
  double seconds = 0.0;
  int red = 0, blue = 0, hoops = 0;
};

// A casual player's rule of thumb: jump while the hoop coming up is above
// you, otherwise keep off the grass.
bool redWantsToJump(Scene& s, const FlappyJumpController& red) {
  const Vec3 me = red.transform().position();
  for (FlappyJumpRingDetector* d : s.findComponents<FlappyJumpRingDetector>()) {
    if (!d->isLive()) continue;
    const Vec3 hoop = d->transform().position();
    const float ahead = hoop.x - me.x;
    if (ahead > -0.3f && ahead < 2.5f) return me.y < hoop.y + 0.3f;
  }
  return me.y < -2.5f;
}

Outcome playMatch(int difficulty, std::uint64_t seed, bool redPlays) {
  Harness h(seed);
  bench::startBotMatch(h.engine(), "FlappyJump", difficulty, seed);
  h.step();
  auto* manager = h.findComponent<FlappyJumpManager>();
  auto* spawner = h.findComponent<FlappyJumpRingSpawner>();
  auto* red = manager->_flappyRed->get<FlappyJumpController>();
  Outcome out;
  Ref<FlappyJumpRing> last;
  float nextLook = 0.f;
  while (!manager->isGameOver() && h.gameClock().sceneTime < kMatchLimit) {
    const float now = static_cast<float>(h.gameClock().sceneTime);
    if (redPlays && now >= nextLook) {
      nextLook = now + kRedLook;
      if (redWantsToJump(h.scene(), *red)) h.tapWorld({1.2f, -2.5f}, 1);
    }
    h.step();
    if (spawner->ring.get() != last.get()) {
      last = spawner->ring;
      ++out.hoops;
    }
  }
  out.botWon = manager->BluePoints > manager->RedPoints;
  out.seconds = h.gameClock().sceneTime;
  out.red = manager->RedPoints;
  out.blue = manager->BluePoints;
  return out;
}

void BM_FlappyJumpBot(benchmark::State& state) {
  const int difficulty = static_cast<int>(state.range(0));
  const bool redPlays = state.range(1) != 0;
  int botWins = 0, bluePoints = 0, redPoints = 0, hoops = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    botWins = bluePoints = redPoints = hoops = 0;
    seconds = 0.0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      const Outcome o = playMatch(difficulty, seed, redPlays);
      botWins += o.botWon ? 1 : 0;
      bluePoints += o.blue;
      redPoints += o.red;
      hoops += o.hoops;
      seconds += o.seconds;
    }
  }
  state.counters["bot_win_share"] = static_cast<double>(botWins) / kSeeds;
  state.counters["match_seconds"] = seconds / kSeeds;
  state.counters["bot_seconds_per_point"] = bluePoints > 0 ? seconds / bluePoints : 0.0;
  state.counters["bot_points_per_hoop"] = hoops > 0 ? static_cast<double>(bluePoints) / hoops : 0.0;
  state.counters["red_points_per_hoop"] = hoops > 0 ? static_cast<double>(redPoints) / hoops : 0.0;
  static const char* kNames[] = {"Easy", "Medium", "Hard"};
  std::printf("FlappyJump %-6s red %-7s bot wins %d/%d, match %.0f s, bot %.2f points a hoop, red %.2f\n",
              kNames[difficulty], redPlays ? "casual" : "idle", botWins, kSeeds, seconds / kSeeds,
              hoops > 0 ? static_cast<double>(bluePoints) / hoops : 0.0,
              hoops > 0 ? static_cast<double>(redPoints) / hoops : 0.0);
}
BENCHMARK(BM_FlappyJumpBot)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace duel
