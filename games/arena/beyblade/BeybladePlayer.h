#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Joystick.h"
#include "games/arena/beyblade/BeybladeController.h"

namespace duel {

class BeybladeManager;

// One spinning top. A human steers it with its stick; left alone it drifts
// back to the arena's centre, and the bot's top chases its opponent instead.
// When the tops touch, each is knocked away from the other and steering
// stops for a moment. A top that leaves the arena shrinks away, gives the
// other side a point and comes back at the centre two seconds later.
//
// Speeds are factors of the physics step: a velocity is direction × factor ×
// step length (0.02 s), so a factor of 100 is 2 units a second.
class BeybladePlayer : public Component {
 public:
  Ref<BeybladeManager> _beybladeManager;
  Ref<BeybladeController> _beybladeController;
  Ref<Joystick> joystick;
  Ref<Entity> OpponentSpinner;
  float spinSpeed = 1000.f;           // degrees per second, given when the scene starts
  float moveSpeed = 5.f;              // steering
  float centerMovementSpeed = 5.f;    // unsteered movement; the bot's difficulty sets it
  float collisionForce = 500.f;       // the knock on a steered top, or when neither steers
  float extraCollisionForce = 1000.f; // the knock on an unsteered top hit by a steered one
  Ref<Entity> centerPoint;
  Ref<Rigidbody> rb;
  bool canMove = true;     // false while out of the arena
  bool isCollided = false; // true for kKnockSeconds after a knock: no steering
  bool isRedBeyblade = false;
  float attackCooldown = 3.f, currentCooldownTime = 0.f;
  Ref<ParticleSystem> hitParticle;
  float forceToApply = 0.f;
  Vec2 collisionDirection{0.f};  // unit, from the opponent to this top at the last knock (zero if they sat on one point)

  // The bot's chase speed factor and its cooldown at Easy, Medium and Hard.
  static constexpr std::array<float, 3> kBotCenterMovementSpeed = {100.f, 150.f, 300.f};
  static constexpr std::array<float, 3> kBotAttackCooldown = {3.f, 2.f, 1.f};
  static constexpr float kKnockSeconds = 0.3f;   // steering stops after a knock and after coming back
  static constexpr float kShrinkSeconds = 1.f;   // a fallen top shrinks away
  static constexpr float kRegenerateSeconds = 2.f;
  static constexpr float kRegeneratedScale = 0.7f;
  static constexpr float kSamePoint = 0.00001f;  // closer than this, there is no direction
  static constexpr float kBesideCentre = 0.01f;  // where a top comes back when the other sits on the centre

  void Spin();
  void SetDifficulty();
  bool isJoystickControl() const;
  void DisableCollidedParameter();
  void RegenerateBeyblade();
  void MoveToCenter();
  void MoveAI();

  // Where the top is in the world.
  Vec2 position() const;

  void onFirstFrame() override;
  void onPhysicsStep() override;
  void onContactBegin(const Contact& contact) override;
  void onSensorEnd(Collider& other) override;

 private:
  bool playing() const;
  BeybladePlayer* opponent() const;
  Vec2 centre() const;
  void setStepVelocity(Vec2 direction, float factor);
  void knockedBy(BeybladePlayer& other, const Contact& contact);
  void fallOut();
  void suspendSteering();
};

// The unit vector from `from` to `to`, or zero when the two are closer than
// `minLength`: two tops on one point have no "away" between them.
Vec2 directionOrZero(Vec2 from, Vec2 to, float minLength);

}  // namespace duel
