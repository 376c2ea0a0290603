#pragma once
#include "engine/core/Component.h"

namespace duel {

// The arena's controller object: the manager and both tops keep a reference
// to it, and it has no behaviour of its own.
class BeybladeController : public Component {};

}  // namespace duel
