/*
 * Paints the tops, the dish and the floor from shapes scaled by a radius or by pixels per world
 * unit, and builds the sprites and catalogue pictures out of them. Paint order is the layering:
 * later fills cover earlier ones, so moving a call changes what stays visible. The y axis points
 * up, with red's side below the centre and blue's above. A Moment holds the state of one match
 * picture; screenPicture() maps its world positions to pixels and calls the shared painters, while
 * the button, info page and background set their own scale from the arena's size.
 */
#include "games/arena/beyblade/BeybladeArt.h"

#include <cmath>
#include <vector>

#include "engine/render/art/Icons.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextStamp.h"
#include "shell/MatchArt.h"

namespace duel::beyblade {

namespace {

namespace sh = art::shapes;
using art::Painter;
using art::Shape;

constexpr Color kInk = art::palette::ink;
constexpr Color kGold = art::palette::gold;
constexpr Color kSteelLight = Color::hex(0xECEFF1);
constexpr Color kSteel = Color::hex(0xB0BEC5);
constexpr Color kSteelDark = Color::hex(0x546E7A);
constexpr Color kBowlCentre = Color::hex(0xE8EEF2);
constexpr Color kBowlEdge = Color::hex(0x90A4AE);
constexpr Color kRedFloor = Color::hex(0x4A1A22);
constexpr Color kBlueFloor = Color::hex(0x1A2A4A);

// Angles run anticlockwise from the right, so 90 degrees lies straight above c.
Vec2 polar(Vec2 c, float radius, float degrees) {
  const float a = glm::radians(degrees);
  return c + Vec2(std::cos(a), std::sin(a)) * radius;
}

// A soft white flash with a gold star in it: where two tops clash.
void paintSpark(Painter& p, Vec2 c, float r) {
  p.fill(sh::circle(c, r), colors::white.withAlpha(0.35f));
  p.fill(sh::star(c, 8, r * 0.95f, r * 0.38f, 10.f), kGold);
  // The white star is turned 20 degrees against the gold one, so the gold points show between its
  // own.
  p.fill(sh::star(c, 8, r * 0.55f, r * 0.22f, 30.f), colors::white);
}

// A stick as the players see it on the floor: the ring in the side's
// colour, the knob pushed `push` (length 0 … 1) from the middle.
void paintStick(Painter& p, Vec2 c, float r, Color side, Vec2 push) {
  p.fill(sh::ring(c, r, r * 0.84f), side.withAlpha(0.85f));
  p.fill(sh::circle(c, r * 0.84f), side.withAlpha(0.18f));
  const Vec2 knob = c + push * r;
  // A full push puts the knob's centre on the ring's outer edge. Below 0.05 the shaft is left out,
  // as it would have next to no length.
  if (glm::length(push) > 0.05f) p.fill(sh::capsule(c, knob, r * 0.12f), colors::white.withAlpha(0.35f));
  p.fill(sh::circle(knob, r * 0.48f), art::shade(side, 0.35f));
  p.fill(sh::circle(knob, r * 0.4f), art::shade(side, 0.55f));
}

// A thumb resting on a knob: a pale disc with a darker rim.
void paintThumb(Painter& p, Vec2 c, float r) {
  p.fill(sh::circle(c, r), art::shade(art::palette::skin, -0.3f));
  p.fill(sh::circle(c, r * 0.86f), art::palette::skin);
  p.fill(sh::roundedBox(c + Vec2(0.f, r * 0.3f), {r * 0.45f, r * 0.35f}, r * 0.3f), art::shade(art::palette::skin, 0.4f));
}

// The floor under the arena: red's half below, blue's above.
void paintFloor(Painter& p, Vec2 centre, Vec2 half) {
  // Both halves reach their plain floor colour at the centre line and darken towards the outer
  // edge.
  p.fill(sh::roundedBox(centre + Vec2(0.f, half.y * 0.5f), {half.x, half.y * 0.5f}),
         art::linearGradient(centre + Vec2(0.f, half.y), art::shade(kBlueFloor, -0.3f), centre, kBlueFloor));
  p.fill(sh::roundedBox(centre - Vec2(0.f, half.y * 0.5f), {half.x, half.y * 0.5f}),
         art::linearGradient(centre, kRedFloor, centre - Vec2(0.f, half.y), art::shade(kRedFloor, -0.3f)));
}

}  // namespace

// Every part that isn't round about c takes its angle from turn, so the claws, sheen, rivets and
// star rotate as one piece.
void paintTop(Painter& p, Vec2 c, float r, Color side, float turn) {
  const Color dark = art::shade(side, -0.45f);
  p.shadow(sh::circle(c, r * 0.92f), {0.f, 0.f}, r * 0.14f, Color(0.f, 0.f, 0.f, 0.5f));
  // Three claws, each a curved blade that sweeps back from its tip.
  std::vector<Shape> claws;
  for (int i = 0; i < 3; ++i) {
    // The claws sit 120 degrees apart. Their inner corners, at 0.55 and 0.6 of r, end up under the
    // steel disc of 0.74 r, which hides the roots.
    const float a = turn + i * 120.f;
    claws.push_back(sh::polygon({polar(c, r * 0.55f, a - 25.f), polar(c, r * 0.98f, a - 8.f), polar(c, r * 0.9f, a + 18.f),
                                 polar(c, r * 0.8f, a + 58.f), polar(c, r * 0.6f, a + 70.f)}));
  }
  const Shape claw = art::unite(claws);
  // The grown copy goes down first and leaves a dark edge round the claws. It reaches slightly
  // past r, since the tips are already at 0.98 r.
  p.fill(claw.offset(r * 0.05f), dark);
  p.fill(claw, side);
  // The steel disc, its sheen off the middle so the spin shows.
  p.fill(sh::circle(c, r * 0.74f), kSteelDark);
  p.fill(sh::circle(c, r * 0.69f), art::radialGradient(polar(c, r * 0.3f, turn + 135.f), r, kSteelLight, kSteel));
  p.fill(sh::ring(c, r * 0.52f, r * 0.46f), kSteelDark);
  // The rivets cover 0.54 to 0.66 of r, which fits between the groove ending at 0.52 and the light
  // disc's edge at 0.69.
  for (int i = 0; i < 3; ++i) p.fill(sh::circle(polar(c, r * 0.6f, turn + 60.f + i * 120.f), r * 0.06f), kSteelDark);
  // The bit chip in the side's colour with a white star.
  p.fill(sh::circle(c, r * 0.36f), dark);
  p.fill(sh::circle(c, r * 0.32f), side);
  p.fill(sh::star(c, 5, r * 0.24f, r * 0.1f, turn), colors::white);
}

void paintArena(Painter& p, Vec2 c, float unit, const ArenaLook& look) {
  // With the default look and a unit of 100, the bowl is 240 pixels in radius and the rim adds 20.
  const float R = look.radius * unit, rim = look.rimWidth * unit;
  p.shadow(sh::circle(c, R + rim), {0.f, -0.06f * unit}, 0.16f * unit, Color(0.f, 0.f, 0.f, 0.55f));
  p.fill(sh::circle(c, R + rim), kSteelDark);
  p.fill(sh::circle(c, R + rim * 0.8f), art::radialGradient(c + Vec2(-0.3f, 0.4f) * R, 2.f * R, kSteelLight, kSteel));
  // Each side's half of the rim in its colour.
  p.fill(sh::arc(c, R + rim * 0.45f, 195.f, 345.f, rim * 0.35f), colors::red);
  // The arcs stop 15 degrees short of the horizontal on either side, which leaves bare steel
  // between red and blue.
  p.fill(sh::arc(c, R + rim * 0.45f, 15.f, 165.f, rim * 0.35f), colors::blue);
  p.fill(sh::circle(c, R), kSteelDark);
  // The bowl is 0.03 world units smaller than the dark disc beneath it, so a thin dark line
  // remains where it meets the rim.
  p.fill(sh::circle(c, R - 0.03f * unit), art::radialGradient(c, R, kBowlCentre, kBowlEdge));
  for (float f : {0.35f, 0.65f}) p.fill(sh::ring(c, R * f + 0.015f * unit, R * f - 0.015f * unit), kSteel.withAlpha(0.7f));
  p.fill(sh::ring(c, 0.16f * unit, 0.11f * unit), kSteelDark.withAlpha(0.8f));
  p.fill(sh::circle(c, 0.05f * unit), kSteelDark.withAlpha(0.8f));
}

Sprite topSprite(const std::string& side, Color color, float radius) {
  // The factor 1.2 leaves a fifth of the radius free on each side, for the claws' dark edge and
  // the soft shadow that extend past the top.
  const int px = static_cast<int>(std::ceil(radius * 2.f * art::kPixelsPerUnit * 1.2f)) + 4;
  return art::paintSprite("beyblade:top:" + side, px, px, [color, radius](Painter& p) {
    paintTop(p, p.centre(), radius * art::kPixelsPerUnit, color);
  });
}

Sprite arenaSprite(float unit, const ArenaLook& look) {
  // The extra 0.3 world units a side hold the shadow, which is shifted by 0.06 and softened by
  // 0.16. The default look spans 5.8 units in all.
  const int px = static_cast<int>(std::ceil((look.radius + look.rimWidth + 0.3f) * 2.f * unit));
  return art::paintSprite("beyblade:arena", px, px, [unit, look](Painter& p) { paintArena(p, p.centre(), unit, look); });
}

Sprite screenPicture(const std::string& key, int w, int h, const Moment& m, const ArenaLook& look) {
  return art::paintSprite(key, w, h, [&](Painter& p) {
    const float band = m.caption.empty() ? 0.f : h * 0.11f;
    // The area below the caption band is 10 world units high. At a height of 1120 the band takes
    // about 123 pixels, leaving a unit of about 99.7.
    const float unit = (h - band) / 10.f;
    const Vec2 c{w * 0.5f, (h - band) * 0.5f};
    // World (0, 0) is the middle of the area below the band, not of the whole picture, so a
    // caption shifts the match down and shrinks it.
    auto at = [&](Vec2 world) { return c + world * unit; };
    paintFloor(p, c, {w * 0.5f, (h - band) * 0.5f});
    paintArena(p, c, unit, look);
    const float stickR = 0.75f * unit;
    // At 3.9 units out with a radius of 0.75, a stick spans 3.15 to 4.65: clear of the default
    // rim's edge at 2.6 and inside the screen's edge at 5.
    paintStick(p, at({0.f, -3.9f}), stickR, colors::red, m.redStick);
    // The 0.75 repeats the stick's radius in world units, so the thumb lands on the knob; change
    // both together. A stick at rest shows no thumb.
    if (glm::length(m.redStick) > 0.f) paintThumb(p, at(Vec2(0.f, -3.9f) + m.redStick * 0.75f), 0.3f * unit);
    if (m.showBlueStick) {
      paintStick(p, at({0.f, 3.9f}), stickR, colors::blue, m.blueStick);
      if (glm::length(m.blueStick) > 0.f) paintThumb(p, at(Vec2(0.f, 3.9f) + m.blueStick * 0.75f), 0.3f * unit);
    }
    const float topR = look.topRadius * unit;
    if (m.redScale > 0.f) paintTop(p, at(m.red), topR * m.redScale, colors::red, 10.f);
    // The claws repeat every 120 degrees, so 70 against red's 10 is half a step and the two tops
    // don't look like copies.
    if (m.blueScale > 0.f) paintTop(p, at(m.blue), topR * m.blueScale, colors::blue, 70.f);
    if (m.spark) paintSpark(p, at(*m.spark), 0.45f * unit);
    if (!m.badge.empty()) {
      const Vec2 b = at({1.9f, m.badgeRed ? -3.2f : 3.2f});
      const Color side = m.badgeRed ? colors::red : colors::blue;
      // The white box is 0.06 units larger all round and becomes the badge's border. Corner radii
      // equal to the half heights make both boxes pills.
      p.fill(sh::roundedBox(b, Vec2(0.55f, 0.36f) * unit, 0.36f * unit), colors::white);
      p.fill(sh::roundedBox(b, Vec2(0.49f, 0.3f) * unit, 0.3f * unit), side);
      stampWords(p.image(), m.badge, static_cast<int>(0.45f * unit), b, colors::white, !m.badgeRed);
    }
    if (m.trophy) stampImage(p.image(), art::trophy(static_cast<int>(1.8f * unit)).texture->image(), c);
    if (band > 0.f) {
      p.fill(sh::roundedBox({w * 0.5f, h - band * 0.5f}, {w * 0.5f, band * 0.5f}), colors::white);
      stampWords(p.image(), m.caption, static_cast<int>(band * 0.42f), {w * 0.5f, h - band * 0.5f}, kInk);
    }
  });
}

Sprite buttonPicture(const ArenaLook& look) {
  return art::paintSprite("beyblade:button", 400, 400, [&look](Painter& p) {
    const Vec2 c = p.centre();
    p.fill(sh::roundedBox(c, Vec2(198.f), 56.f), kBlueFloor);
    p.fill(sh::roundedBox(c - Vec2(0.f, 99.f), {198.f, 99.f}, 0.f), kRedFloor);
    p.fill(sh::roundedBox(c, Vec2(198.f), 56.f).outline(6.f, art::StrokeAlign::Inside), kInk);
    // Fits the dish, rim included, into a radius of 170 pixels: 170 / 2.6 gives about 65 pixels
    // per unit with the default look.
    const float unit = 170.f / (look.radius + look.rimWidth);
    paintArena(p, c, unit, look);
    // The tops are drawn well above the dish's scale, where a default top would be about 27 pixels
    // in radius. They mirror each other about the centre, where the spark goes.
    paintTop(p, c + Vec2(-55.f, -40.f), 70.f, colors::red, 20.f);
    paintTop(p, c + Vec2(55.f, 40.f), 70.f, colors::blue, 80.f);
    paintSpark(p, c, 48.f);
  });
}

CatalogueArt catalogueArt(const ArenaLook& look) {
  CatalogueArt a;
  a.button = buttonPicture(look);
  a.title = MatchArt::titleCard("beyblade", "BEYBLADE", 120, [](Painter& p, const Shape&) {
    paintTop(p, {130.f, 130.f}, 90.f, colors::red, 15.f);
    paintTop(p, {970.f, 130.f}, 90.f, colors::blue, 75.f);
  });

  a.info = art::paintSprite("beyblade:info", 800, 1100, [&look](Painter& p) {
    Image& img = p.image();
    p.fill(sh::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), art::palette::paper);
    p.fill(sh::roundedBox({400.f, 1030.f}, {380.f, 56.f}, 40.f), colors::red);
    stampWords(img, "STEER WITH YOUR STICK", 48, {400.f, 1030.f}, colors::white);
    // The stick and what it does to the top above it.
    paintStick(p, {230.f, 840.f}, 90.f, colors::red, {0.7f, 0.7f});
    // Uses the same push and radius as the stick, which puts the thumb exactly on the knob.
    paintThumb(p, Vec2(230.f, 840.f) + Vec2(0.7f, 0.7f) * 90.f, 36.f);
    p.fill(sh::arrow({360.f, 840.f}, {460.f, 840.f}, 16.f, 36.f, 50.f), kInk);
    paintTop(p, {590.f, 820.f}, 60.f, colors::red, 10.f);
    p.fill(sh::arrow({640.f, 870.f}, {710.f, 940.f}, 12.f, 30.f, 40.f), colors::red);
    stampWords(img, "LET GO: IT DRIFTS TO THE MIDDLE", 34, {400.f, 700.f}, kInk);
    // A clash near the rim.
    const Vec2 dish{400.f, 440.f};
    const float unit = 190.f / (look.radius + look.rimWidth);
    paintArena(p, dish, unit, look);
    paintTop(p, dish + Vec2(-0.7f, -0.4f) * unit, look.topRadius * unit, colors::red, 30.f);
    // Blue's centre is about 1.82 units out, so with the default look the whole top is still
    // inside the rim of 2.4. The arrow below carries on from it across the rim.
    paintTop(p, dish + Vec2(1.75f, 0.5f) * unit, look.topRadius * unit, colors::blue, 60.f);
    paintSpark(p, dish + Vec2(0.55f, 0.05f) * unit, 0.4f * unit);
    p.fill(sh::arrow(dish + Vec2(2.15f, 0.65f) * unit, dish + Vec2(2.9f, 0.9f) * unit, 14.f, 34.f, 46.f), colors::blue);
    stampWords(img, "RAM IT OUT OF THE RING", 40, {400.f, 200.f}, kInk);
    p.fill(sh::roundedBox({400.f, 80.f}, {380.f, 56.f}, 40.f), colors::blue);
    // The 4 here and in the last tutorial caption is plain text; it has to match
    // BeybladeManager::kPointsToWin.
    stampWords(img, "A FALL GIVES 1 POINT: FIRST TO 4", 38, {400.f, 80.f}, colors::white);
  });

