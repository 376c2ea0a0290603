#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "games/board/connectfour/Connect4Types.h"

namespace duel::connectfour {

class Connect4Controller;

// Blue's computer player. Easy drops at random; Medium takes a win or blocks
// red's, otherwise drops at random; Hard does the same and otherwise picks
// the column with the best position score.
class Connect4Bot : public Component {
 public:
  // How long the bot waits after red's drop.
  static constexpr float kThinkSeconds = 1.f;
  // How often it looks again while its own ball is not there yet.
  static constexpr float kBallWaitSeconds = 0.05f;

  int currentDifficulty = 1;  // 0 Easy, 1 Medium, 2 Hard
  Ref<Connect4Controller> _connect4Controller;
  bool isFirstMove = false;  // cleared at each round start; the moves do not read it

  void MakeMove();
  void _MakeMove();
  void MakeRandomMove();
  void MakeMediumMove();
  void MakeHardMove();
  int EvaluateBoardForAI() const;
  int EvaluateLines(PlayerEnum piece) const;
  int EvaluateLine(int row, int col, int dRow, int dCol, PlayerEnum piece) const;

 private:
  struct Cell {
    int row, col;
  };
  // The first playable cell, rows 0 … 5 outer and columns 0 … 6 inner, where
  // `piece` would make four in a row.
  std::optional<Cell> FindLineCell(PlayerEnum piece) const;
  // The win step, then the block step; true when one of them played.
  bool WinOrBlock();
  void Play(Cell cell);
};

}  // namespace duel::connectfour
