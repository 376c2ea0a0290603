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
    f.transform().setLocalScale(Vec3(0.2f));
    flash->setTint(flash->tint().withAlpha(0.9f));
    tween::resize(f, kFlashSize, kFlashSeconds);
    tween::fade(*flash, 0.f, kFlashSeconds);
  }
  co_await wait(life);
  entity().setActive(false);
}

}  // namespace duel
