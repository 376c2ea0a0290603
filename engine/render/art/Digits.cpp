/*
 * Builds a line of text from stroked glyphs, each made in its own box, then moved to its place and
 * united into one shape. A character without a glyph yields an empty shape, which digits() takes
 * as the sign to log and skip it.
 */
#include "engine/render/art/Digits.h"

#include "engine/core/Log.h"
#include "engine/render/art/Primitives.h"

namespace duel::art::shapes {

namespace {

constexpr float kGlyphWidth = 0.6f;
constexpr float kGap = 0.25f;

// One glyph in the box 0 … 0.6 across, 0 … 1 up.
Shape glyph(char c, float w) {
  switch (c) {
    case '0':
      return roundedBox({0.3f, 0.5f}, {0.3f, 0.5f}, 0.3f).outline(w);
    case '1':
      return polyline({{0.1f, 0.78f}, {0.36f, 1.f}, {0.36f, 0.f}}, w);
    case '2':
      // The line starts at (0.53, 0.507), where the arc ends: 0.3 + 0.3 cos(-40°) and 0.7 + 0.3
      // sin(-40°). Change one and the other must follow.
      return unite(arc({0.3f, 0.7f}, 0.3f, -40.f, 160.f, w), polyline({{0.53f, 0.507f}, {0.f, 0.f}, {0.6f, 0.f}}, w));
    case '3':
      return unite(arc({0.3f, 0.77f}, 0.23f, -90.f, 160.f, w), arc({0.3f, 0.27f}, 0.27f, -160.f, 90.f, w));
    case '4':
      return polyline({{0.46f, 0.f}, {0.46f, 1.f}, {0.f, 0.32f}, {0.6f, 0.32f}}, w);
    case '5':
      // The stroke's last point is likewise the arc's end at 135 degrees.
      return unite(polyline({{0.56f, 1.f}, {0.1f, 1.f}, {0.074f, 0.546f}}, w),
                   arc({0.3f, 0.32f}, 0.32f, -150.f, 135.f, w));
    case '6':
      return unite(arc({0.3f, 0.3f}, 0.3f, 0.f, 360.f, w), arc({0.6f, 0.35f}, 0.6f, 95.f, 180.f, w));
    case '7':
      return polyline({{0.f, 1.f}, {0.6f, 1.f}, {0.18f, 0.f}}, w);
    case '8':
      return unite(arc({0.3f, 0.77f}, 0.23f, 0.f, 360.f, w), arc({0.3f, 0.27f}, 0.27f, 0.f, 360.f, w));
    case '9':
      // A half turn about the middle of the box keeps the glyph inside it.
      return glyph('6', w).rotate(180.f, {0.3f, 0.5f});
    case '-':
      return polyline({{0.08f, 0.5f}, {0.52f, 0.5f}}, w);
    default:
      return {};
  }
}

}  // namespace

Shape digits(const std::string& text, float strokeWidth) {
  std::vector<Shape> glyphs;
  for (char c : text) {
    Shape g = glyph(c, strokeWidth);
    if (g.empty()) {
      DebugLog::write(std::string("art: no digit glyph for '") + c + "' in \"" + text + "\"; left out");
      continue;
    }
    // Counts only the glyphs kept so far, so a skipped character leaves no hole.
    glyphs.push_back(g.translate({glyphs.size() * (kGlyphWidth + kGap), 0.f}));
  }
  if (glyphs.empty()) return {};
  // The last glyph has no gap after it: two glyphs span 2 * 0.85 - 0.25 = 1.45, and the line moves
  // left by 0.725.
  float width = glyphs.size() * (kGlyphWidth + kGap) - kGap;
  return unite(glyphs).translate({-width * 0.5f, -0.5f});
}

}  // namespace duel::art::shapes
