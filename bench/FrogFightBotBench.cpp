// Frog fight's bot at each strength against a scripted red player, over
// seeded matches in game time: how often the bot wins, its share of the
// points, how long a match lasts and how often blue jumps. Red jumps when
// its aim meets a leaf whose hop passes over a bee, or meets blue's leaf,
// tapping a short random moment after its aim gets there (a late tap can
// miss the leaf); with nothing worth it for a while it hops to any leaf.
// Run alone with `run-benchmarks --benchmark_filter=FrogFight`.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/BotMatch.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "games/arena/frogfight/FrogFightBee.h"
#include "games/arena/frogfight/FrogFightBot.h"
#include "games/arena/frogfight/FrogFightController.h"
#include "games/arena/frogfight/FrogFightLeaf.h"
#include "games/arena/frogfight/FrogFightManager.h"

namespace duel::bench {

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kMatches = 30;
constexpr double kMatchLimit = 300.0;
constexpr Vec2 kRedTap{1.f, -3.f};
constexpr float kEatReach = 0.45f;  // a frog's trigger and a bee's collider

// A red player: the delay from its aim meeting a good leaf to its tap, and
// how long it waits for a good hop before it hops anywhere.
struct RedPlayer {
  float tapFrom, tapTo, patience;
  bool plays = true;
};

struct MatchResult {
  bool botWon = false;
  int red = 0, bot = 0, botJumps = 0;
  double seconds = 0.0;
};

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float t = glm::clamp(glm::dot(p - a, ab) / std::max(1e-6f, glm::dot(ab, ab)), 0.f, 1.f);
  return glm::distance(p, a + ab * t);
}

// Whether a hop from `from` to `leaf` eats a bee or knocks blue out.
bool worthIt(Scene& scene, const FrogFightController& c, Vec2 from, const FrogFightLeaf& leaf) {
  if (leaf.frog && leaf.frog.get() == c.BlueFrog.get()) return true;
  for (FrogFightBee* bee : scene.findComponents<FrogFightBee>())
    if (distanceToSegment(bee->transform().position2(), from, leaf.transform().position2()) < kEatReach) return true;
  return false;
}

MatchResult playMatch(int difficulty, unsigned seed, const RedPlayer& player) {
  Engine engine;
  MatchResult r;
  if (startBotMatch(engine, "FrogFight", difficulty, seed) < 0) return r;
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> delay(player.tapFrom, player.tapTo);

  Scene& scene = *engine.scene();
  auto* manager = scene.findComponent<FrogFightManager>();
  auto* controller = scene.findComponent<FrogFightController>();
  auto* bot = scene.findComponent<FrogFightBot>();
  if (!manager || !controller || !bot) return r;
  while (!manager->isBattleTime) engine.frame(kFrame);
  const double start = engine.clock.sceneTime;
  double tapAt = -1.0, idleSince = start;
  bool fingerDown = false;
  FrogFightLeaf* blueWas = controller->blueCurrentLeaf.get();
  while (!manager->winSequenceStarted() && engine.clock.sceneTime - start < kMatchLimit) {
    const double t = engine.clock.sceneTime;
    const Vec2 at = Camera::main(scene)->worldToScreen(Vec3(kRedTap, 0.f));
    if (fingerDown) engine.input.fingerUp(0, at);
    fingerDown = false;
    if (controller->isRedJumping) {
      tapAt = -1.0;
      idleSince = t;
    } else if (tapAt < 0.0 && player.plays) {
      Entity* aim = controller->RedRayCasting();
      const FrogFightLeaf* leaf = aim ? aim->get<FrogFightLeaf>() : nullptr;
      const bool bored = t - idleSince > player.patience;
      if (leaf && (bored || worthIt(scene, *controller, controller->RedFrog->transform().position2(), *leaf)))
        tapAt = t + delay(rng);
    } else if (t >= tapAt) {
      engine.input.fingerDown(0, at);
      fingerDown = true;
      tapAt = -1.0;
    }
    engine.frame(kFrame);
    FrogFightLeaf* blueNow = controller->blueCurrentLeaf.get();
    if (blueNow && blueNow != blueWas && bot->isCalled) ++r.botJumps;
    blueWas = blueNow;
  }
  r.red = manager->RedPoints;
  r.bot = manager->BluePoints;
  r.botWon = r.bot > r.red;
  r.seconds = engine.clock.sceneTime - start;
  return r;
}

void botAgainst(benchmark::State& state, const RedPlayer& player) {
  const int difficulty = static_cast<int>(state.range(0));
  int wins = 0, red = 0, bot = 0, jumps = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    for (unsigned seed = 1; seed <= kMatches; ++seed) {
      const MatchResult m = playMatch(difficulty, seed, player);
      wins += m.botWon;
      red += m.red;
      bot += m.bot;
      jumps += m.botJumps;
      seconds += m.seconds;
    }
  }
  state.counters["bot_win_pct"] = 100.0 * wins / kMatches;
  state.counters["bot_point_pct"] = 100.0 * bot / std::max(1, red + bot);
  state.counters["match_s"] = seconds / kMatches;
  state.counters["bot_jumps_per_min"] = 60.0 * jumps / std::max(1.0, seconds);
}

// A sharp player: taps 0–0.1 s after its aim meets a good leaf, hops anywhere after 4 s.
void BM_FrogFightBotVsQuickRed(benchmark::State& state) { botAgainst(state, {0.f, 0.1f, 4.f}); }
// A relaxed player: 0.05–0.25 s late (it misses narrow leaves), hops anywhere after 8 s.
void BM_FrogFightBotVsRelaxedRed(benchmark::State& state) { botAgainst(state, {0.05f, 0.25f, 8.f}); }
// Nobody at red's end: the bot's own pace past nine.
void BM_FrogFightBotAlone(benchmark::State& state) { botAgainst(state, {0.f, 0.f, 0.f, false}); }

BENCHMARK(BM_FrogFightBotVsQuickRed)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrogFightBotVsRelaxedRed)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrogFightBotAlone)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace duel::bench
