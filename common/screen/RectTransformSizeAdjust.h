#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace duel {

// Sizes an interface rectangle to a share of the canvas width, keeping its
// height; 0.5 covers half the canvas, 1 all of it. Done when the scene starts.
class RectTransformSizeAdjust : public Component {
 public:
  Ref<RectLayout> rectTransform;
  Ref<Canvas> canvas;  // the rectangle's own canvas when the scene gives none
  float sizeFactor = 0.5f;

  void SetSizeX();

  void onFirstFrame() override { SetSizeX(); }
};

}  // namespace duel
