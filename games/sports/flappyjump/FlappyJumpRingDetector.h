#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace duel {

// A hoop's scoring trigger, on the thin sensor across its mouth, and the
// hoop's look: the back half of the rim drawn behind the balls, the front
// half in front of them, and the sparkles around it. A ball that drops
// through asks it to switch the hoop off.
class FlappyJumpRingDetector : public Component {
 public:
  Ref<SpriteRenderer> ballFront, ballBack;
  Ref<ParticleSystem> particles;
  std::vector<Ref<CircleCollider>> colliders;

  // How long the rim takes to fade out once the hoop is scored.
  static constexpr float kFadeSeconds = 0.5f;

  // Takes the hoop out of play: the rim's posts stop blocking balls, the rim
  // fades out and its sparkles stop. A second call does nothing more.
  void DisableRing();
  // False once the hoop has been scored: it gives no second point.
  bool isLive() const { return live_; }

 private:
  bool live_ = true;
};

}  // namespace duel
