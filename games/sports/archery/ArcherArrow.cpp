/*
 * Moves an arrow between riding on a bow and flying free. Launch detaches it and sets its
 * velocity, onFrame renews that velocity while isLaunched holds, and ResetArrow ends the flight
 * and hides it. SetArcher must have named an owner first, or ResetArrow has no bow to put it back
 * on.
 */
#include "games/sports/archery/ArcherArrow.h"

#include "engine/core/Entity.h"
#include "games/sports/archery/ArcherBot.h"
#include "games/sports/archery/ArcherPlayer.h"
#include "games/sports/archery/ArcheryManager.h"
#include "games/sports/archery/TargetSet.h"

namespace duel {

void ArcherArrow::SetArcher(ArcherBot* owner) {
  // Clearing the other kind keeps at most one owner, so archer() can test them in turn.
  bot = owner;
  player = {};
}

void ArcherArrow::SetArcher(ArcherPlayer* owner) {
  player = owner;
  bot = {};
}

ArcherBow* ArcherArrow::archer() const {
  if (player) return player.get();
  if (bot) return bot.get();
  return nullptr;
}

Vec2 ArcherArrow::flightVelocity() const {
  Vec2 along = Vec2(transform().up()) * direction;
  float len = glm::length(along);
  // Dividing by the length makes the pace exactly `speed` whatever the size of `direction`; a zero
  // length gives a standstill.
  return len > 0.f ? along / len * speed : Vec2(0.f);
}

void ArcherArrow::Launch() {
  transform().setParent(nullptr, true);
  isLaunched = true;
  if (rigidBody) rigidBody->setVelocity(flightVelocity());
}

void ArcherArrow::onFrame() {
  if (isLaunched && rigidBody) rigidBody->setVelocity(flightVelocity());
}

void ArcherArrow::ResetArrow() {
  if (ArcheryManager* m = ArcheryManager::inst.get())
    if (m->currentSet) m->currentSet->CheckCount();
  isLaunched = false;
  // Back on the bow it must stay put: a velocity left over from the flight
  // would carry it off the bow at the next step.
  if (rigidBody) rigidBody->setVelocity({0.f, 0.f});
  if (ArcherBow* owner = archer(); owner && owner->arrowPoint) {
    transform().setParent(&owner->arrowPoint->transform(), false);
    transform().setLocalPosition(Vec3(0.f));
    transform().setLocalEuler(Vec3(0.f));
  }
  entity().setActive(false);
}

}  // namespace duel
