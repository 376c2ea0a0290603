#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace duel {

// Lays out the entity's active children (those with a RectLayout) in rows
// of `columns` cells from the top-left, in child order: the catalogue's grid
// of game buttons. Values are reference units. With fitHeight the rect's
// height becomes the grid's (its vertical anchors are joined at its top), so
// a scroll view's content grows with the number of cells.
class GridLayout : public Component {
 public:
  Vec2 cellSize{300.f, 300.f};
  Vec2 spacing{30.f, 30.f};
  int columns = 3;
  Vec4 padding{0.f, 0.f, 0.f, 0.f};  // left, bottom, right, top
  bool centreColumns = true;          // centre the columns in the width left by the padding
  bool fitHeight = true;

  // Places the children now (it also runs every frame).
  void apply();
  // The height of a grid of `count` cells with the padding.
  float heightFor(int count) const;

  void onFrame() override { apply(); }
};

}  // namespace duel
