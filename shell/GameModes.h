#pragma once

namespace duel {

enum class PlayMode { Players = 0, Bot = 1 };
enum class Player { Player1 = 0, Player2 = 1, Bot = 2 };
enum class Difficulty { Easy = 0, Medium = 1, Hard = 2 };

// Carries no state; the shared enumerations above live beside it.
class GameModes {};

}  // namespace duel
