#pragma once
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectLayout.h"

namespace duel {

// Scales the object so that its sprite covers an interface rectangle's area
// in the world (seen through the main camera). Done when the scene starts.
class RectBoundsToSpriteScale : public Component {
 public:
  Ref<RectLayout> rectTransform;
  Ref<SpriteRenderer> renderer;  // the object's own, when the scene gives none

  void RectToScale();

  void onFirstFrame() override;
};

}  // namespace duel
