#pragma once

namespace duel {

// Who kicks: red kicks while blue keeps goal, or the other way round.
enum class BallKickTurn { RedTurn = 0, BlueTurn = 1 };

}  // namespace duel
