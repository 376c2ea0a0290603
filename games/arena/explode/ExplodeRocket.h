#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "shell/GameModes.h"

namespace duel {

class ExplodeManager;
class ExplodeStar;

// A rocket. Seated on its wheel it is out of the physics world; fired, it
// flies at `speed` on a gentle curve to its left, bursts every star it passes
// through (a point each for its side) and explodes on the screen's border or
// on the other side's rocket, after which its launcher seats it again.
class ExplodeRocket : public Component {
 public:
  Player playerType = Player::Player1;  // whose rocket: red, blue or the bot
  Ref<Entity> fire;                     // the exhaust, shown while it flies
  bool isMoving = false;
  float speed = 7.f;                    // units per second
  Ref<Rigidbody> rb;                    // found on the object when it is created
  Ref<ExplodeManager> manager;

  // How strongly the heading bends left each frame (a share of the right axis).
  static constexpr float kCurve = 0.04f;
  static constexpr float kCurveRate = 0.9f;

  // Lights the exhaust and sets off.
  void FireRocket();
  // Stops dead, out of the world: the rocket is back on its seat.
  void StopRocket();
  // The explosion: an effect, the sound, and the rocket hidden until its launcher seats it.
  void DestroyRocket();
  // Bends the heading a little to the left and flies along it.
  void Move();
  // Has the manager bring a burst star back after a while.
  void RecallStar(ExplodeStar& star);

  void onCreated() override;
  void onFrame() override;
  void onSensorBegin(Collider& other) override;

 private:
  // Both rockets explode once, with one effect and one sound between them.
  void MeetRocket(ExplodeRocket& other);
  void HitStar(ExplodeStar& star);
};

}  // namespace duel
