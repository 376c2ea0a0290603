#pragma once
#include "engine/core/Component.h"

namespace duel::tictactoe {

class TicTacToeController;

// One square of the board. A finger pressed on its box collider asks the
// controller to mark it; it shows the mark of its owner, grown in.
//
// The scene creates its three pictures hidden and at scale 0.
class TicTacToeCell : public Component {
 public:
  static constexpr float kGrowSeconds = 0.3f;
  static constexpr float kShrinkSeconds = 0.3f;

  int x = 0;
  int y = 0;
  Ref<TicTacToeController> _ticTacToeController;
  Ref<Entity> player1Sprite;  // red's mark
  Ref<Entity> player2Sprite;  // blue's mark, for a second player and for the bot
  Ref<Entity> defaultSprite;  // the empty square
  bool flag = true;

  // Shows the picture of the cell's owner, growing from its scale now to full size.
  void UpdateCell();
  // Shrinks every picture to nothing.
  void ResetCell();

  void onPressed(const Touch& touch) override;
};

}  // namespace duel::tictactoe
