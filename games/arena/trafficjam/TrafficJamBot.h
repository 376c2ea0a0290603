#pragma once
#include "games/arena/trafficjam/TrafficJamCar.h"

namespace duel {

// The computer's car. Every so often it decides again: it keeps to a band of
// the road, looks ahead along three rays for traffic and steers clear of
// what it sees, and otherwise picks a way at random (stay, left, down or
// down-left, never up or right by itself). Its band and how often it
// decides follow its difficulty.
class TrafficJamBot : public TrafficJamCar {
 public:
  Difficulty difficulty = Difficulty::Medium;
  Ref<Entity> upper, center, lower;  // probe points on the car's front edge
  float timeForDirection = 2.f;      // seconds until the next decision
  float time = 0.f;                  // seconds since the last one
  float minRange = 0.f, maxRange = 0.f;  // the band of the road it keeps to

  static constexpr float kLookAhead = 2.f;  // the rays' length, units

  TrafficJamBot() { isActive = false; }  // until the start panel closes

  // One row of the difficulty table.
  struct Skill {
    float minRange, maxRange;  // the band, world y (the road's middle is at 0)
    float minWait, maxWait;    // seconds until the decision after
  };
  // The row of a difficulty; nothing for a value outside the table.
  static const Skill* SkillOf(int difficulty);

  void SetDirection();
  bool ObstacleDetected();
  void RandomDirection();

  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace duel
