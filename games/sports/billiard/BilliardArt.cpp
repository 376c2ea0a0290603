/*
 * Paints the billiard pictures in code: the table, the pieces on it and the catalogue's images.
 * The drawing helpers work in painter pixels with y up, except the table, which is laid out in
 * world units and converted through Pen. The table, ball, stick and outline methods turn a world
 * size into pixels, paint, then set the sprite's density so that it shows at its world size. The
 * tutorial frames use the same table and ball helpers as the game's own sprites. Later fills cover
 * earlier ones, so the order of calls is the order of layers.
 */
#include "games/sports/billiard/BilliardArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/art/Digits.h"
#include "engine/render/art/Paint.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextRenderer.h"
#include "shell/MatchArt.h"

namespace duel {

using namespace art;
using namespace art::shapes;

namespace {

constexpr Color kCloth = Color::hex(0x2E7D32);
constexpr Color kClothLight = Color::hex(0x43A047);
constexpr Color kCushion = Color::hex(0x1B5E20);
constexpr Color kWood = Color::hex(0x6D4C41);
constexpr Color kWoodDark = Color::hex(0x3E2723);
constexpr Color kHole = Color::hex(0x0B0B0B);
constexpr Color kHoleRim = Color::hex(0x2B2B2B);
constexpr Color kIvory = Color::hex(0xFFF8E1);
constexpr Color kCueWhite = Color::hex(0xF4F4EE);
constexpr Color kBlackBall = Color::hex(0x202020);
constexpr Color kMaple = Color::hex(0xE8C592);
constexpr Color kChalk = Color::hex(0x4FA3D9);
constexpr Color kGold = palette::gold;
constexpr Color kInk = palette::ink;
constexpr Color kSkin = palette::skin;

// Painter pixels from world units: `origin` is where the world origin lands.
struct Pen {
  Painter& p;
  Vec2 origin;
  float ppu;
  Vec2 at(Vec2 world) const { return origin + world * ppu; }
  // Scaling comes first; the other way round, the origin would be scaled as well and the picture
  // would land in the wrong place.
  Shape place(const Shape& s) const { return s.scale(ppu).translate(origin); }
  void fill(const Shape& s, Color c) const { p.fill(place(s), c); }
  // Only the shape is converted here. A gradient's points and radii must already be in painter
  // pixels, which is why callers build them with at() and ppu.
  void fill(const Shape& s, const Paint& paint) const { p.fill(place(s), paint); }
};

Color ballColour(BilliardArt::BallLook look) {
  switch (look) {
    case BilliardArt::BallLook::Red:
      return colors::red;
    case BilliardArt::BallLook::Blue:
      return colors::blue;
    case BilliardArt::BallLook::Black:
      return kBlackBall;
    case BilliardArt::BallLook::Cue:
      return kCueWhite;
  }
  return kCueWhite;
}

// A shaded ball lit from the top left; the black one carries its white disc and eight.
void drawBall(Painter& p, Vec2 c, float r, BilliardArt::BallLook look) {
  const Color base = ballColour(look);
  const bool white = look == BilliardArt::BallLook::Cue;
  // The gradient's centre lies about 0.53 r up and left of the middle, so the far rim is 1.53 r
  // away and the 1.55 r radius just reaches past it.
  p.fill(circle(c, r), radialGradient(c + Vec2(-0.35f, 0.4f) * r, 1.55f * r, shade(base, white ? 0.f : 0.35f),
                                      shade(base, white ? -0.3f : -0.45f)));
  if (look == BilliardArt::BallLook::Black) {
    p.fill(circle(c, 0.46f * r), kIvory);
    p.fill(digits("8", 0.2f).scale(0.5f * r).translate(c), kBlackBall);
  }
  p.fill(circle(c + Vec2(-0.36f, 0.42f) * r, 0.2f * r), colors::white.withAlpha(0.8f));
}

// A four-cornered band from a to b, wa wide at a and wb wide at b.
Shape band(Vec2 a, Vec2 b, float wa, float wb) {
  // a and b must differ, as a zero vector cannot be normalised. side is dir turned a quarter to
  // the left, and half of each width goes either way along it.
  Vec2 dir = glm::normalize(b - a), side(-dir.y, dir.x);
  return polygon({a - side * (wa * 0.5f), b - side * (wb * 0.5f), b + side * (wb * 0.5f), a + side * (wa * 0.5f)});
}

// A cue stick from its tip along `dir`: chalk, ferrule, maple shaft, gold
// joint, and a butt in the side's colour with a darker grip.
void drawStick(Painter& p, Vec2 tip, Vec2 dir, float length, float width, Color side) {
  auto at = [&](float f) { return tip + dir * (length * f); };
  // The stick tapers from 55% of the width at the tip to all of it at the butt: a 22 pixel stick
  // starts 12.1 wide.
  auto w = [&](float f) { return width * (0.55f + 0.45f * f); };
  auto piece = [&](float f0, float f1, Color c) { p.fill(band(at(f0), at(f1), w(f0), w(f1)), c); };
  piece(0.f, 0.015f, kChalk);
  piece(0.015f, 0.045f, kIvory);
  p.fill(band(at(0.045f), at(0.62f), w(0.045f), w(0.62f)),
         linearGradient(at(0.045f), kMaple, at(0.62f), shade(kMaple, -0.15f)));
  piece(0.62f, 0.64f, kGold);
  // The butt is laid whole first; the grip and the end cap then cover parts of it, so these three
  // must keep their order.
  piece(0.64f, 1.f, side);
  piece(0.74f, 0.93f, shade(side, -0.35f));
  piece(0.985f, 1.f, kWoodDark);
  Vec2 across(-dir.y, dir.x);
  // The shine is a strip 16% as wide as the stick, shifted 22% of the width to its left side, so
  // it follows the taper.
  p.fill(band(at(0.05f) + across * (w(0.05f) * 0.22f), at(0.99f) + across * (w(0.99f) * 0.22f), w(0.05f) * 0.16f,
              w(0.99f) * 0.16f),
         colors::white.withAlpha(0.28f));
}

// A pointing hand pressing at `tip`: the finger comes in from `from`, the
// back of the hand and the folded knuckles beyond it.
void drawFinger(Painter& p, Vec2 tip, Vec2 from, float width) {
  const Vec2 dir = glm::normalize(tip - from), side(-dir.y, dir.x);
  // The capsule adds a round cap of half a width, so its axis stops that much short and the
  // fingertip just touches tip.
  const Vec2 end = tip - dir * (width * 0.5f);
  const Vec2 palm = from - dir * (width * 0.6f) + side * (width * 0.35f);
  const Shape hand =
      unite({capsule(from, end, width * 0.5f),
             roundedBox(palm, Vec2(width * 0.95f), width * 0.5f).rotate(glm::degrees(std::atan2(dir.y, dir.x)), palm)});
  p.shadow(hand, Vec2(width * 0.08f, -width * 0.12f), width * 0.15f, Color(0.f, 0.f, 0.f, 0.35f));
  p.fill(hand, shade(kSkin, -0.25f));
  p.fill(hand.offset(-3.f), kSkin);
  for (float k : {-0.45f, 0.f, 0.45f})  // the folded fingers' creases
    p.fill(capsule(palm + side * (width * k) + dir * (width * 0.5f), palm + side * (width * k) + dir * (width * 0.15f),
                   1.5f),
           shade(kSkin, -0.25f));
  p.fill(capsule(end - dir * (width * 0.25f), end - dir * (width * 0.05f), width * 0.22f), shade(kSkin, 0.45f));
}

void drawArrow(Painter& p, Vec2 from, Vec2 to, float width, Color c) {
  p.fill(arrow(from, to, width, width * 2.2f, width * 2.6f).offset(2.5f), colors::white);
  p.fill(arrow(from, to, width, width * 2.2f, width * 2.6f), c);
}

// A dashed aim line from `from` to `to`.
void drawAim(Painter& p, Vec2 from, Vec2 to, float width) {
  Vec2 way = to - from;
  float len = glm::length(way);
  if (len <= 0.f) return;
  Vec2 dir = way / len;
  // Dashes start every 3 widths and run for 1.5, with caps of half a width at both ends. At width
  // 12 that is 30 pixels drawn and 6 clear; min() keeps the last dash from running on past the end
  // point.
  for (float s = 0.f; s < len; s += width * 3.f)
    p.fill(capsule(from + dir * s, from + dir * std::min(s + width * 1.5f, len), width * 0.5f),
           colors::white.withAlpha(0.85f));
}

// White text pixels tinted and laid centred on `centre` (painter pixels, y up).
void drawText(Painter& p, const std::string& text, int px, Vec2 centre, Color tint, int wrap = 0) {
  TexturePtr t = TextRenderer::render(text, px, TextRenderer::kBoldFont, wrap, AlignX::Centre);
  if (!t) return;
  const Image& src = t->image();
  Image& dst = p.image();
  int ox = static_cast<int>(std::lround(centre.x - src.width * 0.5f));
  // Image rows count down from the top while centre.y counts up, so y is flipped. In a picture
  // 1120 high, text 40 high centred at 1035 starts at row 65.
  int oy = static_cast<int>(std::lround(dst.height - centre.y - src.height * 0.5f));
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      Color s = src.pixel(x, y);
      if (s.a > 0.f) dst.blendPixel(ox + x, oy + y, tint, s.a);
    }
}

// The whole table as the players see it: rail, cloth, cushions, pockets, sights.
void drawTable(const Pen& pen, const BilliardTable& t, Vec2 cueSpot, Vec2 footSpot) {
  const Vec2 outer = t.outerHalf(), inner = t.fieldHalf + Vec2(t.cushionDepth);
  const float corner = t.railWidth * 0.7f;
  const Shape rail = roundedBox({0.f, 0.f}, outer, corner);
  pen.p.shadow(pen.place(rail), Vec2(0.f, -0.035f * pen.ppu), 0.05f * pen.ppu, Color(0.f, 0.f, 0.f, 0.5f));
  pen.fill(rail,
           linearGradient(pen.at({0.f, outer.y}), shade(kWood, 0.12f), pen.at({0.f, -outer.y}), shade(kWood, -0.15f)));
  pen.fill(rail.outline(0.018f, StrokeAlign::Inside), shade(kWood, 0.3f));
  pen.fill(roundedBox({0.f, 0.f}, inner + Vec2(0.025f), 0.03f), kWoodDark);
  pen.fill(roundedBox({0.f, 0.f}, inner, 0.01f),
           radialGradient(pen.at({0.f, 0.f}), inner.y * pen.ppu * 1.05f, kClothLight, kCloth));

  const float fw = t.fieldHalf.x;
  pen.fill(capsule({-fw, cueSpot.y}, {fw, cueSpot.y}, 0.006f), colors::white.withAlpha(0.16f));
  pen.fill(circle(cueSpot, 0.024f), colors::white.withAlpha(0.45f));
  pen.fill(circle(footSpot, 0.024f), colors::white.withAlpha(0.45f));

  // Pockets are painted before the cushions, so a cushion covers the pocket wherever the two
  // overlap.
  for (const BilliardTable::Pocket& pocket : t.pockets()) {
    pen.fill(circle(pocket.centre, pocket.radius + 0.03f), kWoodDark);
    pen.fill(circle(pocket.centre, pocket.radius),
             radialGradient(pen.at(pocket.centre), pocket.radius * pen.ppu, kHole, kHoleRim));
  }
  for (const auto& q : t.cushions()) {
    pen.fill(polygon({q[0], q[1], q[2], q[3]}), kCushion);
    pen.fill(capsule(q[1], q[2], 0.008f), shade(kCushion, 0.3f));
  }

  // Sights on the rails, a quarter of the cloth apart.
  const Vec2 mid = inner + Vec2(t.railWidth * 0.5f);
  std::vector<Vec2> sights;
  // Each long rail gets three sights either side of its middle and none at the middle itself: a
  // half length of 4 puts them at 1, 2 and 3.
  for (int k : {-3, -2, -1, 1, 2, 3})
    for (float side : {-1.f, 1.f}) sights.push_back({side * mid.x, k * t.fieldHalf.y / 4.f});
  for (int k : {-1, 0, 1})
    for (float side : {-1.f, 1.f}) sights.push_back({k * t.fieldHalf.x / 2.f, side * mid.y});
  for (Vec2 s : sights) pen.fill(star(s, 4, 0.045f, 0.017f), kIvory);
}

struct PictureBall {
  Vec2 at;
  BilliardArt::BallLook look;
};

// A tutorial frame: a caption above the table with balls, then whatever `extra` adds.
Sprite tutorialFrame(const std::string& key, const BilliardTable& t, float ballRadius, const std::string& caption,
                     const std::vector<PictureBall>& balls, const std::function<void(const Pen&)>& extra) {
  // The arguments are captured by reference, so the painting has to happen before this call
  // returns.
  return paintSprite(SpriteKey("billiard:tutorial", key), 800, 1120, [&](Painter& p) {
    const Vec2 outer = t.outerHalf();
    // The tighter fit wins, which keeps the table within 760 by 900 pixels. Half sizes of 2 by 4
    // give min(190, 112.5) = 112.5.
    const float ppu = std::min(760.f / (2.f * outer.x), 900.f / (2.f * outer.y));
    // Centred at y 470, the table spans 20 to 920 at most, clear of the caption box that covers
    // 970 to 1100.
    const Pen pen{p, {400.f, 470.f}, ppu};
    drawTable(pen, t, {0.f, -t.fieldHalf.y * 0.5f}, {0.f, t.fieldHalf.y * 0.5f});
    const float r = ballRadius * ppu;
    for (const PictureBall& b : balls) drawBall(p, pen.at(b.at), r, b.look);
    if (extra) extra(pen);
    p.fill(roundedBox({400.f, 1035.f}, {380.f, 65.f}, 30.f), colors::white.withAlpha(0.92f));
    drawText(p, caption, 46, {400.f, 1035.f}, kInk);
  });
}

// The rack as it stands before the break, seen from the head of the table.
std::vector<PictureBall> rack(Vec2 apex, float r) {
  using L = BilliardArt::BallLook;
  // Read row by row, from one ball to five: seven red, seven blue, and the black at index 4, the
  // middle of the third row. The loops below use up exactly these 15.
  const L order[15] = {L::Red,  L::Blue, L::Red,  L::Red, L::Black, L::Blue, L::Blue, L::Red,
                       L::Blue, L::Red,  L::Blue, L::Red, L::Blue,  L::Blue, L::Red};
  std::vector<PictureBall> out;
  int n = 0;
  // Neighbours in a row are 2r apart. The next row is sqrt(3) r higher and shifted by r, and
  // sqrt(1 + 3) r = 2r, so balls in adjoining rows touch without overlapping.
  for (int row = 0; row < 5; ++row)
    for (int j = 0; j <= row; ++j)
      out.push_back({apex + Vec2((j - row * 0.5f) * 2.f * r, row * std::sqrt(3.f) * r), order[n++]});
  return out;
}

}  // namespace

