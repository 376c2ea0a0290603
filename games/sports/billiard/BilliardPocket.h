#pragma once
#include "engine/core/Component.h"

namespace duel {

// Marks a pocket's trigger area: a ball that enters a trigger carrying it
// drops into that pocket. Any other trigger is ignored by the balls.
class BilliardPocket : public Component {};

}  // namespace duel
