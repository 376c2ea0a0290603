/*
 * Sets up a bot match in the caller's engine, and separately turns summed match results into
 * averages and percentages for the benchmark's counters.
 */
#include "bench/BotMatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"

namespace duel::bench {

int startBotMatch(Engine& engine, const std::string& gameName, int difficulty, std::uint64_t seed) {
  const GameEntry* game = GameRegistry::find(gameName);
  // An unknown name leaves before the reset, so the current game record stays untouched.
  if (!game) return -1;
  GameManager::ResetForNewRun();
  GameManager& gm = GameManager::Instance();
  gm.IsPlayerVsPlayer = false;
  gm.DifficultyStatus = difficulty;
  gm.CurrentGameName = game->name;
  gm.IsFromSplash = false;
  engine.scenes.add(GameRegistry::kMenuIndex, "Menu", [](Scene& s) { s.create("MenuRoot"); });
  engine.scenes.add(game->buildIndex, game->name, game->buildScene);
  Rand::seed(seed);
  return engine.loadNow(game->buildIndex) ? game->buildIndex : -1;
}

void BotMatchTally::add(bool botWon, int red, int bot, double matchSeconds) {
  ++matches;
  botWins += botWon ? 1 : 0;
  redPoints += red;
  botPoints += bot;
  seconds += matchSeconds;
}

void BotMatchTally::report(benchmark::State& state) const {
  // With no matches the divisor becomes 1, so the counters read 0 instead of NaN.
  const int n = std::max(1, matches);
  state.counters["bot_win_pct"] = 100.0 * botWins / n;
  // Share of all points, not of matches: red 30 and bot 50 give 62.5.
  state.counters["bot_point_pct"] = 100.0 * botPoints / std::max(1, redPoints + botPoints);
  state.counters["match_s"] = seconds / n;
}

}  // namespace duel::bench
