#pragma once
#include "engine/core/Component.h"

namespace duel {

// Clips the drawing and the touches of its entity's subtree to its rect (a
// scroll view's viewport carries one). Nested masks clip to their overlap.
class UiMask : public Component {};

}  // namespace duel
