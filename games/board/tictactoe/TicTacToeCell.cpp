/*
 * Links one square's touches and pictures to the controller's board. A press goes to CellClicked
 * with the cell's coordinates, and the controller's redraw comes back through UpdateCell, which
 * reads the owner afresh.
 */
#include "games/board/tictactoe/TicTacToeCell.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "games/board/tictactoe/TicTacToeController.h"

namespace duel::tictactoe {

void TicTacToeCell::UpdateCell() {
  if (!_ticTacToeController) return;
  for (const Ref<Entity>& picture : {player1Sprite, player2Sprite, defaultSprite})
    if (picture) picture->setActive(false);
  Ref<Entity> shown;
  switch (_ticTacToeController->GetCellOwner(x, y)) {
    case PlayerEnum::Player1: shown = player1Sprite; break;
    case PlayerEnum::Player2:
    case PlayerEnum::AI: shown = player2Sprite; break;
    case PlayerEnum::None: shown = defaultSprite; break;
  }
  if (!shown) return;
  shown->setActive(true);
  // A grow or shrink still running would work against the new resize.
  scene().system<TweenSystem>().stopTweensOf(*shown);
  tween::resize(*shown, 1.f, kGrowSeconds).ease(Ease::BackOut);
}

void TicTacToeCell::ResetCell() {
  // Pictures stay active while they shrink; the hidden ones are shrunk as well, whoever owns the
  // cell.
  for (const Ref<Entity>& picture : {player1Sprite, player2Sprite, defaultSprite}) {
    if (!picture) continue;
    scene().system<TweenSystem>().stopTweensOf(*picture);
    tween::resize(*picture, 0.f, kShrinkSeconds).ease(Ease::QuadIn);
  }
}

void TicTacToeCell::onPressed(const Touch&) {
  if (!_ticTacToeController) return;
  // Tested here, not in CellClicked, so the press is dropped before it can count for the next
  // side.
  if (_ticTacToeController->markedThisFrame()) {
    DebugLog::write("Touch ignored: the board takes one mark per frame");
    return;
  }
  _ticTacToeController->CellClicked(x, y);
}

}  // namespace duel::tictactoe
