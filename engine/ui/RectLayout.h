#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiFrame.h"

namespace duel {

class Canvas;

// The rectangle of an interface entity inside its parent's rectangle.
//
// Anchors are fractions (0 … 1) of the parent rect; anchoredPosition and
// sizeDelta are reference units (the canvas's 1080 × 1920 design space),
// multiplied by the canvas scale. With both anchors at one point the rect is
// sizeDelta big and its pivot sits anchoredPosition away from that point;
// with anchors apart the rect stretches with the parent and sizeDelta is what
// it adds to the anchored span. The entity's local z rotation and x/y scale
// turn and scale the rect about its pivot (the transform's position is not
// used by interface entities). Everything is computed from the current
// screen when read, so a resized screen lays out again by itself.
class RectLayout : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.f, 0.f};
  Vec2 sizeDelta{100.f, 100.f};

  // Fills the parent rect, inset by (left, bottom, right, top) reference units.
  void stretch(Vec4 insets = {0.f, 0.f, 0.f, 0.f});
  // Anchors the rect at one point of the parent with a fixed size.
  void anchorAt(Vec2 anchor, Vec2 size, Vec2 position = {0.f, 0.f}, Vec2 pivotPoint = {0.5f, 0.5f});

  // This rect on the screen now.
  UiFrame frame() const;
  // The screen-aligned box around it: x, y, width, height in screen pixels.
  Vec4 screenRect() const { return frame().screenBounds(); }
  // Its size in reference units.
  Vec2 referenceSize() const;
  // The canvas above (or on) this entity, and its scale (1 without one).
  Canvas* canvas() const;
  float canvasScale() const;

  // The frame of this rect inside a given parent frame.
  UiFrame frameIn(const UiFrame& parent, float scale) const;
};

}  // namespace duel
