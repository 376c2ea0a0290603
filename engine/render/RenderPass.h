#pragma once
#include "engine/render/RenderBackend.h"

namespace duel {

class Scene;

// Draws a scene: every live camera in depth order into its view rectangle
// (its background, then its drawables in drawing order), then the screen
// drawables (interface) over everything. A pure read of the scene.
class RenderPass {
 public:
  static void render(const Scene& scene, RenderBackend& backend);
  // Counts of the last frame, for benchmarks and tests.
  static int lastDrawCount();
};

}  // namespace duel
