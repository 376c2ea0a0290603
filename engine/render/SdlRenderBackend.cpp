/*
 * Draws frames of triangles into a window through an SDL renderer. A frame runs from begin, which
 * stores the drawable size and lifts the clip, through setClip, clearRect and drawTriangles to
 * end, which presents it and now and then sweeps the texture cache. Coordinates are flipped with
 * the height stored by begin, so drawing belongs between the two. drawTriangles has prepare bring
 * the texture up to date, cuts large triangles when the renderer is not accelerated, and rewrites
 * the vertices into buffers reused from call to call.
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"

namespace duel {

namespace {

// Rounds to the nearest byte: 0.5 gives 127.5 and so 128. Values above 1 give 255.
std::uint8_t toByte(float v) {
  if (!(v > 0.f)) return 0;  // also NaN
  return static_cast<std::uint8_t>(std::lround(std::min(v, 1.f) * 255.f));
}

// SDL keeps only its latest error text, so call this before any clean-up that could replace it.
std::string sdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

// Our pixel rectangle (origin bottom-left) as SDL's (origin top-left).
SDL_Rect toSdlRect(Vec4 r, float targetHeight) {
  // Edges are rounded rather than sizes, so neighbours still meet: 0 to 10.4 and 10.4 to 20.8 both
  // put the shared edge at 10. In a target 600 high, y 10 with height 20 becomes rows 570 to 590.
  int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.x + r.z));
  int top = static_cast<int>(std::lround(targetHeight - (r.y + r.w)));
  int bottom = static_cast<int>(std::lround(targetHeight - r.y));
  return {x0, top, std::max(x1 - x0, 0), std::max(bottom - top, 0)};
}

constexpr unsigned kFramesBetweenSweeps = 120;

// Triangles whose longest edge is above this many pixels are cut into four,
// again and again, before they reach SDL's software rasteriser.
constexpr float kMaxSoftwareEdge = 160.f;

Vertex midpoint(const Vertex& a, const Vertex& b) {
  return {(a.position + b.position) * 0.5f, Color::lerp(a.color, b.color, 0.5f), (a.uv + b.uv) * 0.5f};
}

// Joining the edge midpoints gives four triangles with edges half as long and the same winding. A
// longest edge of 500 pixels goes to 250, then 125, and stops there with 16 pieces. The depth
// limit caps one triangle at 4096 pieces.
void emitSplit(const Vertex& a, const Vertex& b, const Vertex& c, std::vector<Vertex>& out, int depth) {
  float longest = std::max({glm::length(a.position - b.position), glm::length(b.position - c.position),
                            glm::length(c.position - a.position)});
  if (longest <= kMaxSoftwareEdge || depth >= 6) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
  emitSplit(a, ab, ca, out, depth + 1);
  emitSplit(ab, b, bc, out, depth + 1);
  emitSplit(ca, bc, c, out, depth + 1);
  emitSplit(ab, bc, ca, out, depth + 1);
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::openWindow(const std::string& title, int width, int height) {
  // SDL counts these calls, so each success needs exactly one SDL_QuitSubSystem.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(sdlError("cannot open the display"));
  SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(width, 1),
                                   std::max(height, 1), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) {
    std::string msg = sdlError("cannot open a window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(msg);
  }
  std::unique_ptr<SdlRenderBackend> b;
  try {
    b = forWindow(w);
  } catch (...) {
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw;
  }
  // Ownership passes only after forWindow has succeeded. Before that, the catch above is the one
  // place that releases the window and the video subsystem, so neither is released twice.
  b->ownsWindow_ = true;
  b->ownsVideo_ = true;
  return b;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::forWindow(SDL_Window* window) {
  if (!window) throw std::invalid_argument("no window to draw into");
  std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
  b->window_ = window;
  const Uint32 tries[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_ACCELERATED,
                          SDL_RENDERER_SOFTWARE};
  for (Uint32 flags : tries) {
    b->renderer_ = SDL_CreateRenderer(window, -1, flags);
    if (b->renderer_) break;
  }
  if (!b->renderer_) throw std::runtime_error(sdlError("cannot draw into the window"));
  SDL_RendererInfo info;
  // If the query fails, accelerated_ stays false and drawTriangles cuts large triangles as for a
  // software renderer.
  if (SDL_GetRendererInfo(b->renderer_, &info) == 0) b->accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
  // Gives targetHeight a value even before the first begin.
  b->targetSize_ = b->size();
  return b;
}

SdlRenderBackend::~SdlRenderBackend() {
  // Textures belong to the renderer and the renderer to the window, so they are destroyed in that
  // order.
  for (auto& [id, c] : cache_) SDL_DestroyTexture(c.texture);
  cache_.clear();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (ownsWindow_ && window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 SdlRenderBackend::size() const {
  int w = 0, h = 0;
  // Falls back to the last stored size, which is zero by zero until forWindow has set it.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return targetSize_;
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlRenderBackend::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderBackend::begin(Color clear) {
  targetSize_ = size();  // a window may have been resized since the last frame
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, toByte(clear.r), toByte(clear.g), toByte(clear.b), toByte(clear.a));
  SDL_RenderClear(renderer_);
}

void SdlRenderBackend::setClip(Vec4 rect) {
  if (rect.z < 0.f || rect.w < 0.f) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r = toSdlRect(rect, targetHeight());
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderBackend::clearRect(Vec4 rect, Color c) {
  SDL_Rect r = toSdlRect(rect, targetHeight());
  if (r.w <= 0 || r.h <= 0) return;
  // Without blending the colour replaces what is there, alpha included. Blending is switched back
  // on afterwards because the other calls expect it.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
  SDL_RenderFillRect(renderer_, &r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Texture* SdlRenderBackend::prepare(const Texture& tex) {
  if (tex.width() <= 0 || tex.height() <= 0) return nullptr;
  // SDL_UpdateTexture reads through a bare pointer, so the buffer must match the size: 16 x 16
  // pixels need 1024 bytes.
  if (tex.image().rgba.size() != static_cast<std::size_t>(tex.width()) * tex.height() * 4) return nullptr;
  auto it = cache_.find(tex.id());
  if (it != cache_.end() && (it->second.width != tex.width() || it->second.height != tex.height())) {
    SDL_DestroyTexture(it->second.texture);  // resized pixels need a new texture
    cache_.erase(it);
    it = cache_.end();
  }
  bool fresh = it == cache_.end();
  if (fresh) {
    // An id refused once is not tried again, which keeps a failing texture from being logged on
    // every draw.
    if (std::find(failed_.begin(), failed_.end(), tex.id()) != failed_.end()) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tex.width(), tex.height());
    if (!t) {
      failed_.push_back(tex.id());
      DebugLog::write(sdlError("texture '" + tex.name() + "' (" + std::to_string(tex.width()) + " x " +
                               std::to_string(tex.height()) + ") cannot be uploaded"));
      return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    Cached c;
    c.texture = t;
    c.owner = tex.weak_from_this();
    c.width = tex.width();
    c.height = tex.height();
    c.smooth = !tex.smooth;  // forces the scale mode to be set below
    it = cache_.emplace(tex.id(), c).first;
  }
  Cached& c = it->second;
  if (fresh || c.version != tex.version()) {
    const Image& img = tex.image();
    // lastChange covers only the step to the current version. With 4 cached and 5 current, that
    // rectangle is enough; with 3 cached, the change made by 4 would be missed, so the whole image
    // is sent.
    bool onlyLastChange = !fresh && c.version + 1 == tex.version();
    PixelRect r = onlyLastChange ? tex.lastChange() : PixelRect{0, 0, img.width, img.height};
    SDL_Rect sr{r.x, r.y, r.w, r.h};
    // The pitch stays that of the full image, so SDL skips the pixels beside the rectangle. In an
    // image 64 wide, x 3 and y 2 start at byte (2 * 64 + 3) * 4 = 524.
    const std::uint8_t* first = img.rgba.data() + (static_cast<std::size_t>(r.y) * img.width + r.x) * 4;
    SDL_UpdateTexture(c.texture, &sr, first, img.width * 4);
    c.version = tex.version();
    tex.noteUploaded(c.version);
    ++uploads_;
  }
  if (c.smooth != tex.smooth) {
    SDL_SetTextureScaleMode(c.texture, tex.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    c.smooth = tex.smooth;
  }
  return c.texture;
}

// When one triangle is large, the whole mesh is written to out without indices, small triangles
// included and in the old order, so the caller can swap it for the original.
bool SdlRenderBackend::splitLargeTriangles(const Vertex* v, int count, const int* indices, int indexCount,
                                          std::vector<Vertex>& out) {
  int n = indices ? indexCount : count;
  auto at = [&](int i) -> const Vertex& { return v[indices ? indices[i] : i]; };
  bool large = false;
  for (int i = 0; i + 2 < n && !large; i += 3)
    for (int k = 0; k < 3; ++k)
      if (glm::length(at(i + k).position - at(i + (k + 1) % 3).position) > kMaxSoftwareEdge) large = true;
  if (!large) return false;
  out.clear();
  for (int i = 0; i + 2 < n; i += 3) emitSplit(at(i), at(i + 1), at(i + 2), out, 0);
  return true;
}

void SdlRenderBackend::drawTriangles(const Texture* texture, const Vertex* v, int count, const int* indices,
                                     int indexCount) {
  if (!v || count < 3) return;
  if (indices) {
    indexCount -= indexCount % 3;
    if (indexCount <= 0) return;
    // Checked before the split, which reads v through the indices without a test of its own.
    for (int i = 0; i < indexCount; ++i)
      if (indices[i] < 0 || indices[i] >= count) return;  // a broken mesh draws nothing
  } else {
    count -= count % 3;
  }
  SDL_Texture* t = nullptr;
  if (texture) {
    t = prepare(*texture);
    if (!t) return;
  }
  if (!accelerated_) {
    // SDL's software rasteriser garbles large textured triangles: hand it
    // small pieces of the same triangles instead.
    if (splitLargeTriangles(v, count, indices, indexCount, split_)) {
      v = split_.data();
      count = static_cast<int>(split_.size());
      indices = nullptr;
      indexCount = 0;
    }
  }
  float h = targetHeight();
  xy_.resize(static_cast<std::size_t>(count) * 2);
  rgba_.resize(static_cast<std::size_t>(count) * 4);
  for (int i = 0; i < count; ++i) {
    const Vertex& vx = v[i];
    // Nothing has reached SDL yet, so one vertex that is not finite drops the whole mesh.
    if (!std::isfinite(vx.position.x) || !std::isfinite(vx.position.y)) return;
    xy_[i * 2] = vx.position.x;
    xy_[i * 2 + 1] = h - vx.position.y;
    rgba_[i * 4] = toByte(vx.color.r);
    rgba_[i * 4 + 1] = toByte(vx.color.g);
    rgba_[i * 4 + 2] = toByte(vx.color.b);
    rgba_[i * 4 + 3] = toByte(vx.color.a);
  }
  // Positions and colours come from the packed buffers, while uv is read in place from v, stepping
  // by the size of a Vertex. That is why v must point at the pieces after a split.
  SDL_RenderGeometryRaw(renderer_, t, xy_.data(), 2 * sizeof(float), reinterpret_cast<const SDL_Color*>(rgba_.data()),
                        4, t ? &v[0].uv.x : nullptr, t ? static_cast<int>(sizeof(Vertex)) : 0, count, indices,
                        indices ? indexCount : 0, indices ? static_cast<int>(sizeof(int)) : 0);
}

void SdlRenderBackend::end() {
  SDL_RenderPresent(renderer_);
  if (++framesSinceSweep_ >= kFramesBetweenSweeps) releaseUnused();
}

Image SdlRenderBackend::readPixels() { return {}; }

void SdlRenderBackend::releaseUnused() {
  // Reset here, so that a sweep asked for directly also restarts the count kept by end.
  framesSinceSweep_ = 0;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.owner.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace duel
