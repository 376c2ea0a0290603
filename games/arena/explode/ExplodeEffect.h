#pragma once
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace duel {

// An explosion or a star's burst: a flash that swells and fades and a spray
// of sparks, each time its object is shown; the object hides itself again
// after `life`, ready for the next one.
class ExplodeEffect : public Component {
 public:
  Ref<ParticleSystem> particles;
  Ref<SpriteRenderer> flash;
  float life = 0.6f;  // seconds

  static constexpr float kFlashSeconds = 0.25f;
  static constexpr float kFlashSize = 1.6f;  // world units across at its widest

  void onEnabled() override;

 private:
  Sequence Play();
};

}  // namespace duel
