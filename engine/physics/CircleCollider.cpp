/*
 * Keeps a disc's radius and hands Collider one circle, centred on the offset mapped into the
 * body's frame.
 */
#include "engine/physics/CircleCollider.h"

namespace duel {

void CircleCollider::setRadius(float radius) {
  radius_ = checkedLength(radius, "radius");
  shapeChanged();
}

void CircleCollider::buildPieces(const Affine2& toBody, std::vector<ShapePiece>& out) const {
  out.push_back({ShapePiece::Kind::Circle, {toBody.apply(offset())}, radius_ * toBody.maxScale()});
}

}  // namespace duel
