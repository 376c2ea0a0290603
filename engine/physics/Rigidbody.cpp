/*
 * Keeps a Box2D body and an entity's transform in step, in both directions. Setters pass their
 * Box2D calls through change(), which may hold them back until a step's notices are out, so the
 * closures test body_ when they run. Around a step, pushPose carries transform moves into the
 * body, beforeStep sets up moveTo and frozen axes, afterStep restores what those need restored,
 * and writePose carries the result back. The synced fields hold the last pose exchanged, so that
 * neither direction echoes the other.
 */
#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace duel {

namespace {

b2BodyType toB2(BodyType t) {
  switch (t) {
    case BodyType::Dynamic:
      return b2_dynamicBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
  }
  return b2_staticBody;
}
b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 toVec(b2Vec2 v) { return {v.x, v.y}; }
bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

// ---- set-up and lifetime ---------------------------------------------------

void Rigidbody::onCreated() {
  world_ = &scene().system<PhysicsWorld>();
  world_->addBody(*this);
  // When the world is mid-step the body appears later, so the other methods must cope with body_
  // being null.
  change([this] { createBody(); });
}

void Rigidbody::onEnabled() {
  change([this] { refreshEnabled(); });
}

void Rigidbody::onDisabled() {
  change([this] { refreshEnabled(); });
}

void Rigidbody::onDestroyed() {
  if (!world_) return;
  world_->removeBody(*this);
  // forget() erases from colliders_, so the loops walk a list of their own.
  std::vector<Collider*> left = std::move(colliders_);
  colliders_.clear();
  for (Collider* c : left) c->detach();
  if (body_) world_->b2().DestroyBody(body_);
  body_ = nullptr;
  // Colliders that stay behind stand alone (or join a body further up) at once.
  for (Collider* c : left)
    if (!c->isDestroying() && !c->entity().isDestroying()) c->refresh();
}

void Rigidbody::createBody() {
  if (body_ || !world_) return;
  Vec2 p = transform().position2();
  float a = glm::radians(transform().angleZ());
  if (!isFinite(p) || !std::isfinite(a)) {
    DebugLog::write("Rigidbody on " + entity().name + ": its transform is not a usable pose; starting at the origin");
    p = Vec2(0.f);
    a = 0.f;
  }
  b2BodyDef def;
  def.type = toB2(type_);
  def.position = toB2(p);
  def.angle = a;
  def.gravityScale = gravityScale_;
  def.linearDamping = linearDamping_;
  def.angularDamping = angularDamping_;
  def.fixedRotation = freezeRotation_;
  def.bullet = bullet_;
  def.enabled = false;  // refreshEnabled decides
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->b2().CreateBody(&def);
  // Marks the transform as already pushed, so a pushPose inside refreshEnabled returns at once.
  syncedVersion_ = transform().version();
  syncedPosition_ = p;
  syncedAngle_ = a;
  refreshEnabled();
  // Colliders here and below that stood alone (or moved with a body higher
  // up) now move with this one.
  for (Collider* c : entity().getAllInChildren<Collider>()) c->refresh();
}

void Rigidbody::refreshEnabled() {
  if (!body_) return;
  bool on = isLive() && simulated_;
  if (on == body_->IsEnabled()) return;
  if (on) pushPose();  // it may have been moved while it was out
  body_->SetEnabled(on);
}

void Rigidbody::forget(Collider& c) { std::erase(colliders_, &c); }

void Rigidbody::change(std::function<void()> fn) {
  // Before onCreated there is no world and the change is dropped; stored settings are not lost,
  // since createBody reads the fields.
  if (world_) world_->run(this, std::move(fn));
}

// ---- settings ----------------------------------------------------------------

void Rigidbody::setType(BodyType type) {
  type_ = type;
  // The closure reads type_ when it runs, so two delayed calls both apply the newer value.
  change([this] {
    if (!body_) return;
    body_->SetType(toB2(type_));
    // SetType recomputes the mass from the fixtures' densities, so a fixed mass has to be put
    // back.
    applyMass();
  });
}

void Rigidbody::setGravityScale(float scale) {
  gravityScale_ = scale;
  change([this] {
    if (body_) body_->SetGravityScale(gravityScale_);
  });
}

void Rigidbody::setLinearDamping(float damping) {
  linearDamping_ = std::max(damping, 0.f);
  change([this] {
    if (body_) body_->SetLinearDamping(linearDamping_);
  });
}

void Rigidbody::setAngularDamping(float damping) {
  angularDamping_ = std::max(damping, 0.f);
  change([this] {
    if (body_) body_->SetAngularDamping(angularDamping_);
  });
}

float Rigidbody::mass() const { return body_ ? body_->GetMass() : fixedMass_; }

void Rigidbody::setMass(float kilograms) {
  if (!std::isfinite(kilograms) || kilograms < 0.f) {
    DebugLog::write("Rigidbody on " + entity().name + ": a mass must be 0 or more; kept the old one");
    return;
  }
  fixedMass_ = kilograms;
  change([this] {
    if (!body_) return;
    // Goes back to the density mass first. With 0 kilograms applyMass then returns early and that
    // mass stays.
    body_->ResetMassData();
    applyMass();
  });
}

// Overrides Box2D's computed mass, for dynamic bodies with a fixed mass only. It must follow
// whatever makes Box2D recompute mass data. A second call changes nothing, because the ratio is
// then 1.
void Rigidbody::applyMass() {
  if (!body_ || fixedMass_ <= 0.f || body_->GetType() != b2_dynamicBody) return;
  // With a density mass of 2, an inertia of 3 and a fixed mass of 6, the inertia becomes 9. A mass
  // of 0 keeps the inertia, as there is nothing to divide by.
  b2MassData md;
  body_->GetMassData(&md);
  // Scale the inertia with the mass so the body keeps its shape of mass.
  md.I *= md.mass > 0.f ? fixedMass_ / md.mass : 1.f;
  md.mass = fixedMass_;
  body_->SetMassData(&md);
}

void Rigidbody::setFreezeRotation(bool on) {
  freezeRotation_ = on;
  change([this] {
    if (!body_) return;
    body_->SetFixedRotation(freezeRotation_);
    // SetFixedRotation also resets the mass data.
    applyMass();
  });
}

void Rigidbody::setBullet(bool on) {
  bullet_ = on;
  change([this] {
    if (body_) body_->SetBullet(bullet_);
  });
}

void Rigidbody::setSimulated(bool on) {
  simulated_ = on;
  change([this] { refreshEnabled(); });
}

// ---- motion ------------------------------------------------------------------

Vec2 Rigidbody::velocity() const { return body_ ? toVec(body_->GetLinearVelocity()) : Vec2(0.f); }

void Rigidbody::setVelocity(Vec2 v) {
  // Tested before queueing: one NaN velocity would make the body's position NaN in the next step.
  if (!isFinite(v)) return DebugLog::write("Rigidbody on " + entity().name + ": ignored a velocity that is not finite");
  change([this, v] {
    if (body_) body_->SetLinearVelocity(toB2(v));
  });
}

float Rigidbody::angularVelocity() const { return body_ ? glm::degrees(body_->GetAngularVelocity()) : 0.f; }

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond))
    return DebugLog::write("Rigidbody on " + entity().name + ": ignored a turn speed that is not finite");
  change([this, degreesPerSecond] {
    if (body_) body_->SetAngularVelocity(glm::radians(degreesPerSecond));
  });
}

