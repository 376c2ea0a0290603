/*
 * Paints the game's pictures from shapes in code. Small helpers draw a stroke, a joystick and a
 * roller; paintMoment layers them into a phone's screen from the facts in a Moment, and screen
 * turns that into a captioned sprite for the tutorial. paintRoller serves both the sprite used in
 * play and the catalogue's pictures, so a change to it shows in both. Layouts are in world units
 * times `unit` pixels, with y growing upwards, and whatever is painted later covers what came
 * before.
 */
#include "games/arena/paintfight/PaintFightPictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/art/Icons.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextStamp.h"
#include "shell/MatchArt.h"

namespace duel::paintfight::pictures {

namespace {

namespace sh = art::shapes;
using art::Painter;

constexpr Color kInk = art::palette::ink;
constexpr Color kPaper = Color::hex(0xFFF8E7);
constexpr Color kPaperLine = Color::hex(0xF6EDD8);
constexpr Color kWood = Color::hex(0xA1683A);
constexpr Color kWoodDark = Color::hex(0x6D4424);
constexpr Color kMetal = Color::hex(0xB0BEC5);
constexpr Color kMetalDark = Color::hex(0x546E7A);
constexpr Color kGrip = Color::hex(0x37474F);

// The roller in world units with the drum's centre at the origin, facing up.
constexpr float kDrumHalfWidth = 0.44f;
constexpr float kDrumHalfDepth = 0.16f;
constexpr float kHandleLength = 0.78f;  // from the drum's centre back to the grip's end
// Room for the whole roller: with the drum's centre 0.3 below the top, 1.0 unit is left under it
// for the handle's 0.78, and 0.52 on either side for a drum of 0.44. A longer handle needs a
// taller picture.
constexpr Vec2 kRollerPictureSize{1.04f, 1.3f};
constexpr float kDrumFromTop = 0.3f;  // the drum's centre below the picture's top
constexpr float kPicturePx = 128.f;   // texture pixels per world unit: crisp on big screens

// Matches the stripe in play, a dab of 41 canvas pixels at 50 to the unit. Nothing links the two
// values, so they have to be changed together.
constexpr float kStripe = 0.82f;  // a painted stripe's breadth, world units

// ---- one moment of play, for the catalogue's pictures -------------------------

struct Stroke {
  std::vector<Vec2> points;  // world units
  bool red = true;
};

struct Moment {
  // Painted first to last, so a later stroke covers an earlier one where they cross.
  std::vector<Stroke> strokes;
  Vec2 redRoller{0.f, -2.f}, blueRoller{0.f, 2.f};
  float redFacing = 0.f, blueFacing = 180.f;  // degrees from facing up
  Vec2 redPush{0.f}, bluePush{0.f};           // the sticks' knobs, -1 … 1
  bool thumbs = true;
  std::string clock = "0:42";
  // Fixed words, not counted from the strokes; an empty share is left off the screen.
  std::string redShare, blueShare;
  std::string caption;
};

void stampPicture(Painter& p, const Sprite& s, Vec2 at, bool turned = false) {
  if (s.texture) stampImage(p.image(), s.texture->image(), at, turned);
}

// Each pair of neighbouring points becomes a band, and a square on both its ends fills the corner
// at a bend. `clip`, when given, cuts every piece, so a stroke may run past the board. A stroke
// without points paints nothing.
void paintStroke(Painter& p, Vec2 centre, float unit, const Stroke& s, const art::Shape* clip = nullptr) {
  auto cut = [&](const art::Shape& shape) { return clip ? art::intersect(shape, *clip) : shape; };
  const Color c = s.red ? kRedPaint : kBluePaint;
  std::vector<Vec2> pts;
  for (Vec2 v : s.points) pts.push_back(centre + v * unit);
  // One point makes no pair, so a near twin is added and the loop runs once: a roller's first dab
  // comes out as a square.
  if (pts.size() == 1) pts.push_back(pts.front() + Vec2(0.01f));
  // Squares joined pixel by pixel: a band with square ends.
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    p.fill(cut(sh::polyline({pts[i], pts[i + 1]}, kStripe * unit)), c);
    for (Vec2 end : {pts[i], pts[i + 1]}) p.fill(cut(sh::roundedBox(end, Vec2(kStripe * 0.5f * unit))), c);
  }
}

void paintStick(Painter& p, Vec2 at, float unit, bool red, Vec2 push, bool thumb) {
  const Color c = red ? kRedPaint : kBluePaint;
  const float r = 0.62f * unit;
  p.fill(sh::ring(at, r, r * 0.82f), art::shade(c, 0.45f));
  // Blue's push is given as blue sees it, so its sign is flipped: {0, 1} moves red's knob up the
  // picture and blue's down it. A full push along one axis takes the knob's centre 0.6 of the
  // ring's radius out.
  const Vec2 knob = at + push * (red ? 1.f : -1.f) * r * 0.6f;
  p.fill(sh::circle(knob, 0.3f * unit), c);
  if (thumb) stampPicture(p, art::hand(static_cast<int>(0.9f * unit)), knob + Vec2(0.f, red ? -0.3f : 0.3f) * unit, !red);
}

// A phone's screen, `unit` pixels to a world unit around `centre`, 5.6 x 10 units.
void paintMoment(Painter& p, Vec2 centre, float unit, const Moment& m) {
  const Vec2 half{2.8f * unit, 5.f * unit};
  p.fill(sh::roundedBox(centre + Vec2(0.f, 0.5f * half.y), Vec2(half.x, 0.5f * half.y)), Color::hex(0x22467A));
  p.fill(sh::roundedBox(centre - Vec2(0.f, 0.5f * half.y), Vec2(half.x, 0.5f * half.y)), Color::hex(0x8E2A2E));
  const Vec2 board{2.68f * unit, 3.2f * unit};
  p.fill(sh::roundedBox(centre, board + Vec2(0.1f * unit), 0.08f * unit), kWood);
  p.fill(sh::roundedBox(centre, board), kPaper);
  const art::Shape paper = sh::roundedBox(centre, board);
  for (const Stroke& st : m.strokes) paintStroke(p, centre, unit, st, &paper);  // only what lies on the canvas shows
  // The rollers follow all the strokes, or the second side's paint could cover the first side's
  // roller.
  paintRoller(p, centre + m.redRoller * unit, unit, kRedPaint, m.redFacing);
  paintRoller(p, centre + m.blueRoller * unit, unit, kBluePaint, m.blueFacing);
  // Each strip runs from the canvas's edge at 3.2 to the screen's edge at 5. A stick of radius
  // 0.62 centred at 4.15 fills 3.53 to 4.77, which keeps it clear of the wooden frame ending at
  // 3.3.
  paintStick(p, centre + Vec2(0.f, -4.15f * unit), unit, true, m.redPush, m.thumbs);
  paintStick(p, centre + Vec2(0.f, 4.15f * unit), unit, false, m.bluePush, m.thumbs);
  const int clockPx = static_cast<int>(0.42f * unit);
  stampWords(p.image(), m.clock, clockPx, centre + Vec2(-2.2f, -3.75f) * unit, colors::white);
  // Blue's words stand at the point opposite red's through the centre and are turned to be read
  // from blue's end.
  stampWords(p.image(), m.clock, clockPx, centre + Vec2(2.2f, 3.75f) * unit, colors::white, true);
  const int sharePx = static_cast<int>(0.6f * unit);
  if (!m.redShare.empty()) stampWords(p.image(), m.redShare, sharePx, centre + Vec2(2.1f, -4.5f) * unit, kRedPaint);
  if (!m.blueShare.empty())
    stampWords(p.image(), m.blueShare, sharePx, centre + Vec2(-2.1f, 4.5f) * unit, kBluePaint, true);
}

Sprite screen(const std::string& key, int w, int h, const Moment& m) {
  return art::paintSprite(key, w, h, [&](Painter& p) {
    const float band = m.caption.empty() ? 0.f : h * 0.1f;
    // The tighter direction sets the scale, with a little room around the 5.6 x 10 screen. For 560
    // x 1000 with a caption the band is 100, so 900 / 10.4 = 86.5 beats 560 / 5.8 = 96.6 and the
    // height decides.
    const float unit = std::min((h - band) / 10.4f, w / 5.8f);
    const Vec2 centre{w * 0.5f, (h - band) * 0.5f};
    p.fill(sh::roundedBox(p.centre(), p.centre()), kInk);
    paintMoment(p, centre, unit, m);
    if (band > 0.f) {
      // The band lies along the top; `centre` above was already placed in the middle of what is
      // left below it.
      p.fill(sh::roundedBox({w * 0.5f, h - band * 0.5f}, {w * 0.5f, band * 0.5f}), colors::white);
      stampWords(p.image(), m.caption, static_cast<int>(band * 0.34f), {w * 0.5f, h - band * 0.5f}, kInk);
    }
  });
}

void paintSplat(Painter& p, Vec2 c, float r, Color col) {
  p.fill(sh::circle(c, r), col);
  for (int i = 0; i < 7; ++i) {
    const float a = glm::radians(360.f / 7.f * i + 20.f);
    const Vec2 d{std::cos(a), std::sin(a)};
    p.fill(sh::circle(c + d * r * (1.05f + 0.25f * (i % 3)), r * (0.18f + 0.06f * (i % 2))), col);
  }
}

Moment midMatch() {
  Moment m;
  // The order tells the story: blue's stroke comes second and cuts across red's stripe at y -0.4.
  // Red's last stroke carries on from where its first one ended. Each roller stands at the end of
  // its side's latest stroke, so the two must be moved together.
  m.strokes = {{{{-1.8f, -2.6f}, {-1.8f, -0.4f}, {0.6f, -0.4f}, {0.6f, -1.6f}}, true},
               {{{1.9f, 2.6f}, {1.9f, 0.6f}, {-0.8f, 0.6f}, {-0.8f, -0.9f}}, false},
               {{{0.6f, -1.6f}, {1.6f, -1.6f}}, true}};
  m.redRoller = {1.6f, -1.6f};
  m.redFacing = -90.f;
  m.redPush = {1.f, 0.f};
  m.blueRoller = {-0.8f, -0.9f};
  m.blueFacing = 180.f;
  m.bluePush = {0.f, 1.f};  // blue pushes towards red, seen from blue's side
  m.redShare = "18%";
  m.blueShare = "17%";
  return m;
}

}  // namespace

