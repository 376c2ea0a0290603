/*
 * Turns a chain of points into separate two-point segments: four points give three pieces, and
 * fewer than two points give none.
 */
#include "engine/physics/EdgeCollider.h"

namespace duel {

void EdgeCollider::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  shapeChanged();
}

void EdgeCollider::buildPieces(const Affine2& toBody, std::vector<ShapePiece>& out) const {
  for (std::size_t i = 1; i < points_.size(); ++i)
    out.push_back({ShapePiece::Kind::Segment,
                   {toBody.apply(points_[i - 1] + offset()), toBody.apply(points_[i] + offset())},
                   0.f});
}

}  // namespace duel
