/*
 * Paints the pictures that matches share and keeps the finished sprites in one map, by key.
 * labelled, word and facingBoth look up their key first and return a stored sprite whatever the
 * other arguments are, so a key must belong to one picture only. titleCard and countDown build on
 * them: words are blended into the middle of a painted base, and countDown then doubles the result
 * for both sides of the table.
 */
#include "shell/MatchArt.h"

#include <algorithm>
#include <map>

#include "engine/render/art/Primitives.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/TextStamp.h"

namespace duel {

namespace {
// Reference pixels between red's and blue's count: each sits well inside its
// own half, clear of the middle of the table.
constexpr int kCountDownGap = 560;
constexpr glm::ivec2 kTitleSize{1100, 260};  // catalogue title pictures, pixels

std::map<std::string, Sprite>& cache() {
  static std::map<std::string, Sprite> c;
  return c;
}

// Blends white text pixels, tinted, into the middle of `base`.
void stamp(Image& base, const Image& text, Color tint) {
  // Equal margins on both sides: a 300-pixel text on an 1100-pixel base starts at (1100 - 300) / 2
  // = 400.
  int ox = (base.width - text.width) / 2, oy = (base.height - text.height) / 2;
  for (int y = 0; y < text.height; ++y)
    for (int x = 0; x < text.width; ++x) {
      Color t = text.pixel(x, y);
      if (t.a > 0.f) base.blendPixel(ox + x, oy + y, tint, t.a);
    }
}
}  // namespace

namespace MatchArt {

Sprite labelled(const std::string& key, const Sprite& base, const std::string& text, int textPx, Color textColor) {
  auto it = cache().find(key);
  if (it != cache().end()) return it->second;
  // Without a base texture the words go on a new square image, twice the text size each way. If
  // the text gives no texture, the base is cached without words.
  Image img = base.texture ? base.texture->image() : Image(textPx * 2, textPx * 2);
  if (TexturePtr t = TextRenderer::render(text, textPx, TextRenderer::kBoldFont, 0, AlignX::Centre))
    stamp(img, t->image(), textColor);
  Sprite s(makeTexture(std::move(img), key), base.pixelsPerUnit);
  cache()[key] = s;
  return s;
}

Sprite titleCard(const std::string& game, const std::string& text, int textPx,
                 const std::function<void(art::Painter&, const art::Shape& card)>& decorate) {
  const Sprite base = art::paintSprite(game + ":titlebase", kTitleSize.x, kTitleSize.y, [&](art::Painter& p) {
    const art::Shape card = art::shapes::roundedBox(p.centre(), p.centre() - Vec2(14.f), 62.f);
    p.fill(art::shapes::roundedBox(p.centre(), p.centre() - Vec2(4.f), 70.f), art::palette::ink);
    p.fill(card, colors::white);
    if (decorate) decorate(p, card);
  });
  return labelled(game + ":title", base, text, textPx, art::palette::ink);
}

void paintTap(art::Painter& p, Vec2 at, float radius) {
  p.fill(art::shapes::ring(at, radius, radius * 0.72f), colors::white);
  p.fill(art::shapes::circle(at, radius * 0.4f), colors::white.withAlpha(0.85f));
}

void paintCaption(art::Painter& p, Vec2 centre, Vec2 half, const std::string& text) {
  p.fill(art::shapes::roundedBox(centre, half, half.y), art::palette::ink.withAlpha(0.85f));
  stampWords(p.image(), text, static_cast<int>(half.y), centre, colors::white);
}

Sprite word(const std::string& text, int px) {
  // The size is part of the key, so one word at two sizes makes two sprites. A failed render is
  // cached too, as an empty sprite.
  std::string key = "word:" + text + ":" + std::to_string(px);
  auto it = cache().find(key);
  if (it != cache().end()) return it->second;
  TexturePtr t = TextRenderer::render(text, px, TextRenderer::kBoldFont, 0, AlignX::Centre);
  Sprite s = t ? Sprite(t) : Sprite();
  cache()[key] = s;
  return s;
}

Sprite facingBoth(const std::string& key, const Sprite& picture, int gapPx) {
  auto it = cache().find(key);
  if (it != cache().end()) return it->second;
  // Returns before the cache is written, so a later call with this key can still succeed once the
  // picture has a texture.
  if (!picture.texture) return Sprite();
  const Image& src = picture.texture->image();
  const int w = src.width, h = src.height;
  Image img(w, 2 * h + std::max(0, gapPx));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // With w = 4, h = 3 and a gap of 2 the image is 8 high: source pixel (0, 0) goes to (0, 5)
      // and to (3, 2). Reversing both axes makes a half turn; reversing one would mirror the
      // words.
      img.setPixel(x, img.height - h + y, src.pixel(x, y));      // red's copy, at the bottom
      img.setPixel(w - 1 - x, h - 1 - y, src.pixel(x, y));       // blue's, turned, at the top
    }
  Sprite s(makeTexture(std::move(img), key), picture.pixelsPerUnit);
  cache()[key] = s;
  return s;
}

const std::array<Sprite, 4>& countDown() {
  static const std::array<Sprite, 4> pictures = [] {
    const Color gold = Color::hex(0xFFC107);
    const Color ink = Color::hex(0x263238);
    std::array<Sprite, 4> p;
    const char* counts[3] = {"3", "2", "1"};
    for (int i = 0; i < 3; ++i) {
      std::string key = std::string("count:") + counts[i];
      // The one-sided and the doubled picture need different keys, or facingBoth would find the
      // one-sided picture in the cache and return it.
      p[i] = facingBoth(key + ":both", labelled(key, art::circle(320, colors::white), counts[i], 210, ink),
                        kCountDownGap);
    }
    // This box is 20 pixels lower than the 320-pixel counts, and the wider gap keeps the centres
    // of the two copies as far apart: 300 + 580 = 320 + 560 = 880.
    p[3] = facingBoth("count:go:both",
                      labelled("count:go", art::roundedBox(460, 300, 80, gold, colors::white, 14), "GO!", 170, ink),
                      kCountDownGap + 20);
    return p;
  }();
  return pictures;
}

}  // namespace MatchArt
}  // namespace duel
