#include "games/sports/archery/EdgeCollisionBorders.h"

#include "engine/core/Entity.h"
#include "games/sports/archery/ArcherArrow.h"
#include "games/sports/archery/ArcheryManager.h"

namespace duel {

void EdgeCollisionBorders::onSensorEnd(Collider& other) {
  ArcherArrow* arrow = other.entity().get<ArcherArrow>();
  // An arrow hidden in its quiver also leaves the trigger; only a flying one has left the field.
  if (!arrow || !arrow->isLaunched) return;
  arrow->ResetArrow();
  ArcheryManager* m = ArcheryManager::inst.get();
  if (m && m->player1Count + m->player2Count == 0) m->CheckScore();
}

}  // namespace duel
