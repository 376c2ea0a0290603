/*
 * Draws text as a picture rendered at its final pixel size. picture turns the font size and canvas
 * scale into pixels and keeps the last result; drawUi aligns it in the frame and lays down shadow,
 * outline and text in that order. Colour is applied when drawing, so fades and tints reuse the
 * same picture.
 */
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>

namespace duel {

// Touches pass through text to whatever is behind it unless this is turned on.
UiText::UiText() { raycastTarget = false; }

TexturePtr UiText::picture(const UiFrame& frame, float canvasScale) const {
  float px = fontSize * canvasScale;
  // Below half a pixel the size would round to 0; the negated test also rejects NaN.
  if (text.empty() || !(px >= 0.5f)) return nullptr;
  int pixelSize = static_cast<int>(std::lround(std::min(px, 4096.f)));
  int wrapWidth = 0;
  if (wrap) {
    float w = frame.size().x;
    if (!(w >= 1.f)) return nullptr;  // no room to wrap into
    wrapWidth = static_cast<int>(std::min(w, 16384.f));
  }
  Cached& c = cached_;
  // The key holds every argument given to render. A null result is kept too, and is not tried
  // again until one of them changes.
  if (c.text != text || c.font != font || c.pixelSize != pixelSize || c.wrapWidth != wrapWidth || c.align != alignX) {
    c = {text, font, pixelSize, wrapWidth, alignX, TextRenderer::render(text, pixelSize, font, wrapWidth, alignX)};
  }
  return c.texture;
}

void UiText::drawUi(const DrawContext& ctx, const UiFrame& frame, float canvasScale) const {
  Color c = drawnColor();
  if (!(c.a > 0.f)) return;
  TexturePtr tex = picture(frame, canvasScale);
  if (!tex) return;
  Vec2 size{static_cast<float>(tex->width()), static_cast<float>(tex->height())};
  // Rendered at screen pixels: one texel per local pixel.
  Vec2 lo;
  // Right alignment with max.x 300 and a picture 120 wide starts at 180.
  lo.x = alignX == AlignX::Left ? frame.min.x : alignX == AlignX::Right ? frame.max.x - size.x
                                                                          : frame.localCenter().x - size.x * 0.5f;
  lo.y = alignY == AlignY::Bottom ? frame.min.y : alignY == AlignY::Top ? frame.max.y - size.y
                                                                         : frame.localCenter().y - size.y * 0.5f;
  auto quad = [&](Vec2 offset, Color tintColor) {
    Vec2 a = lo + offset, b = lo + offset + size;
    drawLocalFan(ctx, frame, tex.get(), {a, {b.x, a.y}, b, {a.x, b.y}}, a, b, {0.f, 0.f, 1.f, 1.f}, tintColor);
  };
  // Multiplying by the text's alpha makes shadow and outline fade along with it.
  if (shadowOffset != Vec2(0.f)) quad(shadowOffset * canvasScale, shadowColor * Color(1, 1, 1, c.a));
  if (outlineWidth > 0.f) {
    float w = outlineWidth * canvasScale;
    Color oc = outlineColor * Color(1, 1, 1, c.a);
    // Eight copies, one step out to each side and corner, form the outline; the middle is left for
    // the text itself.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx || dy) quad(Vec2(dx, dy) * w, oc);
  }
  quad({0.f, 0.f}, c);
}

}  // namespace duel
