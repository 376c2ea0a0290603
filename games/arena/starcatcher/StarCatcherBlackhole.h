#pragma once
#include "engine/core/Component.h"

namespace duel {

// Marks the black hole's trigger: a rocket that meets it is caught until the hole closes.
class StarCatcherBlackhole : public Component {};

}  // namespace duel
