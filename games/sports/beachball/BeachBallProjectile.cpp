/*
 * Launches a thrown ball with one impulse, then reacts to contacts: the beach ball ends its flight
 * early, a side wall pushes it back inwards.
 */
#include "games/sports/beachball/BeachBallProjectile.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Contact.h"

namespace duel {

void BeachBallProjectile::onFirstFrame() {
  if (!rb) rb = entity().get<Rigidbody>();
  // Red throws along its thrower's up, blue against it (blue faces down the pool).
  const Vec2 up(transform().up());
  if (rb) rb->addImpulse((projectileType == ProjectileType::Red ? up : -up) * force);
  entity().destroy(kLifetime);
}

void BeachBallProjectile::onContactBegin(const Contact& contact) {
  if (!contact.otherEntity) return;
  const std::string& tag = contact.otherEntity->tag;
  if (tag == "ball") {
    entity().destroy();
    return;
  }
  if (!rb) return;
  const Vec2 right(transform().right());
  // Comes on top of the collider's own bounce: at force 10, 13 to the right here and 11 to the
  // left below.
  if (tag == "poolWallLeft") rb->addImpulse(right * (force * kLeftWallBank));
  else if (tag == "poolWallRight") rb->addImpulse(-right * (force * kRightWallBank));
}

}  // namespace duel
