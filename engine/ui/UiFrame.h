#pragma once
#include <glm/mat3x3.hpp>

#include "engine/core/Math.h"

namespace duel {

// Where an interface rectangle sits on the screen: the rectangle in its own
// local pixels (its pivot at the origin) and the map from those pixels to
// screen pixels (origin bottom-left, y up). The map carries the rotation and
// scale of the rectangle and of every rectangle above it, so a panel turned
// 180° for the player across the table is still measured and hit correctly.
struct UiFrame {
  glm::mat3 toScreen{1.f};
  Vec2 min{0.f};
  Vec2 max{0.f};

  Vec2 size() const { return max - min; }
  Vec2 localCenter() const { return (min + max) * 0.5f; }
  Vec2 toScreenPoint(Vec2 local) const;
  // Screen point to local pixels; a collapsed frame (scale 0) gives NaN.
  Vec2 toLocalPoint(Vec2 screen) const;
  // Corners in screen pixels: bottom-left, bottom-right, top-right, top-left.
  void screenCorners(Vec2 out[4]) const;
  bool contains(Vec2 screen) const;
  // The screen-aligned box around the rect: x, y, width, height.
  Vec4 screenBounds() const;
  // Screen pixels per local pixel (the chain's scale, rotation taken out).
  float screenScale() const;
  // A local direction as a screen direction, rotation applied, scale taken out.
  Vec2 directionToScreen(Vec2 local) const;
};

// Overlap of two screen boxes (x, y, width, height); empty gives width 0.
Vec4 intersectBoxes(Vec4 a, Vec4 b);
bool boxContains(Vec4 box, Vec2 p);

}  // namespace duel
