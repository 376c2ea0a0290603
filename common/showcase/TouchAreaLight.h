#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiText.h"

namespace duel {

// One side's touch area in the showcase: it lights up while pressed and
// counts its presses in a text.
class TouchAreaLight : public Component {
 public:
  Ref<SpriteRenderer> area;
  Ref<UiText> counter;
  std::string label;  // "Red", "Blue"
  int presses = 0;

  void Press();
  void Release();

  static constexpr float kDimAlpha = 0.3f;
  static constexpr float kLitAlpha = 0.85f;
};

}  // namespace duel
