/*
 * Runs the Box2D world of a scene: it brings transforms into the world, steps it, writes poses
 * back and then tells components about touches. While stepping_ is set, which covers the step and
 * the delivery of notices, changes passed to run() are queued and syncTransforms() does nothing.
 * The queue is worked off once the flag falls. Queries sync first, let Box2D's tree pick candidate
 * fixtures, and report each collider once, in a fixed order. Presses go to the front-most collider
 * under a new touch.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsNotice.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SensorTracker.h"
#include "engine/physics/ShapeOverlap.h"

namespace duel {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 toVec(b2Vec2 v) { return {v.x, v.y}; }
bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool passes(const Collider& c, const QueryFilter& filter) {
  return (filter.includeSensors || !c.isSensor()) && (layerBit(c.layer()) & filter.layerMask);
}

void bySerial(std::vector<Collider*>& list) {
  std::sort(list.begin(), list.end(), [](Collider* a, Collider* b) { return a->serial() < b->serial(); });
}

// Gathers what a ray crosses: everything, or only the nearest crossing.
class RayGather : public b2RayCastCallback {
 public:
  RayGather(const QueryFilter& filter, float length, bool all) : filter_(filter), length_(length), all_(all) {}
  std::vector<RaycastHit> hits;

  // The return value steers Box2D: -1 ignores this fixture, 1 goes on at full length, and a
  // fraction cuts the ray off there.
  float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
    Collider* c = Collider::fromFixture(f);
    if (!passes(*c, filter_)) return -1.f;  // look through it
    RaycastHit h{c, toVec(p), toVec(n), fraction * length_, fraction};
    if (all_) {
      hits.push_back(h);
      return 1.f;
    }
    // Fixtures are not reported in order along the ray, so a crossing replaces the kept one only
    // when it is nearer.
    if (hits.empty() || fraction < hits[0].fraction) hits.assign(1, h);
    return fraction;  // only nearer crossings from now on
  }

 private:
  QueryFilter filter_;
  float length_;
  bool all_;
};

// Hits nearest first, each collider once at its nearest crossing.
std::vector<RaycastHit> castRay(const b2World& world, Vec2 origin, Vec2 direction, float distance,
                                const QueryFilter& filter, bool all) {
  // The comparison alone would let NaN through, hence the separate test.
  if (std::isnan(distance) || distance <= 0.f) return {};
  if (std::isinf(distance)) distance = PhysicsWorld::kFarDistance;
  float len = glm::length(direction);
  if (!isFinite(origin) || !std::isfinite(len) || len <= 0.f) return {};
  // Dividing by the length means the direction need not be a unit vector: (0, 5) with distance 2
  // ends two units up.
  Vec2 end = origin + direction / len * distance;
  // Box2D needs a ray with some length, and rounding can take it away: floats near 1e8 lie 8
  // apart, so a distance of 1 from there ends where it began.
  if (b2DistanceSquared(toB2(origin), toB2(end)) <= 0.f) return {};
  RayGather g(filter, distance, all);
  world.RayCast(&g, toB2(origin), toB2(end));
  std::sort(g.hits.begin(), g.hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->serial() < b.collider->serial();
  });
  // The hits are sorted, so the first one met for a collider is its nearest; later ones come from
  // its other fixtures.
  std::vector<RaycastHit> out;
  for (const RaycastHit& h : g.hits)
    if (std::none_of(out.begin(), out.end(), [&](const RaycastHit& o) { return o.collider == h.collider; }))
      out.push_back(h);
  return out;
}

// The parts of a collider's entity (and of its body's, when that is another
// entity) that hear about it, disabled ones too.
template <class F>
void tellListeners(Collider& self, Hook hook, F&& tell) {
  Entity* targets[2] = {&self.entity(), nullptr};
  // With body and collider on the same entity the second target stays empty, or its components
  // would hear everything twice.
  if (Rigidbody* rb = self.attachedBody(); rb && &rb->entity() != targets[0]) targets[1] = &rb->entity();
  for (Entity* e : targets) {
    if (!e) continue;
    Ref<Entity> alive(e);
    std::size_t n = e->components().size();  // parts added by a handler hear from the next notice on
    // A handler may add or remove components or destroy the entity, so each round checks that the
    // entity is alive before it reads the list, and checks the index against the present size.
    for (std::size_t i = 0; i < n && alive && i < e->components().size(); ++i) {
      Component* c = e->components()[i].get();
      if (c->isAlive()) hooks::guarded(c, hook, [&] { tell(*c); });
    }
  }
}

// The notice is stored as seen from its a side. For b the vectors are negated: a normal of (0, 1)
// for a reaches b as (0, -1).
Contact contactFor(Collider& self, Collider& other, const PhysicsNotice& n, bool flip) {
  Contact c;
  c.collider = &self;
  c.otherCollider = &other;
  c.otherEntity = &other.entity();
  c.otherBody = other.attachedBody();
  c.points = n.points;
  c.normal = flip ? -n.normal : n.normal;
  c.relativeVelocity = flip ? -n.relativeVelocity : n.relativeVelocity;
  return c;
}

void tellContact(Collider& self, const Contact& c, PhysicsNotice::Kind kind) {
  tellListeners(self, Hook::Contact, [&](Component& comp) {
    if (kind == PhysicsNotice::Kind::ContactBegin)
      comp.onContactBegin(c);
    else if (kind == PhysicsNotice::Kind::ContactStay)
      comp.onContactStay(c);
    else
      comp.onContactEnd(c);
  });
}

void tellSensor(Collider& self, Collider& other, PhysicsNotice::Kind kind) {
  tellListeners(self, Hook::Sensor, [&](Component& comp) {
    if (kind == PhysicsNotice::Kind::SensorBegin)
      comp.onSensorBegin(other);
    else if (kind == PhysicsNotice::Kind::SensorStay)
      comp.onSensorStay(other);
    else
      comp.onSensorEnd(other);
  });
}

bool isSensorNotice(PhysicsNotice::Kind k) {
  return k == PhysicsNotice::Kind::SensorBegin || k == PhysicsNotice::Kind::SensorStay ||
         k == PhysicsNotice::Kind::SensorEnd;
}

}  // namespace

// ---- the world -----------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      contacts_(std::make_unique<ContactTracker>(*this)),
      sensors_(std::make_unique<SensorTracker>()),
      world_(std::make_unique<b2World>(b2Vec2(0.f, kGravity))) {
  // The world keeps plain pointers to its filter and listener, so the tracker has to outlive it.
  world_->SetContactFilter(contacts_.get());
  world_->SetContactListener(contacts_.get());
  // At the start every layer collides with every other and with itself.
  std::fill(std::begin(collide_), std::end(collide_), kAllLayers);
}

PhysicsWorld::~PhysicsWorld() {
  // A scene destroys its entities before its systems, so the components have
  // released their bodies by now; any still here only forget theirs.
  for (Rigidbody* rb : bodies_) {
    rb->world_ = nullptr;
    rb->body_ = nullptr;
    rb->colliders_.clear();
  }
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->attached_ = nullptr;
    c->ownBody_ = nullptr;
    c->fixtures_.clear();
  }
  // Released here, before the members are destroyed, so the tracker is still there while the world
  // goes.
  world_.reset();
}

Vec2 PhysicsWorld::gravity() const { return toVec(world_->GetGravity()); }

void PhysicsWorld::setGravity(Vec2 g) {
  if (!isFinite(g)) return DebugLog::write("PhysicsWorld: ignored a gravity that is not finite");
  world_->SetGravity(toB2(g));
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
  if (!isValidLayer(a) || !isValidLayer(b))
    return DebugLog::write("PhysicsWorld: layers " + std::to_string(a) + " and " + std::to_string(b) +
                           " must both be 0 … 31; nothing changed");
  // Without a change there is no need to refilter every fixture.
  if (layersCollide(a, b) == collide) return;
  if (collide) {
    // Both rows are written so the table stays symmetric and layersCollide() gives the same answer
    // for either order.
    collide_[a] |= layerBit(b);
    collide_[b] |= layerBit(a);
  } else {
    collide_[a] &= ~layerBit(b);
    collide_[b] &= ~layerBit(a);
  }
  // Box2D does not ask the filter again for contacts it already has; Refilter() makes it do so and
  // also lets newly allowed pairs form. During a step this has to wait.
  run(nullptr, [this] { refilterAll(); });
}

// A layer out of range collides with nothing; the range tests also guard the array access.
bool PhysicsWorld::layersCollide(int a, int b) const {
  return isValidLayer(a) && isValidLayer(b) && (collide_[a] & layerBit(b)) != 0;
}

void PhysicsWorld::refilterAll() {
  for (Collider* c : colliders_)
    for (b2Fixture* f : c->fixtures_) f->Refilter();
}

void PhysicsWorld::addCollider(Collider& c) {
  // Serials only grow, so appending keeps colliders_ in creation order.
  c.serial_ = nextSerial_++;
  colliders_.push_back(&c);
}

void PhysicsWorld::removeCollider(Collider& c) { std::erase(colliders_, &c); }
void PhysicsWorld::removeBody(Rigidbody& rb) { std::erase(bodies_, &rb); }

// Outside a step the work runs at once. During one it is queued with the owner's life token, so
// that it can be dropped if the owner dies first; work without an owner is not dropped.
void PhysicsWorld::run(const Tracked* owner, std::function<void()> fn) {
  if (!stepping_) return fn();
  deferred_.push_back({owner ? owner->lifeToken() : nullptr, std::move(fn)});
}

void PhysicsWorld::runDeferred() {
  // The batch is moved out first because queued work may call a query, which syncs and comes back
  // here; it then finds an empty queue instead of running the same work again.
  auto batch = std::move(deferred_);
  deferred_.clear();
  for (Deferred& d : batch)
    if (!d.owner || d.owner->alive) d.fn();
}

// During a step this returns early, so queries made by notice handlers see the world as the step
// left it. Otherwise queued work comes first, then the bodies, and the colliders last, since they
// attach to those bodies.
void PhysicsWorld::syncTransforms() {
  if (stepping_) return;
  runDeferred();
  for (Rigidbody* rb : bodies_) rb->pushPose();
  for (Collider* c : colliders_) c->refresh();
}

// ---- the step --------------------------------------------------------------------

void PhysicsWorld::onFixedStep(float dt) {
  syncTransforms();
  for (Rigidbody* rb : bodies_) rb->beforeStep(dt);

  // Clears the flag on leaving the scope, also when an exception ends the step; a flag left set
  // would queue all later changes and stop every sync.
  struct Stepping {
    bool& flag;
    explicit Stepping(bool& f) : flag(f) { flag = true; }
    ~Stepping() { flag = false; }
  };
  {
    // The flag stays up through deliver(), so what handlers change through run() waits until all
    // notices are out.
    Stepping during(stepping_);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (Rigidbody* rb : bodies_) rb->afterStep();
    for (Rigidbody* rb : bodies_) rb->writePose();

    std::vector<PhysicsNotice> notices;
    contacts_->collect(notices);
    // Sensor notices are appended after the contact notices, and are delivered in that order.
    sensors_->update(*world_, colliders_, *this, notices);
    deliver(notices);
  }
  runDeferred();
}

void PhysicsWorld::deliver(std::vector<PhysicsNotice>& notices) {
  for (PhysicsNotice& n : notices) {
    // Both sides must still exist: nobody hears about a destroyed collider.
    if (!n.a || !n.b) continue;
    if (isSensorNotice(n.kind)) {
      tellSensor(*n.a, *n.b, n.kind);
      // The first side's handlers may have destroyed either collider, so both are checked again
      // before the second side hears.
      if (n.a && n.b) tellSensor(*n.b, *n.a, n.kind);
    } else {
      tellContact(*n.a, contactFor(*n.a, *n.b, n, false), n.kind);
      if (n.a && n.b) tellContact(*n.b, contactFor(*n.b, *n.a, n, true), n.kind);
    }
  }
}

// ---- touches on colliders ----------------------------------------------------------

void PhysicsWorld::onAfterFixedSteps() {
  // The new touches are copied first, so handlers run while no loop is going over the input's own
  // list.
  std::vector<Touch> began;
  for (const Touch& t : scene_.engine().input.touches())
    if (t.began()) began.push_back(t);
  if (began.empty()) return;
  Camera* cam = Camera::main(scene_);
  if (!cam) return;
  for (const Touch& t : began) {
    Vec3 at = cam->screenToWorld(t.position);
    // Each touch looks again, so it sees what the handlers of the touch before it changed.
    std::vector<Collider*> under = collidersAt(Vec2(at), QueryFilter{kDefaultQueryMask, true});
    if (under.empty()) continue;
    // Only the collider's own entity is told, not its body's, and only for the front-most
    // collider; those behind it hear nothing.
    Entity& e = under.front()->entity();
    Ref<Entity> alive(&e);
    std::size_t n = e.components().size();
    for (std::size_t i = 0; i < n && alive && i < e.components().size(); ++i) {
      Component* c = e.components()[i].get();
      // Unlike contact and sensor notices, a press also requires the component to be live.
      if (c->isAlive() && c->isLive()) hooks::guarded(c, Hook::Pressed, [&] { c->onPressed(t); });
    }
  }
}

// ---- queries -----------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance,
                                                const QueryFilter& filter) {
  syncTransforms();
  auto hits = castRay(*world_, origin, direction, distance, filter, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance,
                                                 const QueryFilter& filter) {
  syncTransforms();
  return castRay(*world_, origin, direction, distance, filter, true);
}

std::optional<RaycastHit> PhysicsWorld::linecast(Vec2 from, Vec2 to, const QueryFilter& filter) {
  // Equal end points give a distance of 0, which castRay() answers with no hit.
  return raycast(from, to - from, glm::distance(from, to), filter);
}

std::vector<Collider*> PhysicsWorld::collidersAt(Vec2 point, const QueryFilter& filter) {
  syncTransforms();
  if (!isFinite(point)) return {};
  b2AABB box;
  // The tiny box only picks candidates from the tree; TestPoint() below decides.
  box.lowerBound = toB2(point) - b2Vec2(b2_epsilon, b2_epsilon);
  box.upperBound = toB2(point) + b2Vec2(b2_epsilon, b2_epsilon);
  std::vector<Collider*> out;
  for (b2Fixture* f : fixturesNear(*world_, box)) {
    Collider* c = Collider::fromFixture(f);
    if (passes(*c, filter) && std::find(out.begin(), out.end(), c) == out.end() && f->TestPoint(toB2(point)))
      out.push_back(c);
  }
  // Front-most first: the smaller z wins, and at equal z the later created. Serials 3, 5 and 4 at
  // z 0, 0 and -1 come out as 4, 5, 3.
  std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) {
    float za = a->transform().position().z, zb = b->transform().position().z;
    return za != zb ? za < zb : a->serial() > b->serial();
  });
  return out;
}

std::vector<Collider*> PhysicsWorld::overlapCircle(Vec2 center, float radius, const QueryFilter& filter) {
  if (!isFinite(center) || !std::isfinite(radius)) return {};
  b2CircleShape s;
  // A negative radius counts as its size.
  s.m_radius = std::abs(radius);
  return overlapShape(s, b2Transform(toB2(center), b2Rot(0.f)), filter);
}

std::vector<Collider*> PhysicsWorld::overlapBox(Vec2 center, Vec2 size, float angleDegrees, const QueryFilter& filter) {
  if (!isFinite(center) || !isFinite(size) || !std::isfinite(angleDegrees)) return {};
  b2PolygonShape s;
  // SetAsBox() takes half extents, so a size of 4 by 2 is passed as 2 and 1.
  s.SetAsBox(std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f);
  // Box2D gives polygons a thin skin, which would also find colliders just outside the box.
  s.m_radius = 0.f;  // exactly the box asked for
  return overlapShape(s, b2Transform(toB2(center), b2Rot(glm::radians(angleDegrees))), filter);
}

std::vector<Collider*> PhysicsWorld::overlapShape(const b2Shape& shape, const b2Transform& xf,
                                                  const QueryFilter& filter) {
  syncTransforms();
  std::vector<Collider*> out;
  // The shape's bounding box picks the candidates, and overlaps() then tests the exact shapes. The
  // search in out comes before it and spares a collider already found a second exact test.
  for (b2Fixture* f : fixturesNear(*world_, shapeBox(shape, xf))) {
    Collider* c = Collider::fromFixture(f);
    if (passes(*c, filter) && std::find(out.begin(), out.end(), c) == out.end() && overlaps(shape, xf, *f))
      out.push_back(c);
  }
  bySerial(out);
  return out;
}

std::vector<Collider*> PhysicsWorld::overlapCollider(const Collider& collider, const QueryFilter& filter,
                                                     std::size_t maxResults) {
  // Must come before fixtures_ is read, because a refresh may rebuild the fixtures.
  syncTransforms();
  std::vector<Collider*> out;
  for (b2Fixture* mine : collider.fixtures_) {
    const b2Transform& xf = mine->GetBody()->GetTransform();
    for (b2Fixture* f : fixturesNear(*world_, shapeBox(*mine->GetShape(), xf))) {
      Collider* c = Collider::fromFixture(f);
      // Leaves out the collider itself and whatever shares its body, such as the other parts of a
      // compound object.
      if (c == &collider || f->GetBody() == mine->GetBody() || !passes(*c, filter) ||
          std::find(out.begin(), out.end(), c) != out.end())
        continue;
      if (overlaps(*mine->GetShape(), xf, *f)) out.push_back(c);
    }
  }
  bySerial(out);
  // Cut only after sorting, so the earliest created remain: serials 7, 2 and 5 with a limit of 2
  // give 2 and 5.
  if (out.size() > maxResults) out.resize(maxResults);
  return out;
}

std::optional<Aabb> PhysicsWorld::bounds(const Collider& collider) {
  syncTransforms();
  if (collider.fixtures_.empty()) return std::nullopt;
  // Starts from the first fixture's box; starting from a zero box would pull the world's origin
  // into the bounds.
  b2AABB box = shapeBox(*collider.fixtures_[0]->GetShape(), collider.fixtures_[0]->GetBody()->GetTransform());
  for (b2Fixture* f : collider.fixtures_) box.Combine(shapeBox(*f->GetShape(), f->GetBody()->GetTransform()));
  return Aabb{toVec(box.lowerBound), toVec(box.upperBound)};
}

bool PhysicsWorld::isTouching(const Collider& a, const Collider& b) const {
  // Answers from the trackers' records without a sync, so a transform moved since the last step is
  // not taken into account here.
  return contacts_->touching(a, b) || sensors_->overlapping(a, b);
}

bool PhysicsWorld::isTouchingLayers(const Collider& c, unsigned layerMask) const {
  return contacts_->touchingLayers(c, layerMask) || sensors_->overlappingLayers(c, layerMask);
}

}  // namespace duel