Sprite BilliardArt::table(const BilliardTable& t, Vec2 cueSpot, Vec2 footSpot) {
  const Vec2 outer = t.outerHalf();
  // Rounding up and adding 8 leaves at least 4 pixels beyond the rail on each side: a table 4
  // units wide gives 808.
  const int w = static_cast<int>(std::ceil(outer.x * 2.f * kPixelsPerUnit)) + 8;
  const int h = static_cast<int>(std::ceil(outer.y * 2.f * kPixelsPerUnit)) + 8;
  SpriteKey key("billiard:table", t.fieldHalf.x, t.fieldHalf.y, t.cushionDepth, t.railWidth, t.cornerCut,
                t.sideHalfMouth, cueSpot.y, footSpot.y);
  Sprite s = paintSprite(key, w, h, [&](Painter& p) {
    drawTable(Pen{p, p.centre(), kPixelsPerUnit}, t, cueSpot, footSpot);
  });
  // This must match the density passed to Pen above, or the painted cushions and pockets would not
  // line up with the table's world measurements.
  s.pixelsPerUnit = kPixelsPerUnit;
  return s;
}

Sprite BilliardArt::ball(BallLook look, float radius) {
  // The 2 extra pixels leave a margin of one all round: radius 0.1 gives a 42 pixel picture with a
  // ball of radius 20. The radius reaches the picture only through px, so the key holds px.
  const int px = static_cast<int>(std::lround(radius * 2.f * kPixelsPerUnit)) + 2;
  Sprite s = paintSprite(SpriteKey("billiard:ball", static_cast<int>(look), px), px, px,
                         [&](Painter& p) { drawBall(p, p.centre(), px * 0.5f - 1.f, look); });
  s.pixelsPerUnit = kPixelsPerUnit;
  return s;
}

