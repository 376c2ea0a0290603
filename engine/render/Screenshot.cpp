/*
 * Each picture gets its own software backend, which the render pass fills and whose pixels are
 * read back before it is destroyed. save turns standard exceptions from that work into false and a
 * message.
 */
#include "engine/render/Screenshot.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SoftwareRenderBackend.h"

namespace duel {

Image Screenshot::take(const Scene& scene, int width, int height) {
  SoftwareRenderBackend backend(width, height);
  RenderPass::render(scene, backend);
  return backend.readPixels();
}

Image Screenshot::take(const Scene& scene) {
  // Rounded, not truncated: a width of 799.6 gives 800 pixels.
  Vec2 s = scene.engine().screenSize;
  return take(scene, static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)));
}

bool Screenshot::save(const Scene& scene, int width, int height, const std::string& path, std::string* error) {
  Image img;
  try {
    img = take(scene, width, height);
  } catch (const std::exception& e) {
    if (error) *error = std::string("cannot take the screenshot: ") + e.what();
    return false;
  }
  return savePng(img, path, error);
}

}  // namespace duel
