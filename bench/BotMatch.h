#pragma once
#include <cstdint>
#include <string>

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

}  // namespace duel::bench
