#pragma once
#include "engine/core/Camera.h"
#include "engine/core/Component.h"

namespace duel {

// A marker in a runner's colour at the lower edge of the screen, under the
// runner, while the camera has left that runner behind: nobody loses sight
// of where they are. It sits on its own entity, outside the runner's.
class RedGreenLightStraggler : public Component {
 public:
  Ref<Entity> runner;
  Ref<Camera> cam;
  Ref<Entity> look;  // the marker's picture, shown only while the runner is out of view

  static constexpr float kInset = 0.45f;  // from the screen's lower edge to the marker's middle

  void onAfterFrame() override;
};

}  // namespace duel
