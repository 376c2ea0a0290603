/*
 * Plays the particles on each enable, then checks every frame whether to hide the object, which
 * happens at once without a ParticleSystem.
 */
#include "games/arena/snakeeat/SnakeBiteBurst.h"

#include "engine/core/Entity.h"

namespace duel {

void SnakeBiteBurst::onEnabled() {
  if (!particles) particles = Ref<ParticleSystem>(entity().get<ParticleSystem>());
  if (particles) particles->play();
}

void SnakeBiteBurst::onFrame() {
  if (!particles || !particles->isRunning()) entity().setActive(false);
}

}  // namespace duel
