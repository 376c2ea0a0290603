/*
 * Keeps a box's size and edge radius, and hands Collider its four corners as one polygon in the
 * body's frame.
 */
#include "engine/physics/BoxCollider.h"

namespace duel {

void BoxCollider::setSize(Vec2 size) {
  size_ = {checkedLength(size.x, "box width"), checkedLength(size.y, "box height")};
  shapeChanged();
}

void BoxCollider::setEdgeRadius(float radius) {
  edgeRadius_ = checkedLength(radius, "edge radius");
  shapeChanged();
}

void BoxCollider::buildPieces(const Affine2& toBody, std::vector<ShapePiece>& out) const {
  // A size of 2 × 1 without offset gives corners from (-1, -0.5) to (1, 0.5) before mapping.
  Vec2 h = size_ * 0.5f, c = offset();
  out.push_back({ShapePiece::Kind::Polygon,
                 {toBody.apply(c + Vec2(-h.x, -h.y)), toBody.apply(c + Vec2(h.x, -h.y)),
                  toBody.apply(c + Vec2(h.x, h.y)), toBody.apply(c + Vec2(-h.x, h.y))},
                 edgeRadius_ * toBody.maxScale()});
}

}  // namespace duel
