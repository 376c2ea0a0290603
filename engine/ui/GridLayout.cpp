/*
 * Arranges child rects in a grid by overwriting their anchors, size and position. apply gathers
 * the active children, sets the grid's own height through heightFor if asked, then places the
 * cells.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/ui/RectLayout.h"

namespace duel {

float GridLayout::heightFor(int count) const {
  int cols = std::max(columns, 1);
  // Rounds up: 7 cells in 3 columns give 6 / 3 + 1 = 3 rows. Zero needs its own case, since the
  // formula would give it one row.
  int rows = count > 0 ? (count - 1) / cols + 1 : 0;
  return padding.w + padding.y + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
}

void GridLayout::apply() {
  RectLayout* own = entity().get<RectLayout>();
  if (!own) return;
  int cols = std::max(columns, 1);
  std::vector<RectLayout*> cells;
  for (Transform* t : transform().children())
    if (t->entity().activeSelf() && !t->entity().isDestroying())
      if (RectLayout* r = t->entity().get<RectLayout>()) cells.push_back(r);

  if (fitHeight) {
    own->anchorMin.y = own->anchorMax.y = 1.f;
    own->pivot.y = 1.f;
    own->sizeDelta.y = heightFor(static_cast<int>(cells.size()));
  }
  float width = own->referenceSize().x;
  float gridWidth = cols * cellSize.x + (cols - 1) * spacing.x;
  float left = padding.x;
  // A grid wider than the free width starts at the left padding instead of shifting out to the
  // left.
  if (centreColumns) left += std::max(0.f, (width - padding.x - padding.z - gridWidth) * 0.5f);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    // y is negative because cells hang from the top edge. With the default sizes, cell 4 is column
    // 1, row 1, centred at (left + 480, -480).
    Vec2 centre{left + col * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
                -(padding.w + row * (cellSize.y + spacing.y) + cellSize.y * 0.5f)};
    cells[i]->anchorAt({0.f, 1.f}, cellSize, centre);
  }
}

}  // namespace duel
