/*
 * Two fades start each other through whenDone, out to finalAlpha and back to initialAlpha, until
 * whenDisabled stops them. Each out-fade first stores the target's alpha in initialAlpha, which
 * the way back and whenDisabled both use.
 */
#include "common/motion/TweenAlphaLoop.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

namespace duel {

void TweenAlphaLoop::onCreated() { spriteRenderer = Ref<SpriteRenderer>(entity().get<SpriteRenderer>()); }

Tintable* TweenAlphaLoop::target() const {
  if (spriteRenderer) return spriteRenderer.get();
  if (image) return image.get();
  if (text) return text.get();
  return nullptr;
}

void TweenAlphaLoop::whenEnabled() {
  // The scene may add the renderer after this component.
  if (!target()) spriteRenderer = Ref<SpriteRenderer>(entity().get<SpriteRenderer>());
  TweenToFinalAlpha();
}

void TweenAlphaLoop::TweenToFinalAlpha() {
  Tintable* t = target();
  if (!t) return;
  initialAlpha = t->alpha();
  tween::fade(*t, finalAlpha, duration)
      .delay(initialDelay)
      .ease(easeType)
      .whenDone([this] { TweenToInitalAlpha(); })
      .tieTo(*this);
}

void TweenAlphaLoop::TweenToInitalAlpha() {
  Tintable* t = target();
  if (!t) return;
  tween::fade(*t, initialAlpha, duration)
      .delay(returnDelay)
      .ease(easeType)
      .whenDone([this] { TweenToFinalAlpha(); })
      .tieTo(*this);
}

void TweenAlphaLoop::whenDisabled() {
  // Overwriting initialAlpha makes the setAlpha below give 1 instead of the stored alpha.
  if (resetOnDisable) initialAlpha = 1.f;
  Tintable* t = target();
  if (!t) return;
  // Stopped before the alpha is set, or a running fade would write over it.
  if (auto* c = dynamic_cast<Component*>(t)) scene().system<TweenSystem>().stopTweensOf(*c);
  t->setAlpha(initialAlpha);
}

}  // namespace duel
