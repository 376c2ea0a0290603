/*
 * Passes each press on to onTap's listeners, wherever it landed.
 */
#include "games/sports/sumo/SumoTapButton.h"

namespace duel {

void SumoTapButton::onPressed(const Touch&) { onTap.raise(); }

}  // namespace duel
