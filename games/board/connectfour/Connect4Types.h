#pragma once
#include <array>

namespace duel::connectfour {

// Who owns a cell, and who plays blue.
enum class PlayerEnum { None = 0, Player1 = 1, Player2 = 2, AI = 3 };

// Whose turn it is, or that the round is over.
enum class GameStateEnum { Player1Turn = 0, Player2Turn = 1, AITurn = 2, GameOver = 3 };

// The board: row 0 is the bottom row, column 0 the leftmost.
inline constexpr int kRows = 6;
inline constexpr int kColumns = 7;

template <class T>
using Grid = std::array<std::array<T, kColumns>, kRows>;

}  // namespace duel::connectfour
