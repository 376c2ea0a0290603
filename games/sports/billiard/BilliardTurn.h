#pragma once

namespace duel {

// Whose shot it is.
enum class BilliardTurn { RedTurn = 0, BlueTurn = 1 };

}  // namespace duel