// Shapes are laid out for a roller facing up, and `place` then turns each about the drum's centre.
// Positive degrees turn anticlockwise: 90 faces left, -90 right.
void paintRoller(Painter& p, Vec2 drum, float unit, Color paint, float degrees) {
  auto at = [&](float x, float y) { return drum + Vec2(x, y) * unit; };
  auto place = [&](const art::Shape& s) { return s.rotate(degrees, drum); };
  const float w = 0.035f * unit;  // the wire frame's half-thickness
  // The frame: out of the drum's right end, back to the middle, then the handle.
  const std::vector<Vec2> wire{at(kDrumHalfWidth + 0.02f, 0.f), at(kDrumHalfWidth + 0.06f, -0.12f),
                               at(0.08f, -0.3f), at(0.f, -0.38f)};
  // The shadow's offset is not turned by `place`, so it falls the same way whatever the heading
  // painted here.
  p.shadow(place(sh::roundedBox(drum, Vec2(kDrumHalfWidth, kDrumHalfDepth) * unit, 0.08f * unit)),
           {0.03f * unit, -0.05f * unit}, 0.05f * unit, Color(0.f, 0.f, 0.f, 0.35f));
  // Outlines are made by painting a slightly grown shape in a darker colour first and the shape
  // itself over it; the handle and the drum below do the same.
  p.fill(place(sh::polyline(wire, 2.f * w).offset(0.01f * unit)), kMetalDark);
  p.fill(place(sh::polyline(wire, 2.f * w)), kMetal);
  p.fill(place(sh::capsule(at(0.f, -0.4f), at(0.f, -kHandleLength + 0.06f), 0.07f * unit).offset(0.015f * unit)), kInk);
  p.fill(place(sh::capsule(at(0.f, -0.4f), at(0.f, -kHandleLength + 0.06f), 0.07f * unit)), kGrip);
  p.fill(place(sh::capsule(at(-0.02f, -0.46f), at(-0.02f, -kHandleLength + 0.1f), 0.02f * unit)),
         colors::white.withAlpha(0.25f));
  // The drum: end caps, the paint-soaked nap, a shine and a wet edge.
  const art::Shape drumShape = place(sh::roundedBox(drum, Vec2(kDrumHalfWidth, kDrumHalfDepth) * unit, 0.08f * unit));
  p.fill(drumShape.offset(0.02f * unit), art::shade(paint, -0.5f));
  p.fill(drumShape, paint);
  // The shine lies ahead of the drum's middle and the dark wet edge behind it, both inside its
  // half-depth of 0.16.
  p.fill(place(sh::roundedBox(at(0.f, 0.07f), Vec2(kDrumHalfWidth - 0.05f, 0.035f) * unit, 0.03f * unit)),
         art::shade(paint, 0.4f));
  p.fill(place(sh::roundedBox(at(0.f, -0.1f), Vec2(kDrumHalfWidth - 0.02f, 0.03f) * unit, 0.03f * unit)),
         art::shade(paint, -0.25f));
  for (float x : {-kDrumHalfWidth - 0.01f, kDrumHalfWidth + 0.01f})
    p.fill(place(sh::roundedBox(at(x, 0.f), Vec2(0.03f, kDrumHalfDepth - 0.02f) * unit, 0.02f * unit)), kMetalDark);
}

