/*
 * Stores a local position, Euler angles and scale, and computes world values by walking up the
 * parent links on each call. World setters convert their argument into the parent's space and end
 * in a local setter, which bumps the transform's own version counter. A root skips the conversion,
 * so its euler() returns exactly the angles that were stored.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <string>

#include "engine/core/Entity.h"

namespace duel {

namespace {
Quat eulerToQuat(Vec3 deg) {
  Vec3 r = glm::radians(deg);
  // R = Rz * Ry * Rx: x applied first, z last.
  return glm::angleAxis(r.z, Vec3(0, 0, 1)) * glm::angleAxis(r.y, Vec3(0, 1, 0)) *
         glm::angleAxis(r.x, Vec3(1, 0, 0));
}
// The angles can differ from those that built q, though the rotation is the same: y comes back
// between -90 and 90, so (0, 180, 0) returns as about 180 on x and z with y at 0.
Vec3 quatToEuler(Quat q) {
  Mat4 m = glm::mat4_cast(q);
  float x, y, z;
  // m = Rz*Ry*Rx, glm's extractEulerAngleZYX gives (z, y, x) for that order.
  glm::extractEulerAngleZYX(m, z, y, x);
  Vec3 d = glm::degrees(Vec3(x, y, z));
  return d;
}
}  // namespace

void Transform::setLocalPosition(Vec3 p) {
  localPos_ = p;
  touched();
}
void Transform::setLocalEuler(Vec3 d) {
  localEuler_ = d;
  touched();
}
void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  touched();
}
Quat Transform::localRotation() const { return eulerToQuat(localEuler_); }
void Transform::setLocalRotation(Quat q) { setLocalEuler(quatToEuler(q)); }

Mat4 Transform::localMatrix() const {
  Mat4 m = glm::translate(Mat4(1.f), localPos_);
  m = m * glm::mat4_cast(localRotation());
  return glm::scale(m, localScale_);
}

Mat4 Transform::localToWorld() const {
  Mat4 m = localMatrix();
  for (Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const {
  if (!parent_) return localPos_;
  return Vec3(parent_->localToWorld() * Vec4(localPos_, 1.f));
}

void Transform::setPosition(Vec3 p) {
  if (!parent_) {
    setLocalPosition(p);
    return;
  }
  setLocalPosition(Vec3(parent_->worldToLocal() * Vec4(p, 1.f)));
}

Quat Transform::rotation() const {
  Quat q = localRotation();
  for (Transform* p = parent_; p; p = p->parent_) q = p->localRotation() * q;
  return q;
}

void Transform::setRotation(Quat q) {
  if (!parent_) {
    setLocalRotation(q);
    return;
  }
  // World rotation is parent * local, so the parent's inverse must stand on the left.
  setLocalRotation(glm::inverse(parent_->rotation()) * q);
}

Vec3 Transform::euler() const {
  if (!parent_) return localEuler_;
  return quatToEuler(rotation());
}

void Transform::setEuler(Vec3 d) {
  if (!parent_) {
    setLocalEuler(d);
    return;
  }
  setRotation(eulerToQuat(d));
}

// On a child the angle is a world heading: under a parent turned 30 about z, 90 stores a local z
// of 60 when x and y are 0.
void Transform::setAngleZ(float degrees) {
  if (!parent_) {
    setLocalEuler(Vec3(localEuler_.x, localEuler_.y, degrees));
    return;
  }
  Vec3 e = euler();
  setEuler(Vec3(e.x, e.y, degrees));
}

// Multiplies axis by axis and ignores rotation: a child turned 90 degrees under a parent scaled
// (2, 1, 1) still reports (2, 1, 1).
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

Vec3 Transform::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Transform::up() const { return rotation() * Vec3(0, 1, 0); }

Vec3 Transform::pointToWorld(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1.f)); }
Vec3 Transform::pointToLocal(Vec3 world) const { return Vec3(worldToLocal() * Vec4(world, 1.f)); }
Vec3 Transform::directionToWorld(Vec3 local) const { return rotation() * local; }

void Transform::setParent(Transform* np, bool keepWorld) {
  if (np == parent_) return;
  if (np && (np == this || np->isChildOf(this))) return;  // would make a loop
  // Must be read before the links change, because it walks the old parents.
  Mat4 world = localToWorld();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = np;
  if (np) np->children_.push_back(this);
  if (keepWorld) {
    Mat4 local = np ? np->worldToLocal() * world : world;
    localPos_ = Vec3(local[3]);
    Vec3 sx(local[0]), sy(local[1]), sz(local[2]);
    Vec3 s(glm::length(sx), glm::length(sy), glm::length(sz));
    // Keep a mirrored axis mirrored.
    if (glm::determinant(glm::mat3(local)) < 0) s.x = -s.x;
    Vec3 keep = localScale_;
    for (int i = 0; i < 3; ++i)
      if (s[i] == 0.f) s[i] = keep[i];
    // Dividing by the signed lengths leaves a pure rotation for quat_cast. With a mirrored x of
    // -2, the x column is flipped back and the determinant becomes +1.
    glm::mat3 rot(sx / s.x, sy / s.y, sz / s.z);
    localScale_ = s;
    localEuler_ = quatToEuler(glm::quat_cast(rot));
  }
  ++parentEpoch_;
  touched();
  owner_.onParentChanged();
}

int Transform::childIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::setChildIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // The transform is already out of the list here, so the upper bound is the last place: among 4
  // siblings, index 9 becomes 3.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

bool Transform::isChildOf(const Transform* other) const {
  for (Transform* p = parent_; p; p = p->parent_)
    if (p == other) return true;
  return false;
}

// Each level's direct children are checked before going deeper, but one branch is searched to its
// end before the next, so a deep match under the first child beats a grandchild under the second.
Transform* Transform::findChild(const std::string& name) const {
  for (Transform* c : children_)
    if (c->owner_.name == name) return c;
  for (Transform* c : children_)
    if (Transform* t = c->findChild(name)) return t;
  return nullptr;
}

unsigned Transform::version() const {
  // Unsigned arithmetic wraps, so the result does not grow steadily; compare versions for equality
  // only.
  unsigned v = ownVersion_ * 2654435761u + parentEpoch_;
  for (Transform* p = parent_; p; p = p->parent_) v = v * 31u + p->ownVersion_ * 2654435761u + p->parentEpoch_;
  return v;
}

}  // namespace duel
