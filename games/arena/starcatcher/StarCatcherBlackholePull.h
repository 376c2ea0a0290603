#pragma once
#include <array>

#include "engine/core/Component.h"

namespace duel {

class StarCatcherRocketController;

// What the open black hole does to the rockets it has caught: it draws each
// into a slow spiral towards its middle, so a caught rocket is seen to be
// lost, and lets it fly off along the spiral when the hole closes.
class StarCatcherBlackholePull : public Component {
 public:
  std::array<Ref<StarCatcherRocketController>, 2> rockets;
  float swirlSpeed = 2.f;  // units per second round the middle, at the rim
  float radius = 1.f;      // the rim, world units
  float inward = 1.2f;     // share of the distance to the middle closed per second
  float grip = 4.f;        // how fast a caught rocket's velocity turns into the swirl, per second

  void onPhysicsStep() override;
};

}  // namespace duel
