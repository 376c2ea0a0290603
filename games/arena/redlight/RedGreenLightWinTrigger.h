#pragma once
#include "engine/core/Component.h"

namespace duel {

// Marks the finish line: the first runner over it wins the race.
class RedGreenLightWinTrigger : public Component {};

}  // namespace duel
