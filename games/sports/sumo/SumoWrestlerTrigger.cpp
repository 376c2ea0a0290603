/*
 * Scores a round when a named line object enters this trigger, then closes play and hands the
 * round to the manager, whose EndOfRound counts it and picks the next step.
 */
#include "games/sports/sumo/SumoWrestlerTrigger.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "games/sports/sumo/SumoWrestlingManager.h"

namespace duel {

void SumoWrestlerTrigger::onSensorBegin(Collider& other) {
  // As with the wrestlers: a round already decided is not decided again.
  if (!_sumoWrestlingManager || !_sumoWrestlingManager->isBattleTime) return;
  const std::string& name = other.entity().name;
  if (TopTargetLine && name == TopTargetLine->name) _sumoWrestlingManager->BluePoints += 1;
  else if (BottomTargetLine && name == BottomTargetLine->name) _sumoWrestlingManager->RedPoints += 1;
  else return;
  // Cleared before ResultFunc, so another line entering afterwards finds the round closed and adds
  // no point.
  _sumoWrestlingManager->isBattleTime = false;
  ResultFunc();
}

void SumoWrestlerTrigger::ResultFunc() {
  if (_sumoWrestlingManager) _sumoWrestlingManager->EndOfRound();
}

}  // namespace duel
