// Star catcher's bot at each strength against scripted red players, over
// seeded whole matches in game time: how often blue wins, how long a match
// lasts and how many seconds the bot takes per star. Run alone with
// `run-benchmarks --benchmark_filter=StarCatcher`; the figures are counters.
#include <benchmark/benchmark.h>

#include "bench/BotMatch.h"

#include <cmath>

#include "engine/testing/Harness.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectLayout.h"
#include "games/arena/starcatcher/StarCatcherManager.h"
#include "games/arena/starcatcher/StarCatcherRocketController.h"
#include "games/arena/starcatcher/StarCatcherStarSpawner.h"

namespace duel::bench {

namespace {

constexpr int kSeeds = 12;
constexpr float kMatchCap = 300.f;  // game seconds; a match still open then counts as unfinished
constexpr int kRedFinger = 1;

// A red player: how long it takes to see a new star, how far it pushes its
// stick, and whether it drifts back to the middle to wait for the next star.
struct RedPlayer {
  const char* name;
  float reaction;  // seconds
  float push;      // 0 … 1 of the stick; 0 never flies
  bool waitsInTheMiddle;
};
constexpr float kMiddleReach = 1.f;  // near enough the middle to wait there
constexpr RedPlayer kPlayers[] = {
    {"idle", 0.f, 0.f, false}, {"casual", 0.8f, 0.45f, false}, {"quick", 0.4f, 0.8f, false}, {"keen", 0.3f, 1.f, true}};

struct MatchResult {
  bool finished = false, blueWon = false;
  double seconds = 0.0;
  int bluePoints = 0;
};

MatchResult play(const RedPlayer& player, int difficulty, std::uint64_t seed) {
  Harness h(seed);
  startBotMatch(h.engine(), "StarCatcher", difficulty, seed);
  h.step();
  auto* manager = h.findComponent<StarCatcherManager>();
  auto* spawner = h.findComponent<StarCatcherStarSpawner>();
  auto* red = h.find("RedRocket")->get<StarCatcherRocketController>();
  Joystick* stick = red->_redJoystick.get();
  const Vec4 area = stick->rect()->screenRect();
  const Vec2 centre{area.x + area.z * 0.5f, area.y + area.w * 0.5f};
  const float radius = stick->baseSize * 0.5f * stick->rect()->canvasScale();

  MatchResult r;
  Entity* seen = nullptr;
  double seenAt = 0.0;
  bool held = false;
  while (!manager->winSequenceStarted() && h.gameClock().sceneTime < kMatchCap) {
    Entity* star = spawner->obj.get();
    if (star != seen) {
      seen = star;
      seenAt = h.gameClock().sceneTime;
    }
    const bool chasing = star && player.push > 0.f && h.gameClock().sceneTime >= seenAt + player.reaction;
    const Vec2 target = chasing ? star->transform().position2() : Vec2(0.f);
    const bool waiting = !star && player.waitsInTheMiddle &&
                         glm::length(target - red->transform().position2()) > kMiddleReach;
    if (chasing || waiting) {
      const Vec2 to = target - red->transform().position2();
      const Vec2 dir = glm::length(to) > 1e-4f ? glm::normalize(to) : Vec2(0.f);
      if (!held) h.press(kRedFinger, centre);
      else h.move(kRedFinger, centre + dir * player.push * radius);
      held = true;
    } else if (held) {
      h.release(kRedFinger);
      held = false;
    }
    h.step();
  }
  r.finished = manager->winSequenceStarted();
  r.blueWon = r.finished && manager->BluePoints > manager->RedPoints;
  r.seconds = h.gameClock().sceneTime;
  r.bluePoints = manager->BluePoints;
  return r;
}

void BM_StarCatcherBot(benchmark::State& state) {
  const RedPlayer& player = kPlayers[state.range(0)];
  const int difficulty = static_cast<int>(state.range(1));
  double blueWins = 0, finished = 0, seconds = 0, bluePoints = 0;
  for (auto _ : state) {
    for (int i = 0; i < kSeeds; ++i) {
      const MatchResult m = play(player, difficulty, 100 + static_cast<std::uint64_t>(i));
      blueWins += m.blueWon;
      finished += m.finished;
      seconds += m.seconds;
      bluePoints += m.bluePoints;
    }
  }
  const double matches = static_cast<double>(kSeeds) * static_cast<double>(state.iterations());
  state.SetLabel(std::string("red ") + player.name + ", difficulty " + std::to_string(difficulty));
  state.counters["blue_win_rate"] = blueWins / matches;
  state.counters["finished"] = finished / matches;
  state.counters["match_s"] = seconds / matches;
  state.counters["s_per_blue_star"] = bluePoints > 0 ? seconds / bluePoints : 0.0;
}
BENCHMARK(BM_StarCatcherBot)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace duel::bench
