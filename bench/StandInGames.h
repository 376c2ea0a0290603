#pragma once
#include <vector>

#include "shell/GameRegistry.h"

namespace duel::bench {

// The games that exist, before any stand-in is added.
std::vector<const GameEntry*> realGames();

// Fills the catalogue to all of its games: every name still free gets a
// stand-in that borrows a real game of its group (its scene, its panel art
// and its button painter), under its own title. Every button picture is
// painted afresh each time it is asked for, so each card pays for its own
// picture as a real game's would.
void fillCatalogueWithStandIns();

}  // namespace duel::bench
