#pragma once

namespace duel::tictactoe {

// Whose turn it is, or that the round is over.
enum class GameStateEnum { Player1Turn = 0, Player2Turn = 1, AITurn = 2, GameOver = 3 };

}  // namespace duel::tictactoe
