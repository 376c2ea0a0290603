#pragma once
#include "engine/physics/Collider.h"

namespace duel {

// One or several outlines (each a simple polygon, either winding). Every
// outline is cut into convex pieces, so concave shapes work.
class PolygonCollider : public Collider {
 public:
  explicit PolygonCollider(std::vector<Vec2> path = {});

  const std::vector<std::vector<Vec2>>& paths() const { return paths_; }
  void setPath(std::vector<Vec2> path);
  void setPaths(std::vector<std::vector<Vec2>> paths);

 protected:
  void buildPieces(const Affine2& toBody, std::vector<ShapePiece>& out) const override;

 private:
  void cut();

  std::vector<std::vector<Vec2>> paths_;
  std::vector<std::vector<Vec2>> pieces_;  // convex, in the collider's own space
};

}  // namespace duel
