#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

namespace duel {

class WhackAMoleManager;

// A little burst under every finger that lands on the field while play is
// on, so a tap that missed still shows where it went.
class TapParticles : public Component {
 public:
  Ref<WhackAMoleManager> _whackAMoleManager;
  Ref<ParticleSystem> particle;   // for even finger ids
  Ref<ParticleSystem> particle2;  // for odd finger ids
  // Where the last burst went: its screen point and world point, and how far
  // it lay from the one before.
  Vec2 screenPoint{0.f};
  Vec3 prevPosition{0.f};
  float distance = 0.f;

  void onFrame() override;
};

}  // namespace duel