Sprite BilliardArt::stick(Color side, Vec2 size) {
  const int w = static_cast<int>(std::lround(size.x * kPixelsPerUnit));
  // The extra 2 pixels are margin above and below, and h - 2 takes them off the stick's width
  // again. The length has no margin, so tip and butt meet the picture's edges.
  const int h = static_cast<int>(std::lround(size.y * kPixelsPerUnit)) + 2;
  Sprite s = paintSprite(SpriteKey("billiard:stick", side, w, h), w, h, [&](Painter& p) {
    drawStick(p, {0.f, h * 0.5f}, {1.f, 0.f}, static_cast<float>(w), h - 2.f, side);
  });
  s.pixelsPerUnit = kPixelsPerUnit;
  return s;
}

Sprite BilliardArt::outline(float diameter, Color color) {
  const int px = static_cast<int>(std::lround(diameter * kPixelsPerUnit)) + 2;
  Sprite s = paintSprite(SpriteKey("billiard:outline", px, color), px, px, [&](Painter& p) {
    const float r = px * 0.5f - 1.f;
    // At 200 pixels a unit this is a faint ring 12 pixels wide. The solid one over it runs from
    // 2.4 to 9 pixels in, so the faint one shows on both sides, and neither passes the diameter
    // asked for.
    p.fill(ring(p.centre(), r, r - 0.06f * kPixelsPerUnit), color.withAlpha(0.3f));
    p.fill(ring(p.centre(), r - 0.012f * kPixelsPerUnit, r - 0.045f * kPixelsPerUnit), color);
  });
  s.pixelsPerUnit = kPixelsPerUnit;
  return s;
}

