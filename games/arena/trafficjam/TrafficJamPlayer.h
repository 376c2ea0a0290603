#pragma once
#include "engine/ui/Joystick.h"
#include "games/arena/trafficjam/TrafficJamCar.h"

namespace duel {

// A car steered by a hand on its own joystick: it drives the way the stick
// points, as fast as it is pushed.
class TrafficJamPlayer : public TrafficJamCar {
 public:
  Ref<Joystick> joystick;
  Vec3 explodePos{0.f};  // not used

  void onFrame() override;
};

}  // namespace duel
