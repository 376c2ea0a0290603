#pragma once
#include "engine/core/Component.h"

namespace duel {

class TrafficSpawner;

// One car of the traffic: it crawls to the right across the road (the two
// players overtake it) and takes itself away once past `XRange`.
class TrafficCar : public Component {
 public:
  float speed = 2.5f;   // units per second
  float XRange = 5.f;   // beyond this x the car is gone
  bool isMoving = false;
  Ref<TrafficSpawner> spawner;

  void MoveCar();
  void SetSpawner(TrafficSpawner* _spawner);
  // Leaves the spawner's list and destroys the car.
  void DisableCar();

  void onFrame() override { MoveCar(); }
};

}  // namespace duel
