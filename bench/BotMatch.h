#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "engine/testing/Harness.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"

namespace duel::bench {

// Loads a game of the catalogue against the bot at `difficulty`, as the menu
// starts it with a fresh record, seeds the one random generator and runs the
// scene's first frame: how every bench of a bot's figures opens its matches.
inline void openAgainstBot(Harness& h, const std::string& name, int difficulty, std::uint64_t seed) {
  const GameEntry* game = GameRegistry::find(name);
  if (!game) return;
  GameManager::ResetForNewRun();
  GameManager& gm = GameManager::Instance();
  gm.IsPlayerVsPlayer = false;
  gm.DifficultyStatus = difficulty;
  gm.CurrentGameName = game->name;
  Rand::seed(seed);
  h.engine().scenes.add(game->buildIndex, game->name, game->buildScene);
  h.load(game->buildIndex);
  h.step();
}

}  // namespace duel::bench
