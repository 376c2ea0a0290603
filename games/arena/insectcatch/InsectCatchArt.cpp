// The pictures and sounds of insect catch, painted by the game itself: the
// frogs from above, their tongues, the three insects, the lily pads and the
// pond, and the catalogue's button, panel and tutorial.
#include "games/arena/insectcatch/InsectCatchArt.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Painter.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextStamp.h"
#include "shell/MatchArt.h"

namespace duel::insectcatch {

namespace {

namespace sh = art::shapes;
using art::Painter;

constexpr float kPixelsPerUnit = 200.f;  // sharp on the tallest phones

constexpr Color kRedEdge = Color::hex(0xB71C1C), kRedMiddle = Color::hex(0xEF9A9A);
constexpr Color kBlueEdge = Color::hex(0x0D47A1), kBlueMiddle = Color::hex(0x90CAF9);
constexpr Color kFrogGreen = Color::hex(0x7CB342), kFrogDark = Color::hex(0x33691E), kFrogBelly = Color::hex(0xC5E1A5);
constexpr Color kPadGreen = Color::hex(0x43A047), kPadDark = Color::hex(0x1B5E20);
constexpr Color kTonguePink = Color::hex(0xF06292), kTongueDark = Color::hex(0xAD1457);
constexpr Color kInk = Color::hex(0x263238);

Color sideColor(bool red) { return red ? colors::red : colors::blue; }

// An ellipse as a polygon, turned `degrees` about its centre.
art::Shape ellipse(Vec2 c, Vec2 radii, float degrees = 0.f) {
  // Thirty-six points stand 10 degrees apart, so a flat side falls short of the true curve by at
  // most 0.4 percent of the radius: about 0.3 pixels on a frog's body that is 77 pixels from
  // centre to end.
  std::vector<Vec2> pts;
  constexpr int kSteps = 36;
  for (int i = 0; i < kSteps; ++i) {
    const float a = 6.2831853f * i / kSteps;
    pts.push_back(c + Vec2(std::cos(a) * radii.x, std::sin(a) * radii.y));
  }
  // This turn is about the ellipse's own centre. Callers that draw an animal turn the result again
  // about the animal's centre, so a tilted wing keeps its tilt at any heading.
  return sh::polygon(pts).rotate(degrees, c);
}

// ---- the frog ------------------------------------------------------------------

// A frog from above at `c`, `unit` pixels a world unit, its mouth towards
// −y before it is turned by `degrees`; the collar is its side's colour.
void paintFrog(Painter& p, Vec2 c, float unit, float degrees, bool red) {
  // The parts below are given in frog radii with the mouth towards −y: at() scales such a point
  // into pixels, and place() then turns the finished shape about c. A part filled without place()
  // would stay behind when the frog turns.
  const float r = kFrogRadius * unit;
  auto at = [&](float x, float y) { return c + Vec2(x, y) * r; };
  auto place = [&](const art::Shape& s) { return s.rotate(degrees, c); };
  // The offset is in picture directions and is not turned with the frog, so the shadow falls
  // towards the bottom of the picture at any angle.
  p.shadow(place(ellipse(c, {0.85f * r, 0.95f * r})), {0.f, -0.08f * r}, 0.12f * r, Color(0.f, 0.f, 0.f, 0.35f));
  // The back legs folded beside the body, the front legs by the head.
  for (float side : {-1.f, 1.f}) {
    const art::Shape thigh = place(sh::capsule(at(side * 0.55f, 0.55f), at(side * 0.95f, 0.1f), 0.2f * r));
    const art::Shape shin = place(sh::capsule(at(side * 0.95f, 0.1f), at(side * 0.7f, 0.85f), 0.13f * r));
    const art::Shape foot = place(sh::star(at(side * 0.72f, 0.98f), 3, 0.24f * r, 0.09f * r, side * 30.f));
    const art::Shape arm = place(sh::capsule(at(side * 0.5f, -0.35f), at(side * 0.85f, -0.7f), 0.1f * r));
    const art::Shape hand = place(sh::star(at(side * 0.88f, -0.76f), 3, 0.18f * r, 0.07f * r, 180.f + side * 25.f));
    // The dark outlines of all five parts go down before any green, otherwise the outline of one
    // part would cut across the green of the one it joins.
    for (const art::Shape& s : {thigh, shin, foot, arm, hand}) p.fill(s.offset(0.04f * r), kFrogDark);
    for (const art::Shape& s : {thigh, shin, foot, arm, hand}) p.fill(s, kFrogGreen);
  }
  const art::Shape body = place(ellipse(at(0.f, 0.05f), {0.68f * r, 0.82f * r}));
  p.fill(body.offset(0.05f * r), kFrogDark);
  p.fill(body, art::radialGradient(at(0.f, 0.1f), 0.9f * r, art::shade(kFrogGreen, 0.25f), kFrogGreen));
  for (Vec2 s : {Vec2(-0.25f, 0.35f), Vec2(0.3f, 0.5f), Vec2(0.05f, 0.62f), Vec2(0.28f, 0.15f), Vec2(-0.32f, 0.05f)})
    p.fill(place(sh::circle(at(s.x, s.y), 0.09f * r)), kFrogDark.withAlpha(0.55f));
  // The collar in the side's colour, behind the head.
  p.fill(place(sh::arc(at(0.f, 0.05f), 0.55f * r, 200.f, 340.f, 0.16f * r)), sideColor(red));
  p.fill(place(sh::arc(at(0.f, 0.05f), 0.55f * r, 215.f, 250.f, 0.05f * r)), colors::white.withAlpha(0.6f));
  // The head: the mouth's smile and two bulging eyes.
  p.fill(place(sh::arc(at(0.f, -0.35f), 0.32f * r, 215.f, 325.f, 0.05f * r)), kFrogDark);
  for (float side : {-1.f, 1.f}) {
    const Vec2 eye = at(side * 0.36f, -0.5f);
    p.fill(place(sh::circle(eye, 0.22f * r)), kFrogDark);
    p.fill(place(sh::circle(eye, 0.18f * r)), colors::white);
    p.fill(place(sh::circle(eye + Vec2(0.f, -0.04f) * r, 0.1f * r)), kInk);
    p.fill(place(sh::circle(eye + Vec2(-0.04f, 0.02f) * r, 0.04f * r)), colors::white);
  }
}

// ---- the tongue --------------------------------------------------------------------

// From `base` straight to `tip`: pink, with a sticky round end.
void paintTongue(Painter& p, Vec2 base, Vec2 tip, float unit) {
  // w is half the stem's width, and the round end reaches 1.6 w past the tip. A picture that holds
  // a tongue needs that much room beyond it: 16 pixels at 100 pixels a unit.
  const float w = kTongueWidth * unit * 0.5f;
  p.fill(sh::capsule(base, tip, w), kTongueDark);
  p.fill(sh::capsule(base, tip, w * 0.7f), kTonguePink);
  p.fill(sh::circle(tip, w * 1.6f), kTongueDark);
  p.fill(sh::circle(tip, w * 1.3f), kTonguePink);
  p.fill(sh::circle(tip + Vec2(-0.3f, 0.3f) * w, w * 0.4f), colors::white.withAlpha(0.6f));
}

// ---- the insects -----------------------------------------------------------------------

// An insect from above heading along +x (turned by `degrees`), its wings
// open by `open` (1 spread, near 0 folded up as they beat).
void paintInsectWings(Painter& p, Vec2 c, float unit, float degrees, Insect kind, float open) {
  // s is half the insect's size in pixels, 62 at 200 pixels a unit. Wings and body are both laid
  // out in fractions of it about c, so they fit together when drawn apart.
  const float s = kInsectSize * unit * 0.5f;
  auto place = [&](const art::Shape& sh) { return sh.rotate(degrees, c); };
  for (float side : {-1.f, 1.f}) {
    switch (kind) {
      case Insect::Bee:
        // open scales both the wing's distance from the body and its breadth, and the extra 0.02 s
        // leaves a sliver at 0. With s at 62 a spread wing sits 26 pixels out and is 17.4 from its
        // centre to its side.
        p.fill(place(ellipse(c + Vec2(-0.05f, side * 0.42f * open) * s, {0.42f * s, 0.26f * s * open + 0.02f * s}, side * 15.f)),
               Color(0.9f, 0.97f, 1.f, 0.75f));
        break;
      case Insect::Fly:
        p.fill(place(ellipse(c + Vec2(-0.3f, side * 0.36f * open) * s, {0.5f * s, 0.2f * s * open + 0.02f * s}, side * 28.f)),
               Color(0.8f, 0.85f, 0.9f, 0.6f));
        break;
      case Insect::Moth: {
        const art::Shape wing = place(ellipse(c + Vec2(0.05f, side * 0.5f * open) * s, {0.5f * s, 0.48f * s * open + 0.02f * s}));
        p.fill(wing, Color::hex(0xBCAAA4));
        p.fill(place(sh::circle(c + Vec2(0.1f, side * 0.55f * open) * s, 0.15f * s * std::max(open, 0.2f))),
               Color::hex(0x6D4C41));
        break;
      }
    }
  }
}

void paintInsectBody(Painter& p, Vec2 c, float unit, float degrees, Insect kind) {
  const float s = kInsectSize * unit * 0.5f;
  auto place = [&](const art::Shape& sh) { return sh.rotate(degrees, c); };
  p.shadow(place(ellipse(c, {0.6f * s, 0.3f * s})), {0.f, -0.1f * s}, 0.1f * s, Color(0.f, 0.f, 0.f, 0.3f));
  switch (kind) {
    case Insect::Bee: {
      const art::Shape body = place(ellipse(c + Vec2(-0.1f, 0.f) * s, {0.58f * s, 0.36f * s}));
      p.fill(body.offset(0.04f * s), kInk);
      p.fill(body, Color::hex(0xFFCA28));
      // The stripes reach 0.5 s to each side but the body only 0.36 s, so each is cut to the
      // body's shape; without that they would stick out.
      for (float x : {-0.42f, -0.12f, 0.18f})
        p.fill(art::intersect(body, place(sh::roundedBox(c + Vec2(x, 0.f) * s, {0.09f * s, 0.5f * s}))), kInk);
      // The yellow body ends at −0.1 − 0.58 = −0.68, so the sting's base at −0.65 is sunk into it
      // and its point stands 0.17 s clear.
      p.fill(place(sh::polygon({c + Vec2(-0.65f, 0.08f) * s, c + Vec2(-0.65f, -0.08f) * s, c + Vec2(-0.85f, 0.f) * s})), kInk);
      p.fill(place(sh::circle(c + Vec2(0.55f, 0.f) * s, 0.24f * s)), kInk);
      break;
    }
    case Insect::Fly: {
      const art::Shape body = place(ellipse(c + Vec2(-0.1f, 0.f) * s, {0.5f * s, 0.3f * s}));
      p.fill(body, Color::hex(0x37474F));
      p.fill(place(ellipse(c + Vec2(-0.15f, 0.f) * s, {0.3f * s, 0.12f * s})), Color::hex(0x607D8B));
      p.fill(place(sh::circle(c + Vec2(0.42f, 0.f) * s, 0.2f * s)), Color::hex(0x263238));
      for (float side : {-1.f, 1.f}) p.fill(place(sh::circle(c + Vec2(0.5f, side * 0.17f) * s, 0.14f * s)), Color::hex(0xD32F2F));
      break;
    }
    case Insect::Moth: {
      p.fill(place(ellipse(c, {0.5f * s, 0.2f * s})), Color::hex(0x5D4037));
      for (float x : {-0.2f, 0.05f}) p.fill(place(sh::roundedBox(c + Vec2(x, 0.f) * s, {0.04f * s, 0.2f * s})), Color::hex(0x8D6E63));
      for (float side : {-1.f, 1.f})
        p.fill(place(sh::polyline({c + Vec2(0.45f, side * 0.05f) * s, c + Vec2(0.75f, side * 0.35f) * s}, 0.05f * s)),
               Color::hex(0x5D4037));
      break;
    }
  }
}

// ---- the pond ------------------------------------------------------------------------------

void paintPad(Painter& p, Vec2 c, float radius, Color rim, float notchDegrees) {
  // The wedge runs from the centre to 1.2 radii, 14 degrees to each side. Its far side is a
  // straight chord, at its nearest 1.2 × cos 14° ≈ 1.16 radii out, so the cut opens through the
  // whole rim. With 1 in place of 1.2 a thin piece of rim would be left standing.
  const art::Shape notch = sh::polygon({c, c + Vec2(std::cos(glm::radians(notchDegrees - 14.f)), std::sin(glm::radians(notchDegrees - 14.f))) * radius * 1.2f,
                                        c + Vec2(std::cos(glm::radians(notchDegrees + 14.f)), std::sin(glm::radians(notchDegrees + 14.f))) * radius * 1.2f});
  const art::Shape pad = art::subtract(sh::circle(c, radius), notch);
  p.shadow(pad, {0.f, -0.04f * radius}, 0.08f * radius, Color(0.f, 0.f, 0.f, 0.3f));
  p.fill(pad, rim);
  // The notch is grown for the inner disc, so the rim's colour also shows along both sides of the
  // cut and not just round the outside.
  p.fill(art::subtract(sh::circle(c, radius * 0.9f), notch.offset(radius * 0.04f)),
         art::radialGradient(c, radius, art::shade(kPadGreen, 0.2f), kPadGreen));
  for (int i = 0; i < 7; ++i) {
    // The seven veins stand 45 degrees apart, from 27.5 to 297.5 degrees past the notch's middle.
    // The notch takes 14 degrees to each side, so none of them runs into the cut.
    const float a = glm::radians(notchDegrees + 45.f * (i + 0.5f) + 5.f);
    p.fill(sh::capsule(c, c + Vec2(std::cos(a), std::sin(a)) * radius * 0.78f, radius * 0.02f), kPadDark.withAlpha(0.5f));
  }
}

void paintRipple(Painter& p, Vec2 c, float radius) {
  p.fill(sh::ring(c, radius, radius * 0.93f), colors::white.withAlpha(0.18f));
  p.fill(sh::ring(c, radius * 0.6f, radius * 0.55f), colors::white.withAlpha(0.12f));
}

Sprite sharp(Sprite s, Vec2 pivot = {0.5f, 0.5f}) {
  // This sets only the scale and the pivot; the caller must have painted at kPixelsPerUnit. A
  // frog's 235 pixels then span 1.175 world units.
  s.pixelsPerUnit = kPixelsPerUnit;
  s.pivot = pivot;
  return s;
}

// A frog on its pad and a tongue at its aim, painted into a picture.
struct FrogPose {
  bool red;
  Vec2 at;          // world units
  float degrees;    // the holder's turn
  float tongue = 0; // 0 … 0.8 of the tongue's length out
};

void paintFrogPose(Painter& p, Vec2 centre, float unit, const FrogPose& f) {
  const Vec2 c = centre + f.at * unit;
  // Red's frog faces up at a turn of 0, blue's down.
  const float face = f.red ? 180.f : 0.f;
  // paintFrog's mouth points to −y, which is −90 degrees, so the tongue's direction is the frog's
  // whole turn less 90. Red at 0 gives 0 + 180 − 90 = 90, straight up; blue gives −90, straight
  // down.
  const float a = glm::radians(f.degrees + face - 90.f);
  // The notch lies 180 degrees from the mouth, behind the frog. Pad, tongue and frog go down in
  // that order, so the body hides the tongue's root.
  paintPad(p, c, kPadRadius * unit, sideColor(f.red), f.degrees + face + 90.f);
  if (f.tongue > 0.f) paintTongue(p, c, c + Vec2(std::cos(a), std::sin(a)) * (kTongueLength * f.tongue * unit), unit);
  paintFrog(p, c, unit, f.degrees + face, f.red);
}

struct Bug {
  Insect kind;
  Vec2 at;
  float degrees;
};

// A whole table: blue's half above, red's below, the frogs and the insects, a caption.
Sprite tableFrame(const std::string& key, const std::vector<FrogPose>& frogs, const std::vector<Bug>& bugs,
                  const std::string& caption, int redScore, int blueScore) {
  constexpr int kW = 560, kH = 1000;
  return art::paintSprite("insectcatch:" + key, kW, kH, [&](Painter& p) {
    const float band = 110.f;
    // The table is ten units tall under the caption band: (1000 − 110) / 10 = 89 pixels a unit,
    // with its middle at (280, 445). Poses and insects are placed from there, so a frog at y −3.6
    // stands about 320 pixels below the line.
    const float unit = (kH - band) / 10.f;
    const Vec2 c{kW * 0.5f, (kH - band) * 0.5f};
    p.fill(sh::roundedBox({kW * 0.5f, c.y * 1.5f}, {kW * 0.5f, c.y * 0.5f}),
           art::linearGradient({0.f, kH - band}, kBlueEdge, {0.f, c.y}, kBlueMiddle));
    p.fill(sh::roundedBox({kW * 0.5f, c.y * 0.5f}, {kW * 0.5f, c.y * 0.5f}),
           art::linearGradient({0.f, 0.f}, kRedEdge, {0.f, c.y}, kRedMiddle));
    p.fill(sh::roundedBox(c, {kW * 0.5f, 2.f}), colors::white);
    // Frogs go first and insects over them, so an insect at the end of a tongue stays in sight.
    for (const FrogPose& f : frogs) paintFrogPose(p, c, unit, f);
    for (const Bug& b : bugs) {
      const Vec2 at = c + b.at * unit;
      paintInsectBody(p, at, unit, b.degrees, b.kind);
      paintInsectWings(p, at, unit, b.degrees, b.kind, 1.f);
    }
    stampWords(p.image(), std::to_string(redScore), 60, {kW - 60.f, 50.f}, colors::white);
    stampWords(p.image(), std::to_string(blueScore), 60, {60.f, kH - band - 50.f}, colors::white, true);
    p.fill(sh::roundedBox({kW * 0.5f, kH - band * 0.5f}, {kW * 0.5f, band * 0.5f}), colors::white);
    stampWords(p.image(), caption, 44, {kW * 0.5f, kH - band * 0.5f}, kInk);
  });
}

// A clip of a short gulp: a plop that drops in pitch, red's lower than blue's
// so each side hears its own catch.
ClipPtr makeGulp(const std::string& key, float hz) {
  return SoundBank::get().make(key, [key, hz] {
    Tone plop{.wave = Wave::Sine, .hz = hz, .endHz = hz * 0.45f, .length = 0.07f, .gain = 0.9f,
              .envelope = {.attack = 0.003f, .decay = 0.08f, .sustain = 0.1f, .release = 0.05f}};
    // This starts at 0.07 s, where the plop's length ends, and a little above the pitch the plop
    // fell to: for red, 520 falls to 234 Hz, then 312 to 156.
    Tone gulp{.wave = Wave::Triangle, .hz = hz * 0.6f, .endHz = hz * 0.3f, .at = 0.07f, .length = 0.06f, .gain = 0.6f,
              .envelope = {.attack = 0.003f, .decay = 0.06f, .sustain = 0.f, .release = 0.05f}};
    return Synth::render(key, {plop, gulp}, 0.7f);
  });
}

}  // namespace

// ---- sprites for the scene ----------------------------------------------------------------

Sprite frogSprite(bool red) {
  // The square leaves 1.25 radii on each side of the centre, because the feet reach past one
  // radius; that makes about 235 pixels.
  const int px = static_cast<int>(2.5f * kFrogRadius * kPixelsPerUnit);
  // Painted as blue's frog sees the table; the scene mirrors red's body.
  return sharp(art::paintSprite(red ? "insectcatch:frog:red" : "insectcatch:frog:blue", px, px,
                                [red](Painter& p) { paintFrog(p, p.centre(), kPixelsPerUnit, 0.f, red); }));
}

Sprite tongueSprite() {
  constexpr float kUnit = 100.f;
  // The picture is twice as wide as the stem, with 4 pixels to spare, because the round end is 1.6
  // times the stem's width: 44 by 450 pixels.
  const int w = static_cast<int>(kTongueWidth * 2.f * kUnit) + 4;
  const int h = static_cast<int>(kTongueLength * kUnit);
  Sprite s = art::paintSprite("insectcatch:tongue", w, h, [w, h](Painter& p) {
    const float x = w * 0.5f;
    // The tip's centre is held 17 pixels below the top edge and the round end has a radius of 16,
    // so the picture's edge does not cut it off.
    paintTongue(p, {x, 0.f}, {x, h - kTongueWidth * kUnit * 0.85f}, kUnit);
  });
  // sharp() would give the wrong size here, since this picture is painted at 100 pixels a unit.
  // With the pivot at the base, scaling the sprite lengthens the tongue from the frog outwards.
  s.pixelsPerUnit = kUnit;
  s.pivot = {0.5f, 0.f};  // the base, at the frog's middle
  return s;
}

Sprite insectBody(Insect kind) {
  // The square is about 186 pixels, the same as in insectWings, and both paint round the centre,
  // so the two sprites match when set at one point. The name carries the enum's number, so
  // reordering Insect changes which name stands for which insect.
  const int px = static_cast<int>(kInsectSize * 1.5f * kPixelsPerUnit);
  return sharp(art::paintSprite("insectcatch:insect:" + std::to_string(static_cast<int>(kind)), px, px,
                                [kind](Painter& p) { paintInsectBody(p, p.centre(), kPixelsPerUnit, 0.f, kind); }));
}

Sprite insectWings(Insect kind) {
  const int px = static_cast<int>(kInsectSize * 1.5f * kPixelsPerUnit);
  return sharp(art::paintSprite("insectcatch:wings:" + std::to_string(static_cast<int>(kind)), px, px,
                                [kind](Painter& p) { paintInsectWings(p, p.centre(), kPixelsPerUnit, 0.f, kind, 1.f); }));
}

Sprite lilyPad(bool red) {
  // A radius of 75 pixels in a square of about 165 leaves 7.5 on each side for the shadow.
  // pixelsPerUnit is not set here, so the size in the world rests on the sprite's own default.
  const int px = static_cast<int>(2.2f * kPadRadius * 100.f);
  return art::paintSprite(red ? "insectcatch:pad:red" : "insectcatch:pad:blue", px, px, [red](Painter& p) {
    paintPad(p, p.centre(), kPadRadius * 100.f, sideColor(red), red ? 250.f : 70.f);
  });
}

// Ripples and a few small pads scattered over one half, away from the frog.
Sprite pondDecor(bool red, float halfWidth, float halfHeight) {
  // The picture covers one half of the table, so its height is halfHeight and not twice that: 3
  // and 5 units make 300 by 250 pixels. The key holds the size, so each size gets its own name.
  const int w = static_cast<int>(2.f * halfWidth * 50.f), h = static_cast<int>(halfHeight * 50.f);
  const std::string key = std::string("insectcatch:pond:") + (red ? "red:" : "blue:") + std::to_string(w) + "x" + std::to_string(h);
  Sprite s = art::paintSprite(key, w, h, [red, w, h](Painter& p) {
    const float u = 50.f;
    const float dir = red ? 1.f : -1.f;  // towards the middle
    // Heights are counted from the player's own edge: up from 0 for red, down from h for blue. A
    // ripple at 0.55 lands at 0.55 h for red and 0.45 h for blue; x is not mirrored.
    const float edge = red ? 0.f : static_cast<float>(h);
    const std::array<Vec3, 5> ripples{{{0.18f, 0.55f, 0.7f}, {0.82f, 0.35f, 0.5f}, {0.3f, 0.2f, 0.4f},
                                       {0.7f, 0.8f, 0.6f}, {0.1f, 0.9f, 0.35f}}};
    for (const Vec3& r : ripples)
      paintRipple(p, {r.x * w, edge + dir * r.y * h}, r.z * u);
    paintPad(p, {0.1f * w, edge + dir * 0.28f * h}, 0.35f * u, kPadDark, red ? 30.f : 210.f);
    paintPad(p, {0.9f * w, edge + dir * 0.62f * h}, 0.28f * u, kPadDark, red ? 160.f : 340.f);
  });
  // This must equal u above, or the decor would no longer cover the half it was sized for.
  s.pixelsPerUnit = 50.f;
  return s;
}

ClipPtr gulpClip(bool red) { return makeGulp(red ? "insectcatch:gulp:red" : "insectcatch:gulp:blue", red ? 520.f : 820.f); }

// The flick of a tongue: a quick wet rise.
ClipPtr flickClip() {
  return SoundBank::get().make("insectcatch:flick", [] {
    Tone flick{.wave = Wave::Noise, .hz = 1800.f, .endHz = 5200.f, .length = 0.05f, .gain = 0.35f,
               .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.1f, .release = 0.04f}, .lowPassHz = 6000.f};
    Tone snap{.wave = Wave::Sine, .hz = 700.f, .endHz = 1400.f, .length = 0.04f, .gain = 0.3f,
              .envelope = {.attack = 0.002f, .decay = 0.04f, .sustain = 0.f, .release = 0.03f}};
    return Synth::render("insectcatch-flick", {flick, snap}, 0.5f);
  });
}

