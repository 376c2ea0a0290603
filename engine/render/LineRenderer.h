#pragma once
#include <vector>

#include "engine/render/Drawable.h"

namespace duel {

// A line through points, its width and colour running from the start values
// to the end values by length along it.
class LineRenderer : public Drawable {
 public:
  std::vector<Vec3> points;
  bool worldSpace = true;  // false: points are local to the entity and move with it
  bool loop = false;       // joins the last point back to the first
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = colors::white;
  Color endColor = colors::white;
  TexturePtr texture;  // optional, laid along the line

  void setWidth(float w) { startWidth = endWidth = w; }
  void setColor(Color c) { startColor = endColor = c; }
  // The points in world units, the first repeated at the end of a loop.
  std::vector<Vec3> worldPoints() const;

  void draw(const DrawContext& ctx) const override;
};

}  // namespace duel
