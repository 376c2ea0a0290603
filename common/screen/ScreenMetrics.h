#pragma once
#include <optional>

#include "engine/core/Camera.h"
#include "engine/core/Math.h"

namespace duel {

// The screen as the fitting components measure it. A screen that cannot be
// measured (a zero or non-finite size) or a scene without a main camera is
// written to the debug log with the asking object's name and gives nothing,
// so the component leaves everything as it was.
namespace screen {

// The screen's size in pixels.
std::optional<Vec2> sizeFor(const Component& who);
// The scene's main camera, on a measurable screen.
Camera* mainCameraFor(const Component& who);

}  // namespace screen
}  // namespace duel
