/*
 * Replays a spray of sparks and a swelling, fading flash each time its object is enabled, then
 * switches the object off so that ShowEffect can pick it again.
 */
#include "games/arena/explode/ExplodeEffect.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"

namespace duel {

void ExplodeEffect::onEnabled() { runSequence(Play()); }

Sequence ExplodeEffect::Play() {
  if (particles) {
    particles->clear();
    particles->play();
  }
  if (flash) {
    Entity& f = flash->entity();
    // An earlier run left the flash swollen, transparent and perhaps drifted, so scale, place and
    // alpha start over.
    f.transform().setLocalScale(Vec3(flashFrom));
    f.transform().setLocalPosition(Vec3(0.f));
    flash->setTint(flash->tint().withAlpha(1.f));
    tween::resize(f, flashTo, flashSeconds);
    tween::fade(*flash, 0.f, flashSeconds).ease(Ease::QuadIn);
    if (drift != Vec2(0.f)) tween::travel(f, Vec3(drift, 0.f), flashSeconds, Space::Local);
  }
  co_await wait(life);
  entity().setActive(false);
}

}  // namespace duel
