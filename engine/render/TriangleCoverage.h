#pragma once
#include <vector>

#include "engine/render/Image.h"

namespace duel {

// One run of covered pixels on an image row: x0 … x1 - 1 on row y.
struct PixelSpan {
  int y, x0, x1;
};

// Which pixels a triangle covers: those whose centre lies inside it. The
// corners are snapped to 1/256 pixel and tested with exact integer edge
// functions under the top-left rule (a centre exactly on an edge belongs to
// the triangle whose inside lies right of or below that edge), so triangles
// that share an edge cover each pixel along it exactly once: no gaps, no
// pixel blended twice. Triangles of any size: corners more than a million
// pixels out are first cut off at a guard frame that far around the picture.
class TriangleCoverage {
 public:
  // The covered pixels inside `clip`, in `out` (emptied first). `xy` holds the corners x0, y0, x1, y1, x2, y2 in image pixels (y down),
  // finite, in either winding. A triangle without area covers nothing.
  static void spans(const double xy[6], PixelRect clip, std::vector<PixelSpan>& out);

  // How far out corners may lie before they are cut off, in pixels.
  static constexpr double kGuard = 1 << 20;

 private:
  static void snapped(const double xy[6], PixelRect clip, std::vector<PixelSpan>& out);
};

}  // namespace duel
