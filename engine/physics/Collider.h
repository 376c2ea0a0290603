#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/ShapePiece.h"

class b2Body;
class b2Fixture;

namespace duel {

class PhysicsWorld;
class Rigidbody;

// The shape of an entity in the physics world. It moves with the nearest
// Rigidbody on its entity or above it; without one it stands still where its
// transform puts it (moving the transform moves it).
//
// Its size follows the transform's scale (a negative scale mirrors it, a
// scale of about zero takes it out of the world until the scale returns).
// A disabled collider, or one on an inactive entity, takes no part.
// A sensor does not push: it only reports what overlaps it.
class Collider : public Component {
 public:
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  bool isSensor() const { return sensor_; }
  void setSensor(bool on);
  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);
  // Contacts that close slower than this (units per second) come out of the
  // step without a bounce, whatever the bounciness; where two colliders
  // meet, the lower of their two values counts. The physics' default of one
  // unit a second keeps resting contacts still; 0 bounces every touch.
  float bounceThreshold() const { return bounceThreshold_; }
  void setBounceThreshold(float speed);
  float density() const { return density_; }  // kilograms per square unit
  void setDensity(float density);

  // The body this collider moves with; null when it has none.
  Rigidbody* attachedBody() const { return attached_; }
  // True while the collider is in the world (live, with a usable size).
  bool hasShape() const { return !fixtures_.empty(); }
  // The entity's layer, brought into 0 … 31.
  int layer() const;
  // Creation order among the scene's colliders.
  std::uint64_t serial() const { return serial_; }

  std::optional<Aabb> bounds() const;
  bool isTouching(const Collider& other) const;
  bool isTouchingLayers(unsigned layerMask = kAllLayers) const;

  static constexpr float kDefaultBounceThreshold = 1.f;

  // The collider a fixture of the world belongs to.
  static Collider* fromFixture(b2Fixture* fixture);

  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;
  void onDestroyed() override;

 protected:
  Collider() = default;
  // The collider's pieces in its body's frame; `toBody` maps the collider's
  // own (unscaled) space there. Pieces may come out degenerate: the caller
  // drops those.
  virtual void buildPieces(const Affine2& toBody, std::vector<ShapePiece>& out) const = 0;
  // Subclasses call this after changing their outline.
  void shapeChanged();
  // A length given by game code: non-finite becomes 0, negative its size.
  static float checkedLength(float value, const char* what);

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  friend class SensorTracker;

  void refresh();  // attach, follow the transform, rebuild when needed
  void detach();   // the body goes away
  void clearFixtures();
  void rebuild(const Affine2& toBody);
  b2Body* body() const;
  void createOwnBody();
  void destroyOwnBody();
  void pushOwnBodyPose();

  PhysicsWorld* world_ = nullptr;
  std::uint64_t serial_ = 0;
  Rigidbody* attached_ = nullptr;
  b2Body* ownBody_ = nullptr;  // a still body of its own when no Rigidbody is above
  std::vector<b2Fixture*> fixtures_;

  Vec2 offset_{0.f};
  bool sensor_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0.f;
  float bounceThreshold_ = kDefaultBounceThreshold;
  float density_ = 1.f;

  unsigned revision_ = 0;  // bumped by every change of shape or material
  bool built_ = false;
  unsigned builtRevision_ = 0;
  unsigned refreshedVersion_ = 0;  // the transform's version at the last refresh
  Affine2 builtPose_;
  int builtLayer_ = 0;
  unsigned ownBodyVersion_ = 0;
  mutable bool badLayerReported_ = false;
};

}  // namespace duel