void Rigidbody::addForce(Vec2 force) {
  if (!isFinite(force))
    return DebugLog::write("Rigidbody on " + entity().name + ": ignored a force that is not finite");
  change([this, force] {
    // Box2D sums forces until the step uses them. The true wakes a sleeping body, which would
    // otherwise ignore the force.
    if (body_) body_->ApplyForceToCenter(toB2(force), true);
  });
}

void Rigidbody::addForceAtPoint(Vec2 force, Vec2 worldPoint) {
  if (!isFinite(force) || !isFinite(worldPoint))
    return DebugLog::write("Rigidbody on " + entity().name + ": ignored a force that is not finite");
  change([this, force, worldPoint] {
    if (body_) body_->ApplyForce(toB2(force), toB2(worldPoint), true);
  });
}

void Rigidbody::addImpulse(Vec2 impulse) {
  if (!isFinite(impulse))
    return DebugLog::write("Rigidbody on " + entity().name + ": ignored an impulse that is not finite");
  change([this, impulse] {
    if (body_) body_->ApplyLinearImpulseToCenter(toB2(impulse), true);
  });
}

void Rigidbody::addImpulseAtPoint(Vec2 impulse, Vec2 worldPoint) {
  if (!isFinite(impulse) || !isFinite(worldPoint))
    return DebugLog::write("Rigidbody on " + entity().name + ": ignored an impulse that is not finite");
  change([this, impulse, worldPoint] {
    if (body_) body_->ApplyLinearImpulse(toB2(impulse), toB2(worldPoint), true);
  });
}

void Rigidbody::addTorque(float torque) {
  if (!std::isfinite(torque))
    return DebugLog::write("Rigidbody on " + entity().name + ": ignored a torque that is not finite");
  change([this, torque] {
    if (body_) body_->ApplyTorque(torque, true);
  });
}

void Rigidbody::addAngularImpulse(float impulse) {
  if (!std::isfinite(impulse))
    return DebugLog::write("Rigidbody on " + entity().name + ": ignored an angular impulse that is not finite");
  change([this, impulse] {
    if (body_) body_->ApplyAngularImpulse(impulse, true);
  });
}

