/*
 * Turns what the ball touches in flight into the kick's outcome, and starts the controller's
 * follow-up if TakeOutcome accepts the claim.
 */
#include "games/sports/penaltykicks/PenaltyKicksBall.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "games/sports/penaltykicks/PenaltyKicksController.h"
#include "games/sports/penaltykicks/PenaltyKicksGoalKeeper.h"

namespace duel {

void PenaltyKicksBall::onSensorBegin(Collider& other) {
  PenaltyKicksController* c = _penaltyKicksController.get();
  if (!c || !c->isFlying()) return;  // a ball rolling back to the spot meets nothing
  if (other.entity().getInParents<PenaltyKicksGoalKeeper>()) {
    if (!c->TakeOutcome(PenaltyKicksController::Outcome::Save)) return;
    // Stays off until ResetBallAndKeeper has the ball on the spot again, so a saved ball sets off
    // no more contacts as it drops.
    if (auto* own = entity().get<Collider>()) own->setEnabled(false);
    c->GoalKeeperHittedBall();
  } else if (other.entity().name == "outside") {
    if (c->TakeOutcome(PenaltyKicksController::Outcome::Wide)) c->BallWentWide();
  }
}

}  // namespace duel
