// Money grabber against the bot, in game time: a steady stand-in for red
// plays seeded matches against the blue bot at each difficulty. The counters
// are what a player feels: how often the bot wins, how long a match lasts,
// the share of the table's money each side takes and how many notes tear.
#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>

#include "bench/BotMatch.h"
#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "games/reflex/moneygrabber/Money.h"
#include "games/reflex/moneygrabber/MoneyGrabberManager.h"
#include "games/reflex/moneygrabber/MoneySpawner.h"

using namespace duel;

namespace {

constexpr int kMatches = 8;
constexpr float kMatchCap = 240.f;  // game seconds; a match still open then counts as unfinished
// The stand-in for red: one finger that goes for the newest free piece
// about half a second after it appears and hauls it home at a brisk pace,
// letting go once the piece is in or after a while in a tug it cannot win.
constexpr float kReaction = 0.45f;
constexpr float kHandSpeed = 9.f;    // world units a second
constexpr float kGiveUpAfter = 1.5f; // seconds of pulling without scoring

struct MatchResult {
  bool finished = false, blueWon = false;
  float seconds = 0.f;
  int red = 0, blue = 0, tears = 0;
};

MatchResult playMatch(int difficulty, std::uint64_t seed) {
  Harness h(seed);
  bench::startBotMatch(h.engine(), "MoneyGrabber", difficulty, seed);
  h.step();
  auto* manager = h.findComponent<MoneyGrabberManager>();
  MoneySpawner* spawner = manager->spawner.get();
  const Vec2 home = manager->redTarget->transform().position2();

  MatchResult r;
  Ref<Money> aim;
  double seenAt = -1.0, pulling = 0.0;
  bool down = false;
  Vec2 finger(0.f);
  const float dt = Harness::kDefaultFrame;
  while (!manager->isCompleted && h.gameClock().sceneTime < kMatchCap) {
    const double t = h.gameClock().sceneTime;
    if (!down) {
      // The newest piece nobody holds.
      Ref<Money> newest;
      for (const Ref<Money>& m : spawner->moneySpawns)
        if (m && m->grabs.empty() && m->CanBeGrabbed()) newest = m;
      if (newest != aim) {
        aim = newest;
        seenAt = t;
      }
      if (aim && t - seenAt >= kReaction) {
        finger = aim->transform().position2();
        h.pressWorld(0, finger);
        down = true;
        pulling = 0.0;
      }
    } else {
      const Vec2 to = home - finger;
      const float step = kHandSpeed * dt;
      finger = glm::length(to) <= step ? home : finger + glm::normalize(to) * step;
      h.moveWorld(0, finger);
      if (glm::length(home - finger) < 1e-3f) pulling += dt;
      if (!aim || !aim->entity().activeInHierarchy() || aim->isTorn() || pulling > kGiveUpAfter) {
        if (aim && aim->isTorn()) ++r.tears;
        h.releaseWorld(0, finger);
        down = false;
        aim = {};
      }
    }
    h.step();
  }
  r.finished = manager->isCompleted;
  r.red = manager->player1Score;
  r.blue = manager->player2Score;
  r.blueWon = r.blue >= manager->maxScore && r.red < manager->maxScore;
  r.seconds = static_cast<float>(h.gameClock().sceneTime);
  return r;
}

void BM_MoneyGrabberAgainstTheBot(benchmark::State& state) {
  const int difficulty = static_cast<int>(state.range(0));
  for (auto _ : state) {
    int finished = 0, blueWins = 0, red = 0, blue = 0, tears = 0;
    double seconds = 0.0;
    for (int m = 0; m < kMatches; ++m) {
      const MatchResult r = playMatch(difficulty, 300 + static_cast<std::uint64_t>(m));
      finished += r.finished;
      blueWins += r.finished && r.blueWon;
      red += r.red;
      blue += r.blue;
      tears += r.tears;
      seconds += r.seconds;
    }
    state.counters["bot_win_share"] = finished ? static_cast<double>(blueWins) / finished : 0.0;
    state.counters["unfinished"] = kMatches - finished;
    state.counters["match_s"] = seconds / kMatches;
    state.counters["bot_points_share"] = red + blue ? static_cast<double>(blue) / (red + blue) : 0.0;
    state.counters["red_tears_per_match"] = static_cast<double>(tears) / kMatches;
  }
}

}  // namespace

BENCHMARK(BM_MoneyGrabberAgainstTheBot)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kSecond);
