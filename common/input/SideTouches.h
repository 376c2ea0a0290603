#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Controls.h"
#include "engine/input/Touch.h"

namespace duel {

class Camera;
class Scene;

// One touch of this frame as a game split down the middle sees it.
struct SideTouch {
  Touch touch;
  Vec2 world{0.f};            // its point in the camera's world (depth 0)
  std::optional<Side> side;   // red below the line, blue above; none on it unless told
};

// This frame's touches, in order, each with its world point and the side of
// the line at world height `lineY` it lies on. A touch on an interface
// element (one a widget took this frame, or over any interface picture) ends
// the list: a tap on the back button never also plays, and the touches after
// it wait for the next frame's look. A finger a widget has been holding since
// an earlier frame is left out and ends nothing. `onLine` is the side a touch
// exactly on the line belongs to (nobody's unless given).
std::vector<SideTouch> touchesBySide(const Scene& scene, const Camera& camera, float lineY,
                                     std::optional<Side> onLine = std::nullopt);

}  // namespace duel