Vec2 rollerSize() { return kRollerPictureSize; }

Sprite roller(Color paint) {
  const int w = static_cast<int>(kRollerPictureSize.x * kPicturePx);
  const int h = static_cast<int>(kRollerPictureSize.y * kPicturePx);
  // The red and blue parts are enough to give the two paints different keys; a further paint must
  // differ from them in one of these.
  const std::string key = "paintfight:roller:" + std::to_string(paint.r) + std::to_string(paint.b);
  Sprite s = art::paintSprite(key, w, h, [&](Painter& p) {
    paintRoller(p, {w * 0.5f, h - kDrumFromTop * kPicturePx}, kPicturePx, paint);
  });
  // Measured from the bottom: 1 - 0.3 / 1.3 = 0.77, the height at which the drum was just painted.
  // If the two disagree, the sprite no longer turns about its drum.
  s.pivot = {0.5f, 1.f - kDrumFromTop / kRollerPictureSize.y};
  return s;
}

Sprite easel(Vec2 size, float rim) {
  const float ppu = 40.f;  // a soft board: the canvas's own pixels cover most of it
  const int w = static_cast<int>((size.x + 2.f * rim) * ppu), h = static_cast<int>((size.y + 2.f * rim) * ppu);
  // The board's width follows the screen's, so the pixel size is part of the key.
  return art::paintSprite("paintfight:easel:" + std::to_string(w) + "x" + std::to_string(h), w, h, [&](Painter& p) {
    const Vec2 c = p.centre();
    p.fill(sh::roundedBox(c, c, rim * ppu), art::linearGradient({0.f, 0.f}, kWoodDark, {0.f, float(h)}, kWood));
    p.fill(sh::roundedBox(c, c - Vec2(rim * ppu)), kPaper);
    // A line every 20 pixels is one every half unit at 40 pixels to the unit; the first lies 20
    // pixels in from the rim.
    for (float y = rim * ppu + 20.f; y < h - rim * ppu; y += 20.f)  // the paper's faint grain
      p.fill(sh::roundedBox({c.x, y}, {c.x - rim * ppu, 0.5f}), kPaperLine);
  });
}

