#pragma once
#include "engine/core/Component.h"

namespace duel {

// Marks the arena's trigger: a top whose collider leaves it has fallen out.
class BeybladeStage : public Component {};

}  // namespace duel
