#pragma once
#include "common/EnabledBehaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace duel {

// Fades out to finalAlpha and back for as long as the object is enabled. The
// faded target is the first present of spriteRenderer, image and text. When
// disabled the target jumps back to the alpha it had when the last out-fade
// began, or to fully opaque with resetOnDisable.
class TweenAlphaLoop : public EnabledBehaviour {
 public:
  bool resetOnDisable = false;
  float duration = 1.f;
  float initialDelay = 0.f;
  float returnDelay = 0.f;
  Ease easeType = Ease::Linear;
  float finalAlpha = 0.f;
  float initialAlpha = 1.f;
  Ref<SpriteRenderer> spriteRenderer;  // the object's own
  Ref<UiImage> image;
  Ref<UiText> text;

  void TweenToFinalAlpha();
  void TweenToInitalAlpha();

  void onCreated() override;

 protected:
  void whenEnabled() override;
  void whenDisabled() override;

 private:
  Tintable* target() const;
};

}  // namespace duel
