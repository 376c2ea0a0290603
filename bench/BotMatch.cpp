#include "bench/BotMatch.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"

namespace duel::bench {

int startBotMatch(Engine& engine, const std::string& gameName, int difficulty, std::uint64_t seed) {
  const GameEntry* game = GameRegistry::find(gameName);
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

}  // namespace duel::bench
