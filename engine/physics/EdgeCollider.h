#pragma once
#include "engine/physics/Collider.h"

namespace duel {

// A line through a chain of points, solid from both sides (walls, borders).
// Repeat the first point at the end to close it. It has no inside, so point
// queries never find it and it adds no mass.
class EdgeCollider : public Collider {
 public:
  explicit EdgeCollider(std::vector<Vec2> points = {}) : points_(std::move(points)) {}

  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);

 protected:
  void buildPieces(const Affine2& toBody, std::vector<ShapePiece>& out) const override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace duel
