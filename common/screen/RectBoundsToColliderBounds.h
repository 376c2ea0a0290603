#pragma once
#include "engine/core/Component.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectLayout.h"

namespace duel {

// Fits a box collider to an interface rectangle: the collider's offset is the
// rectangle's centre and its size the rectangle's size, in the rectangle's
// own reference units (pivot at the origin). Done when the scene starts.
class RectBoundsToColliderBounds : public Component {
 public:
  Ref<RectLayout> rectTransform;
  Ref<BoxCollider> collider;

  void SetRectToCollider();

  void onFirstFrame() override { SetRectToCollider(); }
};

}  // namespace duel
