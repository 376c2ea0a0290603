/*
 * Paints the pool, decks, throwers, balls and line glow out of layered shapes, and puts them
 * together into the catalogue's pictures. The paint functions take their measures from a radius, a
 * unit or the painter's own size, so the same code serves a large scene and a small picture. For
 * the catalogue a PoolPicture describes one moment of a rally, paintPicture draws it from the deck
 * up to the caption, and catalogueArt gathers the finished sprites. Later fills cover earlier
 * ones, so the order of the calls is part of each picture.
 */
#include "games/sports/beachball/BeachBallArt.h"

#include <cmath>

#include "engine/render/art/Icons.h"
#include "engine/render/art/Paint.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextStamp.h"
#include "games/sports/beachball/BeachBallManager.h"
#include "shell/MatchArt.h"

namespace duel::beachball {

namespace sh = art::shapes;
using art::Painter;
using art::Shape;

namespace {

constexpr Color kWaterLight = Color::hex(0x4FC3F7);
constexpr Color kWaterDeep = Color::hex(0x0277BD);
constexpr Color kTile = Color::hex(0xE0F7FA);
constexpr Color kGrout = Color::hex(0x9FC9D1);
constexpr Color kRedDeck = Color::hex(0x6D2A2E);
constexpr Color kRedDeckLight = Color::hex(0x8A3A3C);
constexpr Color kBlueDeck = Color::hex(0x1F3B66);
constexpr Color kBlueDeckLight = Color::hex(0x2B4F84);
constexpr Color kSkin = Color::hex(0xFFCC80);
constexpr Color kSkinShade = Color::hex(0xE0A060);
constexpr Color kInk = Color::hex(0x263238);
constexpr Color kGold = Color::hex(0xFFC107);
// The ball's panels: bright and neither side's colour, so it belongs to nobody.
constexpr Color kPanels[] = {Color::hex(0xFFCA28), colors::white, Color::hex(0xFF7043),
                             colors::white,        Color::hex(0x66BB6A), colors::white};

Color sideColor(bool red) { return red ? colors::red : colors::blue; }

// A wedge from the centre between two angles (less than half a turn).
Shape wedge(Vec2 c, float r, float fromDeg, float toDeg) {
  // The centre plus nine points on an arc of 1.2 r. The polygon's straight edges stay outside the
  // circle of radius r, so a caller that intersects the wedge with that circle gets a round rim. A
  // 60 degree wedge has steps of 7.5 degrees.
  std::vector<Vec2> pts{c};
  for (int i = 0; i <= 8; ++i) {
    const float a = glm::radians(fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / 8.f);
    pts.push_back(c + Vec2(std::cos(a), std::sin(a)) * (r * 1.2f));
  }
  return sh::polygon(pts);
}

}  // namespace

void paintPool(Painter& p, Vec2 c, Vec2 half, Vec2 outer, float unit) {
  // The tiled rim round the water, a grout grid on it.
  p.fill(sh::roundedBox(c, outer, 0.25f * unit), kTile);
  const float tile = 0.45f * unit;
  // Grout starts one tile in and stops more than half a tile short of the far edge, so no thin
  // sliver of tile is left there. The lines cross the whole rim box; the water painted afterwards
  // hides their middle.
  for (float x = c.x - outer.x + tile; x < c.x + outer.x - 0.5f * tile; x += tile)
    p.fill(sh::roundedBox({x, c.y}, {0.012f * unit, outer.y}), kGrout);
  for (float y = c.y - outer.y + tile; y < c.y + outer.y - 0.5f * tile; y += tile)
    p.fill(sh::roundedBox({c.x, y}, {outer.x, 0.012f * unit}), kGrout);
  // The water: deeper in the middle, a darker edge where it meets the rim.
  p.fill(sh::roundedBox(c, half + Vec2(0.05f * unit), 0.12f * unit), Color::hex(0x01579B));
  p.fill(sh::roundedBox(c, half, 0.1f * unit), art::radialGradient(c, std::max(half.x, half.y) * 1.2f, kWaterLight,
                                                                    kWaterDeep));
  // Lane lines on the floor of the pool, seen through the water.
  for (float x : {-0.5f, 0.5f})
    p.fill(sh::capsule({c.x + x * half.x, c.y - half.y + 0.6f * unit}, {c.x + x * half.x, c.y + half.y - 0.6f * unit},
                       0.05f * unit),
           Color::hex(0x01579B).withAlpha(0.35f));
  // Ripples of light on the surface.
  for (int i = 0; i < 14; ++i) {
    // Scatters the ripples by arithmetic instead of random numbers, so the picture comes out the
    // same each time. For i = 1, fx is 0.5 and fy 0.66, which puts the ripple at the centre across
    // and 0.288 of the half height above it. The ranges keep the centres within 0.85 and 0.9 of
    // the water's half size.
    const float fx = std::fmod(0.37f * static_cast<float>(i * i) + 0.13f * static_cast<float>(i), 1.f);
    const float fy = std::fmod(0.61f * static_cast<float>(i) + 0.05f, 1.f);
    const Vec2 at{c.x - half.x * 0.85f + fx * half.x * 1.7f, c.y - half.y * 0.9f + fy * half.y * 1.8f};
    p.fill(sh::arc(at, 0.28f * unit, 20.f, 160.f, 0.035f * unit), colors::white.withAlpha(0.22f));
  }
}

void paintDeck(Painter& p, bool red) {
  const Vec2 s = p.size();
  p.fill(sh::roundedBox(p.centre(), p.centre()), red ? kRedDeck : kBlueDeck);
  // Four square tiles span the width, and rows are added until they pass the top, so the last row
  // may be cut off. Tiles whose row and column add up to an even number get the lighter colour,
  // which makes a chequerboard.
  const float tile = s.x / 4.f;
  for (int row = 0; row * tile < s.y; ++row)
    for (int col = 0; col < 4; ++col)
      if ((row + col) % 2 == 0)
        p.fill(sh::roundedBox({(col + 0.5f) * tile, (row + 0.5f) * tile}, Vec2(tile * 0.47f), tile * 0.08f),
               red ? kRedDeckLight : kBlueDeckLight);
}

void paintBeachBall(Painter& p, Vec2 c, float r, float degrees) {
  p.shadow(sh::circle(c, r), {0.08f * r, -0.12f * r}, 0.12f * r, Color(0.f, 0.f, 0.f, 0.35f));
  p.fill(sh::circle(c, r), kInk);
  // The panels are clipped to 0.96 of the radius, so the dark disc painted before them shows as a
  // thin outline.
  const Shape inside = sh::circle(c, r * 0.96f);
  for (int i = 0; i < 6; ++i) {
    // Angles run counter-clockwise from the right. With degrees at 15, panel 2 covers 135 to 195;
    // the six panels of 60 degrees close the circle without a gap.
    const float from = degrees + 60.f * static_cast<float>(i);
    p.fill(intersect(inside, wedge(c, r, from, from + 60.f)), kPanels[i]);
  }
  p.fill(sh::circle(c, r * 0.2f), colors::white);
  p.fill(sh::ring(c, r * 0.2f, r * 0.16f), art::shade(colors::white, -0.2f));
  // The sun's highlight, always at the top left whatever the ball's turn.
  p.fill(sh::circle(c + Vec2(-0.38f, 0.4f) * r, r * 0.18f), colors::white.withAlpha(0.55f));
}

void paintThrower(Painter& p, Vec2 c, float r, bool red) {
  const Color cap = sideColor(red);
  p.shadow(sh::roundedBox(c, {r, 0.55f * r}, 0.5f * r), {0.f, -0.1f * r}, 0.12f * r, Color(0.f, 0.f, 0.f, 0.4f));
  // Shoulders and back in a swim shirt of the side's colour.
  p.fill(sh::roundedBox(c - Vec2(0.f, 0.1f * r), {r, 0.5f * r}, 0.48f * r), art::shade(cap, -0.35f));
  // Smaller than the darker shape beneath by 0.06 r on each side, which leaves that shape visible
  // as an outline.
  p.fill(sh::roundedBox(c - Vec2(0.f, 0.1f * r), {0.94f * r, 0.44f * r}, 0.42f * r), cap);
  p.fill(sh::capsule(c + Vec2(-0.55f * r, -0.1f * r), c + Vec2(0.55f * r, -0.1f * r), 0.06f * r),
         colors::white.withAlpha(0.8f));
  // The head in a swim cap, goggles on the forehead.
  const Vec2 head = c + Vec2(0.f, 0.12f * r);
  p.fill(sh::circle(head, 0.42f * r), art::shade(cap, -0.45f));
  p.fill(sh::circle(head, 0.38f * r), art::radialGradient(head + Vec2(-0.1f, 0.1f) * r, 0.5f * r,
                                                          art::shade(cap, 0.35f), cap));
  p.fill(sh::capsule(head + Vec2(-0.3f, 0.22f) * r, head + Vec2(0.3f, 0.22f) * r, 0.06f * r), kInk);
  for (float x : {-0.16f, 0.16f}) p.fill(sh::circle(head + Vec2(x, 0.26f) * r, 0.09f * r), Color::hex(0x80DEEA));
}

void paintArms(Painter& p, Vec2 s, float r) {
  for (float side : {-1.f, 1.f}) {
    // The shoulders are 0.78 r out and a little behind the given point, the hands 0.3 r out and
    // ahead of it, so the arms close in towards a ball held in front.
    const Vec2 shoulder = s + Vec2(side * 0.78f * r, -0.3f * r);
    const Vec2 hand = s + Vec2(side * 0.3f * r, 0.55f * r);
    const Shape arm = sh::capsule(shoulder, hand, 0.16f * r);
    // The same arm grown by 0.04 r goes first and becomes the dark edge.
    p.fill(arm.offset(0.04f * r), art::shade(kSkinShade, -0.3f));
    p.fill(arm, kSkinShade);
    p.fill(sh::circle(hand, 0.2f * r), kSkin);
  }
}

void paintSmallBall(Painter& p, Vec2 c, float r, bool red) {
  const Color col = sideColor(red);
  p.fill(sh::circle(c, r), colors::white);
  p.fill(sh::circle(c, r * 0.84f), art::radialGradient(c + Vec2(-0.3f, 0.3f) * r, r * 1.3f, art::shade(col, 0.4f), col));
  p.fill(sh::arc(c, r * 0.55f, 200.f, 340.f, r * 0.16f), colors::white.withAlpha(0.85f));
}

void paintLineGlow(Painter& p, bool red) {
  const Vec2 s = p.size();
  const float h = s.y;
  // The end points sit half a height in from each side and the radius is half a height, so the
  // rounded ends just touch the picture's edges. This needs a picture at least as wide as it is
  // high.
  p.fill(sh::capsule({h * 0.5f, h * 0.5f}, {s.x - h * 0.5f, h * 0.5f}, h * 0.5f), sideColor(red).withAlpha(0.45f));
  p.fill(sh::capsule({h * 0.5f, h * 0.5f}, {s.x - h * 0.5f, h * 0.5f}, h * 0.22f), colors::white);
}

// ---- catalogue pictures ---------------------------------------------------------------

namespace {

// A moment of a rally in world units, the pool 2.2 wide each side of the middle.
struct PoolPicture {
  Vec2 ball{0.f, 0.f};
  float redAim = 0.f, blueAim = 0.f;  // degrees off straight, counter-clockwise
  std::vector<std::pair<Vec2, bool>> balls;  // thrown balls, red or not
  int glow = 0;                       // 1: red's line is lit, 2: blue's
  bool tap = false;                   // a finger taps red's half
  std::string caption;
};

// The water's half size in picture units. paintPicture also draws the two scoring lines at plus
// and minus the half length.
constexpr float kPicturePoolHalfWidth = 2.2f;
constexpr float kPicturePoolHalfLength = 2.9f;
// With a body radius of 0.55 the thrower begins where the rim ends: 4.15 - 0.55 = 3.6 = 2.9 + 0.7.
// Change the rim or the body in paintPicture and this has to follow.
constexpr float kPictureThrowerY = 4.15f;

// Blends `src` centred on a painter point, turned counter-clockwise by
// `degrees`: each pixel around the point takes the source pixel under it.
void stampTurned(Image& dst, const Image& src, Vec2 at, float degrees) {
  const float cs = std::cos(glm::radians(degrees)), sn = std::sin(glm::radians(degrees));
  const Vec2 srcCentre(src.width * 0.5f, src.height * 0.5f);
  // Three quarters of the longer side is more than half the diagonal at any turn, so no corner is
  // cut off. A square of 100 has a half diagonal of about 71 and gets a reach of 76.
  const int reach = static_cast<int>(0.75f * static_cast<float>(std::max(src.width, src.height))) + 1;
  for (int y = static_cast<int>(at.y) - reach; y <= static_cast<int>(at.y) + reach; ++y)
    for (int x = static_cast<int>(at.x) - reach; x <= static_cast<int>(at.x) + reach; ++x) {
      const Vec2 d = Vec2(x + 0.5f, y + 0.5f) - at;
      // Turns the offset back by the same angle to find the source pixel, which leaves no holes as
      // turning source pixels forward would. At 90 degrees an offset of {0, 10} reads the source
      // at {10, 0}: what was on the right is now on top.
      const Vec2 from = srcCentre + Vec2(d.x * cs + d.y * sn, -d.x * sn + d.y * cs);
      const int col = static_cast<int>(std::floor(from.x));
      // Painter y counts up from the bottom but image rows count down from the top, hence the flip
      // here and again when the pixel is written.
      const int row = src.height - 1 - static_cast<int>(std::floor(from.y));
      if (col < 0 || row < 0 || col >= src.width || row >= src.height) continue;
      const Color px = src.pixel(col, row);
      // The colour goes in opaque and its alpha separately as the amount to blend; fully clear
      // pixels are left out.
      if (px.a > 0.f) dst.blendPixel(x, dst.height - 1 - y, px.withAlpha(1.f), px.a);
    }
}

void paintPicture(Painter& p, Vec2 c, Vec2 half, float unit, const PoolPicture& f) {
  // Turns picture units, measured from the middle of the pool, into pixels. At 80 pixels a unit,
  // {0, 2.9} lands 232 pixels above the centre.
  auto world = [&](Vec2 w) { return c + w * unit; };
  p.fill(sh::roundedBox(c + Vec2(0.f, half.y * 0.5f), {half.x, half.y * 0.5f}), kBlueDeck);
  p.fill(sh::roundedBox(c - Vec2(0.f, half.y * 0.5f), {half.x, half.y * 0.5f}), kRedDeck);
  const Vec2 water = Vec2(kPicturePoolHalfWidth, kPicturePoolHalfLength) * unit;
  paintPool(p, c, water, water + Vec2(0.35f, 0.7f) * unit, unit);
  for (bool red : {true, false}) {
    const float y = (red ? 1.f : -1.f) * kPicturePoolHalfLength;  // red's line is at blue's end
    const bool lit = f.glow == (red ? 1 : 2);
    p.fill(sh::capsule(world({-kPicturePoolHalfWidth, y}), world({kPicturePoolHalfWidth, y}), (lit ? 0.12f : 0.05f) * unit),
           lit ? sideColor(red) : colors::white.withAlpha(0.7f));
  }
  for (const auto& [at, red] : f.balls) paintSmallBall(p, world(at), 0.16f * unit, red);
  paintBeachBall(p, world(f.ball), 0.7f * unit, 15.f);
  for (bool red : {true, false}) {
    const Vec2 at = world({0.f, red ? -kPictureThrowerY : kPictureThrowerY});
    // Blue faces down the picture, so half a turn is added to its aim. An aim of 0 gives red the
    // direction {0, 1} and blue {0, -1}; a positive aim leans red to the left and blue to the
    // right.
    const float aim = red ? f.redAim : f.blueAim + 180.f;
    const Vec2 dir = Vec2(-std::sin(glm::radians(aim)), std::cos(glm::radians(aim)));
    // Dots from 0.9 to 2.5 units away, fading from 0.6 to 0.2 in strength.
    for (int i = 1; i <= 5; ++i)  // the aim, dotted
      p.fill(sh::circle(at + dir * (0.5f + 0.4f * static_cast<float>(i)) * unit, 0.05f * unit),
             colors::white.withAlpha(0.7f - 0.1f * static_cast<float>(i)));
    // The paint functions draw a thrower facing up only, so it is painted upright in an image of
    // its own and then stamped turned. The ball's top reaches 0.62 + 0.16 = 0.78 units above the
    // centre, just inside the 0.8 there is; a bigger ball or longer arms need a bigger image.
    Image body(static_cast<int>(1.6f * unit), static_cast<int>(1.6f * unit));
    Painter bp(body);
    paintArms(bp, bp.centre() + Vec2(0.f, 0.3f * unit), 0.55f * unit);
    paintThrower(bp, bp.centre(), 0.55f * unit, red);
    paintSmallBall(bp, bp.centre() + Vec2(0.f, 0.62f * unit), 0.16f * unit, red);
    stampTurned(p.image(), body, at, aim);
  }
  if (f.tap) stampImage(p.image(), art::hand(static_cast<int>(1.1f * unit)).texture->image(), world({1.3f, -3.6f}));
  if (!f.caption.empty()) {
    // Painted last and across the middle, so the caption stays readable over the ball and the
    // water.
    p.fill(sh::roundedBox(c, {half.x - 0.3f * unit, 0.42f * unit}, 0.42f * unit), kInk.withAlpha(0.85f));
    stampWords(p.image(), f.caption, static_cast<int>(0.4f * unit), c, colors::white);
  }
}

// The picture's world is 10 units high.
Sprite picture(const std::string& key, int w, int h, const PoolPicture& f) {
  // The lambda holds f by reference, so the painting has to be done before this call returns. The
  // unit is a tenth of the height: 80 pixels for a picture 800 high.
  return art::paintSprite("beachball:" + key, w, h, [&f](Painter& p) {
    paintPicture(p, p.centre(), p.centre(), p.size().y / 10.f, f);
  });
}

PoolPicture aimAndTap() {
  PoolPicture f;
  f.redAim = -12.f;
  f.blueAim = 20.f;
  f.balls = {{{0.35f, -2.4f}, true}};
  f.tap = true;
  f.caption = "TAP TO THROW";
  return f;
}

PoolPicture pushTheBall() {
  PoolPicture f;
  f.ball = {0.3f, 1.2f};
  f.redAim = 8.f;
  f.blueAim = -25.f;
  f.balls = {{{0.25f, 0.3f}, true}, {{-0.2f, -1.f}, true}, {{-1.2f, 2.4f}, false}};
  f.caption = "PUSH THE BALL";
  return f;
}

PoolPicture bankOffTheWall() {
  PoolPicture f;
  f.ball = {-0.6f, 0.6f};
  f.redAim = 40.f;
  f.blueAim = 5.f;
  // The first ball's left edge is at -2.16, almost at the wall's -2.2, and the second is already
  // on its way back towards the beach ball.
  f.balls = {{{-2.f, -1.2f}, true}, {{-1.4f, -0.3f}, true}};
  f.caption = "BANK OFF THE WALLS";
  return f;
}

PoolPicture overTheLine() {
  PoolPicture f;
  // The ball's centre is just past red's line at 2.9, which is the line lit below.
  f.ball = {0.4f, 2.95f};
  f.redAim = -5.f;
  f.glow = 1;
  f.caption = "OVER THE FAR LINE: +1";
  return f;
}

}  // namespace

Sprite buttonPicture() {
  PoolPicture f = pushTheBall();
  f.caption.clear();
  return art::paintSprite("beachball:button", 400, 400, [&f](Painter& p) {
    p.fill(sh::roundedBox(p.centre(), Vec2(198.f), 56.f), kInk);
    // The middle of the pool, close up: 6.4 units high.
    p.fill(sh::roundedBox(p.centre(), Vec2(190.f), 48.f), kWaterDeep);
    // At 40 pixels a unit the throwers stand 166 pixels from the centre, within the 190 pixels of
    // half height the picture has.
    paintPicture(p, p.centre(), Vec2(190.f), 400.f / 10.f, f);
  });
}

CatalogueArt catalogueArt() {
  CatalogueArt a;
  a.button = buttonPicture();
  a.title = MatchArt::titleCard("beachball", "BEACH BALL", 100, [](Painter& p, const Shape&) {
    paintBeachBall(p, {120.f, 150.f}, 80.f, 10.f);
    paintSmallBall(p, {985.f, 160.f}, 34.f, true);
    paintSmallBall(p, {1040.f, 90.f}, 26.f, false);
  });
  a.info = art::paintSprite("beachball:info", 800, 1100, [](Painter& p) {
    Image& img = p.image();
    p.fill(sh::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), art::palette::paper);
    p.fill(sh::roundedBox({400.f, 1035.f}, {380.f, 50.f}, 40.f), colors::red);
    stampWords(img, "TAP YOUR HALF TO THROW", 42, {400.f, 1035.f}, colors::white);
    PoolPicture rally = pushTheBall();
    rally.caption.clear();
    rally.tap = true;
    // A half height of 340 at 68 pixels a unit is 5 units, the same 10 unit view as the tutorial
    // pages.
    paintPicture(p, {400.f, 640.f}, {250.f, 340.f}, 68.f, rally);
    stampWords(img, "YOUR THROWER SWINGS BY ITSELF", 32, {400.f, 250.f}, kInk);
    stampWords(img, "THROW WHEN IT FACES THE BALL", 32, {400.f, 200.f}, kInk);
    stampWords(img, "PUSH THE BIG BALL OVER THE FAR LINE", 30, {400.f, 150.f}, kInk);
    // The number comes from the manager's constant, so the instructions follow the rule when it
    // changes; the last tutorial page does the same.
    stampWords(img, "FIRST TO " + std::to_string(BeachBallManager::kWinPoints) + " POINTS WINS", 40, {400.f, 80.f},
               kInk);
  });
  a.background = art::gradientBox(540, 960, kBlueDeck, kRedDeck);
  PoolPicture win = overTheLine();
  win.caption = "FIRST TO " + std::to_string(BeachBallManager::kWinPoints) + " WINS";
  win.glow = 1;
  // The pages go from a single throw to winning the match, and each has its own key.
  a.tutorial = {picture("tutorial1", 450, 800, aimAndTap()), picture("tutorial2", 450, 800, pushTheBall()),
                picture("tutorial3", 450, 800, bankOffTheWall()), picture("tutorial4", 450, 800, overTheLine()),
                picture("tutorial5", 450, 800, win)};
  return a;
}

}  // namespace duel::beachball
