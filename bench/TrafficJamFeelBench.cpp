// What a traffic-jam match feels like at each of the bot's difficulties,
// measured over seeded matches in game time: how often the bot is hit while
// red keeps out of its way, and who wins how fast against a red driver who
// steers at random. Prints a table; the counters carry the same figures.
#include <benchmark/benchmark.h>

#include "bench/BotMatch.h"

#include <cstdio>
#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectLayout.h"
#include "games/arena/trafficjam/TrafficJamBot.h"
#include "games/arena/trafficjam/TrafficJamManager.h"
#include "games/arena/trafficjam/TrafficJamPlayer.h"
#include "shell/StartPanel.h"

namespace {

using namespace duel;

constexpr int kSeeds = 12;
constexpr float kLongest = 240.f;  // game seconds a match is watched at most

struct Match {
  bool botWrecked = false, redWrecked = false;
  float length = kLongest;  // to the win, or the whole watch
  int botHits = 0;          // health the bot lost
};

TrafficJamManager* open(Harness& h, int difficulty, std::uint64_t seed) {
  bench::startBotMatch(h.engine(), "TrafficJam", difficulty, seed);
  h.step();
  h.run(StartPanel::kLength + 0.05f);
  return h.findComponent<TrafficJamManager>();
}

// Red either parks in the clear strip by the middle line, out of the bot's
// way, or holds its stick a random way for a second at a time.
Match play(int difficulty, std::uint64_t seed, bool redDrives) {
  Harness h(seed);
  TrafficJamManager* m = open(h, difficulty, seed);
  TrafficJamPlayer* red = m->redCar();
  TrafficJamBot* bot = m->botCar();
  const double start = h.gameClock().sceneTime;
  if (!redDrives) {
    red->transform().setPosition({red->XRange - 1.f, -0.35f, 0.f});
    red->isActive = false;
  }
  const RectLayout* ring = m->input1->baseImage()->entity().get<RectLayout>();
  const Vec4 r = ring->screenRect();
  const Vec2 centre(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
  bool held = false;
  float nextTurn = 0.f;
  while (!m->isCompleted && h.gameClock().sceneTime - start < kLongest) {
    const float t = static_cast<float>(h.gameClock().sceneTime - start);
    if (redDrives && t >= nextTurn) {
      nextTurn = t + 1.f;
      if (!held) h.press(1, centre);
      held = true;
      const Vec2 dir = Rand::insideUnitCircle();
      h.move(1, centre + dir * r.z * 0.5f);
    }
    h.step();
  }
  Match out;
  out.botHits = TrafficJamCar::kMaxHealth - bot->health;
  out.botWrecked = bot->isDead;
  out.redWrecked = red->isDead;
  out.length = static_cast<float>(h.gameClock().sceneTime - start);
  return out;
}

void BM_TrafficJamBotFeel(benchmark::State& state) {
  static const char* names[] = {"Easy", "Medium", "Hard"};
  for (auto _ : state) {
    std::printf("\nTraffic jam, %d seeded matches per row, watched up to %.0f s of game time\n", kSeeds, kLongest);
    std::printf("%-7s | parked red: bot hits/min, wrecked, mean s to wreck | random red: bot wins, red wins, undecided, "
                "mean length s\n",
                "bot");
    for (int d = 0; d < 3; ++d) {
      float hits = 0.f, watched = 0.f;
      int wrecked = 0, botWins = 0, redWins = 0, open = 0;
      float decided = 0.f, toWreck = 0.f;
      for (int s = 0; s < kSeeds; ++s) {
        const Match parked = play(d, 100 + s, false);
        hits += static_cast<float>(parked.botHits);
        watched += parked.length;
        wrecked += parked.botWrecked;
        if (parked.botWrecked) toWreck += parked.length;
        const Match driven = play(d, 200 + s, true);
        botWins += driven.redWrecked;
        redWins += driven.botWrecked;
        open += !driven.redWrecked && !driven.botWrecked;
        decided += driven.length;
      }
      const float perMinute = hits / watched * 60.f;
      std::printf("%-7s | %23.2f %7d/%d %17.1f | %12d %10d %11d %17.1f\n", names[d], perMinute, wrecked, kSeeds,
                  wrecked ? toWreck / static_cast<float>(wrecked) : 0.f, botWins, redWins, open, decided / kSeeds);
      state.counters[std::string(names[d]) + "_bot_hits_per_min"] = perMinute;
      state.counters[std::string(names[d]) + "_bot_wins_vs_random_red"] = botWins;
    }
  }
}
BENCHMARK(BM_TrafficJamBotFeel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
