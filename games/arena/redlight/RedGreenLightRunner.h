#pragma once
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/AnimationPlayer.h"

namespace duel {

class Collider;
class RedGreenLightManager;

// What a human runner and the bot's runner share: the body that carries it
// up the track, the running animation, being shot, and winning. A runner is
// waiting, running, shot (isDead) or the winner (won, walking 2 units on).
// Once the race is decided nobody is shot or wins any more, so a winner is
// never shot and a shot runner never wins.
class RedGreenLightRunner : public Component {
 public:
  Ref<RedGreenLightManager> manager;
  Ref<AnimationPlayer> animator;  // on the object that shows the live runner
  Ref<Entity> dead;               // the shot runner, shown at death
  Ref<Rigidbody> body;            // moved by its velocity so obstacles stop it
  float speed = 2.f;              // units per second
  bool isDead = false;
  bool won = false;

  // Shot (by the doll, a deadly zone or the other's win).
  void Death();
  // Over the finish line: the light cycle ends, the opponent is shot and the
  // winner walks on.
  void Win();
  Sequence Winning();

  // Red's runner, or blue's (the second player's or the bot's)?
  virtual bool isRed() const = 0;

  static constexpr float kWalkOn = 2.f;         // units the winner walks on
  static constexpr float kWalkOnSeconds = 1.f;  // and how long it takes
  static constexpr char kRunClip[] = "Run";

 protected:
  // Runs at `velocity` (units per second), the animation playing.
  void run(Vec2 velocity);
  // Stands still, the animation back at its first frame.
  void stand();
  // Whether the race still takes deaths and wins.
  bool raceOpen() const;
  // The bot stops playing before it dies or wins at a trigger.
  virtual void OnTrigger() {}

  void onSensorBegin(Collider& other) override;
};

}  // namespace duel
