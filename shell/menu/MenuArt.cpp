#include "shell/menu/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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

// One sample position along an axis of the source: the two pixels around it
// and how far it lies from the first towards the second.
struct Tap {
  int first, second;
  float t;
};

// The sample positions of `count` destination pixels from `start`, `taps` a
// pixel, over `length` source pixels shown at `scale`; they keep to the source.
std::vector<Tap> tapsAlong(int start, int count, int taps, float origin, float scale, int length) {
  std::vector<Tap> out;
  out.reserve(static_cast<std::size_t>(count) * taps);
  for (int i = start; i < start + count; ++i)
    for (int k = 0; k < taps; ++k) {
      float u = (i + (k + 0.5f) / taps - origin) / scale - 0.5f;
      int u0 = static_cast<int>(std::floor(u));
      out.push_back({std::clamp(u0, 0, length - 1), std::clamp(u0 + 1, 0, length - 1), u - u0});
    }
  return out;
}

// Draws the sprite's pixels into `box` of `dst` (image pixels, top-left),
// as large as fits with its shape kept, centred, smoothly resampled.
void drawFitted(Image& dst, const Sprite& sprite, Box box) {
  if (!sprite.valid()) return;
  const Image& src = sprite.texture->image();
  const Vec4 r = sprite.region;
  const int rx = static_cast<int>(r.x), ry = static_cast<int>(r.y);
  const int rw = std::min(static_cast<int>(r.z), src.width - rx), rh = std::min(static_cast<int>(r.w), src.height - ry);
  if (rw <= 0 || rh <= 0 || rx < 0 || ry < 0) return;
  const float scale = std::min(box.w / r.z, box.h / r.w);
  const float w = r.z * scale, h = r.w * scale;
  const float ox = box.x + (box.w - w) * 0.5f, oy = box.y + (box.h - h) * 0.5f;
  // Shrinking a lot: average a few samples per pixel so thin lines survive.
  const int taps = std::clamp(static_cast<int>(std::ceil(1.f / scale)), 1, 4);

  // The region premultiplied once, so a sample is four plain lerps.
  std::vector<Color> pre(static_cast<std::size_t>(rw) * rh);
  for (int y = 0; y < rh; ++y)
    for (int x = 0; x < rw; ++x) {
      Color c = src.pixel(rx + x, ry + y);
      pre[static_cast<std::size_t>(y) * rw + x] = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    }
  const int x0 = std::max(static_cast<int>(ox), 0), x1 = std::min(static_cast<int>(std::ceil(ox + w)), dst.width);
  const int y0 = std::max(static_cast<int>(oy), 0), y1 = std::min(static_cast<int>(std::ceil(oy + h)), dst.height);
  if (x0 >= x1 || y0 >= y1) return;
  const std::vector<Tap> columns = tapsAlong(x0, x1 - x0, taps, ox, scale, rw);
  const std::vector<Tap> rows = tapsAlong(y0, y1 - y0, taps, oy, scale, rh);
  const float n = static_cast<float>(taps * taps);
  for (int y = y0; y < y1; ++y) {
    const Tap* vy = &rows[static_cast<std::size_t>(y - y0) * taps];
    for (int x = x0; x < x1; ++x) {
      const Tap* ux = &columns[static_cast<std::size_t>(x - x0) * taps];
      Color sum{0, 0, 0, 0};
      for (int ty = 0; ty < taps; ++ty) {
        const Color* above = &pre[static_cast<std::size_t>(vy[ty].first) * rw];
        const Color* below = &pre[static_cast<std::size_t>(vy[ty].second) * rw];
        for (int tx = 0; tx < taps; ++tx) {
          const Tap& u = ux[tx];
          Color top = Color::lerp(above[u.first], above[u.second], u.t);
          Color bottom = Color::lerp(below[u.first], below[u.second], u.t);
          Color c = Color::lerp(top, bottom, vy[ty].t);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
      }
      float a = sum.a / n;
      if (a <= 0.f) continue;
      Image::blendInto(dst.at(x, y), Color(sum.r / n / a, sum.g / n / a, sum.b / n / a, 1.f), a);
    }
  }
}

// Blends white text pixels, tinted, centred in `box` (image pixels, top-left).
void stampText(Image& dst, const Image& text, Box box, Color tint) {
  int ox = static_cast<int>(box.x + (box.w - text.width) * 0.5f);
  int oy = static_cast<int>(box.y + (box.h - text.height) * 0.5f);
  for (int y = std::max(0, -oy); y < std::min(text.height, dst.height - oy); ++y)
    for (int x = std::max(0, -ox); x < std::min(text.width, dst.width - ox); ++x)
      if (std::uint8_t a = text.at(x, y)[3]) Image::blendInto(dst.at(ox + x, oy + y), tint, a / 255.f);
}

// Every card's title at one size; a name too long for one line wraps onto
// a second at the same size, so the catalogue reads as one list.
TexturePtr fittedTitle(const std::string& title, Box box) {
  constexpr int kTitlePx = 32;  // the longest one-word name, "Whack-a-Mole", still fits one line
  TexturePtr line = TextRenderer::render(title, kTitlePx, TextRenderer::kBoldFont, 0, AlignX::Centre);
  if (line && line->width() <= box.w) return line;
  return TextRenderer::render(title, kTitlePx, TextRenderer::kBoldFont, static_cast<int>(box.w), AlignX::Centre);
}

// The card's layout, in image pixels from the top-left.
constexpr float kCardMargin = 8.f;  // room for the shadow
constexpr Box kPlate{26.f, 24.f, kCardWidth - 52.f, kCardWidth - 52.f};  // the picture's square
constexpr Box kCaption{22.f, kPlate.y + kPlate.h + 6.f, kCardWidth - 44.f,
                       kCardHeight - kCardMargin - kPlate.y - kPlate.h - 14.f};

// The square under the picture, in painter pixels.
art::Shape plateShape() {
  return roundedBox({kPlate.x + kPlate.w / 2, kCardHeight - kPlate.y - kPlate.h / 2}, {kPlate.w / 2, kPlate.h / 2}, 24.f);
}

// The card under its picture and title: shadow, white face, accent rim and
// the picture's plate, shaded from light at the top. The same for every card
// of an accent, so it is painted once for them.
Sprite cardBackground(Color accent) {
  return art::paintSprite(art::SpriteKey("menuCardBackground", accent), kCardWidth, kCardHeight,
                          [accent](art::Painter& p) {
                            const float W = kCardWidth, H = kCardHeight;
                            art::Shape card =
                                roundedBox({W / 2, H / 2 + 2.f}, {W / 2 - kCardMargin, H / 2 - kCardMargin}, 34.f);
                            p.shadow(card, {0.f, -5.f}, 6.f, Color(0.f, 0.f, 0.f, 0.28f));
                            p.fill(card, kPaper);
                            p.fill(card.outline(6.f, art::StrokeAlign::Inside), accent);
                            p.fill(plateShape(), art::linearGradient({0.f, H - kPlate.y}, art::shade(accent, 0.82f),
                                                                     {0.f, H - kPlate.y - kPlate.h},
                                                                     art::shade(accent, 0.6f)));
                          });
}

// What a card shows until it is painted: its background with the plate a
// plain tint of the accent. One per accent, shared by its cards.
Sprite cardPlaceholder(Color accent) {
  return art::paintSprite(art::SpriteKey("menuCardPlaceholder", accent), kCardWidth, kCardHeight,
                          [accent](art::Painter& p) {
                            p.image() = cardBackground(accent).texture->image();
                            p.fill(plateShape(), art::shade(accent, 0.72f));
                          });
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

Sprite catalogueCard(const std::string& gameName, std::function<Sprite()> picture, const std::string& title,
                     Color accent) {
  // The game's picture is made in a step of its own, so no frame has to
  // wait for both the game's painting and the card's.
  auto shown = std::make_shared<Sprite>();
  auto makePicture = [picture = std::move(picture), shown] {
    if (picture) *shown = picture();
  };
  return art::paintSpriteLater(
      art::SpriteKey("menuCard", gameName, title, accent), cardPlaceholder(accent).texture->image(),
      [shown, title, accent](art::Painter& p) {
        Image& img = p.image();
        img = cardBackground(accent).texture->image();
        drawFitted(img, *shown, {kPlate.x + 12.f, kPlate.y + 12.f, kPlate.w - 24.f, kPlate.h - 24.f});
        if (TexturePtr t = fittedTitle(title, kCaption)) stampText(img, t->image(), kCaption, kInk);
      },
      makePicture);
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
