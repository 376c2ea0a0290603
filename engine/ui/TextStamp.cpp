/*
 * Paints rendered words, or a ready picture, into another image one pixel at a time, with the
 * source's alpha as the blend weight.
 */
#include "engine/ui/TextStamp.h"

#include <cmath>

#include "engine/ui/TextRenderer.h"

namespace duel {

void stampWords(Image& dst, const std::string& text, int px, Vec2 centre, Color tint, bool turned) {
  TexturePtr t = TextRenderer::render(text, px, TextRenderer::kBoldFont, 0, AlignX::Centre);
  if (!t) return;
  const Image& src = t->image();
  int left = static_cast<int>(std::lround(centre.x - src.width * 0.5f));
  // Image rows count down from the top while centre.y counts up, so y is flipped: height 100,
  // centre.y 30 and a picture 20 high give top = 60.
  int top = static_cast<int>(std::lround(dst.height - centre.y - src.height * 0.5f));
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      // Reading from the opposite corner on both axes makes a half turn rather than a mirror
      // image.
      Color c = turned ? src.pixel(src.width - 1 - x, src.height - 1 - y) : src.pixel(x, y);
      if (c.a > 0.f) dst.blendPixel(left + x, top + y, tint, c.a);
    }
}

void stampImage(Image& dst, const Image& src, Vec2 centre, bool turned) {
  int left = static_cast<int>(std::lround(centre.x - src.width * 0.5f));
  int top = static_cast<int>(std::lround(dst.height - centre.y - src.height * 0.5f));
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      Color c = turned ? src.pixel(src.width - 1 - x, src.height - 1 - y) : src.pixel(x, y);
      // The pixel's own alpha travels as the weight, so the colour itself goes in opaque.
      if (c.a > 0.f) dst.blendPixel(left + x, top + y, c.withAlpha(1.f), c.a);
    }
}

}  // namespace duel
