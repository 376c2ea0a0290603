#pragma once
#include "engine/core/Component.h"

namespace duel {

// Stretches the object across the screen's width when the scene starts,
// keeping its height: x scale = screen width in world units / widthOfSprite.
class WidthScaler : public Component {
 public:
  float widthOfSprite = 1.f;  // the sprite's own width, world units

  void onFirstFrame() override;
};

}  // namespace duel
