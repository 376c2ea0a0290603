#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace duel {

class Collider;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

// A body in the scene's physics world that moves its entity. The colliders of
// the entity and of its children (down to the next body) move with it.
//
// Dynamic bodies fall, collide and are pushed; kinematic bodies move only by
// their velocity (or moveTo) and push dynamic ones; static bodies stay where
// the transform puts them. Moving the transform in game code teleports the
// body at the next physics step.
//
// Changes made inside a physics notice handler land once every notice of
// that step has been delivered; until then reads of the body's motion give
// the values of the finished step.
class Rigidbody : public Component {
 public:
  explicit Rigidbody(BodyType type = BodyType::Dynamic) : type_(type) {}

  BodyType type() const { return type_; }
  void setType(BodyType type);

  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  float linearDamping() const { return linearDamping_; }
  void setLinearDamping(float damping);
  float angularDamping() const { return angularDamping_; }
  void setAngularDamping(float damping);

  // Kilograms. By default the colliders' densities give the mass; setMass
  // fixes it (the shape of the mass stays), setMass(0) returns to densities.
  float mass() const;
  void setMass(float kilograms);

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void setAngularVelocity(float degreesPerSecond);

  void addForce(Vec2 force);
  void addForceAtPoint(Vec2 force, Vec2 worldPoint);
  void addImpulse(Vec2 impulse);
  void addImpulseAtPoint(Vec2 impulse, Vec2 worldPoint);
  void addTorque(float torque);
  // A sudden turn: the turn speed changes by impulse / the body's inertia
  // (kg m² / s, radians, like the linear impulses' units).
  void addAngularImpulse(float impulse);

  // Frozen axes keep their coordinate however the body is pushed.
  bool freezeX() const { return freezeX_; }
  void setFreezeX(bool on) { freezeX_ = on; }
  bool freezeY() const { return freezeY_; }
  void setFreezeY(bool on) { freezeY_ = on; }
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool on);

  // Continuous collision against other moving bodies (fast small balls).
  bool isBullet() const { return bullet_; }
  void setBullet(bool on);

  // Moves the body to a world point over the next physics step by giving it
  // the velocity that gets it there, so that it pushes what it meets on the
  // way; its earlier velocity returns after that step.
  void moveTo(Vec2 worldPosition) { moveTarget_ = worldPosition; }

  void wake();
  void sleep();
  bool isAwake() const;

  // A body that is not simulated takes no part in the world, like one on an
  // inactive entity.
  bool simulated() const { return simulated_; }
  void setSimulated(bool on);

  // The body's own pose (the transform follows it after each step).
  Vec2 position() const;
  float angle() const;  // degrees

  const std::vector<Collider*>& colliders() const { return colliders_; }

  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;
  void onDestroyed() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;

  void change(std::function<void()> fn);  // now, or after the step's notices
  void createBody();
  void refreshEnabled();
  void applyMass();
  void pushPose();            // the transform moved in game code: teleport
  void beforeStep(float dt);  // moveTo and frozen axes
  void afterStep();
  void writePose();  // the body moved: move the transform
  void forget(Collider& c);

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider*> colliders_;

  BodyType type_;
  float gravityScale_ = 1.f;
  float linearDamping_ = 0.f;
  float angularDamping_ = 0.05f;
  float fixedMass_ = 0.f;
  bool freezeX_ = false;
  bool freezeY_ = false;
  bool freezeRotation_ = false;
  bool bullet_ = false;
  bool simulated_ = true;

  std::optional<Vec2> moveTarget_;
  std::optional<Vec2> velocityBeforeMove_;
  Vec2 frozenAt_{0.f};
  unsigned syncedVersion_ = 0;
  Vec2 syncedPosition_{0.f};
  float syncedAngle_ = 0.f;  // radians
  bool badPoseReported_ = false;
};

}  // namespace duel
