/*
 * Keeps a collider's Box2D fixtures in step with its entity. Setters and lifetime hooks lead to
 * refresh(), which chooses the body (that of a Rigidbody found through the parents, or a static
 * one of its own) and works out the collider's pose in that body's frame. If pose or settings
 * changed, rebuild() makes new fixtures from the pieces that buildPieces() supplies. The revision,
 * version and built values record what the fixtures were made from. Fixtures must be cleared
 * before the body under them is switched or destroyed.
 */
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace duel {

namespace {

// A scale below this (in either axis) takes the collider out of the world.
constexpr float kMinScale = 1e-4f;
// How far the collider may drift from its fixtures' pose before they are
// rebuilt (a little rounding comes with every step's write-back).
constexpr float kPoseTolerance = 1e-4f;
// Smallest circle and polygon the world can handle well.
constexpr float kMinRadius = 0.5f * b2_linearSlop;
constexpr float kMinArea = 1e-5f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Corners the world would weld into one are dropped here first, so that it
// never gets a polygon it cannot build.
bool usablePolygon(const std::vector<Vec2>& pts, std::vector<b2Vec2>& out) {
  const float weld = 0.5f * b2_linearSlop;
  for (Vec2 p : pts) {
    if (!isFinite(p)) return false;
    bool unique = true;
    for (const b2Vec2& q : out) unique = unique && b2DistanceSquared(toB2(p), q) >= weld * weld;
    if (unique) out.push_back(toB2(p));
  }
  if (out.size() < 3 || out.size() > b2_maxPolygonVertices) return false;
  float area = 0.f;
  // This sums to twice the signed area, and the sign depends on the winding, which mirroring
  // flips; hence the abs below. A 2 × 1 box gives 1 per edge, 4 in all, so an area of 2.
  for (std::size_t i = 0; i < out.size(); ++i) area += b2Cross(out[i], out[(i + 1) % out.size()]);
  return std::abs(area) * 0.5f >= kMinArea;
}

}  // namespace

// Reads back the pointer that rebuild() stored, so it is meant for fixtures made there.
Collider* Collider::fromFixture(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// ---- lifetime ----------------------------------------------------------------

void Collider::onCreated() {
  // Before this runs world_ is null, and a setter just stores its value and raises the revision.
  world_ = &scene().system<PhysicsWorld>();
  world_->addCollider(*this);
}

void Collider::onEnabled() {
  if (world_) world_->run(this, [this] { refresh(); });
}

void Collider::onDisabled() {
  if (world_) world_->run(this, [this] { clearFixtures(); });
}

void Collider::onDestroyed() {
  if (!world_) return;
  world_->removeCollider(*this);
  // clearFixtures() finds the body through attached_ or ownBody_, so both must still be set here.
  clearFixtures();
  if (attached_) attached_->forget(*this);
  attached_ = nullptr;
  destroyOwnBody();
}

// ---- settings ----------------------------------------------------------------

void Collider::setOffset(Vec2 offset) {
  if (!isFinite(offset)) return DebugLog::write("Collider: ignored an offset that is not finite");
  offset_ = offset;
  shapeChanged();
}

void Collider::setSensor(bool on) {
  // Setting the same value again must not cause a rebuild, which would destroy the fixtures'
  // current contacts.
  if (sensor_ == on) return;
  sensor_ = on;
  shapeChanged();
}

void Collider::setFriction(float friction) {
  friction_ = checkedLength(friction, "friction");
  shapeChanged();
}

void Collider::setBounciness(float bounciness) {
  bounciness_ = checkedLength(bounciness, "bounciness");
  shapeChanged();
}

void Collider::setBounceThreshold(float speed) {
  bounceThreshold_ = checkedLength(speed, "bounce threshold");
  shapeChanged();
}

void Collider::setDensity(float density) {
  density_ = checkedLength(density, "density");
  shapeChanged();
}

void Collider::shapeChanged() {
  // Raised even when no refresh follows, so that the next one sees the change.
  ++revision_;
  if (world_ && isLive()) world_->run(this, [this] { refresh(); });
}

// Makes a setting usable instead of refusing it: -2 becomes 2, NaN or infinity becomes 0, and 0
// itself passes.
float Collider::checkedLength(float value, const char* what) {
  if (!std::isfinite(value)) {
    DebugLog::write(std::string("Collider: a ") + what + " must be a finite number; using 0");
    return 0.f;
  }
  if (value < 0.f) {
    DebugLog::write(std::string("Collider: a ") + what + " cannot be negative; using " + std::to_string(-value));
    return -value;
  }
  return value;
}

int Collider::layer() const {
  int l = entity().layer;
  if (isValidLayer(l)) return l;
  // refresh() asks for the layer again and again, so a bad one is logged once per collider.
  if (!badLayerReported_)
    DebugLog::write("Collider on " + entity().name + ": layer " + std::to_string(l) +
                    " is outside 0 … 31; it acts as layer 0");
  badLayerReported_ = true;
  return 0;
}

std::optional<Aabb> Collider::bounds() const { return world_ ? world_->bounds(*this) : std::nullopt; }
bool Collider::isTouching(const Collider& other) const { return world_ && world_->isTouching(*this, other); }
bool Collider::isTouchingLayers(unsigned layerMask) const {
  return world_ && world_->isTouchingLayers(*this, layerMask);
}

// ---- keeping the fixtures in line with the scene -----------------------------

b2Body* Collider::body() const { return attached_ ? attached_->body_ : ownBody_; }

void Collider::refresh() {
  if (!world_) return;
  // The fixtures go, but the body link stays, ready for when the collider is live again.
  if (!isLive()) {
    clearFixtures();
    return;
  }
  Rigidbody* rb = entity().getInParents<Rigidbody>();
  if (rb && !rb->body_) return;  // its body is made once the step's notices are out
  // The second test covers a collider with no body at all: on its first refresh, or after
  // detach().
  if (rb != attached_ || (!rb && !ownBody_)) {
    clearFixtures();
    if (attached_) attached_->forget(*this);
    attached_ = rb;
    if (rb) {
      rb->colliders_.push_back(this);
      destroyOwnBody();
    } else {
      createOwnBody();
    }
  }
  // Queries sync every collider before they look, many times a frame: one
  // whose transforms, shape and layer are as they were keeps its fixtures
  // without working out its pose again.
  const unsigned version = transform().version();
  // layer() is compared on its own because a change of layer raises neither the version nor the
  // revision here.
  if (built_ && version == refreshedVersion_ && builtRevision_ == revision_ && layer() == builtLayer_) return;
  if (!rb) pushOwnBodyPose();
  // The body's frame is its entity's position and turn, without scale; the
  // collider's own space (scaled, mirrored, maybe a child's) maps into it.
  const Transform& frame = rb ? rb->transform() : transform();
  // With a body of its own the collider's position cancels out. At (3, 2), unturned and with scale
  // 2, an offset of (1, 0) lands at (2, 0) in the body.
  Affine2 toBody = Affine2::rigid(frame.position2(), frame.angleZ()).inverseRigid() *
                   Affine2::fromMatrix(transform().localToWorld());
  // When collider and body have moved together, toBody is unchanged and the fixtures stay. The
  // comparison is with the pose last built, so small drifts add up: three shifts of 0.00005 make
  // 0.00015, which is past the tolerance.
  if (!built_ || builtRevision_ != revision_ || !toBody.nearlyEquals(builtPose_, kPoseTolerance)) {
    rebuild(toBody);
  } else if (layer() != builtLayer_) {
    // The layer does not affect the shape, so it is enough that Box2D filters the existing
    // contacts again.
    builtLayer_ = layer();
    for (b2Fixture* f : fixtures_) f->Refilter();
  }
  refreshedVersion_ = version;
}

void Collider::rebuild(const Affine2& toBody) {
  clearFixtures();
  // Recorded before the checks below, so a collider that ends up without fixtures is not tried
  // again until something changes. It must follow clearFixtures(), which resets built_.
  built_ = true;
  builtRevision_ = revision_;
  builtPose_ = toBody;
  builtLayer_ = layer();
  b2Body* b = body();
  if (!b || !toBody.isFinite() || toBody.minScale() < kMinScale) return;

  std::vector<ShapePiece> pieces;
  buildPieces(toBody, pieces);
  b2FixtureDef def;
  def.friction = friction_;
  def.restitution = bounciness_;
  def.restitutionThreshold = bounceThreshold_;
  def.density = density_;
  def.isSensor = sensor_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  for (const ShapePiece& piece : pieces) {
    switch (piece.kind) {
      case ShapePiece::Kind::Circle: {
        // Written as !(a >= b) so that a NaN radius is rejected too.
        if (piece.points.empty() || !isFinite(piece.points[0]) || !(piece.radius >= kMinRadius)) break;
        b2CircleShape s;
        s.m_p = toB2(piece.points[0]);
        s.m_radius = piece.radius;
        // CreateFixture() copies the shape, so a local one is enough.
        def.shape = &s;
        fixtures_.push_back(b->CreateFixture(&def));
        break;
      }
      case ShapePiece::Kind::Polygon: {
        std::vector<b2Vec2> corners;
        // A piece that cannot be built is left out; the others are still made.
        if (!usablePolygon(piece.points, corners)) break;
        b2PolygonShape s;
        // Set() works out the convex hull itself, so corners whose order was reversed by mirroring
        // are fine.
        s.Set(corners.data(), static_cast<int32>(corners.size()));
        // Box2D's own skin radius is the least a polygon gets; an edge radius counts once it is
        // larger.
        if (std::isfinite(piece.radius)) s.m_radius = std::max(s.m_radius, piece.radius);
        def.shape = &s;
        fixtures_.push_back(b->CreateFixture(&def));
        break;
      }
      case ShapePiece::Kind::Segment: {
        if (piece.points.size() != 2 || !isFinite(piece.points[0]) || !isFinite(piece.points[1]) ||
            glm::distance(piece.points[0], piece.points[1]) <= b2_linearSlop)
          break;
        b2EdgeShape s;
        s.SetTwoSided(toB2(piece.points[0]), toB2(piece.points[1]));
        def.shape = &s;
        fixtures_.push_back(b->CreateFixture(&def));
        break;
      }
    }
  }
  // Box2D recomputes a body's mass as fixtures with density are added, so the Rigidbody applies
  // its own once all are in place.
  if (attached_) attached_->applyMass();
}

void Collider::clearFixtures() {
  // Reset even when there are no fixtures, so the next refresh() of a live collider does a
  // rebuild.
  built_ = false;
  if (fixtures_.empty()) return;
  b2Body* b = body();
  for (b2Fixture* f : fixtures_) b->DestroyFixture(f);
  fixtures_.clear();
  if (attached_) attached_->applyMass();
}

// Lets go of the Rigidbody without calling its forget(). The fixtures go first, while body() still
// leads to the body that holds them.
void Collider::detach() {
  clearFixtures();
  attached_ = nullptr;
}

void Collider::createOwnBody() {
  if (ownBody_) return;
  Vec2 p = transform().position2();
  float a = glm::radians(transform().angleZ());
  b2BodyDef def;
  def.type = b2_staticBody;
  // A pose that is not finite leaves the new body at the origin, unturned.
  if (isFinite(p) && std::isfinite(a)) {
    def.position = toB2(p);
    def.angle = a;
  }
  ownBody_ = world_->b2().CreateBody(&def);
  ownBodyVersion_ = transform().version();
}

void Collider::destroyOwnBody() {
  // DestroyBody() also frees any fixtures left on the body, so fixtures_ must be empty by now or
  // its pointers would dangle.
  if (ownBody_) world_->b2().DestroyBody(ownBody_);
  ownBody_ = nullptr;
}

void Collider::pushOwnBodyPose() {
  unsigned v = transform().version();
  if (v == ownBodyVersion_) return;
  // Noted even if the pose turns out not to be finite: the body then keeps its last good pose
  // until the transform changes again.
  ownBodyVersion_ = v;
  Vec2 p = transform().position2();
  float a = glm::radians(transform().angleZ());
  if (isFinite(p) && std::isfinite(a)) ownBody_->SetTransform(toB2(p), a);
}

}  // namespace duel
