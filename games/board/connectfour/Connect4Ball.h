#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"

namespace duel {
struct Touch;
}

namespace duel::connectfour {

// The ball waiting above the board. The side whose turn it is drags it
// sideways with one finger and lets go over a column to drop it.
//
// Its four children are the win-line pieces, by axis: 0 horizontal,
// 1 vertical, 2 rising to the right, 3 rising to the left.
class Connect4Ball : public Component {
 public:
  // How far from the board's middle the ball can be dragged: the centres of
  // the outer columns, in board units.
  static constexpr float kDragLimit = 3.225f;

  unsigned layerMask = 0;  // layers where a release looks for a column area
  bool isPlaced = false;
  std::array<int, 2> row_col{-1, -1};
  Vec3 screenPoint{0.f};  // where the ball was on the screen when the drag began; z its depth
  Vec3 offset{0.f};       // ball minus finger, in the world, when the drag began
  bool isDrag = false;
  Ref<Entity> slot;  // the slot it falls into once dropped

  // How close above its slot a falling ball settles into it, in ball radii.
  static constexpr float kSettleDistance = 0.1f;

  // Shows the win-line piece of one axis (0 … 3).
  void ShowLine(int axis);

  void onFrame() override;
  void onPhysicsStep() override;

 private:
  void beginDrag(const Touch& t);
  void follow(Vec2 fingerScreen);
  void release(Vec2 fingerScreen);
  Vec3 toWorld(Vec2 fingerScreen) const;

  int finger_ = -1;  // the one finger that drags; others are ignored
};

}  // namespace duel::connectfour