void Rigidbody::wake() {
  change([this] {
    if (body_) body_->SetAwake(true);
  });
}

void Rigidbody::sleep() {
  change([this] {
    // Box2D also zeroes the velocity and pending forces of a body put to sleep.
    if (body_) body_->SetAwake(false);
  });
}

bool Rigidbody::isAwake() const { return body_ && body_->IsAwake(); }

Vec2 Rigidbody::position() const { return body_ ? toVec(body_->GetPosition()) : transform().position2(); }
float Rigidbody::angle() const { return body_ ? glm::degrees(body_->GetAngle()) : transform().angleZ(); }

// ---- the step ----------------------------------------------------------------

void Rigidbody::pushPose() {
  if (!body_) return;
  unsigned v = transform().version();
  if (v == syncedVersion_) return;
  // Noted even when the pose is refused below, so the same bad pose is not looked at again until
  // the transform changes.
  syncedVersion_ = v;
  Vec2 p = transform().position2();
  float a = glm::radians(transform().angleZ());
  // NaN never compares equal, so a bad pose gets past this line to the check below.
  if (p == syncedPosition_ && a == syncedAngle_) return;  // scaled, not moved
  if (!isFinite(p) || !std::isfinite(a)) {
    if (!badPoseReported_)
      DebugLog::write("Rigidbody on " + entity().name + ": its transform is not a usable pose; the body stays put");
    badPoseReported_ = true;
    return;
  }
  body_->SetTransform(toB2(p), a);
  // SetTransform does not wake a body; a sleeping one moved into the air would hang there.
  if (type_ == BodyType::Dynamic) body_->SetAwake(true);
  syncedPosition_ = p;
  syncedAngle_ = a;
}

void Rigidbody::beforeStep(float dt) {
  if (!body_ || !body_->IsEnabled() || type_ == BodyType::Static) {
    moveTarget_.reset();
    return;
  }
  Vec2 p = toVec(body_->GetPosition());
  if (moveTarget_) {
    // The world moves a body at most b2_maxTranslation in a step: jump the
    // part of a longer move first, and sweep the rest.
    Vec2 way = *moveTarget_ - p;
    // The factor 0.9 stays clear of the limit. With a b2_maxTranslation of 2 the reach is 1.8: a
    // move from x = 0 to 5 jumps to 3.2, then sweeps 1.8 in 0.02 s at 90 m/s.
    float reach = 0.9f * b2_maxTranslation, len = glm::length(way);
    if (len > reach) {
      p = *moveTarget_ - way / len * reach;
      body_->SetTransform(toB2(p), body_->GetAngle());
    }
    // Saved before the sweep velocity overwrites it; afterStep puts it back.
    velocityBeforeMove_ = velocity();
    body_->SetLinearVelocity(toB2((*moveTarget_ - p) / dt));
    body_->SetAwake(true);
    moveTarget_.reset();
  }
  if (freezeX_ || freezeY_) {
    // Taken after any jump, as the point afterStep returns to. The velocity is cut after moveTo
    // has set it, so a frozen axis is not swept.
    frozenAt_ = p;
    b2Vec2 v = body_->GetLinearVelocity();
    if (freezeX_) v.x = 0.f;
    if (freezeY_) v.y = 0.f;
    body_->SetLinearVelocity(v);
  }
}

void Rigidbody::afterStep() {
  if (!body_) return;
  // Comes before the frozen axes, whose zeroing must also cover the restored velocity. What
  // collisions did to the velocity during a moveTo step is discarded here.
  if (velocityBeforeMove_) {
    body_->SetLinearVelocity(toB2(*velocityBeforeMove_));
    velocityBeforeMove_.reset();
  }
  if ((!freezeX_ && !freezeY_) || !body_->IsEnabled() || type_ == BodyType::Static) return;
  b2Vec2 p = body_->GetPosition(), v = body_->GetLinearVelocity();
  b2Vec2 keep = p;
  if (freezeX_) {
    keep.x = frozenAt_.x;
    v.x = 0.f;
  }
  if (freezeY_) {
    keep.y = frozenAt_.y;
    v.y = 0.f;
  }
  body_->SetLinearVelocity(v);
  if (keep != p) body_->SetTransform(keep, body_->GetAngle());
}

void Rigidbody::writePose() {
  if (!body_ || !body_->IsEnabled() || type_ == BodyType::Static) return;
  Vec2 p = toVec(body_->GetPosition());
  float a = body_->GetAngle();
  if (p == syncedPosition_ && a == syncedAngle_) return;
  float z = transform().position().z;
  transform().setPosition(Vec3(p, z));
  transform().setAngleZ(glm::degrees(a));
  syncedPosition_ = p;
  syncedAngle_ = a;
  // Read after both setters, so pushPose does not take this write for a move by game code.
  syncedVersion_ = transform().version();
}

}  // namespace duel