Sprite button() {
  return art::paintSprite("paintfight:button", 400, 400, [](Painter& p) {
    const Vec2 c = p.centre();
    p.fill(sh::roundedBox(c, Vec2(198.f), 56.f), kWood);
    p.fill(sh::roundedBox(c, Vec2(180.f), 44.f), kPaper);
    const float u = 70.f;
    // No clip is needed: the farthest stroke ends (1.9 + 0.41) * 70 = 162 pixels from the middle,
    // inside the paper's 180. Longer strokes would run onto the wood.
    paintStroke(p, c, u, {{{-1.9f, -1.2f}, {0.4f, -1.2f}, {0.4f, 0.2f}}, true});
    paintStroke(p, c, u, {{{1.9f, 1.3f}, {-0.6f, 1.3f}, {-0.6f, -0.1f}}, false});
    paintSplat(p, c + Vec2(1.5f, -1.6f) * u, 0.35f * u, kRedPaint);
    paintSplat(p, c + Vec2(-1.6f, 1.7f) * u, 0.3f * u, kBluePaint);
    paintRoller(p, c + Vec2(0.4f, 0.35f) * u, u * 1.2f, kRedPaint, 0.f);
    paintRoller(p, c + Vec2(-0.6f, -0.25f) * u, u * 1.2f, kBluePaint, 180.f);
  });
}

