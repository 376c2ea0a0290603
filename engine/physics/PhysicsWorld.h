#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsQuery.h"

class b2Shape;
class b2World;
struct b2Transform;

namespace duel {

class Collider;
class ContactTracker;
class Rigidbody;
class Scene;
class SensorTracker;
struct PhysicsNotice;

// The scene's physics world (get it with scene.system<PhysicsWorld>()).
// Units are metres, gravity pulls down at 9.81.
//
// Each fixed step of 0.02 s: transforms that game code moved are pushed into
// their bodies, the world steps, bodies that moved write their pose back into
// their transforms (x, y and the turn about z), sensors are checked, and then
// the step's contact and sensor notices are delivered. Changes to bodies and
// colliders made inside those notices wait until every notice of the step has
// been delivered; anywhere else they happen at once.
//
// After the steps of a frame, a finger that went down on a collider this
// frame calls onPressed on the components of the nearest collider's entity.
class PhysicsWorld : public SceneSystem {
 public:
  static constexpr float kGravity = -9.81f;
  static constexpr float kFarDistance = 1000.f;  // "as far as it goes" for rays
  static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;

  Vec2 gravity() const;
  void setGravity(Vec2 g);

  // Which layers collide (and meet sensors); every pair does at first.
  void setLayersCollide(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;

  // Queries. They see the world as the last step left it, with the
  // transforms game code has moved since then pushed in first.
  std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance = kFarDistance,
                                    const QueryFilter& filter = {});
  // Every collider the ray crosses, nearest first, each once.
  std::vector<RaycastHit> raycastAll(Vec2 origin, Vec2 direction, float distance = kFarDistance,
                                     const QueryFilter& filter = {});
  std::optional<RaycastHit> linecast(Vec2 from, Vec2 to, const QueryFilter& filter = {});
  // Colliders containing a point, nearest to the camera first (smaller z;
  // the later created first when level).
  std::vector<Collider*> collidersAt(Vec2 point, const QueryFilter& filter = {});
  // Overlap queries give colliders in creation order.
  std::vector<Collider*> overlapCircle(Vec2 center, float radius, const QueryFilter& filter = {});
  std::vector<Collider*> overlapBox(Vec2 center, Vec2 size, float angleDegrees = 0.f, const QueryFilter& filter = {});
  // Colliders overlapping `collider` (itself and those of its own body left out).
  std::vector<Collider*> overlapCollider(const Collider& collider, const QueryFilter& filter = {},
                                         std::size_t maxResults = kNoLimit);
  std::optional<Aabb> bounds(const Collider& collider);
  // As of the last step: touching solid colliders, or a sensor overlap.
  bool isTouching(const Collider& a, const Collider& b) const;
  bool isTouchingLayers(const Collider& c, unsigned layerMask = kAllLayers) const;

  // Pushes moved transforms and changed colliders into the world now
  // (queries and steps do it themselves).
  void syncTransforms();
  // True while a step runs or its notices are being delivered.
  bool isStepping() const { return stepping_; }

  void onFixedStep(float dt) override;
  void onAfterFixedSteps() override;

 private:
  friend class Collider;
  friend class Rigidbody;

  struct Deferred {
    std::shared_ptr<LifeToken> owner;  // null: always runs
    std::function<void()> fn;
  };

  b2World& b2() const { return *world_; }
  // Runs a change now, or after the step's notices when a step is under way.
  void run(const Tracked* owner, std::function<void()> fn);
  void runDeferred();
  void addBody(Rigidbody& rb) { bodies_.push_back(&rb); }
  void removeBody(Rigidbody& rb);
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void refilterAll();
  std::vector<Collider*> overlapShape(const b2Shape& shape, const b2Transform& xf, const QueryFilter& filter);
  void deliver(std::vector<PhysicsNotice>& notices);
  void deliverPresses();

  Scene& scene_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<SensorTracker> sensors_;
  std::unique_ptr<b2World> world_;
  std::vector<Rigidbody*> bodies_;    // creation order
  std::vector<Collider*> colliders_;  // creation order
  std::vector<Deferred> deferred_;
  unsigned collide_[kLayerCount];
  std::uint64_t nextSerial_ = 1;
  bool stepping_ = false;
};

}  // namespace duel
