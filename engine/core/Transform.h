#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace duel {

class Entity;

// Position, rotation (Euler degrees about x, y and z; x is applied first and
// z last, R = Rz * Ry * Rx) and scale of an entity relative to its parent. World values are derived on
// demand by walking the parents, so they are never stale.
class Transform {
 public:
  explicit Transform(Entity& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;

  Entity& entity() const { return owner_; }

  // Local pose.
  Vec3 localPosition() const { return localPos_; }
  void setLocalPosition(Vec3 p);
  Vec3 localEuler() const { return localEuler_; }
  void setLocalEuler(Vec3 degrees);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);
  Quat localRotation() const;
  void setLocalRotation(Quat q);

  // World pose.
  Vec3 position() const;
  void setPosition(Vec3 p);
  Quat rotation() const;
  void setRotation(Quat q);
  Vec3 euler() const;  // world rotation as Euler degrees
  void setEuler(Vec3 degrees);
  float angleZ() const { return euler().z; }  // the 2D games' heading
  void setAngleZ(float degrees);
  Vec3 lossyScale() const;  // product of the scales up the chain

  // Convenience for the 2D games.
  Vec2 position2() const { return Vec2(position()); }
  void setPosition2(Vec2 p) { setPosition(Vec3(p, position().z)); }
  void translate(Vec3 d) { setPosition(position() + d); }
  Vec3 right() const;  // world +x of this transform
  Vec3 up() const;     // world +y

  Mat4 localMatrix() const;
  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 pointToWorld(Vec3 local) const;
  Vec3 pointToLocal(Vec3 world) const;
  Vec3 directionToWorld(Vec3 local) const;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // keepWorld: the world pose stays where it is; otherwise the local values are kept.
  void setParent(Transform* newParent, bool keepWorld = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int i) const { return children_.at(i); }
  const std::vector<Transform*>& children() const { return children_; }
  int childIndex() const;
  void setChildIndex(int index);
  bool isChildOf(const Transform* other) const;
  Transform* findChild(const std::string& name) const;  // direct children, then deeper

  // Bumped on every change of this transform or one above it; readers that
  // cache world values (physics) compare it.
  unsigned version() const;

 private:
  friend class Entity;
  friend class Scene;
  void touched() { ++ownVersion_; }

  Entity& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPos_{0.f};
  Vec3 localEuler_{0.f};
  Vec3 localScale_{1.f};
  unsigned ownVersion_ = 0;
  unsigned parentEpoch_ = 0;  // bumped on re-parenting
};

}  // namespace duel
