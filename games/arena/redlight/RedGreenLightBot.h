#pragma once
#include "games/arena/redlight/RedGreenLightRunner.h"
#include "shell/GameModes.h"

namespace duel {

// The computer's runner. It walks when the light turns green and stops when
// it turns red, each after a reaction time drawn from its difficulty's table;
// a stop that comes later than the doll's aim gets it shot. Two probes at its
// sides look 2 units ahead for obstacles and steer it round them.
class RedGreenLightBot : public RedGreenLightRunner {
 public:
  Difficulty difficulty = Difficulty::Medium;
  Ref<Entity> right, left;  // the probe points at the runner's sides
  bool isActive = false;
  bool isMoving = false;
  Vec2 moveDirection{0.f, 1.f};

  bool isRed() const override { return false; }

  // The light turned green / red: walk, or stop, after a reaction time.
  void StartMoving();
  void StopMoving();
  void AllowMove();
  void StopMove();
  void SetDirection();
  void Moving();

  // The reaction times of the table, drawn anew each time; a negative value
  // for a difficulty outside the table (then nothing is scheduled).
  float startDelay() const;
  float stopDelay() const;

  static constexpr float kProbeReach = 2.f;  // how far ahead the probes look

  void onFrame() override;

 protected:
  void OnTrigger() override { isActive = false; }
};

}  // namespace duel
