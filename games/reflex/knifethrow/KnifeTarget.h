#pragma once
#include "common/motion/Shake.h"
#include "engine/core/Component.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace duel {

// The spinning target. Its body turns at angularVelocity and reverses every
// six or seven seconds, easing over to the opposite spin and keeping it
// until the next reversal. Stuck knives are its children.
class KnifeTarget : public Component {
 public:
  // The spin comes with the component, since enabling it takes its value.
  explicit KnifeTarget(float spin = 90.f, bool rotating = true) : angularVelocity(spin), isRotating(rotating) {}

  float angularVelocity = 90.f;  // degrees a second, counter-clockwise
  bool isRotating = true;
  bool changingRotation = false;
  Ref<Rigidbody> rigidbody;
  float time = 0.f;
  float timeToChange = kFirstChange;
  float changedValue = 0.f;  // the spin being approached, then held
  bool isUpdating = false;
  Ref<duel::Shake> shake;

  void StartUpdating() { isUpdating = true; }
  void Rotation();
  void ChangeRotation();
  void StopRotations();
  void Shake();

  // The centre of its circle in the world: knives stick and bounce about it.
  Vec2 WorldCentre() const;
  float Radius() const;

  void onCreated() override;
  void onEnabled() override;
  void onFrame() override;

  static constexpr float kFirstChange = 7.f;
  static constexpr int kChangeMin = 6, kChangeMaxExclusive = 8;  // 6 or 7 s
  static constexpr float kEaseRate = 2.f;                        // share of the gap closed per second
  static constexpr float kSpinTolerance = 0.5f;                  // degrees a second: the ease is over

 private:
  CircleCollider *circle() const;
};

}  // namespace duel
