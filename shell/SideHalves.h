#pragma once
#include <string>

#include "engine/core/Math.h"

namespace duel {

class Entity;
class Scene;

// The floor of a face-to-face duel: red's half below the middle and blue's
// above, each a gradient that pales towards the middle, and a white line
// across the middle between them.
struct SideHalves {
  Color redEdge, redMiddle;    // red's half, at the lower edge and at the middle
  Color blueEdge, blueMiddle;  // blue's half, at the upper edge and at the middle
  float lineWidth = 0.06f;     // world units
  int order = -10;             // drawing order of the halves; the line is one above

  // Builds the floor under an entity `name` (children "RedHalf", "BlueHalf"
  // and "MiddleLine"), `width` units wide; each half reaches a unit past
  // the edge of a world `halfHeight` units from the middle to the top.
  Entity* build(Scene& s, const std::string& name, float width, float halfHeight) const;
};

}  // namespace duel
