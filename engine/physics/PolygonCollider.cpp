/*
 * Keeps outlines cut into convex pieces, so that concave shapes can be handed over as convex
 * polygons. Cutting happens when the paths are set; buildPieces only maps the stored pieces into
 * body space.
 */
#include "engine/physics/PolygonCollider.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/physics/ConvexDecomposition.h"

namespace duel {

PolygonCollider::PolygonCollider(std::vector<Vec2> path) {
  if (!path.empty()) paths_.push_back(std::move(path));
  cut();
}

void PolygonCollider::setPath(std::vector<Vec2> path) { setPaths({std::move(path)}); }

void PolygonCollider::setPaths(std::vector<std::vector<Vec2>> paths) {
  paths_ = std::move(paths);
  cut();
  shapeChanged();
}

void PolygonCollider::cut() {
  pieces_.clear();
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    // Box2D polygons take at most b2_maxPolygonVertices corners, so no piece may have more.
    auto parts = decomposeConvex(paths_[i], b2_maxPolygonVertices);
    if (parts.empty())
      DebugLog::write("PolygonCollider: outline " + std::to_string(i) + " encloses no area; it is left out");
    pieces_.insert(pieces_.end(), parts.begin(), parts.end());
  }
}

void PolygonCollider::buildPieces(const Affine2& toBody, std::vector<ShapePiece>& out) const {
  for (const auto& piece : pieces_) {
    ShapePiece p{ShapePiece::Kind::Polygon, {}, 0.f};
    // The offset goes on first, so toBody transforms it too.
    for (Vec2 v : piece) p.points.push_back(toBody.apply(v + offset()));
    out.push_back(std::move(p));
  }
}

}  // namespace duel
