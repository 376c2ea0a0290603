#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "shell/GameRegistry.h"

namespace duel::bench {

// Start-up figures (see StartupBench.cpp): run first, in a fresh process.
nlohmann::json runStartupFigures();
// The time from a tap on the menu's play control to each game's first frame, by name.
nlohmann::json measureGameOpenTimes(const std::vector<const GameEntry*>& games);

}  // namespace duel::bench