CatalogueArt catalogue() {
  CatalogueArt a;
  a.button = button();
  a.title = MatchArt::titleCard("paintfight", "PAINT FIGHT", 100, [](Painter& p, const art::Shape& card) {
    // Cuts the stripes to the card's outline. Blue's stripe and roller mirror red's through the
    // point (550, 130): 150 + 950 = 1100 and 64 + 196 = 260.
    auto clip = [&](const art::Shape& s) { return art::intersect(s, card); };
    // Each stripe ends in its roller, clear of the name in the middle.
    p.fill(clip(sh::capsule({20.f, 64.f}, {125.f, 64.f}, 34.f)), kRedPaint);
    p.fill(clip(sh::capsule({975.f, 196.f}, {1080.f, 196.f}, 34.f)), kBluePaint);
    paintRoller(p, {150.f, 64.f}, 90.f, kRedPaint, -90.f);
    paintRoller(p, {950.f, 196.f}, 90.f, kBluePaint, 90.f);
  });

  a.info = art::paintSprite("paintfight:info", 800, 1100, [](Painter& p) {
    Image& img = p.image();
    p.fill(sh::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), art::palette::paper);
    p.fill(sh::roundedBox({400.f, 1035.f}, {380.f, 50.f}, 40.f), kRedPaint);
    stampWords(img, "STEER YOUR ROLLER", 44, {400.f, 1035.f}, colors::white);
    Moment m = midMatch();
    p.fill(sh::roundedBox({400.f, 620.f}, {190.f, 330.f}, 24.f), kInk);
    // At 62 pixels to a unit the screen is about 347 x 620, which leaves an ink border inside the
    // 380 x 660 frame.
    paintMoment(p, {400.f, 620.f}, 62.f, m);
    stampWords(img, "PUSH YOUR JOYSTICK: YOUR ROLLER", 34, {400.f, 240.f}, kInk);
    stampWords(img, "PAINTS WHEREVER IT GOES", 34, {400.f, 195.f}, kInk);
    stampWords(img, "PAINT OVER THE OTHER COLOUR", 34, {400.f, 140.f}, kInk);
    stampWords(img, "1 MINUTE: MORE PAINT WINS", 40, {400.f, 70.f}, kInk);
  });

  a.background = art::gradientBox(540, 960, Color::hex(0x22467A), Color::hex(0x8E2A2E));

  constexpr int kW = 560, kH = 1000;
  Moment start;
  // One dab under each roller at its default place, so these points must follow redRoller and
  // blueRoller.
  start.strokes = {{{{0.f, -2.f}}, true}, {{{0.f, 2.f}}, false}};
  start.redPush = {0.f, 1.f};
  start.redFacing = 0.f;
  start.clock = "1:00";
  start.redShare = "1%";
  start.blueShare = "1%";
  start.caption = "PUSH YOUR JOYSTICK";

  Moment paint;
  paint.strokes = {{{{0.f, -2.f}, {0.f, -0.6f}, {-1.8f, -0.6f}}, true}, {{{0.f, 2.f}, {1.6f, 2.f}, {1.6f, 0.4f}}, false}};
  paint.redRoller = {-1.8f, -0.6f};
  paint.redFacing = 90.f;
  paint.redPush = {-1.f, 0.f};
  paint.blueRoller = {1.6f, 0.4f};
  paint.bluePush = {0.f, 1.f};
  paint.clock = "0:51";
  paint.redShare = "8%";
  paint.blueShare = "8%";
  paint.caption = "YOUR ROLLER PAINTS";

  Moment over = midMatch();
  over.caption = "PAINT OVER THEIRS";

  // Only what differs from mid-match is set. The added strokes lie over the earlier ones, and
  // red's run up the right side takes over much of blue's stripe there. The lifted thumbs go with
  // the stopped clock.
  Moment end = midMatch();
  end.strokes.push_back({{{-2.f, 2.4f}, {-2.f, -2.4f}, {2.f, -2.4f}, {2.f, 2.4f}}, true});
  end.strokes.push_back({{{-1.f, 2.4f}, {1.f, 2.4f}}, false});
  end.clock = "0:00";
  end.thumbs = false;
  end.redShare = "46%";
  end.blueShare = "21%";
  end.caption = "TIME UP: MORE PAINT WINS";
  a.tutorial = {screen("paintfight:tutorial1", kW, kH, start), screen("paintfight:tutorial2", kW, kH, paint),
                screen("paintfight:tutorial3", kW, kH, over), screen("paintfight:tutorial4", kW, kH, end)};
  return a;
}

}  // namespace duel::paintfight::pictures
