#pragma once
#include <array>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/physics/PolygonCollider.h"

namespace duel {

// A frame-shaped collider of width `thickness` just outside the screen,
// built when the scene starts on the object's polygon collider (one is added
// when the object has none). The object is expected at the world origin,
// unscaled: the corners are world points.
class ScreenBordersPoly : public Component {
 public:
  float thickness = 1.f;
  // Bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> outerCorners{};
  std::array<Vec2, 4> innerCorners{};
  Ref<Camera> cam;
  Ref<PolygonCollider> poly;

  void onFirstFrame() override;
};

}  // namespace duel
