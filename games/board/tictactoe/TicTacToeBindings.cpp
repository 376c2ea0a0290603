// Tic-tac-toe from keys and pads: each side moves a highlight over the nine
// cells and marks the one under it, on its own turn only.
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "games/board/tictactoe/TicTacToeCell.h"
#include "games/board/tictactoe/TicTacToeController.h"
#include "shell/keys/GameKeys.h"

namespace duel::tictactoe {

namespace {
constexpr float kRingSize = 1.6f;  // about a cell

std::vector<Vec2> cells(Scene& s) {
  std::vector<Vec2> out;
  for (const TicTacToeCell* c : s.findComponents<TicTacToeCell>()) out.push_back(c->transform().position2());
  return out;
}

SideKeys side(GameStateEnum turn) {
  SideKeys k = SideKeys::stepBetween(cells, kRingSize, "choose a cell", "mark it");
  k.active = [turn](Scene& s) {
    const TicTacToeController* c = s.findComponent<TicTacToeController>();
    return c && c->currentState == turn;
  };
  return k;
}

const bool registered = GameKeys::add(
    "TicTacToe", [] { return GameKeys{side(GameStateEnum::Player1Turn), side(GameStateEnum::Player2Turn)}; });
}  // namespace

}  // namespace duel::tictactoe
