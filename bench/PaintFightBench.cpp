// Paint fight against the bot: how much of the canvas each side holds when
// the minute is up, for three ways a red player may play (not at all, at
// random like the bot, or sweeping the canvas lane by lane), at every
// difficulty, over a few seeded matches in game time. Printed as a table;
// the bot is the same at every difficulty, so its rows should agree.
#include <benchmark/benchmark.h>

#include "bench/BotMatch.h"

#include <cstdio>
#include <string>

#include "engine/core/Random.h"
#include "engine/testing/Harness.h"
#include "games/arena/paintfight/Drawable.h"
#include "games/arena/paintfight/PaintFightManager.h"

namespace duel::bench {

namespace {

using paintfight::PaintFightManager;

enum class RedPlay { Idle, Wander, Sweep };
const char* nameOf(RedPlay p) { return p == RedPlay::Idle ? "idle" : p == RedPlay::Wander ? "wander" : "sweep"; }

struct Result {
  double red = 0, blue = 0;  // shares of the canvas, percent
  bool redWon = false;
  double seconds = 0;        // from the scene's start to the menu
};

// Red's pad stick for this frame.
struct RedPlayer {
  RedPlay play;
  Vec2 heading{0.f};
  float wait = 0.f;
  int lane = 0;
  bool right = true;

  Vec2 stick(Vec2 at, Vec2 half, float dt) {
    if (play == RedPlay::Idle) return Vec2(0.f);
    if (play == RedPlay::Wander) {
      if ((wait -= dt) <= 0.f) {
        const float a = glm::radians(Rand::range(0.f, 360.f));
        heading = {std::cos(a), std::sin(a)};
        wait = Rand::range(1.f, 5.f);
      }
      return heading;
    }
    // Lanes a stripe apart from the bottom of the canvas up, then back down.
    const int lanes = static_cast<int>(2.f * half.y / 0.8f);
    const int row = lane % (2 * lanes) < lanes ? lane % (2 * lanes) : 2 * lanes - 1 - lane % (2 * lanes);
    const Vec2 target{right ? half.x : -half.x, -half.y + 0.4f + 0.8f * row};
    const Vec2 d = target - at;
    if (glm::length(d) < 0.15f) {
      ++lane;
      right = !right;
    }
    return glm::length(d) > 1e-3f ? glm::normalize(d) : Vec2(0.f);
  }
};

Result playMatch(RedPlay play, int difficulty, std::uint64_t seed) {
  Harness h(seed);
  const int game = startBotMatch(h.engine(), "PaintFight", difficulty, seed);
  h.step();
  h.connectPad(0);
  auto* manager = h.findComponent<PaintFightManager>();
  Entity* roller = h.find("RedRoller");
  const Vec2 half = manager->painters[0]->spriteRenderer->drawnSize() * 0.5f - Vec2(0.3f);
  RedPlayer red{play};
  const PixelTexture& canvas = *manager->painters[0]->drawable_texture;
  const double pixels = static_cast<double>(canvas.width()) * canvas.height();
  Result r;
  while (!manager->isRoundOver()) {
    if (manager->isBattleTime) h.tiltStick(0, red.stick(roller->transform().position2(), half, Harness::kDefaultFrame));
    h.step();
  }
  r.red = 100.0 * manager->RedPoints / pixels;
  r.blue = 100.0 * manager->BluePoints / pixels;
  r.redWon = manager->RedPoints > manager->BluePoints;
  while (h.engine().scenes.activeIndex() == game) h.step();
  r.seconds = h.gameClock().runTime;
  return r;
}

void BM_PaintFightAgainstTheBot(benchmark::State& state) {
  constexpr std::uint64_t kSeeds[] = {3, 17, 41};
  for (auto _ : state) {
    std::printf("\nPaint fight against the bot, a 60 s round, %zu seeds each\n", std::size(kSeeds));
    std::printf("%-7s %-6s %8s %8s %9s %9s\n", "red", "bot", "red %", "bot %", "red wins", "match s");
    for (RedPlay play : {RedPlay::Idle, RedPlay::Wander, RedPlay::Sweep})
      for (int d = 0; d < 3; ++d) {
        double red = 0, blue = 0, secs = 0;
        int wins = 0;
        for (std::uint64_t seed : kSeeds) {
          Result r = playMatch(play, d, seed);
          red += r.red;
          blue += r.blue;
          secs += r.seconds;
          wins += r.redWon ? 1 : 0;
        }
        const double n = static_cast<double>(std::size(kSeeds));
        const char* level[] = {"Easy", "Medium", "Hard"};
        std::printf("%-7s %-6s %8.1f %8.1f %6d/%zu %9.1f\n", nameOf(play), level[d], red / n, blue / n, wins,
                    std::size(kSeeds), secs / n);
      }
  }
}
BENCHMARK(BM_PaintFightAgainstTheBot)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

}  // namespace duel::bench
