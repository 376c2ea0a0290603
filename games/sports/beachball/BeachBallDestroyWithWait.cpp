/*
 * Schedules its object's removal on the first frame, kWait seconds ahead.
 */
#include "games/sports/beachball/BeachBallDestroyWithWait.h"

#include "engine/core/Entity.h"

namespace duel {

void BeachBallDestroyWithWait::onFirstFrame() { entity().destroy(kWait); }

}  // namespace duel