// ---- the catalogue -----------------------------------------------------------------------------

Sprite makeButton() {
  return art::paintSprite("insectcatch:button", 400, 400, [](Painter& p) {
    const Vec2 c = p.centre();
    p.fill(sh::roundedBox(c, Vec2(196.f), 56.f), art::linearGradient({0.f, 0.f}, kRedEdge, {0.f, 400.f}, kBlueEdge));
    paintRipple(p, {300.f, 300.f}, 60.f);
    paintPad(p, {150.f, 130.f}, 110.f, colors::red, 250.f);
    const Vec2 frog{150.f, 130.f};
    const Vec2 tip{290.f, 290.f};
    // The line from frog to tip rises at about 49 degrees, and the frog's turn of 140 points its
    // mouth at 140 − 90 = 50, so change the tip and the turn together.
    paintTongue(p, frog, tip, 90.f);
    paintFrog(p, frog, 150.f, 140.f, true);
    paintInsectWings(p, tip + Vec2(18.f, 14.f), 180.f, 60.f, Insect::Bee, 1.f);
    paintInsectBody(p, tip + Vec2(18.f, 14.f), 180.f, 60.f, Insect::Bee);
    paintInsectWings(p, {90.f, 320.f}, 150.f, -20.f, Insect::Fly, 1.f);
    paintInsectBody(p, {90.f, 320.f}, 150.f, -20.f, Insect::Fly);
  });
}

