#pragma once
#include "engine/core/Component.h"

namespace duel {

// Marks a screen border, so that a rocket knows it hit the edge of the play area.
class RocketBlocker : public Component {};

}  // namespace duel
