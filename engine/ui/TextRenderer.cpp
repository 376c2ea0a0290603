/*
 * Rasterises text through SDL_ttf and shares the resulting textures through a cache. render looks
 * up a live picture under the full set of arguments; on a miss it gets a font, draws to a surface,
 * converts that to an Image and records the new texture. One process-wide FontLibrary holds the
 * fonts, the failures and the cache. It takes no lock, so calls must not overlap between threads.
 */
#include "engine/ui/TextRenderer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Log.h"

namespace duel {

namespace {

using Key = std::tuple<std::string, int, std::string, int, int>;  // text, size, font, wrap, align

// Keeps one open font per path and resizes it on demand. A returned font therefore has the
// requested size only until the next call for the same path with another size.
class FontLibrary {
 public:
  ~FontLibrary() { close(); }

  // The font at a pixel size, or null (with a log line the first time).
  TTF_Font* font(const std::string& path, int size) {
    if (!started_) {
      // A failed start is tried again on each call, but logged only once until forgetFailures.
      if (TTF_Init() != 0) {
        if (!initFailed_) DebugLog::write(std::string("UiText: the font library did not start: ") + TTF_GetError());
        initFailed_ = true;
        return nullptr;
      }
      started_ = true;  // the library counts starts; close() gives ours back
    }
    if (failed_.count(path)) return nullptr;
    auto it = fonts_.find(path);
    if (it == fonts_.end()) {
      TTF_Font* f = TTF_OpenFont(path.c_str(), size);
      if (!f) {
        DebugLog::write("UiText: cannot open font " + path + ": " + TTF_GetError());
        failed_.insert(path);
        return nullptr;
      }
      it = fonts_.emplace(path, Open{f, size}).first;
    }
    if (it->second.size != size) {
      TTF_SetFontSize(it->second.font, size);
      it->second.size = size;
    }
    return it->second.font;
  }

  void close() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [path, open] : fonts_) TTF_CloseFont(open.font);
    fonts_.clear();
    if (started_) TTF_Quit();
    started_ = false;
  }
  void forgetFailures() {
    failed_.clear();
    initFailed_ = false;
  }

  // Weak pointers: whoever shows a picture owns it, and the cache alone does not keep it alive.
  std::map<Key, std::weak_ptr<Texture>> pictures;
  std::uint64_t renders = 0;

 private:
  struct Open {
    TTF_Font* font;
    int size;
  };
  std::map<std::string, Open> fonts_;
  std::set<std::string> failed_;
  bool started_ = false;
  bool initFailed_ = false;
};

FontLibrary& library() {
  static FontLibrary lib;
  return lib;
}

Image toImage(SDL_Surface* s) {
  Image img(s->w, s->h);
  SDL_LockSurface(s);
  const auto* bytes = static_cast<const std::uint8_t*>(s->pixels);
  int bpp = s->format->BytesPerPixel;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      // Rows are pitch bytes apart, which can be more than width times pixel size because of
      // padding.
      const std::uint8_t* p = bytes + static_cast<std::size_t>(y) * s->pitch + static_cast<std::size_t>(x) * bpp;
      Uint32 px = 0;
      // Copying the bytes avoids a misaligned read and leaves unused bytes of px at zero.
      std::memcpy(&px, p, std::min(bpp, 4));
      Uint8 r, g, b, a;
      SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
      std::uint8_t* o = &img.rgba[(static_cast<std::size_t>(y) * s->w + x) * 4];
      o[0] = r;
      o[1] = g;
      o[2] = b;
      o[3] = a;
    }
  }
  SDL_UnlockSurface(s);
  return img;
}

int ttfAlign(AlignX a) {
  switch (a) {
    case AlignX::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case AlignX::Centre: return TTF_WRAPPED_ALIGN_CENTER;
    case AlignX::Right: return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TexturePtr TextRenderer::render(const std::string& text, int pixelSize, const std::string& fontPath, int wrapWidth,
                                AlignX align) {
  if (text.empty()) return nullptr;
  // Clamped before the key is built, so sizes 600 and 900 share the entry for 512.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  wrapWidth = std::max(wrapWidth, 0);
  FontLibrary& lib = library();
  Key key{text, pixelSize, fontPath, wrapWidth, static_cast<int>(align)};
  auto it = lib.pictures.find(key);
  // An entry whose picture has expired falls through and is overwritten below.
  if (it != lib.pictures.end())
    if (TexturePtr kept = it->second.lock()) return kept;

  TTF_Font* font = lib.font(fontPath, pixelSize);
  if (!font) return nullptr;
  // Alignment is state of the shared font, so it is set before each rasterisation.
  TTF_SetFontWrappedAlign(font, ttfAlign(align));
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                  static_cast<Uint32>(wrapWidth));
  if (!s) {
    DebugLog::write(std::string("UiText: cannot render text: ") + TTF_GetError());
    return nullptr;
  }
  TexturePtr tex = makeTexture(toImage(s), "text");
  SDL_FreeSurface(s);
  ++lib.renders;

  // Pictures still in use survive the sweep, so the map can grow past 512.
  if (lib.pictures.size() > 512)  // drop entries whose pictures nobody shows any more
    std::erase_if(lib.pictures, [](const auto& kv) { return kv.second.expired(); });
  lib.pictures[key] = tex;
  return tex;
}

std::uint64_t TextRenderer::renderCount() { return library().renders; }

void TextRenderer::clearCache() {
  // Textures already handed out stay valid, and open fonts stay open.
  library().pictures.clear();
  library().forgetFailures();
}

}  // namespace duel
