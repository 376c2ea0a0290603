#pragma once
#include <cstdint>
#include <string>

namespace benchmark {
class State;
}

namespace duel {
class Engine;
}

namespace duel::bench {

// A game against the bot as the menu starts it, for the benches that play
// whole matches: a fresh game record at `difficulty`, the game's scene and a
// stand-in menu for the win to go back to, and the one random generator
// seeded just before the scene loads. Returns the game's build index, or -1
// when no game of that name is registered.
int startBotMatch(Engine& engine, const std::string& gameName, int difficulty, std::uint64_t seed);

// What a bench adds up over its matches against the bot, and the counters
// it reports from them: bot_win_pct, bot_point_pct and match_s.
struct BotMatchTally {
  int matches = 0, botWins = 0, redPoints = 0, botPoints = 0;
  double seconds = 0.0;

  void add(bool botWon, int red, int bot, double matchSeconds);
  void report(benchmark::State& state) const;
};

}  // namespace duel::bench
