#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "games/board/tictactoe/PlayerEnum.h"

namespace duel::tictactoe {

class TicTacToeController;

// Blue's computer player. It answers red's mark two seconds later with one
// mark of its own: Easy plays at random, Medium wins or blocks when it can,
// Hard searches every game that can follow and never loses. At every
// strength its first mark of a round takes the centre, or a corner when red
// holds the centre.
class TicTacToeBot : public Component {
 public:
  // Seconds.
  static constexpr float kThinkTime = 2.f;            // red's mark, then the bot's
  static constexpr float kTurnColourDelay = 0.5f;     // the bot's mark, then red's colour
  static constexpr float kEasyTurnColourDelay = 1.f;  // the same after Easy's random marks

  int currentDifficulty = 0;  // 0 Easy, 1 Medium, 2 Hard
  Ref<TicTacToeController> gameController;
  bool isFirstMove = false;  // true once the bot has made its first mark of the round
  std::array<glm::ivec2, 4> corners{{{0, 0}, {0, 2}, {2, 0}, {2, 2}}};

  void MakeMove();
  void _MakeMove();
  // Each places one mark (the round's first by the first-move rule) and
  // returns false only when no cell is free, placing nothing.
  bool MakeRandomMove();
  bool MakeMediumMove();
  bool MakeHardMove();
  bool TryToWin();
  bool TryToCompleteLine(PlayerEnum player);
  bool TryToBlockOpponent();
  int Minimax(TicTacToeController& gameController, int depth, bool isMaximizing);
  PlayerEnum GetWinner(const TicTacToeController& gameController) const;
  bool IsBoardFull(const TicTacToeController& gameController) const;
  bool IsBoardEmpty(const TicTacToeController& gameController) const;
  void ChangeBgWithWait();

 private:
  // The first-move rule: true when it placed the round's first mark.
  bool TakeFirstMove(TicTacToeController& c);
  int strength() const;
};

}  // namespace duel::tictactoe