  a.background = art::paintSprite("beyblade:background", 456, 736, [&look](Painter& p) {
    paintFloor(p, p.centre(), p.centre());
    const float unit = 200.f / (look.radius + look.rimWidth);
    // Only faint outlines mark the bowl and its centre here, and the floor fills the picture to
    // its edges.
    p.fill(sh::circle(p.centre(), look.radius * unit).outline(10.f), colors::white.withAlpha(0.12f));
    p.fill(sh::circle(p.centre(), 0.5f * unit).outline(8.f), colors::white.withAlpha(0.12f));
  });

  constexpr int kW = 800, kH = 1120;
  Moment steer;
  steer.red = {0.6f, -0.9f};
  steer.redStick = {0.6f, 0.6f};
  steer.blueStick = {-0.5f, -0.6f};
  steer.blue = {-0.4f, 1.0f};
  steer.caption = "PUSH YOUR STICK TO STEER";
  Moment clash;
  clash.red = {0.f, -0.15f};
  clash.blue = {0.35f, 0.6f};
  clash.redStick = {0.4f, 0.9f};
  // The tops are about 0.83 units apart, just under two default radii (0.84), so they touch; the
  // spark sits near their midpoint.
  clash.spark = Vec2(0.17f, 0.22f);
  clash.caption = "RAM THE OTHER TOP";
  Moment out;
  out.red = {-0.3f, -0.5f};
  // This is about 2.8 units from the centre, beyond the rim, and the scale of 0.55 shows the top
  // partway through shrinking. The badge stays on red's side by default, since red scores.
  out.blue = {1.9f, 2.05f};
  out.blueScale = 0.55f;
  out.badge = "+1";
  out.caption = "OUT OF THE RING: +1";
  Moment won;
  won.red = {-1.1f, -0.7f};
  // Neither stick is pushed in this moment, so both are drawn centred and without thumbs.
  won.blue = {1.1f, 0.7f};
  won.trophy = true;
  won.caption = "FIRST TO 4 WINS";
  a.tutorial = {screenPicture("beyblade:tutorial1", kW, kH, steer, look),
                screenPicture("beyblade:tutorial2", kW, kH, clash, look),
                screenPicture("beyblade:tutorial3", kW, kH, out, look),
                screenPicture("beyblade:tutorial4", kW, kH, won, look)};
  return a;
}

}  // namespace duel::beyblade
