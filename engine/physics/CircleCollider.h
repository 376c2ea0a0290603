#pragma once
#include "engine/physics/Collider.h"

namespace duel {

// A disc. Under an uneven scale it takes the larger of the two scales.
class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f) : radius_(checkedLength(radius, "radius")) {}

  float radius() const { return radius_; }
  void setRadius(float radius);

 protected:
  void buildPieces(const Affine2& toBody, std::vector<ShapePiece>& out) const override;

 private:
  float radius_;
};

}  // namespace duel
