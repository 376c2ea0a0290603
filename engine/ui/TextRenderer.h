#pragma once
#include <cstdint>
#include <string>

#include "engine/render/Texture.h"

namespace duel {

// Horizontal placement of text lines.
enum class AlignX { Left, Centre, Right };
// Vertical placement of a text block in its rect.
enum class AlignY { Top, Middle, Bottom };

// Turns UTF-8 text into white, alpha-blended pixels (tinted when drawn).
// The font library is started once; fonts are opened on first use; a picture
// is kept while anything holds it, so an unchanged text is rasterised once
// however many frames show it. Works without a window.
class TextRenderer {
 public:
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr int kMaxPixelSize = 512;

  // The text at a pixel size (clamped to 1 … kMaxPixelSize), wrapped at
  // wrapWidth pixels (0: only at line breaks), lines aligned by `align`.
  // Null for an empty text or a font that cannot be opened (logged once).
  static TexturePtr render(const std::string& text, int pixelSize, const std::string& fontPath, int wrapWidth,
                           AlignX align);
  // Pictures rasterised so far (the cache's misses).
  static std::uint64_t renderCount();
  // Forgets the cached pictures and which fonts failed to open (they are tried again).
  static void clearCache();
};

}  // namespace duel
