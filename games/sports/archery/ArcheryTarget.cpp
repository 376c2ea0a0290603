/*
 * Breaks a target on the first arrow to enter its sensor: the arrow's side scores first, then
 * DestroyTarget counts the target on the manager's current set, plays the effects and switches the
 * entity off.
 */
#include "games/sports/archery/ArcheryTarget.h"

#include "engine/core/Entity.h"
#include "games/sports/archery/ArcherArrow.h"
#include "games/sports/archery/ArcherBot.h"
#include "games/sports/archery/ArcherPlayer.h"
#include "games/sports/archery/ArcheryManager.h"
#include "games/sports/archery/TargetSet.h"

namespace duel {

void ArcheryTarget::onSensorBegin(Collider& other) {
  if (broken_) return;
  ArcherArrow* arrow = other.entity().get<ArcherArrow>();
  if (!arrow) return;
  broken_ = true;
  if (collider) collider->setEnabled(false);
  if (ArcheryManager* m = ArcheryManager::inst.get()) {
    if (arrow->GetBot() || (arrow->GetPlayer() && arrow->GetPlayer()->player == Player::Player2)) m->GiveScorePlayer2();
    else if (arrow->GetPlayer() && arrow->GetPlayer()->player == Player::Player1) m->GiveScorePlayer1();
  }
  DestroyTarget();
}

void ArcheryTarget::DestroyTarget() {
  broken_ = true;
  ArcheryManager* m = ArcheryManager::inst.get();
  if (m && m->currentSet) {
    // The count goes up before CheckCount, which compares it with the size of the set and may have
    // a new one spawned.
    m->currentSet->count += 1;
    m->currentSet->CheckCount();
  }
  if (m) m->PlayDestroy();
  if (explodePart) scene().spawn(explodePart, transform().position())->destroy(kBurstLife);
  entity().setActive(false);
}

}  // namespace duel