Sprite BilliardArt::floor() {
  return paintSprite("billiard:floor", 16, 16, [](Painter& p) { p.image().fill(colors::white); });
}

Sprite BilliardArt::banner(const std::string& text, Color side) {
  return MatchArt::labelled("billiard:banner:" + text, roundedBox(620, 150, 75.f, side, colors::white, 9.f), text, 74,
                            colors::white);
}

Sprite BilliardArt::catalogueButton() {
  using L = BallLook;
  return paintSprite("billiard:button", 400, 400, [](Painter& p) {
    const Vec2 c = p.centre();
    p.fill(roundedBox(c, {196.f, 196.f}, 44.f),
           linearGradient({0.f, 400.f}, shade(kWood, 0.12f), {0.f, 0.f}, shade(kWood, -0.15f)));
    p.fill(roundedBox(c, {166.f, 166.f}, 22.f), radialGradient(c, 230.f, kClothLight, kCloth));
    p.fill(circle({334.f, 334.f}, 40.f), kWoodDark);
    p.fill(circle({334.f, 334.f}, 35.f), radialGradient({334.f, 334.f}, 35.f, kHole, kHoleRim));
    drawBall(p, {285.f, 282.f}, 30.f, L::Red);
    drawBall(p, {120.f, 300.f}, 30.f, L::Blue);
    drawBall(p, {300.f, 150.f}, 30.f, L::Black);
    const Vec2 cue{150.f, 150.f};
    // The line runs from the white ball towards the red one. Both have a radius of 30, so it
    // starts 10 pixels clear of the white edge and stops 32 short of the red.
    drawAim(p, cue + glm::normalize(Vec2(285.f, 282.f) - cue) * 40.f,
            Vec2(285.f, 282.f) - glm::normalize(Vec2(285.f, 282.f) - cue) * 62.f, 9.f);
    drawBall(p, cue, 30.f, L::Cue);
    Vec2 back = glm::normalize(cue - Vec2(285.f, 282.f));
    drawStick(p, cue + back * 44.f, back, 260.f, 22.f, colors::red);
  });
}

