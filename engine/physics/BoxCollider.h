#pragma once
#include "engine/physics/Collider.h"

namespace duel {

// A rectangle of `size` around the offset. An edge radius rounds its corners
// and grows it by that much on every side.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1.f, 1.f}, float edgeRadius = 0.f)
      : size_(checkedLength(size.x, "box width"), checkedLength(size.y, "box height")),
        edgeRadius_(checkedLength(edgeRadius, "edge radius")) {}

  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
  float edgeRadius() const { return edgeRadius_; }
  void setEdgeRadius(float radius);

 protected:
  void buildPieces(const Affine2& toBody, std::vector<ShapePiece>& out) const override;

 private:
  Vec2 size_;
  float edgeRadius_;
};

}  // namespace duel
