/*
 * Answers a red or blue ball touching this entity with a splash at the contact point and the
 * manager's boing, leaving out whichever of the two is not set.
 */
#include "games/sports/beachball/BeachBallWallsCollision.h"

#include "engine/core/Entity.h"
#include "engine/physics/Contact.h"
#include "games/sports/beachball/BeachBallManager.h"

namespace duel {

void BeachBallWallsCollision::onContactBegin(const Contact& contact) {
  if (!contact.otherEntity) return;
  const std::string& tag = contact.otherEntity->tag;
  if (tag != "redBall" && tag != "blueBall") return;
  if (HitParticle) scene().spawn(HitParticle, Vec3(contact.point(), 0.f), nullptr, "WallHitParticle");
  if (_beachBallManager) _beachBallManager->PlayBoingSound();
}

}  // namespace duel
