#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace duel {

// A bee hovering on its spot. A frog that touches it on the way eats it and
// scores its points; the spot is free again once the bee is gone.
class FrogFightBee : public Component {
 public:
  std::int32_t points = 1;  // what eating it is worth
  // Set by the first frog to eat it: two frogs touching it in one physics
  // step both hear of it, and only the first may score.
  bool eaten = false;
};

}  // namespace duel
