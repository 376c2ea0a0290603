#pragma once

namespace duel::tictactoe {

// Who owns a cell of the board; also who plays blue (a second player or the bot).
enum class PlayerEnum { None = 0, Player1 = 1, Player2 = 2, AI = 3 };

// The owner's name as the diagnostic lines write it.
constexpr const char* playerName(PlayerEnum p) {
  switch (p) {
    case PlayerEnum::None: return "None";
    case PlayerEnum::Player1: return "Player1";
    case PlayerEnum::Player2: return "Player2";
    case PlayerEnum::AI: return "AI";
  }
  return "Unknown";
}

}  // namespace duel::tictactoe
