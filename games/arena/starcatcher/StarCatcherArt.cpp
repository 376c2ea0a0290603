/*
 * Paints the game's art in layers, each fill covering the ones before it, so the order of fills is
 * part of every picture. The paint functions draw one thing at a given centre and scale, which
 * lets the same rocket, star and hole serve both the scene sprites and the catalogue. The sprite
 * functions run them on a canvas sized from the world sizes in the header. For a moment of play, a
 * FieldPicture lists what is where in world units, paintPicture turns it into pixels, and
 * catalogueArt gathers the results with captions and rules text. Painter y grows upwards.
 */
#include "games/arena/starcatcher/StarCatcherArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextStamp.h"
#include "shell/MatchArt.h"

namespace duel::starcatcher {

namespace {

namespace shapes = art::shapes;
using art::Painter;
using art::Shape;

constexpr float kArtPx = 128.f;  // texture pixels per world unit: crisp on big screens
constexpr float kSpacePx = 64.f; // the backdrop is soft anyway

constexpr Color kInk = art::palette::ink;
constexpr Color kGold = art::palette::gold;
constexpr Color kHull = Color::hex(0xECEFF1);
constexpr Color kHullShade = Color::hex(0xB0BEC5);
constexpr Color kGlass = Color::hex(0x81D4FA);
constexpr Color kNozzle = Color::hex(0x546E7A);
constexpr Color kSpace = Color::hex(0x0B1026);
constexpr Color kSpaceDeep = Color::hex(0x060818);
constexpr Color kHoleGlow = Color::hex(0x7E57C2);
constexpr Color kHoleDisc = Color::hex(0xFF8A65);
constexpr Color kHolePink = Color::hex(0xF06292);
constexpr Color kRedGlow = Color::hex(0xE53935);
constexpr Color kBlueGlow = Color::hex(0x1E88E5);

// The picture's own little random sequence for scattering stars, so painting
// never draws on the game's random numbers.
struct Scatter {
  // A linear congruential generator that relies on unsigned wrap-around, so a given seed scatters
  // the same stars on every run. The low 8 bits, the weakest in such a generator, are dropped; the
  // 24 left fit a float exactly, which keeps the result below 1. Seed 7 first yields about 0.239.
  std::uint32_t state;
  float next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

// Deep space over a box: the base colour, each side's glow at its own edge,
// a scatter of stars, and a faint line where the two sticks' halves meet.
void paintSpace(Painter& p, Vec2 centre, Vec2 half, float unit, const Shape& clip, std::uint32_t seed) {
  // An empty clip means no clipping; intersecting with an empty shape would leave nothing to
  // paint.
  auto cut = [&](const Shape& s) { return clip.empty() ? s : art::intersect(s, clip); };
  const Shape box = shapes::roundedBox(centre, half);
  p.fill(cut(box), art::linearGradient(centre + Vec2(0.f, half.y), kSpace, centre, kSpaceDeep));
  // The first gradient runs from the top edge to the middle. This box covers exactly the lower
  // half and mirrors it, so both edges are lighter than the centre.
  p.fill(cut(shapes::roundedBox(centre - Vec2(0.f, half.y * 0.5f), half * Vec2(1.f, 0.5f))),
         art::linearGradient(centre - Vec2(0.f, half.y), kSpace, centre, kSpaceDeep));
  // The glow's reach follows the longer side, and each glow fades to zero alpha of its own colour
  // so that it leaves no visible rim.
  const float glow = std::max(half.x, half.y) * 0.9f;
  p.fill(cut(box), art::radialGradient(centre - Vec2(0.f, half.y), glow, kRedGlow.withAlpha(0.32f),
                                       kRedGlow.withAlpha(0.f)));
  p.fill(cut(box), art::radialGradient(centre + Vec2(0.f, half.y), glow, kBlueGlow.withAlpha(0.32f),
                                       kBlueGlow.withAlpha(0.f)));
  Scatter rnd{seed};
  // Six stars per square world unit plus 8, so small boxes are not bare: a box of 2 by 2 units
  // gets 4 * 6 + 8 = 32. Dividing by unit squared makes the density independent of resolution.
  const int count = static_cast<int>(half.x * half.y * 4.f / (unit * unit) * 6.f) + 8;
  for (int i = 0; i < count; ++i) {
    const Vec2 at = centre + Vec2((rnd.next() * 2.f - 1.f) * half.x, (rnd.next() * 2.f - 1.f) * half.y);
    // Multiplying two draws favours small values, so large stars are rare. Radii run from 0.012 to
    // 0.042 units, but never under 0.7 pixels, where a star would all but vanish: at 56 pixels per
    // unit the smallest would be 0.67.
    const float r = (0.012f + 0.03f * rnd.next() * rnd.next()) * unit;
    p.fill(cut(shapes::circle(at, std::max(r, 0.7f))), colors::white.withAlpha(0.35f + 0.6f * rnd.next()));
  }
  // One larger four-pointed star for every 20 small ones, and at least one.
  for (int i = 0; i < count / 20 + 1; ++i) {
    const Vec2 at = centre + Vec2((rnd.next() * 2.f - 1.f) * half.x, (rnd.next() * 2.f - 1.f) * half.y);
    p.fill(cut(shapes::star(at, 4, 0.09f * unit, 0.02f * unit, 45.f * rnd.next())), colors::white.withAlpha(0.8f));
  }
  p.fill(cut(shapes::roundedBox(centre, {half.x, 0.012f * unit})), colors::white.withAlpha(0.12f));
}

Color sideColor(bool red) { return red ? colors::red : colors::blue; }

}  // namespace

void paintRocket(Painter& p, Vec2 centre, float unit, Color side, float degrees) {
  // Parts are laid out in the unturned frame, nose towards +x, and place turns each finished shape
  // about the rocket's middle. The hull gradient does not go through place, so its light comes
  // from above at any angle.
  auto at = [&](float x, float y) { return centre + Vec2(x, y) * unit; };
  auto place = [&](const Shape& s) { return s.rotate(degrees, centre); };
  const Color dark = art::shade(side, -0.35f);
  std::vector<Shape> fins;
  // One fin, mirrored across the long axis by the sign of s.
  for (float s : {1.f, -1.f})
    fins.push_back(shapes::polygon({at(-0.04f, 0.13f * s), at(-0.36f, 0.34f * s), at(-0.44f, 0.31f * s),
                                    at(-0.36f, 0.08f * s)}));
  const Shape finShape = art::unite(fins);
  const Shape body = shapes::roundedBox(at(-0.08f, 0.f), Vec2(0.28f, 0.16f) * unit, 0.12f * unit);
  const Shape nose = shapes::polygon({at(0.16f, 0.16f), at(0.36f, 0.11f), at(0.5f, 0.f), at(0.36f, -0.11f),
                                      at(0.16f, -0.16f)});
  const Shape nozzle = shapes::roundedBox(at(-0.39f, 0.f), Vec2(0.06f, 0.1f) * unit, 0.02f * unit);
  // The outline is the union of all parts grown by 0.035 units and painted first. Outlining the
  // parts one by one would draw ink lines across the joins.
  const Shape whole = art::unite({finShape, body, nose, nozzle});
  p.fill(place(whole.offset(0.035f * unit)), kInk);
  p.fill(place(finShape), dark);
  p.fill(place(nozzle), kNozzle);
  p.fill(place(body), art::linearGradient(at(0.f, 0.16f), kHull, at(0.f, -0.16f), kHullShade));
  // The band is taller than the hull, 0.2 against 0.16 either way, and the intersection trims it
  // to the hull's edge.
  p.fill(place(art::intersect(body, shapes::roundedBox(at(-0.22f, 0.f), Vec2(0.045f, 0.2f) * unit))), side);
  p.fill(place(nose), side);
  // The window is three circles from large to small: rim, glass, and a glint set off towards the
  // upper left.
  p.fill(place(shapes::circle(at(0.05f, 0.f), 0.095f * unit)), kNozzle);
  p.fill(place(shapes::circle(at(0.05f, 0.f), 0.07f * unit)), kGlass);
  p.fill(place(shapes::circle(at(0.03f, 0.025f), 0.025f * unit)), colors::white.withAlpha(0.9f));
}

void paintStar(Painter& p, Vec2 centre, float unit) {
  // The glow's radius of 0.44 just fits the 0.45 that half of kStarPicture allows; a wider one
  // would be cut off square.
  p.fill(shapes::circle(centre, 0.44f * unit),
         art::radialGradient(centre, 0.44f * unit, kGold.withAlpha(0.55f), kGold.withAlpha(0.f)));
  // The 90 degree start turns one point straight up.
  const Shape star = shapes::star(centre, 5, 0.34f * unit, 0.15f * unit, 90.f);
  p.fill(star.offset(0.03f * unit), art::shade(kGold, -0.4f));
  p.fill(star, art::radialGradient(centre + Vec2(-0.06f, 0.08f) * unit, 0.36f * unit, art::shade(kGold, 0.5f), kGold));
  p.fill(shapes::circle(centre + Vec2(-0.07f, 0.09f) * unit, 0.045f * unit), colors::white.withAlpha(0.9f));
}

void paintBlackhole(Painter& p, Vec2 centre, float unit) {
  // The outer glow reaches the edge of the sprite, 1.3 units out, and is clear by then.
  const float r = kBlackholePicture * 0.5f * unit;
  p.fill(shapes::circle(centre, r), art::radialGradient(centre, r, kHoleGlow.withAlpha(0.6f), kHoleGlow.withAlpha(0.f)));
  p.fill(shapes::ring(centre, 0.98f * unit, 0.62f * unit),
         art::radialGradient(centre, 1.f * unit, kHoleDisc.withAlpha(0.9f), kHoleGlow.withAlpha(0.2f)));
  // Arms of the swirl: arcs that wind in, each a little nearer the middle.
  for (int i = 0; i < 6; ++i) {
    // Each arc spans 95 degrees but starts 60 after the last, so neighbours overlap by 35. The
    // radii run 0.70, 0.77, 0.84 and then repeat, which keeps overlapping arcs apart.
    const float start = i * 60.f;
    const float radius = (0.7f + 0.07f * (i % 3)) * unit;
    p.fill(shapes::arc(centre, radius, start, start + 95.f, 0.07f * unit),
           (i % 2 ? kHolePink : kHoleDisc).withAlpha(0.85f));
  }
  // The black middle goes on after the swirl, and the pale ring then straddles its edge, from 0.57
  // to 0.62 around 0.6.
  p.fill(shapes::circle(centre, 0.6f * unit), colors::black);
  p.fill(shapes::ring(centre, 0.62f * unit, 0.57f * unit), Color::hex(0xFFE0B2).withAlpha(0.9f));
}

Sprite rocketSprite(Color side) {
  // The canvas comes to 140 by 102 pixels, fractions dropped. The rocket with its outline needs
  // 0.375 units above and below the middle, inside the 0.4 there is; larger fins need a larger
  // kRocketPicture.
  const int w = static_cast<int>(kRocketPicture.x * kArtPx), h = static_cast<int>(kRocketPicture.y * kArtPx);
  // The colour is part of the key, so the red and the blue rocket have separate keys.
  return art::paintSprite(art::SpriteKey("starcatcher:rocket", side), w, h,
                          [side](Painter& p) { paintRocket(p, p.centre(), kArtPx, side); });
}

Sprite starSprite() {
  const int px = static_cast<int>(kStarPicture * kArtPx);
  return art::paintSprite("starcatcher:star", px, px, [](Painter& p) { paintStar(p, p.centre(), kArtPx); });
}

Sprite blackholeSprite() {
  const int px = static_cast<int>(kBlackholePicture * kArtPx);
  return art::paintSprite("starcatcher:blackhole", px, px, [](Painter& p) { paintBlackhole(p, p.centre(), kArtPx); });
}

Sprite spaceSprite() {
  const int w = static_cast<int>(kSpacePicture.x * kSpacePx), h = static_cast<int>(kSpacePicture.y * kSpacePx);
  // The canvas centre doubles as the half size, so the field fills the sprite to its edges; the
  // empty clip leaves the corners square.
  return art::paintSprite("starcatcher:space", w, h,
                          [](Painter& p) { paintSpace(p, p.centre(), p.centre(), kSpacePx, {}, 7u); });
}

// ---- moments of play -----------------------------------------------------------

namespace {

void paintStick(Painter& p, Vec2 base, Vec2 push, float unit, bool red) {
  const Color side = sideColor(red);
  p.fill(shapes::ring(base, 0.75f * unit, 0.63f * unit), art::mix(colors::white, side, 0.35f).withAlpha(0.75f));
  // A push of length 1 puts the knob's middle on the ring's outer edge. The push {0.75, 0.6} has
  // length 0.96 and lands 0.72 units out.
  const Vec2 knob = base + push * 0.75f * unit;
  p.fill(shapes::circle(knob, 0.36f * unit), kInk.withAlpha(0.5f));
  p.fill(shapes::circle(knob, 0.32f * unit), art::mix(colors::white, side, 0.5f));
}

void paintFlame(Painter& p, Vec2 centre, float unit, float degrees) {
  const float a = glm::radians(degrees);
  // The exhaust trails opposite to the heading, which is measured from +x as in paintRocket.
  const Vec2 back(-std::cos(a), -std::sin(a));
  // Drawn from the far puff inwards, so the nearer, brighter ones lie on top. The far one sits
  // 0.89 units back with radius 0.07 and alpha 0.5; the near one 0.5 back with 0.13 and 0.95.
  for (int i = 3; i >= 0; --i) {
    const Vec2 at = centre + back * (0.5f + 0.13f * i) * unit;
    p.fill(shapes::circle(at, (0.13f - 0.02f * i) * unit),
           art::mix(Color::hex(0xFFF59D), Color::hex(0xFF7043), i / 3.f).withAlpha(0.95f - 0.15f * i));
  }
}

void paintPicture(Painter& p, Vec2 centre, Vec2 half, float scale, const FieldPicture& f) {
  // Only the space is clipped to this frame. Rockets, stars and the rest are not, so a
  // FieldPicture has to keep them inside half / scale: for a half size of 198 at 56 pixels per
  // unit, about 3.5 units each way.
  const Shape frame = shapes::roundedBox(centre, half, 0.06f * half.x);
  paintSpace(p, centre, half, scale, frame, 3u);
  auto world = [&](Vec2 w) { return centre + w * scale; };
  if (f.hole) paintBlackhole(p, world(*f.hole), scale);
  if (f.star) paintStar(p, world(*f.star), scale);
  for (Vec2 s : f.sparks)
    for (int i = 0; i < 6; ++i) {
      // Six sparkles stand on a circle of 0.45 units, 60 degrees apart and turned by 20,
      // alternating white and gold.
      const float a = glm::radians(i * 60.f + 20.f);
      p.fill(shapes::star(world(s) + Vec2(std::cos(a), std::sin(a)) * 0.45f * scale, 4, 0.1f * scale, 0.03f * scale),
             i % 2 ? kGold : colors::white);
    }
  for (const FieldPicture::Rocket& r : f.rockets) {
    // The flame goes first so that the rocket covers its near end.
    if (r.flame) paintFlame(p, world(r.at), scale, r.degrees);
    paintRocket(p, world(r.at), scale, sideColor(r.red), r.degrees);
  }
  for (const FieldPicture::Stick& s : f.sticks) paintStick(p, world(s.at), s.push, scale, s.red);
  // The badge hangs 0.75 units above the first rocket in the list and takes its colour, so the
  // order of rockets matters; without a rocket it is left out.
  if (!f.badge.empty() && !f.rockets.empty()) {
    const FieldPicture::Rocket& r = f.rockets.front();
    const Vec2 at = world(r.at + Vec2(0.f, 0.75f));
    const Shape pill = shapes::roundedBox(at, Vec2(0.42f, 0.26f) * scale, 0.26f * scale);
    p.fill(pill, colors::white);
    // Shrinking the pill by 0.04 units leaves a white rim around the side's colour.
    p.fill(pill.offset(-0.04f * scale), sideColor(r.red));
    // Words are stamped straight into the image, so they have to follow the fills beneath them.
    stampWords(p.image(), f.badge, static_cast<int>(0.32f * scale), at, colors::white);
  }
  if (!f.caption.empty()) {
    // Along the bottom edge, under the moment it tells of.
    const Vec2 at = centre - Vec2(0.f, half.y - 0.55f * scale);
    p.fill(shapes::roundedBox(at, {half.x - 0.25f * scale, 0.4f * scale}, 0.4f * scale), kInk.withAlpha(0.85f));
    stampWords(p.image(), f.caption, static_cast<int>(0.36f * scale), at, colors::white);
  }
}

constexpr float kPictureScale = 0.14f;  // pixels per world unit as a share of the picture's size

// Red pushes its stick towards the star; blue trails behind.
FieldPicture redFlies() {
  FieldPicture f;
  // Red's 40 degrees point almost straight at the star, which lies at about 41 from it, and the
  // stick's push leans much the same way.
  f.rockets = {{{-0.6f, -0.8f}, 40.f, true}, {{1.9f, 1.9f}, -150.f, false}};
  f.star = Vec2(0.9f, 0.5f);
  f.sticks = {{{-1.8f, -1.9f}, {0.75f, 0.6f}, true}};
  return f;
}

FieldPicture redCatches() {
  FieldPicture f;
  // Red has moved so that its nose, half a unit ahead, is about where redFlies had the star; the
  // sparks stand in for the star itself.
  f.rockets = {{{0.6f, 0.2f}, 40.f, true}, {{1.6f, 1.7f}, -120.f, false}};
  f.sparks = {{0.6f, 0.2f}};
  f.badge = "+1";
  return f;
}

FieldPicture bump() {
  FieldPicture f;
  // Each nose reaches 0.5 units ahead, so the two cross by 0.1 around x = 0, where the sparks are.
  f.rockets = {{{-0.45f, 0.5f}, 0.f, true}, {{0.45f, 0.5f}, 180.f, false}};
  f.sparks = {{0.f, 0.5f}};
  f.star = Vec2(1.6f, 2.6f);
  return f;
}

FieldPicture caught() {
  FieldPicture f;
  f.hole = Vec2(0.f, 0.6f);
  // The last value switches red's flame off, showing that it has lost control. It lies about 0.65
  // units from the hole's middle, just at the dark rim.
  f.rockets = {{{0.55f, 0.25f}, 120.f, true, false}, {{-1.6f, 2.6f}, -60.f, false}};
  f.star = Vec2(-0.5f, 2.8f);
  return f;
}

}  // namespace

Sprite picture(const std::string& key, int px, const FieldPicture& f) {
  // The key holds the name alone, not px or f, so each picture needs a name of its own.
  return art::paintSprite("starcatcher:" + key, px, px, [px, &f](Painter& p) {
    // Two pixels stay free on each side for the frame's soft edge.
    paintPicture(p, p.centre(), p.centre() - Vec2(2.f), px * kPictureScale, f);
  });
}

Sprite buttonPicture() {
  FieldPicture f = redFlies();
  f.sticks.clear();
  f.hole = Vec2(-1.6f, 2.f);
  // Red starts further back than in redFlies; this relies on redFlies listing red first.
  f.rockets[0].at = {-0.9f, -1.6f};
  return art::paintSprite("starcatcher:button", 400, 400, [&f](Painter& p) {
    // The plate reaches 198 pixels from the centre and the picture 190, leaving 8 of ink along the
    // sides.
    p.fill(shapes::roundedBox(p.centre(), Vec2(198.f), 56.f), kInk);
    paintPicture(p, p.centre(), Vec2(190.f), 400.f * kPictureScale, f);
  });
}

CatalogueArt catalogueArt(int winPoints) {
  CatalogueArt a;
  a.button = buttonPicture();
  a.title = MatchArt::titleCard("starcatcher", "STAR CATCHER", 96, [](Painter& p, const Shape& card) {
    const art::Bounds box = card.bounds();
    // The decorations scale with the card's height and are placed from its corners, so they follow
    // a card of another size.
    const float unit = (box.max.y - box.min.y) * 0.36f;
    paintRocket(p, {box.min.x + 0.85f * unit, box.min.y + 0.95f * unit}, unit, colors::red, 30.f);
    paintStar(p, {box.max.x - 0.8f * unit, box.max.y - 0.8f * unit}, unit);
  });

  const std::string target = "FIRST TO " + std::to_string(winPoints) + " STARS WINS";
  // The page is laid out from the top down, at falling y: heading, picture, three rules, target.
  // The text is captured by value, so the painter has its own copy.
  a.info = art::paintSprite("starcatcher:info", 800, 1100, [target](Painter& p) {
    Image& img = p.image();
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), art::palette::paper);
    p.fill(shapes::roundedBox({400.f, 1035.f}, {380.f, 50.f}, 40.f), colors::red);
    stampWords(img, "PUSH YOUR STICK TO FLY", 40, {400.f, 1035.f}, colors::white);
    // At 70 pixels per unit the picture spans y 450 to 970, just under the heading bar, which ends
    // at 985.
    paintPicture(p, {400.f, 710.f}, {370.f, 260.f}, 70.f, redFlies());
    // The rules, each beside its picture.
    paintStar(p, {110.f, 380.f}, 100.f);
    stampWords(img, "CATCH THE STAR: +1", 36, {470.f, 380.f}, kInk);
    // The rockets face each other: at 60 pixels per unit the noses end at x = 92 and 120.
    paintRocket(p, {62.f, 280.f}, 60.f, colors::red);
    paintRocket(p, {150.f, 280.f}, 60.f, colors::blue, 180.f);
    stampWords(img, "BUMP TO PUSH AWAY", 36, {470.f, 280.f}, kInk);
    paintBlackhole(p, {110.f, 180.f}, 40.f);
    stampWords(img, "BLACK HOLE: NO CONTROL", 36, {470.f, 180.f}, kInk);
    stampWords(img, target, 40, {400.f, 70.f}, kInk);
  });

  a.background = art::gradientBox(540, 960, Color::hex(0x0D2A5C), Color::hex(0x5C0D1A));

  FieldPicture fly = redFlies();
  fly.caption = "PUSH YOUR STICK TO FLY";
  FieldPicture scored = redCatches();
  scored.caption = "CATCH THE STAR: +1";
  FieldPicture bumped = bump();
  bumped.caption = "BUMP TO PUSH AWAY";
  FieldPicture hole = caught();
  hole.caption = "BLACK HOLE: NO CONTROL";
  // The last step reuses the flying scene without its stick and puts the target on red's badge:
  // winPoints of 5 shows "5".
  FieldPicture race = redFlies();
  race.sticks.clear();
  race.badge = std::to_string(winPoints);
  race.caption = "FIRST TO " + std::to_string(winPoints) + " WINS";
  // The order here is the order in which the lesson is told: fly, catch, bump, hole, target.
  a.tutorial = {picture("tutorial1", 400, fly), picture("tutorial2", 400, scored), picture("tutorial3", 400, bumped),
                picture("tutorial4", 400, hole), picture("tutorial5", 400, race)};
  return a;
}

}  // namespace duel::starcatcher