CatalogueArt makeArt() {
  CatalogueArt a;
  a.button = makeButton();
  a.title = MatchArt::titleCard("insectcatch", "INSECT CATCH", 88, [](Painter& p, const art::Shape&) {
    paintFrog(p, {115.f, 130.f}, 120.f, 200.f, true);
    paintInsectWings(p, {985.f, 130.f}, 170.f, 160.f, Insect::Bee, 1.f);
    paintInsectBody(p, {985.f, 130.f}, 170.f, 160.f, Insect::Bee);
  });

  a.info = art::paintSprite("insectcatch:info", 800, 1100, [](Painter& p) {
    Image& img = p.image();
    p.fill(sh::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), colors::white);
    p.fill(sh::roundedBox({400.f, 1030.f}, {380.f, 56.f}, 40.f), kBlueEdge);
    stampWords(img, "TAP YOUR HALF TO FLICK", 50, {400.f, 1030.f}, colors::white);
    // A flick that catches.
    paintPad(p, {170.f, 760.f}, 100.f, colors::red, 250.f);
    paintTongue(p, {170.f, 760.f}, {170.f, 930.f}, 90.f);
    paintFrog(p, {170.f, 760.f}, 130.f, 180.f, true);
    paintInsectBody(p, {170.f, 935.f}, 150.f, 20.f, Insect::Bee);
    paintInsectWings(p, {170.f, 935.f}, 150.f, 20.f, Insect::Bee, 1.f);
    stampWords(img, "YOUR FROG TURNS\nON ITS OWN: FLICK\nWHEN A BUG IS AHEAD", 38, {540.f, 830.f}, kInk);
    // Each flick turns it the other way.
    paintPad(p, {170.f, 450.f}, 100.f, colors::red, 250.f);
    paintFrog(p, {170.f, 450.f}, 130.f, 150.f, true);
    // The arc spans 40 to 120 degrees and the arrow carries on from 40 to 20 on the same circle,
    // so together they show a clockwise turn. A new radius or centre has to go into both.
    p.fill(sh::arc({170.f, 450.f}, 125.f, 40.f, 120.f, 12.f), kInk);
    p.fill(sh::arrow({170.f + 125.f * std::cos(glm::radians(40.f)), 450.f + 125.f * std::sin(glm::radians(40.f))},
                     {170.f + 125.f * std::cos(glm::radians(20.f)), 450.f + 125.f * std::sin(glm::radians(20.f))}, 12.f, 30.f, 40.f),
           kInk);
    stampWords(img, "EVERY FLICK SENDS\nIT TURNING THE\nOTHER WAY ROUND", 38, {540.f, 460.f}, kInk);
    stampWords(img, "EACH BUG EATEN\nIS A POINT", 42, {400.f, 235.f}, kInk);
    p.fill(sh::roundedBox({400.f, 80.f}, {380.f, 56.f}, 40.f), kRedEdge);
    // The 30 is painted into this picture and again into the last tutorial caption, so a new
    // target has to be changed in each.
    stampWords(img, "FIRST TO 30 WINS!", 56, {400.f, 80.f}, colors::white);
  });

  a.background = art::gradientBox(540, 960, kBlueMiddle, kRedMiddle);

  // The frogs turn, red flicks and eats, both flick at once, the race to 30.
  const std::vector<Bug> bugs{{Insect::Bee, {0.6f, -0.9f}, 30.f}, {Insect::Fly, {-1.4f, 1.6f}, 200.f},
                              {Insect::Moth, {1.3f, 2.2f}, 120.f}};
  // The insect missing from a frame is the one just eaten. The second frame drops the bee,
  // bugs[0], as red's score goes to 1; the third drops the fly, bugs[1], as blue's does, and
  // brings in a new bee. The fly lay at about 235 degrees from blue's frog, whose turn of −30
  // points its tongue at 240.
  a.tutorial = {
      tableFrame("tutorial1", {{true, {0.f, -3.6f}, 35.f}, {false, {0.f, 3.6f}, -60.f}}, bugs, "FROGS TURN ON THEIR OWN", 0, 0),
      tableFrame("tutorial2", {{true, {0.f, -3.6f}, -8.f, 0.75f}, {false, {0.f, 3.6f}, -90.f}},
                 {bugs[1], bugs[2]}, "TAP: FLICK AND EAT", 1, 0),
      tableFrame("tutorial3", {{true, {0.f, -3.6f}, -20.f}, {false, {0.f, 3.6f}, -30.f, 0.6f}},
                 {{Insect::Bee, {-0.3f, -1.5f}, 80.f}, bugs[2]}, "NOW IT TURNS BACK", 1, 1),
      tableFrame("tutorial4", {{true, {0.f, -3.6f}, 50.f}, {false, {0.f, 3.6f}, 140.f}}, bugs, "FIRST TO 30 WINS", 29, 27),
  };
  return a;
}

}  // namespace duel::insectcatch
