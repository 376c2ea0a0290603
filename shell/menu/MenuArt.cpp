#include "shell/menu/MenuArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/art/Icons.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextRenderer.h"
#include "shell/MatchArt.h"

namespace duel::MenuArt {

namespace {

using namespace art::shapes;

// Painter pixels are y-up; image boxes are y-down from the top.
struct Box {
  float x, y, w, h;
};

Color premultiplied(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// Draws the sprite's pixels into `box` of `dst` (image pixels, top-left),
// as large as fits with its shape kept, centred, smoothly resampled.
void drawFitted(Image& dst, const Sprite& sprite, Box box) {
  if (!sprite.valid()) return;
  const Image& src = sprite.texture->image();
  Vec4 r = sprite.region;
  float scale = std::min(box.w / r.z, box.h / r.w);
  float w = r.z * scale, h = r.w * scale;
  float ox = box.x + (box.w - w) * 0.5f, oy = box.y + (box.h - h) * 0.5f;
  auto at = [&](int x, int y) {
    x = std::clamp(x, static_cast<int>(r.x), static_cast<int>(r.x + r.z) - 1);
    y = std::clamp(y, static_cast<int>(r.y), static_cast<int>(r.y + r.w) - 1);
    return premultiplied(src.pixel(x, y));
  };
  // Shrinking a lot: average a few samples per pixel so thin lines survive.
  int taps = std::clamp(static_cast<int>(std::ceil(1.f / scale)), 1, 4);
  for (int y = static_cast<int>(oy); y < static_cast<int>(std::ceil(oy + h)); ++y)
    for (int x = static_cast<int>(ox); x < static_cast<int>(std::ceil(ox + w)); ++x) {
      if (!dst.contains(x, y)) continue;
      Color sum{0, 0, 0, 0};
      for (int ty = 0; ty < taps; ++ty)
        for (int tx = 0; tx < taps; ++tx) {
          float u = r.x + (x + (tx + 0.5f) / taps - ox) / scale - 0.5f;
          float v = r.y + (y + (ty + 0.5f) / taps - oy) / scale - 0.5f;
          int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
          float fu = u - u0, fv = v - v0;
          Color top = Color::lerp(at(u0, v0), at(u0 + 1, v0), fu);
          Color bottom = Color::lerp(at(u0, v0 + 1), at(u0 + 1, v0 + 1), fu);
          Color c = Color::lerp(top, bottom, fv);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
      float n = static_cast<float>(taps * taps);
      float a = sum.a / n;
      if (a <= 0.f) continue;
      dst.blendPixel(x, y, Color(sum.r / n / a, sum.g / n / a, sum.b / n / a, 1.f), a);
    }
}

// Blends white text pixels, tinted, centred in `box` (image pixels, top-left).
void stampText(Image& dst, const Image& text, Box box, Color tint) {
  int ox = static_cast<int>(box.x + (box.w - text.width) * 0.5f);
  int oy = static_cast<int>(box.y + (box.h - text.height) * 0.5f);
  for (int y = 0; y < text.height; ++y)
    for (int x = 0; x < text.width; ++x) {
      Color t = text.pixel(x, y);
      if (t.a > 0.f && dst.contains(ox + x, oy + y)) dst.blendPixel(ox + x, oy + y, tint, t.a);
    }
}

// Every card's title at one size; a name too long for one line wraps onto
// a second at the same size, so the catalogue reads as one list.
TexturePtr fittedTitle(const std::string& title, Box box) {
  constexpr int kTitlePx = 32;  // the longest one-word name, "Whack-a-Mole", still fits one line
  TexturePtr line = TextRenderer::render(title, kTitlePx, TextRenderer::kBoldFont, 0, AlignX::Centre);
  if (line && line->width() <= box.w) return line;
  return TextRenderer::render(title, kTitlePx, TextRenderer::kBoldFont, static_cast<int>(box.w), AlignX::Centre);
}

}  // namespace

Sprite backdrop() {
  // Stretched over the whole screen, so no clear border: it would smear into a dark edge.
  return art::paintSprite("menuBackdrop", 16, 256, [](art::Painter& p) {
    p.fill(roundedBox(p.centre(), p.centre() + Vec2(2.f)),
           art::linearGradient({0.f, p.size().y}, Color::hex(0xFFF3E0), {0.f, 0.f}, Color::hex(0xE3F2FD)));
  });
}

Color groupColor(const std::string& group) {
  if (group == "board") return Color::hex(0x8E24AA);
  if (group == "sports") return Color::hex(0x43A047);
  if (group == "arena") return Color::hex(0xFB8C00);
  if (group == "reflex") return Color::hex(0x00ACC1);
  return Color::hex(0x78909C);
}

Sprite catalogueCard(const std::string& gameName, const Sprite& picture, const std::string& title, Color accent) {
  const float W = kCardWidth, H = kCardHeight;
  const float margin = 8.f;                 // room for the shadow
  const Box plate{26.f, 24.f, W - 52.f, W - 52.f};  // the picture's square
  const Box caption{22.f, plate.y + plate.h + 6.f, W - 44.f, H - margin - plate.y - plate.h - 14.f};
  return art::paintSprite(art::SpriteKey("menuCard", gameName, title, accent), kCardWidth, kCardHeight,
                          [&](art::Painter& p) {
                            art::Shape card = roundedBox({W / 2, H / 2 + 2.f}, {W / 2 - margin, H / 2 - margin}, 34.f);
                            p.shadow(card, {0.f, -5.f}, 6.f, Color(0.f, 0.f, 0.f, 0.28f));
                            p.fill(card, kPaper);
                            p.fill(card.outline(6.f, art::StrokeAlign::Inside), accent);
                            Vec2 plateCentre{plate.x + plate.w / 2, H - plate.y - plate.h / 2};
                            p.fill(roundedBox(plateCentre, {plate.w / 2, plate.h / 2}, 24.f),
                                   art::linearGradient({0.f, H - plate.y}, art::shade(accent, 0.82f),
                                                       {0.f, H - plate.y - plate.h}, art::shade(accent, 0.6f)));
                            Image& img = p.image();
                            drawFitted(img, picture, {plate.x + 12.f, plate.y + 12.f, plate.w - 24.f, plate.h - 24.f});
                            if (TexturePtr t = fittedTitle(title, caption)) stampText(img, t->image(), caption, kInk);
                          });
}

Sprite gear(int sizePx, Color color) {
  return art::paintSprite(art::SpriteKey("menuGear", sizePx, color), sizePx, sizePx, [&](art::Painter& p) {
    Vec2 c = p.centre();
    float r = sizePx * 0.5f - 2.f;
    std::vector<art::Shape> parts{circle(c, r * 0.72f)};
    for (int i = 0; i < 8; ++i)
      parts.push_back(roundedBox(c + Vec2(0.f, r * 0.8f), {r * 0.16f, r * 0.2f}, r * 0.05f).rotate(i * 45.f, c));
    p.fill(subtract(unite(parts), circle(c, r * 0.3f)), color);
  });
}

Sprite knob(int sizePx, Color color) {
  return art::paintSprite(art::SpriteKey("menuKnob", sizePx, color), sizePx, sizePx, [&](art::Painter& p) {
    Vec2 c = p.centre();
    float r = sizePx * 0.5f - 4.f;
    p.shadow(circle(c, r), {0.f, -2.f}, 3.f, Color(0.f, 0.f, 0.f, 0.3f));
    p.fill(circle(c, r), kPaper);
    p.fill(circle(c, r * 0.8f), color);
    p.fill(circle(c, r * 0.3f), kPaper);
  });
}

Sprite closeButton(int sizePx) {
  return art::paintSprite(art::SpriteKey("menuClose", sizePx), sizePx, sizePx, [&](art::Painter& p) {
    Vec2 c = p.centre();
    float r = sizePx * 0.5f - 2.f;
    p.fill(circle(c, r), kPaper);
    p.fill(circle(c, r * 0.86f), colors::red);
    float d = r * 0.34f, w = r * 0.12f;
    p.fill(unite(capsule(c + Vec2(-d, -d), c + Vec2(d, d), w), capsule(c + Vec2(-d, d), c + Vec2(d, -d), w)), kPaper);
  });
}

Sprite wordPill(const std::string& text, Color fill) {
  return MatchArt::labelled("menuWord:" + text, art::roundedBox(520, 150, 75.f, fill, kPaper, 8.f), text, 88,
                            kPaper);
}

Sprite buttonFace(int w, int h, Color fill) {
  return art::roundedBox(w, h, h * 0.5f, fill, art::shade(fill, -0.25f), 6.f);
}

Sprite duelGradient(int w, int h) {
  return art::paintSprite(art::SpriteKey("menuDuelGradient", w, h), w, h, [&](art::Painter& p) {
    p.fill(roundedBox(p.centre(), p.centre() - Vec2(1.f), h * 0.5f),
           art::linearGradient({0.f, 0.f}, colors::red, {static_cast<float>(w), 0.f}, colors::blue));
  });
}

}  // namespace duel::MenuArt
