#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace duel {

// RenderBackend on an SDL renderer, either for a window or for an offscreen
// picture. Triangles go through SDL's geometry call with straight-alpha
// blending; our target pixels (origin bottom-left, y up) are turned into
// SDL's (origin top-left, y down) on the way.
//
// Uploaded textures are cached by Texture::id(); a texture whose version()
// moved on is sent again (only its changed rectangle when the cache holds
// the version just before). Copies of textures that nobody holds any more are
// dropped by releaseUnused() and, now and then, at the end of a frame.
class SdlRenderBackend : public RenderBackend {
 public:
  // An RGBA picture of width × height pixels drawn by SDL's software
  // renderer. Needs no display and no video initialisation.
  // Throws std::invalid_argument for a size outside 1 … kMaxOffscreenSide,
  // std::runtime_error when SDL cannot make it.
  static std::unique_ptr<SdlRenderBackend> offscreen(int width, int height);
  static constexpr int kMaxOffscreenSide = 16384;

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
  // The offscreen picture, row 0 at the top, opaque as a screen is. A window
  // gives an empty image.
  Image readPixels() override;
  void releaseUnused() override;

  // The window's size in screen points (touches and the mouse arrive in
  // these); the offscreen picture's size in pixels.
  Vec2 windowSize() const;
  bool isOffscreen() const { return surface_ != nullptr; }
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
  SDL_Surface* surface_ = nullptr;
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
