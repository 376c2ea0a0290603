#pragma once
#include <string>

#include "engine/render/Image.h"

namespace duel {

class Scene;

// Pictures of a scene drawn offscreen by SoftwareRenderBackend, with no
// window and no display: what the app's --screenshot writes and what tests
// look at. The picture is the
// screen (Engine::screenSize) scaled to the pixel size asked for; ask for the
// screen's own proportions to keep shapes true.
class Screenshot {
 public:
  // Throws std::invalid_argument for a size outside 1 … SoftwareRenderBackend::kMaxSide.
  static Image take(const Scene& scene, int width, int height);
  // At the engine's screen size.
  static Image take(const Scene& scene);
  // Takes one and writes it as PNG. On failure returns false and says why in
  // `error` (when given); nothing is written then.
  static bool save(const Scene& scene, int width, int height, const std::string& path, std::string* error = nullptr);
};

}  // namespace duel
