/*
 * Blue's taps run through the shared human pull, with blue's own first-pull flag and red as the
 * one to stop.
 */
#include "games/reflex/pulltherope/PullTheRopeBlueController.h"

#include "games/reflex/pulltherope/PullTheRopeManager.h"
#include "games/reflex/pulltherope/PullTheRopeRedController.h"

namespace duel {

void PullTheRopeBlueController::SetTargetPosition() { pull(isFirstPullPlayer2, _redController.get()); }

bool PullTheRopeBlueController::listening() const {
  // Without a manager blue hears no taps.
  return _pullTheRopeManager && _pullTheRopeManager->isPlayervsPlayer;
}

}  // namespace duel
