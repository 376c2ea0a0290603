#pragma once
#include "engine/core/Component.h"

namespace duel {

// Marks a star: a rocket whose trigger meets an object carrying it has caught a star.
class StarCatcherStarID : public Component {};

}  // namespace duel
