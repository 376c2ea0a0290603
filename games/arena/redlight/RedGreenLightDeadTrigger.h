#pragma once
#include "engine/core/Component.h"

namespace duel {

// Marks a deadly zone of the track (the ditches along its sides): a runner
// that walks into it is out.
class RedGreenLightDeadTrigger : public Component {};

}  // namespace duel
