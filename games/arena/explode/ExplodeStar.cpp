#include "games/arena/explode/ExplodeStar.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"
#include "games/arena/explode/ExplodeManager.h"

namespace duel {

void ExplodeStar::onFirstFrame() { startPos = transform().position(); }

bool ExplodeStar::isShown() const { return collider && collider->enabled(); }

void ExplodeStar::Show(bool on) {
  if (sprite) sprite->setEnabled(on);
  if (collider) collider->setEnabled(on);  // a burst star is not there to be hit
  if (moveLoop) moveLoop->setEnabled(on);  // and waits to start its path again
}

void ExplodeStar::Destroy() {
  if (manager) {
    manager->ParticleStarHit(transform().position());
    manager->PlayStarHit();
  }
  Show(false);
}

void ExplodeStar::ResetStar() {
  transform().setPosition(startPos);
  // The path starts over from its first point, where the star now stands.
  if (moveLoop) moveLoop->current = 0.f;
  Show(true);
}

// The star leans into its way: the point it last reached lies behind it.
void ExplodeStar::onFrame() {
  if (!moveLoop || !sprite) return;
  const bool targetLeft = moveLoop->GetTargetPosition().x < transform().localPosition().x;
  const int lean = targetLeft ? -1 : 1;
  if (lean == leaning_) return;  // a turn only when the side changes
  leaning_ = lean;
  tilt_.stop();
  tilt_ = tween::turn(sprite->entity(), Vec3(0.f, 0.f, kTilt * static_cast<float>(lean)), kTiltSeconds, Turn::Shortest,
                      Space::Local);
}

}  // namespace duel
