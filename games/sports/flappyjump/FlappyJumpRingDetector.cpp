/*
 * Retires a hoop once, behind a flag that is never set back to true.
 */
#include "games/sports/flappyjump/FlappyJumpRingDetector.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"

namespace duel {

void FlappyJumpRingDetector::DisableRing() {
  if (!live_) return;
  live_ = false;
  colliders.clear();
  // The posts sit on the back half's entity, so they are gathered from there at this moment.
  if (ballBack)
    for (CircleCollider* post : ballBack->entity().getAll<CircleCollider>()) colliders.emplace_back(post);
  for (const Ref<CircleCollider>& post : colliders)
    if (post) post->setEnabled(false);
  for (const Ref<SpriteRenderer>& half : {ballFront, ballBack})
    if (half) tween::fade(*half, 0.f, kFadeSeconds);
  if (particles) particles->stop();
}

}  // namespace duel
