/*
 * Turns the rope's contact with a target line, recognised by entity name, into a point and the
 * round's end.
 */
#include "games/reflex/pulltherope/PullTheRopeTrigger.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "games/reflex/pulltherope/PullTheRopeManager.h"

namespace duel {

void PullTheRopeTrigger::onSensorBegin(Collider& other) {
  PullTheRopeManager* m = _pullTheRopeManager.get();
  if (!m || !m->isBattleTime) return;
  const std::string& name = other.entity().name;
  const bool blueWon = TopTargetLine && name == TopTargetLine->name;
  const bool redWon = !blueWon && BottomTargetLine && name == BottomTargetLine->name;
  if (!blueWon && !redWon) return;
  // Cleared first, so a later contact fails the check above and cannot score again.
  m->isBattleTime = false;
  m->LightLine(blueWon ? TopTargetLine : BottomTargetLine);
  if (blueWon) m->BluePoints += 1;
  else m->RedPoints += 1;
  // Comes after the point is added, because EndOfRound shows the scores.
  ResultFunc();
}

void PullTheRopeTrigger::ResultFunc() {
  if (_pullTheRopeManager) _pullTheRopeManager->EndOfRound();
}

}  // namespace duel
