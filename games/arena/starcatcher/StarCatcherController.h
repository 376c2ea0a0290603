#pragma once
#include "engine/core/Component.h"

namespace duel {

// The field's controller object, which the manager keeps a reference to.
// Everything the field does is in the rockets, the spawner and the black
// hole; this carries no behaviour of its own.
class StarCatcherController : public Component {};

}  // namespace duel
