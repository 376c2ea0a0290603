#pragma once
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace duel {

// An explosion, a star's burst or a score pop: a picture that swells, drifts
// and fades, and a spray of sparks, each time its object is shown; the
// object hides itself again after `life`, ready for the next one.
class ExplodeEffect : public Component {
 public:
  Ref<ParticleSystem> particles;  // may be left out
  Ref<SpriteRenderer> flash;
  float life = 0.6f;          // seconds
  float flashSeconds = 0.25f;  // the flash's swell and fade
  float flashFrom = 0.2f;      // its scale as it starts …
  float flashTo = 1.6f;        // … and as it ends
  Vec2 drift{0.f};             // how far it floats meanwhile, world units

  void onEnabled() override;

 private:
  Sequence Play();
};

}  // namespace duel
