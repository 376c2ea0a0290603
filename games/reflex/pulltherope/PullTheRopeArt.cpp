/*
 * Paints the field, lines, rope, bow, pullers and feet as layered shapes, where later fills cover
 * earlier ones, so the order of calls decides what lies on top. Sizes are in world units times
 * `unit`, and y grows upwards, with red at the bottom. paintMoment stacks the single pieces into
 * one scene from a Moment; the tutorial screens and the info card call it over a freshly painted
 * ground, while the button and the background place the pieces by hand. Outlines come from filling
 * a slightly grown, darker copy of a shape first.
 */
#include "games/reflex/pulltherope/PullTheRopeArt.h"

#include <cmath>
#include <string>

#include "engine/render/art/Icons.h"
#include "engine/render/art/Paint.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextStamp.h"
#include "games/reflex/pulltherope/PullTheRopeField.h"
#include "shell/MatchArt.h"

namespace duel::pulltherope {

namespace sh = art::shapes;
using art::Painter;

namespace {

constexpr Color kGrass = Color::hex(0x6DBE45);
constexpr Color kGrassStripe = Color::hex(0x62B23D);
constexpr Color kMud = Color::hex(0x7A5230);
constexpr Color kMudLight = Color::hex(0x946A3F);
constexpr Color kRope = Color::hex(0xD9B47A);
constexpr Color kRopeTwist = Color::hex(0xA8824A);
constexpr Color kGold = Color::hex(0xFFC107);
constexpr Color kInk = Color::hex(0x263238);
constexpr Color kSkin = Color::hex(0xFFCC99);
constexpr Color kSkinShade = Color::hex(0xE9A873);
constexpr Color kHair = Color::hex(0x4E342E);
constexpr Color kPaper = Color::hex(0xFFF8E7);

Color sideColor(bool red) { return red ? colors::red : colors::blue; }

}  // namespace

// ---- pieces -------------------------------------------------------------------------

void paintGround(Painter& p, Vec2 middle, float unit, Vec2 halfSize) {
  p.fill(sh::roundedBox(middle, halfSize * unit), kGrass);
  // Mown stripes across the field, so the rope's slide reads against them.
  constexpr float kStripe = 0.8f;
  // Each stripe covers y to y + 0.8 and the next starts 1.6 further on. For a half height of 5 the
  // first runs from -4.6 to -3.8 and the second starts at -3.
  for (float y = -halfSize.y + kStripe * 0.5f; y < halfSize.y; y += 2.f * kStripe)
    p.fill(sh::roundedBox(middle + Vec2(0.f, y + kStripe * 0.5f) * unit, Vec2(halfSize.x, kStripe * 0.5f) * unit),
           kGrassStripe);
  // A corner radius equal to the half height rounds the ends fully: a pit 2.5 units long and 1.1
  // high.
  const art::Shape mud = sh::roundedBox(middle, kMudHalfSize * unit, kMudHalfSize.y * unit);
  p.fill(mud.offset(0.06f * unit), art::shade(kMud, -0.25f));
  p.fill(mud, art::radialGradient(middle, kMudHalfSize.x * unit, kMudLight, kMud));
  for (Vec2 blob : {Vec2(-0.6f, 0.15f), Vec2(0.55f, -0.2f), Vec2(0.2f, 0.28f)})
    p.fill(sh::circle(middle + blob * unit, 0.1f * unit), art::shade(kMud, -0.2f));
  // The chalk of the middle: where the marker starts.
  p.fill(sh::capsule(middle - Vec2(halfSize.x, 0.f) * unit, middle + Vec2(halfSize.x, 0.f) * unit, 0.025f * unit),
         colors::white.withAlpha(0.55f));
}

void paintLine(Painter& p, Vec2 middle, float unit, float halfWidth, bool red, bool lit) {
  const Color side = sideColor(red);
  const Vec2 a = middle - Vec2(halfWidth * unit, 0.f), b = middle + Vec2(halfWidth * unit, 0.f);
  // A lit line is built from the outside in: a pale see-through glow, the side's colour, then a
  // thin white core. Each layer must be narrower than the one before (radius 0.3, 0.17, 0.04
  // units), or it would hide it.
  if (lit) {
    p.fill(sh::capsule(a, b, 0.3f * unit), art::shade(side, 0.75f).withAlpha(0.55f));
    p.fill(sh::capsule(a, b, 0.17f * unit), art::shade(side, 0.2f));
    p.fill(sh::capsule(a, b, kLineThickness * 0.4f * unit), colors::white);
    return;
  }
  // Unlit, the colours swap places: white outside at the line's true thickness, with the side's
  // colour as a thin core.
  p.fill(sh::capsule(a, b, kLineThickness * 0.5f * unit), colors::white);
  p.fill(sh::capsule(a, b, kLineThickness * 0.22f * unit), side);
}

void paintRope(Painter& p, Vec2 middle, float unit, float halfLength) {
  const float r = kRopeThickness * 0.5f * unit;
  const Vec2 a = middle - Vec2(0.f, halfLength * unit), b = middle + Vec2(0.f, halfLength * unit);
  p.fill(sh::capsule(a, b, r * 1.15f), art::shade(kRopeTwist, -0.3f));
  p.fill(sh::capsule(a, b, r), kRope);
  // The twist of the strands: short slanted strokes all along.
  const float pitch = kRopeThickness * 0.9f * unit;
  // The strokes keep one pitch clear of both ends, so none pokes out of the rounded tips. Sideways
  // a stroke reaches 0.75 + 0.16 = 0.91 of the radius, which keeps it inside the rope. At 100
  // pixels per unit the radius is 8 pixels and the pitch 14.4.
  for (float y = -halfLength * unit + pitch; y < halfLength * unit - pitch; y += pitch)
    p.fill(sh::capsule(middle + Vec2(-r * 0.75f, y - r * 0.5f), middle + Vec2(r * 0.75f, y + r * 0.5f), r * 0.16f),
           kRopeTwist);
}

void paintMarker(Painter& p, Vec2 at, float unit) {
  const float u = unit;
  // A bow tied round the rope: two loops, two tails and the knot.
  const art::Shape loops = unite(sh::polygon({at, at + Vec2(-0.34f, 0.17f) * u, at + Vec2(-0.34f, -0.17f) * u}),
                                 sh::polygon({at, at + Vec2(0.34f, 0.17f) * u, at + Vec2(0.34f, -0.17f) * u}));
  const art::Shape tails = unite(sh::polygon({at, at + Vec2(-0.12f, -0.34f) * u, at + Vec2(-0.24f, -0.3f) * u}),
                                 sh::polygon({at, at + Vec2(0.12f, -0.34f) * u, at + Vec2(0.24f, -0.3f) * u}));
  // Loops and tails become one shape before shadow and outline are made, so both run round the
  // whole bow and no dark edge crosses it where the parts meet.
  const art::Shape bow = unite(loops.offset(0.03f * u), tails.offset(0.02f * u));
  p.shadow(bow, {0.f, -0.04f * u}, 0.05f * u, Color(0.f, 0.f, 0.f, 0.35f));
  p.fill(bow.offset(0.025f * u), kInk);
  p.fill(bow, kGold);
  // The knot comes last because it covers the point where all four triangles meet.
  p.fill(sh::circle(at, 0.1f * u).offset(0.02f * u), kInk);
  p.fill(sh::circle(at, 0.1f * u), art::shade(kGold, -0.15f));
}

void paintPuller(Painter& p, Vec2 at, float unit, bool red, float ropeX) {
  const float u = unit;
  const float turn = red ? 0.f : 180.f;
  // Everything below is laid out as red, facing up; this turns a finished shape half round the
  // puller's centre for blue. A shape that skips it stays in red's pose.
  auto place = [&](const art::Shape& s) { return s.rotate(turn, at); };
  const Vec2 fwd(0.f, 1.f);  // towards the middle before turning
  const Color shirt = sideColor(red);
  // The half turn also flips left and right, so blue's offset is negated first. Blue's front
  // puller stands 0.34 right of the rope and gets ropeX -0.34; that becomes 0.34 here, and the
  // turn brings it back to -0.34, on the rope.
  const float rope = ropeX * (red ? 1.f : -1.f);  // before turning
  // Both hands on the rope, one ahead of the other, the arms from the shoulders.
  const Vec2 handFront = at + Vec2(rope, 0.42f) * u, handBack = at + Vec2(rope, 0.14f) * u;
  // The shoulder nearer the rope holds the back hand and the far one reaches across to the front
  // hand. An offset of exactly zero counts as a rope on the left.
  const float side = rope > 0.f ? 1.f : -1.f;
  const Vec2 shoulderNear = at + Vec2(side * 0.24f, 0.05f) * u, shoulderFar = at + Vec2(-side * 0.22f, 0.08f) * u;
  const art::Shape arms = unite(sh::capsule(shoulderNear, handBack, 0.075f * u), sh::capsule(shoulderFar, handFront, 0.075f * u));
  // The shadow's shift is not turned, so it falls down the picture for both sides, as the bow's
  // does.
  p.shadow(place(sh::circle(at, kPullerRadius * u)), {0.f, -0.05f * u}, 0.07f * u, Color(0.f, 0.f, 0.f, 0.35f));
  p.fill(place(arms).offset(0.02f * u), art::shade(shirt, -0.45f));
  p.fill(place(arms), art::shade(shirt, -0.1f));
  const art::Shape body = sh::roundedBox(at, Vec2(kPullerRadius, kPullerRadius * 0.62f) * u, kPullerRadius * 0.6f * u);
  p.fill(place(body).offset(0.025f * u), art::shade(shirt, -0.45f));
  // The gradient's centre is not turned either: the shirt is brightest at the upper left on red
  // and blue alike.
  p.fill(place(body), art::radialGradient(at + Vec2(-0.1f, 0.1f) * u, kPullerRadius * u, art::shade(shirt, 0.2f), shirt));
  // The hands go on after the arms and the body, so they stay visible on the rope.
  for (Vec2 h : {handFront, handBack}) {
    p.fill(place(sh::circle(h, 0.085f * u)).offset(0.015f * u), art::shade(kSkinShade, -0.3f));
    p.fill(place(sh::circle(h, 0.085f * u)), kSkin);
  }
  const Vec2 head = at + fwd * (0.04f * u);
  p.fill(place(sh::circle(head, 0.2f * u)).offset(0.02f * u), art::shade(kHair, -0.3f));
  p.fill(place(sh::circle(head, 0.2f * u)), kHair);
  p.fill(place(sh::circle(head + Vec2(-0.06f, 0.06f) * u, 0.06f * u)), art::shade(kHair, 0.25f));
  // A headband in the side's colour, knotted at the back.
  p.fill(place(sh::arc(head, 0.19f * u, 20.f, 160.f, 0.06f * u)), art::shade(shirt, 0.35f));
  p.fill(place(sh::circle(head - Vec2(0.f, 0.2f) * u, 0.05f * u)), art::shade(shirt, 0.35f));
}

void paintFeet(Painter& p, Vec2 at, float unit, bool red) {
  const float turn = red ? 0.f : 180.f;
  const Color shoe = art::shade(sideColor(red), -0.55f);
  for (float s : {-1.f, 1.f}) {
    const Vec2 c = at + Vec2(s * kFeetApart, kFeetAhead) * unit;
    // The foot is first slanted about its own centre, 12 degrees one way or the other, and then
    // turned about the puller. The order matters, since c is worked out in red's pose and would no
    // longer be the foot's centre after the turn.
    const art::Shape foot = sh::capsule(c - Vec2(0.f, 0.07f) * unit, c + Vec2(0.f, 0.07f) * unit, 0.07f * unit)
                                .rotate(s * 12.f, c)
                                .rotate(turn, at);
    p.fill(foot.offset(0.015f * unit), colors::white);
    p.fill(foot, shoe);
  }
}

// ---- moments --------------------------------------------------------------------------

void paintMoment(Painter& p, Vec2 middle, float unit, Vec2 halfSize, const Moment& m) {
  // Layers from the bottom up: lines, feet, rope, pullers, bow, fingers. The feet have to come
  // before the rope and the bodies that lean over them.
  for (bool red : {true, false})
    paintLine(p, middle + Vec2(0.f, red ? -kLineY : kLineY) * unit, unit, halfSize.x, red, red ? m.redLit : m.blueLit);
  // Only the bow and the teams follow ropeY; the rope itself is painted round the field's middle,
  // so its ends stay put.
  const Vec2 rope = middle + Vec2(0.f, m.ropeY) * unit;
  // With ropeY -0.8 and feetLag 0.25, red's front body is at -0.8 - 2.2 = -3.0, while its feet are
  // placed from -2.75 and, being 0.55 ahead, show at -2.2.
  const Vec2 feet = rope + Vec2(0.f, m.feetLag) * unit;
  for (bool red : {true, false})
    for (std::size_t i = 0; i < kPullerY.size(); ++i) {
      // The sign mirrors both axes through the bow: red's front puller stands at (-0.34, -2.2)
      // from it and blue's at (0.34, 2.2).
      const float dir = red ? -1.f : 1.f;
      paintFeet(p, feet + Vec2(kPullerX[i] * dir, dir * kPullerY[i]) * unit, unit, red);
    }
  // The rope reaches both edges of the field and no further.
  paintRope(p, middle, unit, halfSize.y - kRopeThickness);
  for (bool red : {true, false})
    for (std::size_t i = 0; i < kPullerY.size(); ++i) {
      const float dir = red ? -1.f : 1.f;
      // The puller's own x negated is the way back to the rope, so the hands meet it on either
      // side.
      paintPuller(p, rope + Vec2(kPullerX[i] * dir, dir * kPullerY[i]) * unit, unit, red, -kPullerX[i] * dir);
    }
  paintMarker(p, rope, unit);
  for (bool red : {true, false}) {
    const int taps = red ? m.redTaps : m.blueTaps;
    // Zero must be caught here, because paintTapRings still draws one ring and the hand for a
    // count of 0.
    if (taps > 0) paintTapRings(p, middle + Vec2(red ? 1.1f : -1.1f, red ? -3.3f : 3.3f) * unit, unit, red, taps);
  }
}

void paintTapRings(Painter& p, Vec2 at, float unit, bool red, int rings) {
  // Draws one ring more than `rings`. For 2 the outer radii are 0.3, 0.5 and 0.7 units and the
  // alphas 0.9, 0.65 and 0.4; the alpha stays above zero only up to i = 3.
  for (int i = 0; i <= rings; ++i)
    p.fill(sh::ring(at, (0.3f + 0.2f * i) * unit, (0.23f + 0.2f * i) * unit), colors::white.withAlpha(0.9f - 0.25f * i));
  const Sprite hand = art::hand(static_cast<int>(1.f * unit));
  // The hand is shifted 0.4 units towards its player's edge, down for red and up for blue. Without
  // its texture the rings stand alone.
  if (hand.texture) stampImage(p.image(), hand.texture->image(), at - Vec2(0.f, (red ? 0.4f : -0.4f) * unit), !red);
}

void paintTapHint(Painter& p, Vec2 at, float unit, bool red) {
  paintTapRings(p, at, unit, red, 1);
  // The words go on the player's side of the finger, beyond the outer ring's 0.5 units.
  const float below = red ? -1.f : 1.f;
  stampWords(p.image(), "TAP!", static_cast<int>(0.38f * unit), at + Vec2(0.f, below * 0.95f * unit),
             sideColor(red), !red);
}

namespace {

// A whole screen of a moment with a caption band on top.
Sprite screenPicture(const std::string& key, const Moment& m, const std::string& caption) {
  constexpr int kW = 800, kH = 1120;
  return art::paintSprite(key, kW, kH, [&](Painter& p) {
    const float band = kH * 0.11f;
    // The field below the band is always ten units high: the band takes 123.2 of 1120 pixels,
    // which leaves 996.8, or 99.68 a unit. Its middle is therefore at y 498.4, not at the sprite's
    // centre.
    const float unit = (kH - band) / 10.f;
    const Vec2 middle{kW * 0.5f, (kH - band) * 0.5f};
    paintGround(p, middle, unit, {kW * 0.5f / unit, (kH - band) * 0.5f / unit});
    paintMoment(p, middle, unit, {kW * 0.5f / unit, (kH - band) * 0.5f / unit}, m);
    // Painted after the moment, so the band covers anything that reaches above the field.
    p.fill(sh::roundedBox({kW * 0.5f, kH - band * 0.5f}, {kW * 0.5f, band * 0.5f}), colors::white);
    stampWords(p.image(), caption, static_cast<int>(band * 0.3f), {kW * 0.5f, kH - band * 0.5f}, kInk);
  });
}

}  // namespace

// ---- the catalogue ------------------------------------------------------------------------

Sprite buttonPicture() {
  return art::paintSprite("pulltherope:button", 400, 400, [](Painter& p) {
    const Vec2 c = p.centre();
    constexpr float unit = 55.f;
    p.fill(sh::roundedBox(c, Vec2(198.f), 56.f), kInk);
    // The field inside the frame, the bow on red's line: red has the round.
    p.fill(sh::roundedBox(c, Vec2(186.f), 46.f), kGrass);
    // The second `red` is the lit flag, so red's line glows and blue's does not.
    for (bool red : {true, false}) paintLine(p, c + Vec2(0.f, red ? -1.5f : 1.5f) * unit, unit, 2.9f, red, red);
    const Vec2 rope = c + Vec2(0.f, -1.5f) * unit;
    paintRope(p, c, unit, 3.1f);
    // The teams stand closer to the bow than in play. At the usual 2.2 red would be 3.7 units, or
    // 203.5 pixels, below the centre and outside the 198 pixel frame; at 1.15 it is 145.75 pixels
    // below.
    paintPuller(p, rope + Vec2(-kPullerX[0], -1.15f) * unit, unit, true, kPullerX[0]);
    paintPuller(p, rope + Vec2(kPullerX[0], 2.4f) * unit, unit, false, -kPullerX[0]);
    paintMarker(p, rope, unit * 1.3f);
    for (float x : {-125.f, 125.f}) p.fill(sh::star(c + Vec2(x, -40.f), 5, 22.f, 9.f, x > 0 ? 15.f : -15.f), kGold);
  });
}

CatalogueArt catalogueArt() {
  CatalogueArt a;
  a.button = buttonPicture();
  // Each bow sits at the middle of its piece of rope: x 120 between 50 and 190, and 980 between
  // 910 and 1050.
  a.title = MatchArt::titleCard("pulltherope", "PULL THE ROPE", 96, [](Painter& p, const art::Shape&) {
    p.fill(sh::capsule({50.f, 60.f}, {190.f, 60.f}, 9.f), kRope);
    p.fill(sh::capsule({910.f, 200.f}, {1050.f, 200.f}, 9.f), kRope);
    paintMarker(p, {120.f, 60.f}, 100.f);
    paintMarker(p, {980.f, 200.f}, 100.f);
  });

  a.info = art::paintSprite("pulltherope:info", 800, 1100, [](Painter& p) {
    Image& img = p.image();
    p.fill(sh::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), kPaper);
    // A field on the left ...
    const Vec2 field{200.f, 560.f};
    constexpr float unit = 82.f;
    p.fill(sh::roundedBox(field, {175.f, 420.f}, 30.f), kInk);
    Moment m;
    m.ropeY = -0.8f;
    m.feetLag = 0.25f;
    m.redTaps = 2;
    m.blueTaps = 1;
    // Ten pixels less than the dark box on every side, which leaves a frame. The field is 5 units
    // high each way and about 2.01 wide, enough for red's widest tap ring at 1.1 + 0.7 = 1.8.
    const Vec2 half{165.f / unit, 410.f / unit};
    paintGround(p, field, unit, half);
    paintMoment(p, field, unit, half, m);
    // ... and what it shows, on the right.
    const float x = 600.f;
    constexpr int kText = 32;
    p.fill(sh::roundedBox({x, 900.f}, {185.f, 55.f}, 28.f), colors::blue);
    stampWords(img, "TAP YOUR HALF", kText, {x, 900.f}, colors::white);
    stampWords(img, "EVERY TAP PULLS", kText, {x, 790.f}, kInk);
    stampWords(img, "THE ROPE TO YOU", kText, {x, 750.f}, kInk);
    p.fill(sh::arrow({x, 710.f}, {x, 610.f}, 24.f, 42.f, 64.f), colors::red);
    stampWords(img, "THE BOW ON", kText, {x, 550.f}, kInk);
    stampWords(img, "YOUR LINE:", kText, {x, 510.f}, kInk);
    stampWords(img, "ROUND WON", kText, {x, 470.f}, kInk);
    paintMarker(p, {x, 390.f}, 110.f);
    // The number of rounds is painted into the picture, here and in the last tutorial caption, so
    // both must change with the rule.
    stampWords(img, "ALL 3 ROUNDS", kText, {x, 290.f}, kInk);
    stampWords(img, "ARE PLAYED", kText, {x, 250.f}, kInk);
    p.fill(sh::roundedBox({x, 160.f}, {185.f, 55.f}, 28.f), colors::red);
    stampWords(img, "MOST ROUNDS WINS", 28, {x, 160.f}, colors::white);
  });

