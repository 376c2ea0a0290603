// Insect catch's bot at each strength, over seeded matches in game time:
// how often it beats a scripted red player, its share of the points, how
// long a match lasts, and how many of its flicks catch something. Red
// watches along its own frog's facing like the bot and taps a reaction
// time after an insect comes into reach. Run alone with
// `run-benchmarks --benchmark_filter=InsectCatch`.
#include <benchmark/benchmark.h>

#include "bench/BotMatch.h"

#include <random>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "games/arena/insectcatch/InsectCatchBeeMovement.h"
#include "games/arena/insectcatch/InsectCatchController.h"
#include "games/arena/insectcatch/InsectCatchManager.h"

namespace duel::bench {

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kMatches = 20;
constexpr double kMatchLimit = 300.0;  // seconds of play
constexpr Vec2 kRedTap{0.f, -2.f};

// A red player: seconds from an insect coming into reach to the tap.
struct RedPlayer {
  float reactFrom, reactTo;
};

struct MatchResult {
  int red = 0, bot = 0;
  int botShots = 0;
  double seconds = 0.0;
};

bool insectAhead(Scene& scene, const InsectCatchController& c) {
  const Transform& t = c.RedPlayer->transform();  // red's facing: its holder's up
  QueryFilter filter;
  filter.layerMask = layerBit(c.insectLayer);
  auto hit = scene.system<PhysicsWorld>().raycast(t.position2(), Vec2(t.up()), c.maxDistanceBot, filter);
  return hit && hit->collider->entity().getInParents<InsectCatchBeeMovement>();
}

MatchResult playMatch(int difficulty, unsigned seed, const RedPlayer& player) {
  Engine engine;
  startBotMatch(engine, "InsectCatch", difficulty, seed);
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> reaction(player.reactFrom, player.reactTo);

  MatchResult r;
  auto* manager = engine.scene()->findComponent<InsectCatchManager>();
  auto* controller = engine.scene()->findComponent<InsectCatchController>();
  if (!manager || !controller) return r;
  while (!manager->isBattleTime) engine.frame(kFrame);
  const double start = engine.clock.sceneTime;
  double tapAt = -1.0;
  bool fingerDown = false;
  int blueWay = controller->BlueRotationSpeed;
  while (manager->isBattleTime && engine.clock.sceneTime - start < kMatchLimit) {
    const Vec2 at = Camera::main(*engine.scene())->worldToScreen(Vec3(kRedTap, 0.f));
    if (fingerDown) engine.input.fingerUp(0, at);
    fingerDown = false;
    if (tapAt < 0.0 && controller->isEnableRedController && insectAhead(*engine.scene(), *controller))
      tapAt = engine.clock.sceneTime + reaction(rng);
    if (tapAt > 0.0 && engine.clock.sceneTime >= tapAt) {
      tapAt = -1.0;
      engine.input.fingerDown(0, at);
      fingerDown = true;
    }
    engine.frame(kFrame);
    if (controller->BlueRotationSpeed != blueWay) ++r.botShots;
    blueWay = controller->BlueRotationSpeed;
  }
  r.red = manager->RedPoints;
  r.bot = manager->BluePoints;
  r.seconds = engine.clock.sceneTime - start;
  return r;
}

void botAgainst(benchmark::State& state, const RedPlayer& player) {
  const int difficulty = static_cast<int>(state.range(0));
  int wins = 0, red = 0, bot = 0, shots = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    for (unsigned seed = 1; seed <= kMatches; ++seed) {
      const MatchResult m = playMatch(difficulty, seed, player);
      wins += m.bot > m.red;
      red += m.red;
      bot += m.bot;
      shots += m.botShots;
      seconds += m.seconds;
    }
  }
  state.counters["bot_win_pct"] = 100.0 * wins / kMatches;
  state.counters["bot_point_pct"] = 100.0 * bot / std::max(1, red + bot);
  state.counters["match_s"] = seconds / kMatches;
  state.counters["bot_pts_per_min"] = 60.0 * bot / std::max(1e-9, seconds);
  state.counters["bot_pts_per_flick"] = static_cast<double>(bot) / std::max(1, shots);
}

// A sharp player: taps 0.15–0.3 s after an insect comes into line.
void BM_InsectCatchBotVsQuickRed(benchmark::State& state) { botAgainst(state, {0.15f, 0.3f}); }
// A relaxed player: 0.3–0.55 s.
void BM_InsectCatchBotVsRelaxedRed(benchmark::State& state) { botAgainst(state, {0.3f, 0.55f}); }
// Nobody at red's end: the bot's own pace to thirty.
void BM_InsectCatchBotAlone(benchmark::State& state) { botAgainst(state, {1e6f, 1e6f}); }

BENCHMARK(BM_InsectCatchBotVsQuickRed)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsectCatchBotVsRelaxedRed)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsectCatchBotAlone)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace duel::bench
