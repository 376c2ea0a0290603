#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "shell/GameModes.h"
#include "tests/support/ScreenShapes.h"
#include "tests/support/ShellFixture.h"

namespace duel::testing {

// How a game is opened beyond its mode and strength.
struct Opening {
  Vec2 screen = kPhone;
  std::uint64_t seed = 1;  // of the one random generator, just before the scene loads
  bool replay = false;     // the record's replay flag (a draw reloads some board games)
};

// One game of the catalogue in the harness, as the menu starts it: every
// game's tests open theirs through this and play it in game time.
struct GameFixture : ShellFixture {
  // Loads the game `name` in a mode and at a strength with a fresh record,
  // report log and debug log, and runs the scene's first frame (scene time 0).
  void openGame(const std::string& name, PlayMode mode, int difficulty = 1, const Opening& how = {}) {
    const GameEntry* game = GameRegistry::find(name);
    ASSERT_NE(game, nullptr) << name << " is not registered";
    GameManager::ResetForNewRun();
    GameManager& gm = GameManager::Instance();
    gm.IsPlayerVsPlayer = mode == PlayMode::Players;
    gm.DifficultyStatus = difficulty;
    gm.isReplayGame = how.replay;
    gm.CurrentGameName = name;
    ReportLog::clear();
    DebugLog::clear();
    h.engine().setScreenSize(how.screen);
    Rand::seed(how.seed);
    h.engine().scenes.add(game->buildIndex, game->name, game->buildScene);
    ASSERT_TRUE(h.load(game->buildIndex)) << name;
    h.step();
  }
  // Two players, or the bot: the way most fixtures are asked.
  static PlayMode modeOf(bool twoPlayers) { return twoPlayers ? PlayMode::Players : PlayMode::Bot; }
};

}  // namespace duel::testing