  a.background = art::paintSprite("pulltherope:background", 456, 736, [](Painter& p) {
    constexpr float unit = 70.f;
    paintGround(p, p.centre(), unit, p.centre() / unit);
    // Lines and rope are longer than the half picture of about 3.26 by 5.26 units, so they run off
    // its edges instead of ending in sight.
    for (bool red : {true, false}) paintLine(p, p.centre() + Vec2(0.f, red ? -2.5f : 2.5f) * unit, unit, 4.f, red, false);
    paintRope(p, p.centre(), unit, 6.f);
    paintMarker(p, p.centre(), unit);
  });

  Moment start;
  start.redTaps = 1;
  start.blueTaps = 1;
  Moment pulling;
  pulling.ropeY = -0.7f;
  pulling.feetLag = 0.3f;
  pulling.redTaps = 2;
  Moment won;
  // The bow lies exactly on red's line. Red's rear puller is then at -1.5 - 3.05 = -4.55, and its
  // shoulders end at -4.91, just inside the field's 5 units.
  won.ropeY = -kLineY;
  won.redLit = true;
  Moment blueRound;
  blueRound.ropeY = kLineY;
  blueRound.blueLit = true;
  blueRound.blueTaps = 2;
  a.tutorial = {screenPicture("pulltherope:tutorial1", start, "TAP YOUR HALF TO PULL"),
                screenPicture("pulltherope:tutorial2", pulling, "FASTER TAPS PULL HARDER"),
                screenPicture("pulltherope:tutorial3", won, "BOW ON YOUR LINE: ROUND WON"),
                screenPicture("pulltherope:tutorial4", blueRound, "3 ROUNDS: THE MOST WINS")};
  return a;
}

}  // namespace duel::pulltherope
