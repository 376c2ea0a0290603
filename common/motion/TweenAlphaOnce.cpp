/*
 * Looks up the sprite and image at creation, and again on enabling if neither was found; without
 * either, no fade starts and CompleteEvent is not raised.
 */
#include "common/motion/TweenAlphaOnce.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"

namespace duel {

void TweenAlphaOnce::onCreated() { findTargets(); }

void TweenAlphaOnce::findTargets() {
  spriteRenderer = Ref<SpriteRenderer>(entity().get<SpriteRenderer>());
  image = Ref<UiImage>(entity().get<UiImage>());
}

void TweenAlphaOnce::whenEnabled() {
  // The scene may add the renderer after this component.
  if (!spriteRenderer && !image) findTargets();
  Tintable* target = spriteRenderer ? static_cast<Tintable*>(spriteRenderer.get()) : image.get();
  if (!target) return;
  // A fade left from an earlier enabling would compete with the new one.
  fade_.stop();
  fade_ = tween::fade(*target, finalAlpha, duration)
              .delay(initialDelay)
              .ease(easeType)
              .whenDone([this] { CompleteEvent.raise(); })
              .tieTo(*this);
}

}  // namespace duel
