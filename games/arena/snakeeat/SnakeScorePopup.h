#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"

namespace duel {

// A score pop-up ("+2", "-1") that floats away from where the ball was
// eaten and fades. It starts over every time its pool hands it out again.
class SnakeScorePopup : public Component {
 public:
  Ref<SpriteRenderer> sprite;  // found on the object
  Vec2 drift{0.f, 0.8f};       // how far it floats over its life, world units
  float life = 0.8f;           // seconds from full to gone

  void onEnabled() override;
  void onFrame() override;

 private:
  float age_ = 0.f;
  bool placed_ = false;  // the pool puts it in place after waking it
  Vec3 from_{0.f};
};

}  // namespace duel
