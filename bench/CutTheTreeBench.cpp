// Cut the tree's bot over whole seeded matches at each difficulty, in game
// time: against an idle red (how fast the bot reaches 100 on its own) and
// against a scripted steady red that taps five times a second, stepping
// round the trunk when a branch is coming down on its side. Run with
//   build/release/bench/run-benchmarks --benchmark_filter=CutTheTree
#include <benchmark/benchmark.h>

#include "bench/BotMatch.h"

#include <cstdio>

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/Harness.h"
#include "games/reflex/cutthetree/CutTheTreeManager.h"
#include "games/reflex/cutthetree/CuthTheTreeController.h"

namespace duel {
namespace {

constexpr int kSeeds = 8;
constexpr float kMatchLimit = 600.f;  // seconds of game time before a match is called off
constexpr float kRedTapGap = 0.2f;    // the steady red's pace

struct Outcome {
  bool botWon = false;
  double seconds = 0.0;
  int red = 0, blue = 0;
};

// Red looks up its side of the trunk: a branch of its own there within a
// segment and a bit is coming down on it.
bool branchAbove(Scene& s, Vec2 at) {
  for (const RaycastHit& hit : s.system<PhysicsWorld>().raycastAll(at, {0.f, 1.f}, 1.f))
    if (hit.collider->entity().tag == CuthTheTreeController::kRedBranchTag) return true;
  return false;
}

Outcome playMatch(int difficulty, std::uint64_t seed, bool redPlays) {
  Harness h(seed);
  bench::startBotMatch(h.engine(), "CutTheTree", difficulty, seed);
  h.step();
  Ref<CutTheTreeManager> manager(h.findComponent<CutTheTreeManager>());
  Ref<CuthTheTreeController> c(h.findComponent<CuthTheTreeController>());
  Outcome out;
  float nextTap = 0.f;
  while (manager && !manager->winSequenceStarted() && h.gameClock().sceneTime < kMatchLimit) {
    const float now = static_cast<float>(h.gameClock().sceneTime);
    if (redPlays && manager->isBattleTime && now >= nextTap) {
      nextTap = now + kRedTapGap;
      bool left = c->redPlayerPositionSide == RedPlayerPositionSide::left;
      if (branchAbove(h.scene(), c->RedPlayer->transform().position2())) left = !left;
      h.tapWorld({left ? -1.2f : 1.2f, -2.5f}, 1);
    } else {
      h.step();
    }
    out.red = manager ? manager->RedPoints : out.red;
    out.blue = manager ? manager->BluePoints : out.blue;
  }
  out.botWon = out.blue > out.red;
  out.seconds = h.gameClock().sceneTime - CutTheTreeManager::kCountDownLength;
  return out;
}

void BM_CutTheTreeBot(benchmark::State& state) {
  const int difficulty = static_cast<int>(state.range(0));
  const bool redPlays = state.range(1) != 0;
  int botWins = 0, bluePoints = 0, redPoints = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    botWins = bluePoints = redPoints = 0;
    seconds = 0.0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      const Outcome o = playMatch(difficulty, seed, redPlays);
      botWins += o.botWon ? 1 : 0;
      bluePoints += o.blue;
      redPoints += o.red;
      seconds += o.seconds;
    }
  }
  state.counters["bot_win_share"] = static_cast<double>(botWins) / kSeeds;
  state.counters["match_seconds"] = seconds / kSeeds;
  state.counters["bot_seconds_per_point"] = bluePoints > 0 ? seconds / bluePoints : 0.0;
  static const char* kNames[] = {"Easy", "Medium", "Hard"};
  std::printf("CutTheTree %-6s red %-6s bot wins %d/%d, match %.1f s, bot %.2f s a point, red %.1f points\n",
              kNames[difficulty], redPlays ? "steady" : "idle", botWins, kSeeds, seconds / kSeeds,
              bluePoints > 0 ? seconds / bluePoints : 0.0, static_cast<double>(redPoints) / kSeeds);
}
BENCHMARK(BM_CutTheTreeBot)->ArgsProduct({{0, 1, 2}, {0, 1}})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace duel
