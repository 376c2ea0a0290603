/*
 * Hides the marker or, once the runner has dropped below the camera's lower edge, shows it just
 * above that edge at the runner's x.
 */
#include "games/arena/redlight/RedGreenLightStraggler.h"

#include "engine/core/Entity.h"

namespace duel {

void RedGreenLightStraggler::onAfterFrame() {
  if (!look) return;
  const bool inPlay = runner && runner->activeInHierarchy() && cam;
  const float bottom = inPlay ? cam->entity().transform().position().y - cam->size : 0.f;
  const Vec3 at = inPlay ? runner->transform().position() : Vec3(0.f);
  const bool behind = inPlay && at.y < bottom;
  // Without an active runner and a camera, behind is false, so the marker hides.
  look->setActive(behind);
  if (behind) transform().setPosition({at.x, bottom + kInset, 0.f});
}

}  // namespace duel
