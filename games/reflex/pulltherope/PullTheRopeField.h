#pragma once
#include <array>

#include "engine/core/Math.h"

// Where things stand on the tug-of-war field, in world units (the camera
// shows 10 units high, at least 5.6 wide), shared by the scene and the
// pictures painted of it.
namespace duel::pulltherope {

// The two lines the marker must be dragged onto. Far enough that a round
// takes some seconds of hard tapping (five steps of a person's pull with
// nobody pulling back), near enough that the rear pullers stay on the screen
// when their side has won.
constexpr float kLineY = 1.5f;
constexpr float kLineThickness = 0.1f;
constexpr float kFieldHalfWidth = 6.f;  // wider than the widest screen shape (3:4 shows 7.5 units)

// The rope runs down the middle, longer than the screen whichever way it goes.
constexpr float kRopeHalfLength = 7.f;
constexpr float kRopeThickness = 0.16f;

// Two pullers a side, on alternate sides of the rope, the front one well
// clear of the middle (and of the count-down picture) at the start.
constexpr std::array<float, 2> kPullerY{2.2f, 3.05f};  // distance from the marker
constexpr std::array<float, 2> kPullerX{0.34f, -0.34f};  // red's; blue's are mirrored
constexpr float kPullerRadius = 0.36f;  // the shoulders: a child seen from above
// The feet stand braced ahead of the body, towards the middle, just past
// the hands so they show from above.
constexpr float kFeetAhead = 0.55f;
constexpr float kFeetApart = 0.14f;

// The mud pit in the middle, where the losers end up.
constexpr Vec2 kMudHalfSize{1.25f, 0.55f};

}  // namespace duel::pulltherope
