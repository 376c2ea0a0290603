#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace duel {

// RenderBackend on the SDL renderer of a window (pictures without a window
// come from SoftwareRenderBackend). Triangles go through SDL's geometry call
// with straight-alpha blending; our target pixels (origin bottom-left, y up)
// are turned into SDL's (origin top-left, y down) on the way.
//
// Uploaded textures are cached by Texture::id(); a texture whose version()
// moved on is sent again (only its changed rectangle when the cache holds
// the version just before). Copies of textures that nobody holds any more are
// dropped by releaseUnused() and, now and then, at the end of a frame.
class SdlRenderBackend : public RenderBackend {
 public:
  // Opens a resizable, high-density-aware window and draws into it. The
  // drawable size in pixels (size()) may be larger than the window size in
  // screen points. Throws std::runtime_error when there is no display.
  static std::unique_ptr<SdlRenderBackend> openWindow(const std::string& title, int width, int height);
  // Draws into a window made elsewhere (not owned). Accelerated with vsync
  // where available, falling back to software.
  static std::unique_ptr<SdlRenderBackend> forWindow(SDL_Window* window);

  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  Vec2 size() const override;
  void begin(Color clear) override;
  void setClip(Vec4 rect) override;
  void clearRect(Vec4 rect, Color c) override;
  void drawTriangles(const Texture* texture, const Vertex* v, int count, const int* indices, int indexCount) override;
  void end() override;
  // A window's frame is not read back: an empty image.
  Image readPixels() override;
  void releaseUnused() override;

  // The window's size in screen points (touches and the mouse arrive in these).
  Vec2 windowSize() const;
  bool isAccelerated() const { return accelerated_; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Textures currently held on the renderer, and the uploads made so far
  // (whole or partial), for tests and diagnostics.
  std::size_t cachedTextureCount() const { return cache_.size(); }
  std::size_t uploadCount() const { return uploads_; }

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<const Texture> owner;
    std::uint64_t version = 0;
    int width = 0, height = 0;
    bool smooth = true;
  };

  SdlRenderBackend() = default;
  SDL_Texture* prepare(const Texture& tex);
  // Cuts large triangles into small ones (into `out`); false when none is large.
  static bool splitLargeTriangles(const Vertex* v, int count, const int* indices, int indexCount,
                                  std::vector<Vertex>& out);
  std::vector<Vertex> split_;
  float targetHeight() const { return targetSize_.y; }

  SDL_Window* window_ = nullptr;
  bool ownsWindow_ = false;
  bool ownsVideo_ = false;
  SDL_Renderer* renderer_ = nullptr;
  bool accelerated_ = false;
  Vec2 targetSize_{0.f};
  std::unordered_map<std::uint64_t, Cached> cache_;
  std::vector<std::uint64_t> failed_;  // textures SDL refused, reported once
  std::size_t uploads_ = 0;
  unsigned framesSinceSweep_ = 0;
  std::vector<float> xy_;             // positions turned into SDL's pixels
  std::vector<std::uint8_t> rgba_;    // vertex colours as bytes
};

}  // namespace duel
