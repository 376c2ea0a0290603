// What a race of red light, green light feels like at each of the bot's
// difficulties, over seeded races in game time: how often the bot is shot at
// a red light and how often it finishes when red stands aside, and who wins
// how fast against a red runner who stops a human's reaction after the red
// light (a steady one, and a jumpy one who sometimes stops too late).
// Prints a table; the counters carry the same figures.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/core/Random.h"
#include "bench/BotMatch.h"
#include "engine/testing/Harness.h"
#include "games/arena/redlight/RedGreenLightBot.h"
#include "games/arena/redlight/RedGreenLightHitman.h"
#include "games/arena/redlight/RedGreenLightManager.h"
#include "games/arena/redlight/RedGreenLightPlayer.h"
#include "shell/StartPanel.h"

namespace {

using namespace duel;

constexpr int kSeeds = 30;
constexpr float kLongest = 120.f;  // game seconds a race is watched at most

enum class Red { StandsAside, Steady, Jumpy };

struct Race {
  bool botWon = false, redWon = false;
  float length = kLongest;
  int lights = 0;      // aims the bot faced while alive
  bool botShot = false;  // by the doll
};

RedGreenLightManager* open(Harness& h, int difficulty, std::uint64_t seed) {
  bench::startBotMatch(h.engine(), "RedLightGreenLight", difficulty, seed);
  h.step();
  h.run(StartPanel::kLength + 0.05f);
  return h.findComponent<RedGreenLightManager>();
}

Race play(int difficulty, std::uint64_t seed, Red style) {
  Harness h(seed);
  RedGreenLightManager* m = open(h, difficulty, seed);
  RedGreenLightPlayer* red = m->redRunner();
  RedGreenLightBot* bot = m->botRunner();
  RedGreenLightHitman* doll = m->hitman.get();
  const double start = h.gameClock().sceneTime;
  // Red runs up the clear middle of the track.
  red->transform().setPosition({0.f, red->transform().position().y, 0.f});
  const Vec2 thumb{540.f, 420.f};
  bool held = false, wasAiming = false, wasRed = false;
  double stopAt = -1.0;
  Race out;
  while (!m->isCompleted && h.gameClock().sceneTime - start < kLongest) {
    const double t = h.gameClock().sceneTime;
    const bool redLamp = doll->redLight->activeSelf();
    if (style != Red::StandsAside) {
      if (redLamp && !wasRed) stopAt = t + (style == Red::Steady ? 0.3 : Rand::range(0.2f, 0.8f));
      const bool run = !redLamp || t < stopAt;  // a late stop runs on into the aim
      if (run && !held) {
        h.press(1, thumb);
        h.step();
        h.move(1, thumb + Vec2(0.f, 100.f));
        held = true;
      } else if (!run && held) {
        h.release(1);
        held = false;
      }
    }
    if (doll->isAiming && !wasAiming && !bot->isDead) ++out.lights;
    wasAiming = doll->isAiming;
    wasRed = redLamp;
    h.step();
  }
  out.botWon = bot->won || (red->isDead && !bot->isDead);
  out.redWon = red->won || (bot->isDead && !red->isDead);
  out.botShot = bot->isDead && !red->won;
  out.length = static_cast<float>(h.gameClock().sceneTime - start);
  return out;
}

void BM_RedLightGreenLightFeel(benchmark::State& state) {
  static const char* names[] = {"Easy", "Medium", "Hard"};
  for (auto _ : state) {
    std::printf("\nRed light, green light, %d seeded races per row, watched up to %.0f s of game time\n", kSeeds,
                kLongest);
    std::printf("%-7s | red aside: bot shot per aim, bot finishes, mean s | steady red: bot wins, mean s | "
                "jumpy red: bot wins, red wins, mean s\n",
                "bot");
    for (int d = 0; d < 3; ++d) {
      int lights = 0, shots = 0, finishes = 0, steadyBot = 0, jumpyBot = 0, jumpyRed = 0;
      float finishTime = 0.f, steadyLength = 0.f, jumpyLength = 0.f;
      for (int s = 0; s < kSeeds; ++s) {
        const Race aside = play(d, 100 + s, Red::StandsAside);
        lights += aside.lights;
        shots += aside.botShot;
        finishes += aside.botWon;
        if (aside.botWon) finishTime += aside.length;
        const Race steady = play(d, 200 + s, Red::Steady);
        steadyBot += steady.botWon;
        steadyLength += steady.length;
        const Race jumpy = play(d, 300 + s, Red::Jumpy);
        jumpyBot += jumpy.botWon;
        jumpyRed += jumpy.redWon;
        jumpyLength += jumpy.length;
      }
      const float shotRate = lights ? static_cast<float>(shots) / static_cast<float>(lights) : 0.f;
      std::printf("%-7s | %27.2f %9d/%d %7.1f | %16d/%d %6.1f | %14d %8d %7.1f\n", names[d], shotRate, finishes, kSeeds,
                  finishes ? finishTime / static_cast<float>(finishes) : 0.f, steadyBot, kSeeds, steadyLength / kSeeds,
                  jumpyBot, jumpyRed, jumpyLength / kSeeds);
      state.counters[std::string(names[d]) + "_bot_shot_per_aim"] = shotRate;
      state.counters[std::string(names[d]) + "_bot_wins_vs_jumpy_red"] = jumpyBot;
    }
  }
}
BENCHMARK(BM_RedLightGreenLightFeel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
