#pragma once
#include "common/EnabledBehaviour.h"
#include "engine/core/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/UiImage.h"

namespace duel {

// Fades the object's sprite (or, without one, its interface image) to
// finalAlpha each time it is enabled, and raises CompleteEvent at the end.
class TweenAlphaOnce : public EnabledBehaviour {
 public:
  Ref<SpriteRenderer> spriteRenderer;  // found on the object
  Ref<UiImage> image;                  // found on the object
  float duration = 1.f;
  float initialDelay = 0.f;
  Ease easeType = Ease::Linear;
  Event<> CompleteEvent;
  float finalAlpha = 0.f;

  void onCreated() override;
  void onDestroyed() override { fade_.stop(); }

 protected:
  void whenEnabled() override;

 private:
  void findTargets();
  TweenRef fade_;
};

}  // namespace duel
