#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiText.h"

namespace duel {

// Shows the frame rate in a text every frame; with `direct` it measures it
// from the real frame time, otherwise it keeps showing `fps` as it is.
class FPSCounter : public Component {
 public:
  Ref<UiText> fpsText;
  bool direct = true;
  float fps = 0.f;

  void onFrame() override;
};

}  // namespace duel
