/*
 * Restarts the banner's tweens on each call, so a fade left from an earlier turn can't dim the new
 * one.
 */
#include "shell/TurnBanner.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

namespace duel {

void TurnBanner::pop(UiImage& shown, UiImage* other) {
  auto& tweens = shown.scene().system<TweenSystem>();
  if (other) {
    tweens.stopTweensOf(other->entity());
    other->setAlpha(0.f);
  }
  tweens.stopTweensOf(shown.entity());
  shown.entity().transform().setLocalScale(Vec3(0.f));
  shown.setAlpha(1.f);
  tween::resize(shown.entity(), 1.f, kGrow);
  // Growth ends at 0.5 s; the fade runs from 0.7 s to 1.2 s.
  tween::fade(shown, 0.f, kFade).delay(kFadeDelay);
}

}  // namespace duel
