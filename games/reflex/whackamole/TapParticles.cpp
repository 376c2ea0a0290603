/*
 * Plays a burst at the world point of each finger that lands during play, choosing between two
 * particle systems by whether the finger id is even or odd.
 */
#include "games/reflex/whackamole/TapParticles.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"
#include "games/reflex/whackamole/WhackAMoleManager.h"

namespace duel {

void TapParticles::onFrame() {
  if (!_whackAMoleManager || !_whackAMoleManager->isBattleTime) return;
  Camera* cam = Camera::main(scene());
  if (!cam) return;
  for (const Touch& touch : scene().engine().input.allTouches()) {
    if (!touch.began()) continue;
    if (isPointerOverUi(scene(), touch.position)) return;  // the interface ends this frame's check
    const Ref<ParticleSystem>& burst = touch.fingerId % 2 == 0 ? particle : particle2;
    if (!burst) continue;
    Vec3 at = cam->screenToWorld(touch.position, 0.f);
    // Measured before prevPosition is overwritten, so it spans the last two bursts; the first is
    // measured from the world origin.
    distance = glm::distance(at, prevPosition);
    screenPoint = touch.position;
    prevPosition = at;
    burst->transform().setPosition(at);
    burst->play();
  }
}

}  // namespace duel
