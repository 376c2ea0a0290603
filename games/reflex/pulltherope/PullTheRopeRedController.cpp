/*
 * Passes red's own first-tap flag and blue's controller to the shared pull().
 */
#include "games/reflex/pulltherope/PullTheRopeRedController.h"

#include "games/reflex/pulltherope/PullTheRopeBlueController.h"

namespace duel {

void PullTheRopeRedController::EnableController() { pull(isFirstPullPlayer1, _blueController.get()); }

}  // namespace duel
