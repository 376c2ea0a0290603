#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace duel {

class Rigidbody;

// One insect's flight: now and then it hovers for a moment, otherwise it
// flies straight on a random heading that changes every few seconds. One
// that strays off the screen heads straight back for the middle.
class InsectCatchBeeMovement : public Component {
 public:
  bool canMove = true;
  float speed = 5.f;  // units a second
  float changeDirectionIntervalMin = 1.f, changeDirectionIntervalMax = 3.f;
  float rotationSpeed = 200.f;
  float pauseTimeMin = 1.f, pauseTimeMax = 3.f;
  Vec2 screenBounds{0.f};  // the world position of the screen's top-right corner
  Ref<Rigidbody> rb;
  Vec2 movementDirection{0.f};
  bool isPaused = false;
  float interval = 0.f;
  float targetAngle = 0.f, angle = 0.f;
  Vec2 directionToCenter{0.f};
  float angle2 = 0.f;

  static constexpr float kPauseChance = 0.3f;
  static constexpr float kEatenSeconds = 0.25f;  // shrinking on its way into the mouth

  // Eaten: it stops flying, leaves the world's play and is gone in 0.25 s.
  void DestroyBee();
  void ChangeDirection();
  Sequence MoveRandomly();

  // True once a tongue has it: a second tongue finds nothing to eat.
  bool isEaten() const { return eaten_; }

  void onCreated() override;
  void onFirstFrame() override;
  void onFrame() override;

 private:
  void headTo(float degrees);
  bool eaten_ = false;
};

}  // namespace duel