CatalogueArt BilliardArt::catalogue(const BilliardTable& t, float r) {
  using L = BallLook;
  CatalogueArt art;

  art.button = catalogueButton();

  art.title = MatchArt::labelled("billiard:title", roundedBox(720, 220, 80.f, kCloth, kWood, 16.f), "BILLIARD", 118,
                                 colors::white);

  art.info = paintSprite("billiard:info", 800, 600, [](Painter& p) {
    // Pull the stick back from the white ball, let go, and the red ball drops.
    p.fill(roundedBox({400.f, 405.f}, {385.f, 160.f}, 40.f), kWood);
    p.fill(roundedBox({400.f, 405.f}, {360.f, 136.f}, 24.f),
           radialGradient({400.f, 405.f}, 420.f, kClothLight, kCloth));
    p.fill(circle({742.f, 405.f}, 44.f), kWoodDark);
    p.fill(circle({742.f, 405.f}, 38.f), radialGradient({742.f, 405.f}, 38.f, kHole, kHoleRim));
    const Vec2 cue{330.f, 405.f}, red{560.f, 405.f};
    drawAim(p, cue + Vec2(42.f, 0.f), red - Vec2(44.f, 0.f), 10.f);
    drawBall(p, cue, 32.f, L::Cue);
    drawBall(p, red, 32.f, L::Red);
    drawArrow(p, red + Vec2(42.f, 0.f), {690.f, 405.f}, 12.f, kGold);
    drawStick(p, cue - Vec2(110.f, 0.f), {-1.f, 0.f}, 200.f, 22.f, colors::red);
    drawFinger(p, {135.f, 402.f}, {108.f, 300.f}, 48.f);
    drawArrow(p, {150.f, 490.f}, {60.f, 490.f}, 10.f, colors::white);
    drawText(p, "PULL BACK, AIM, LET GO", 44, {400.f, 205.f}, kInk);
    // Your colour first, the black ball last.
    drawBall(p, {60.f, 90.f}, 30.f, L::Red);
    drawBall(p, {126.f, 90.f}, 30.f, L::Blue);
    drawText(p, "POT YOURS, THEN", 40, {368.f, 90.f}, kInk);
    drawBall(p, {618.f, 90.f}, 36.f, L::Black);
    drawText(p, "LAST", 36, {722.f, 90.f}, kInk);
  });

  art.background = paintSprite("billiard:background", 456, 736, [](Painter& p) {
    p.fill(roundedBox(p.centre(), p.centre(), 0.f), radialGradient(p.centre(), 460.f, kClothLight, kCloth));
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 5; ++x)
        p.fill(star({45.f + x * 92.f, 46.f + y * 92.f}, 4, 12.f, 5.f), colors::white.withAlpha(0.08f));
  });

  const Vec2 cueSpot{0.f, -t.fieldHalf.y * 0.5f}, foot{0.f, t.fieldHalf.y * 0.5f};
  // The 0.003 added to the radius spaces the rack slightly wider than the balls, leaving gaps of
  // 0.006 between neighbours.
  std::vector<PictureBall> start = rack(foot, r + 0.003f);
  start.push_back({cueSpot, L::Cue});

  art.tutorial.push_back(tutorialFrame("touch", t, r, "TOUCH THE WHITE BALL", start, [cueSpot](const Pen& pen) {
    drawFinger(pen.p, pen.at(cueSpot), pen.at(cueSpot + Vec2(0.55f, -1.1f)), 52.f);
  }));
  art.tutorial.push_back(tutorialFrame("pull", t, r, "PULL BACK TO AIM", start, [cueSpot, r](const Pen& pen) {
    const Vec2 grip = cueSpot + Vec2(0.f, -1.2f);
    // The grip is 1.2 below the white ball and this line points up from it, because the shot goes
    // opposite to the pull. It ends 0.72 above the spot.
    drawAim(pen.p, pen.at(cueSpot + Vec2(0.f, r + 0.05f)), pen.at(cueSpot + Vec2(0.f, 0.6f * 1.2f)), 12.f);
    drawStick(pen.p, pen.at(cueSpot - Vec2(0.f, r + 0.5f)), {0.f, -1.f}, 3.f * pen.ppu, 0.16f * pen.ppu, colors::red);
    drawFinger(pen.p, pen.at(grip), pen.at(grip + Vec2(0.6f, -0.6f)), 52.f);
    drawArrow(pen.p, pen.at(grip + Vec2(-0.45f, 0.3f)), pen.at(grip + Vec2(-0.45f, -0.45f)), 12.f, kGold);
  }));
  // The red ball must stay first in this list: the next frame shows it heading for a pocket, and
  // the one after leaves out the first entry to draw it inside that pocket.
  std::vector<PictureBall> broken = {{{-0.9f, 2.6f}, L::Red},  {{0.5f, 2.2f}, L::Blue},   {{1.1f, 1.6f}, L::Red},
                                     {{-0.4f, 1.5f}, L::Blue}, {{0.5f, 0.35f}, L::Black}, {{-1.2f, 0.3f}, L::Blue},
                                     {{0.9f, -0.4f}, L::Red},  {{-0.5f, -1.1f}, L::Red},  {{1.3f, 2.9f}, L::Blue},
                                     {{0.f, 1.25f}, L::Cue}};
  art.tutorial.push_back(tutorialFrame("shoot", t, r, "LET GO TO SHOOT", broken, [&t](const Pen& pen) {
    // The offset stops the arrow short of a pocket lying up and to the left, so index 3 relies on
    // the order in which pockets() lists them.
    drawArrow(pen.p, pen.at({-1.05f, 2.8f}), pen.at(t.pockets()[3].centre + Vec2(0.2f, -0.2f)), 11.f, kGold);
    for (float dx : {-0.12f, 0.f, 0.12f})
      pen.p.fill(capsule(pen.at({dx, 0.f}), pen.at({dx * 0.5f, 1.0f}), 3.f), colors::white.withAlpha(0.5f));
  }));
  std::vector<PictureBall> potted(broken.begin() + 1, broken.end());
  art.tutorial.push_back(tutorialFrame("again", t, r, "YOUR BALL IN: GO AGAIN", potted, [&t](const Pen& pen) {
    const Vec2 hole = pen.at(t.pockets()[3].centre);
    drawBall(pen.p, hole, 0.1f * pen.ppu, L::Red);
    // The badge's offset is in pixels, so it keeps its distance from the hole at any table scale.
    // The 46 pixel disc leaves a white rim of 6 round the 40 pixel one.
    pen.p.fill(circle(hole + Vec2(95.f, -70.f), 46.f), colors::white);
    pen.p.fill(circle(hole + Vec2(95.f, -70.f), 40.f), colors::red);
    drawText(pen.p, "+1", 40, hole + Vec2(95.f, -70.f), colors::white);
  }));
  std::vector<PictureBall> last = {{{0.6f, 2.55f}, L::Black}, {{-0.8f, 0.4f}, L::Blue}, {{0.3f, 1.1f}, L::Cue}};
  art.tutorial.push_back(tutorialFrame("black", t, r, "BLACK BALL LAST!", last, [&t](const Pen& pen) {
    drawAim(pen.p, pen.at({0.35f, 1.27f}), pen.at({0.55f, 2.4f}), 12.f);
    drawArrow(pen.p, pen.at({0.72f, 2.72f}), pen.at(t.pockets()[2].centre + Vec2(-0.2f, -0.2f)), 11.f, kGold);
    pen.p.fill(roundedBox(pen.at({0.f, -1.1f}), {222.f, 62.f}, 24.f), Color(0.f, 0.f, 0.f, 0.45f));
    drawText(pen.p, "ALL 7 OF YOURS FIRST:", 30, pen.at({0.f, -0.95f}), colors::white);
    drawText(pen.p, "TOO EARLY, YOU LOSE", 30, pen.at({0.f, -1.25f}), kGold);
  }));
  return art;
}

}  // namespace duel
