// Beach ball against the bot, in game time: a steady stand-in for red plays
// seeded matches against the blue bot at each difficulty. The counters are
// what a player feels: how often the bot wins, how long a match lasts and
// how quickly points come.
#include <benchmark/benchmark.h>

#include "bench/BotMatch.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/testing/Harness.h"
#include "games/sports/beachball/BeachBallController.h"
#include "games/sports/beachball/BeachBallManager.h"

using namespace duel;

namespace {

constexpr int kMatches = 12;
constexpr float kMatchCap = 300.f;  // game seconds; a match still open then counts as unfinished
// The stand-in for red: it throws on this share of the moments its aim
// line crosses the beach ball, 0 … 0.1 s late, like a player with good timing.
constexpr float kRedTakes = 0.6f;

struct MatchResult {
  bool finished = false, blueWon = false;
  float seconds = 0.f;
  int points = 0;
};

// Whether red's aim line passes through the beach ball now.
bool redAimsAtTheBall(BeachBallController& c) {
  if (!c.RedProjectileShootPoint || !c.BeachBall || !c.RedPlayer) return false;
  const Vec2 from = c.RedProjectileShootPoint->transform().position2();
  const Vec2 to = c.BeachBall->transform().position2() - from;
  const Vec2 facing(c.RedPlayer->transform().up());
  const float along = glm::dot(to, facing);
  const float across = std::abs(to.x * facing.y - to.y * facing.x);
  return along > 0.f && across < 0.7f;
}

MatchResult playMatch(int difficulty, std::uint64_t seed) {
  Harness h(seed);
  bench::startBotMatch(h.engine(), "BeachBall", difficulty, seed);
  h.step();
  auto* manager = h.findComponent<BeachBallManager>();
  auto* controller = h.findComponent<BeachBallController>();
  MatchResult r;
  bool wasAiming = false;
  int tapIn = -1, finger = 0;
  while (!manager->isGameOver && h.gameClock().sceneTime < kMatchCap) {
    const bool aiming = manager->isBattleTime && redAimsAtTheBall(*controller);
    if (aiming && !wasAiming && tapIn < 0 && Rand::range(0.f, 1.f) < kRedTakes)
      tapIn = static_cast<int>(Rand::range(0.f, 0.1f) * 60.f);
    wasAiming = aiming;
    if (tapIn == 0) {
      h.pressWorld(finger, {0.f, -2.f});
      h.step();
      h.releaseWorld(finger, {0.f, -2.f});
      finger = (finger + 1) % 4;
    }
    if (tapIn >= 0) --tapIn;
    h.step();
  }
  r.finished = manager->isGameOver;
  r.blueWon = manager->BluePoints > manager->RedPoints;
  r.seconds = static_cast<float>(h.gameClock().sceneTime);
  r.points = manager->RedPoints + manager->BluePoints;
  return r;
}

void BM_BeachBallAgainstTheBot(benchmark::State& state) {
  const int difficulty = static_cast<int>(state.range(0));
  for (auto _ : state) {
    int finished = 0, blueWins = 0, points = 0;
    double seconds = 0.0;
    for (int m = 0; m < kMatches; ++m) {
      const MatchResult r = playMatch(difficulty, 100 + static_cast<std::uint64_t>(m));
      finished += r.finished;
      blueWins += r.finished && r.blueWon;
      points += r.points;
      seconds += r.seconds;
    }
    state.counters["bot_win_share"] = finished ? static_cast<double>(blueWins) / finished : 0.0;
    state.counters["unfinished"] = kMatches - finished;
    state.counters["match_s"] = seconds / kMatches;
    // Rally time per point: the match less its count-downs and the pauses after points.
    state.counters["s_per_point"] = points ? seconds / points : 0.0;
  }
}

}  // namespace

BENCHMARK(BM_BeachBallAgainstTheBot)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kSecond);
