#pragma once

namespace duel::ludo {

// A side of the board; also who plays blue (a second player or the bot).
enum class PlayerLudo { None = 0, Player1 = 1, Player2 = 2, AI = 3 };

// Whose roll it is, or that the match is decided.
enum class GameStateLudo { Player1Turn = 0, Player2Turn = 1, AITurn = 2, GameOver = 3 };

// The bot's strength, as the menu's difficulty numbers it.
enum class DifficultyLudo { Easy = 0, Medium = 1, Hard = 2 };

}  // namespace duel::ludo
