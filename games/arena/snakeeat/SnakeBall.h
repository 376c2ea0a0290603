#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "shell/GameModes.h"

namespace duel {

class SnakeBallSpawner;

// One ball of the field. It keeps its speed whatever it bounces off: slow or,
// while it carries the fast state, fast. A fast ball that runs into a slow
// one hands the fast state over a moment later.
class SnakeBall : public Component {
 public:
  Player player = Player::Player1;  // its colour: Player1 red, Player2 blue
  float lowSpeed = 2.5f;            // units per second
  float highSpeed = 5.f;
  Vec2 direction{1.f, 0.f};         // unit length, given at spawn
  bool isHighVelocity = false;
  bool isUpdating = true;           // holds the speed every frame while set
  Ref<SnakeBallSpawner> spawner;
  Ref<Rigidbody> rigidbody;         // looked up when the ball starts
  Ref<TrailRenderer> fastTrail;     // the streak a fast ball leaves; found on the ball

  static constexpr float kAtRest = 0.00001f;  // a speed this small or less stays at rest

  // Sets off along `direction` (the speed rule brings it to its speed).
  void SpawnVelocity();
  void SetSpawner(SnakeBallSpawner* ballSpawner);
  void SetToHighSpeed();
  void SetToLowSpeed();
  // The speed the ball is held at now.
  float speed() const { return isHighVelocity ? highSpeed : lowSpeed; }

  void onCreated() override;
  void onFirstFrame() override;
  void onEnabled() override;
  void onFrame() override;
  void onContactBegin(const Contact& contact) override;

 private:
  Rigidbody* body();
  void ShowFastTrail();
  void PassFastState(const Contact& contact);
};

}  // namespace duel
