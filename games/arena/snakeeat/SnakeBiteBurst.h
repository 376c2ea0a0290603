#pragma once
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

namespace duel {

// The bite's splash of sparks: it bursts each time its object is shown and
// hides the object again once the last spark is gone.
class SnakeBiteBurst : public Component {
 public:
  Ref<ParticleSystem> particles;  // found on the object

  void onEnabled() override;
  void onFrame() override;
};

}  // namespace duel
