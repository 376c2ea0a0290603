// Beyblade's bot at each strength against three red players (one that never
// touches its stick, a casual one and a sharp one), over many seeds: how
// often the bot wins, how many points each side takes, how long a match
// lasts in game time and how soon the bot scores first. Printed as a table;
// the test program checks the same trends over two seeds.
#include <benchmark/benchmark.h>

#include "bench/BotMatch.h"

#include <cstdio>

#include "engine/testing/Harness.h"
#include "games/arena/beyblade/BeybladeManager.h"
#include "games/arena/beyblade/BeybladePlayer.h"
#include "tests/beyblade/BeybladeSparring.h"

namespace duel::bench {

namespace {

constexpr int kSeeds = 20;
constexpr float kMatchLimit = 120.f;  // game seconds; a match past it counts as undecided

struct Row {
  int botWins = 0, undecided = 0, redPoints = 0, bluePoints = 0;
  double seconds = 0.0, firstBluePoint = 0.0;
  int firstBlueCount = 0;
};

Row play(int difficulty, testing::SparringSkill skill) {
  Row row;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    Harness h(static_cast<std::uint64_t>(seed));
    if (bench::startBotMatch(h.engine(), "Beyblade", difficulty, static_cast<std::uint64_t>(seed)) < 0) return row;
    h.step();
    auto* manager = h.findComponent<BeybladeManager>();
    auto* red = h.find("RedBeyblade")->get<BeybladePlayer>();
    auto* blue = h.find("BlueBeyblade")->get<BeybladePlayer>();
    h.runUntil([manager] { return manager->isBattleTime; }, 5.f);
    testing::BeybladeSparring player(h, *red, *blue, skill, static_cast<std::uint64_t>(seed));
    const double begin = h.gameClock().sceneTime;
    double firstBlue = -1.0;
    while (manager->isBattleTime && h.gameClock().sceneTime < begin + kMatchLimit) {
      player.step();
      if (firstBlue < 0.0 && manager->BluePoints > 0) firstBlue = h.gameClock().sceneTime - begin;
    }
    player.lift();
    if (manager->isBattleTime) ++row.undecided;
    else if (manager->BluePoints > manager->RedPoints) ++row.botWins;
    row.redPoints += manager->RedPoints;
    row.bluePoints += manager->BluePoints;
    row.seconds += h.gameClock().sceneTime - begin;
    if (firstBlue >= 0.0) {
      row.firstBluePoint += firstBlue;
      ++row.firstBlueCount;
    }
  }
  return row;
}

void BM_BeybladeBotTable(benchmark::State& state) {
  struct Opponent {
    const char* name;
    testing::SparringSkill skill;
  };
  const Opponent opponents[] = {{"idle", testing::BeybladeSparring::kIdle},
                                {"casual", testing::BeybladeSparring::kCasual},
                                {"sharp", testing::BeybladeSparring::kSharp}};
  const char* difficulties[] = {"Easy", "Medium", "Hard"};
  for (auto _ : state) {
    std::printf("\nBeyblade bot, %d seeded matches each (game time)\n", kSeeds);
    std::printf("%-8s %-7s %9s %11s %12s %13s\n", "red", "bot", "bot wins", "points r:b", "match s", "1st bot pt s");
    for (const Opponent& o : opponents)
      for (int d = 0; d < 3; ++d) {
        const Row r = play(d, o.skill);
        std::printf("%-8s %-7s %6d/%-2d %5d:%-5d %12.1f %13.1f\n", o.name, difficulties[d], r.botWins, kSeeds,
                    r.redPoints, r.bluePoints, r.seconds / kSeeds,
                    r.firstBlueCount ? r.firstBluePoint / r.firstBlueCount : -1.0);
      }
  }
}

}  // namespace

BENCHMARK(BM_BeybladeBotTable)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace duel::bench
