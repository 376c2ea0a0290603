/*
 * Paints the game's pictures in code: vehicles, one half of the road, the dashed middle line and
 * the hearts. The sprite functions work out a size in pixels and hand paintSprite a lambda that
 * does the drawing. Fills are laid back to front, so a later one covers an earlier one and their
 * order matters. paintCar is separate from carSprite because the catalogue pictures also paint
 * vehicles straight into their own images.
 */
#include "games/arena/trafficjam/TrafficJamArt.h"

#include <cmath>

#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"

namespace duel::trafficjam {

namespace {

namespace shapes = art::shapes;
using art::Shape;

constexpr Color kTyre = Color::hex(0x212121);
constexpr Color kGlass = Color::hex(0x37474F);
constexpr Color kGlassShine = Color::hex(0x78909C);
constexpr Color kHeadlight = Color::hex(0xFFF59D);
constexpr Color kTailLight = Color::hex(0xD50000);
constexpr Color kAsphalt = Color::hex(0x4A4E54);
constexpr Color kAsphaltSpeck = Color::hex(0x5A5F66);
constexpr Color kLaneDash = Color::hex(0xECEFF1);
constexpr Color kGrass = Color::hex(0x66BB6A);
constexpr Color kGrassStripe = Color::hex(0x57A85B);
constexpr Color kKerbRed = Color::hex(0xE53935);
constexpr Color kKerbWhite = Color::hex(0xFAFAFA);
constexpr Color kMiddleLine = Color::hex(0xFFD54F);
constexpr Color kCargo = Color::hex(0xECEFF1);

// Lane dashes and kerb blocks repeat along the road this often (the middle
// line's period, so all of the road's marks stream past in step).
constexpr float kDashPeriod = 3.f;
constexpr float kDashLength = 1.6f;
// A red and a white block together take 1.5 units, half of kDashPeriod, so the kerb repeats
// wherever the dashes do.
constexpr float kKerbBlock = 0.75f;

}  // namespace

// Places the parts in shares of the half-size, so one set of numbers fits every vehicle size. A
// 1.1 by 0.6 racer at 128 pixels a unit has a half-size of 70.4 by 38.4 pixels.
void paintCar(art::Painter& p, Vec2 c, float unit, const CarLook& look) {
  const Vec2 half = look.size * 0.5f * unit;
  auto at = [&](float x, float y) { return c + Vec2(x, y) * half; };  // -1 … 1 along and across, nose at -1
  const Color dark = art::shade(look.paint, -0.35f);
  const Color light = art::shade(look.paint, 0.3f);

  // Shadow and wheels, poking out at the corners.
  p.shadow(shapes::roundedBox(c, half, half.y * 0.45f), Vec2(0.04f, -0.05f) * unit, 0.06f * unit,
           Color(0.f, 0.f, 0.f, 0.35f));
  const Vec2 wheel(0.17f * unit, 0.07f * unit);
  const float wheelX = look.kind == CarKind::Truck ? 0.7f : 0.58f;
  // Wheels go down before the body, which hides their inner part. On a 0.6 wide car they reach 0.3
  // * 1.04 + 0.07 = 0.382 from the centre line, 0.082 past the body and within kCarMargin.
  for (float x : {-wheelX, wheelX})
    for (float y : {-1.f, 1.f}) p.fill(shapes::roundedBox(at(x, y * 1.04f), wheel, wheel.y), kTyre);
  if (look.kind == CarKind::Truck)
    for (float y : {-1.f, 1.f}) p.fill(shapes::roundedBox(at(0.35f, y * 1.04f), wheel, wheel.y), kTyre);

  if (look.kind == CarKind::Truck) {
    // A cab at the nose and a long box behind it.
    const Shape cab = shapes::roundedBox(at(-0.78f, 0.f), Vec2(0.22f * half.x, 0.92f * half.y), 0.3f * half.y);
    // Along the truck the box spans -0.58 to 0.98 and the cab -1 to -0.56. They overlap by 0.02,
    // and the cab, painted later, covers the joint.
    const Shape box = shapes::roundedBox(at(0.2f, 0.f), Vec2(0.78f * half.x, half.y), 0.12f * half.y);
    p.fill(box.offset(0.03f * unit), art::shade(kCargo, -0.4f));
    p.fill(box, kCargo);
    p.fill(shapes::roundedBox(at(0.2f, 0.f), Vec2(0.7f * half.x, 0.12f * half.y)), look.paint);
    p.fill(cab.offset(0.03f * unit), dark);
    p.fill(cab, look.paint);
    p.fill(shapes::roundedBox(at(-0.9f, 0.f), Vec2(0.06f * half.x, 0.7f * half.y), 0.1f * half.y), kGlass);
  } else {
    const float round = look.kind == CarKind::Van ? 0.25f : 0.5f;
    const Shape shell = shapes::roundedBox(c, half, half.y * round);
    // The grown shape underneath leaves a dark rim 0.03 units wide once the shell is painted over
    // it.
    p.fill(shell.offset(0.03f * unit), dark);
    p.fill(shell, look.paint);
    // Windscreen, roof and rear window; a van's roof runs nearly to its tail.
    const float screenX = look.kind == CarKind::Van ? -0.55f : -0.32f;
    const float roofTo = look.kind == CarKind::Van ? 0.9f : (look.kind == CarKind::Hatch ? 0.55f : 0.45f);
    p.fill(shapes::roundedBox(at(screenX, 0.f), Vec2(0.13f * half.x, 0.78f * half.y), 0.2f * half.y), kGlass);
    p.fill(shapes::roundedBox(at(screenX - 0.04f, 0.45f), Vec2(0.05f * half.x, 0.16f * half.y)), kGlassShine);
    // The windscreen ends 0.13 behind its centre, so starting the roof at 0.16 leaves a 0.03 strip
    // of paint. On a racer the roof runs from -0.16 to 0.45 and the rear window starts at 0.48,
    // the same gap again.
    const float roofFrom = screenX + 0.16f;
    p.fill(shapes::roundedBox(at((roofFrom + roofTo) * 0.5f, 0.f), Vec2((roofTo - roofFrom) * 0.5f * half.x, 0.74f * half.y),
                              0.2f * half.y),
           look.kind == CarKind::Van ? light : art::shade(look.paint, 0.12f));
    if (look.kind != CarKind::Van)
      p.fill(shapes::roundedBox(at(roofTo + 0.1f, 0.f), Vec2(0.07f * half.x, 0.7f * half.y), 0.2f * half.y), kGlass);
    // Painted after the glass and roof so that the stripes run over both, with the disc on top of
    // the stripes.
    if (look.kind == CarKind::Racer) {
      // Two racing stripes nose to tail and a number disc on the roof.
      for (float y : {-0.18f, 0.18f})
        p.fill(shapes::roundedBox(at(0.f, y), Vec2(0.98f * half.x, 0.07f * half.y)), colors::white.withAlpha(0.9f));
      p.fill(shapes::circle(at(0.12f, 0.f), 0.42f * half.y), colors::white);
      p.fill(shapes::circle(at(0.12f, 0.f), 0.3f * half.y), look.paint);
    }
  }
  // Headlights at the nose, tail lights at the back.
  for (float y : {-0.62f, 0.62f}) {
    p.fill(shapes::circle(at(-0.95f, y), 0.16f * half.y), kHeadlight);
    p.fill(shapes::roundedBox(at(0.97f, y), Vec2(0.03f * half.x, 0.16f * half.y)), kTailLight);
  }
}

// Adds the margin on both sides at a fixed scale: a 1.1 by 0.6 car gives 171 by 107 pixels. The
// scene draws the sprite at size plus twice kCarMargin, so a change to the margin must reach both
// or the body shows at the wrong size.
Sprite carSprite(const CarLook& look) {
  constexpr float kPx = 128.f;  // crisp on the biggest tablets
  const int w = static_cast<int>((look.size.x + 2.f * kCarMargin) * kPx);
  const int h = static_cast<int>((look.size.y + 2.f * kCarMargin) * kPx);
  return art::paintSprite(art::SpriteKey("trafficjam:car", look.paint, static_cast<int>(look.kind)), w, h,
                          [look](art::Painter& p) { paintCar(p, p.centre(), kPx, look); });
}

// Both copies of the pattern must match for the scroll to wrap unseen, so patternUnits has to be a
// whole multiple of kDashPeriod; the scene's 12 holds four dashes. At 64 pixels a unit and a
// height of 5 the texture is 1536 by 320.
Sprite roadHalfTexture(float patternUnits, float height, float unit, const std::vector<float>& laneEdges,
                       float asphaltTo) {
  const int w = static_cast<int>(2.f * patternUnits * unit), h = static_cast<int>(height * unit);
  return art::paintSprite(art::SpriteKey("trafficjam:road", w, h), w, h, [=](art::Painter& p) {
    const float top = p.size().y;  // the middle line; depth below it in world units is (top - y) / unit
    auto depth = [&](float d) { return top - d * unit; };
    p.fill(shapes::roundedBox(p.centre(), p.centre()), kGrass);
    // Mown stripes 0.75 wide every 1.5 units, from the picture's bottom up to the tarmac's edge.
    for (float x = 0.f; x < 2.f * patternUnits; x += kDashPeriod / 2.f)
      p.fill(shapes::roundedBox({(x + kDashPeriod / 8.f) * unit, depth(asphaltTo) * 0.5f},
                                {kDashPeriod / 8.f * unit, depth(asphaltTo) * 0.5f}),
             kGrassStripe);
    const float kerbFrom = asphaltTo, kerbTo = asphaltTo + 0.14f;
    // White reaches from the middle line to the kerb's outer edge; the tarmac painted later covers
    // all but the last 0.14 units.
    p.fill(shapes::roundedBox({p.centre().x, (depth(0.f) + depth(kerbTo)) * 0.5f}, {p.centre().x, kerbTo * unit * 0.5f}),
           kKerbWhite);
    for (float x = 0.f; x < 2.f * patternUnits; x += 2.f * kKerbBlock)
      p.fill(shapes::roundedBox({(x + kKerbBlock * 0.5f) * unit, (depth(kerbFrom) + depth(kerbTo)) * 0.5f},
                                {kKerbBlock * 0.5f * unit, (kerbTo - kerbFrom) * 0.5f * unit}),
             kKerbRed);
    p.fill(shapes::roundedBox({p.centre().x, (depth(0.f) + depth(asphaltTo)) * 0.5f}, {p.centre().x, asphaltTo * unit * 0.5f}),
           kAsphalt);
    // Specks in the tarmac, a fixed scatter repeated in both copies, so the road is seen to move.
    for (int i = 0; i < 90; ++i) {
      // Wrapped multiples of a fraction spread the specks without random numbers. With 12 pattern
      // units and tarmac to 4.42, speck 1 lies at x 7.42 and depth 3.91.
      const float fx = std::fmod(i * 0.6180339f, 1.f) * patternUnits;
      const float fy = std::fmod(i * 0.7548776f + 0.13f, 1.f) * asphaltTo;
      for (float copy : {0.f, patternUnits})
        p.fill(shapes::circle({(fx + copy) * unit, depth(fy)}, (0.03f + 0.02f * (i % 3)) * unit), kAsphaltSpeck);
    }
    for (float edge : laneEdges)
      for (float x = 0.f; x < 2.f * patternUnits; x += kDashPeriod)
        p.fill(shapes::roundedBox({(x + kDashLength * 0.5f) * unit, depth(edge)}, {kDashLength * 0.5f * unit, 0.05f * unit},
                                  0.04f * unit),
               kLaneDash);
    // A solid line along the road's edge.
    p.fill(shapes::roundedBox({p.centre().x, depth(asphaltTo - 0.12f)}, {p.centre().x, 0.05f * unit}), kLaneDash);
  });
}

Sprite middleLine(float length, float period, float width) {
  constexpr float kPx = 32.f;
  // At least 4 pixels high, so a thin line still shows; a width of 0.12 gives 3 + 2 = 5.
  const int w = static_cast<int>(length * kPx), h = std::max(4, static_cast<int>(width * kPx) + 2);
  return art::paintSprite(art::SpriteKey("trafficjam:middle", w, h), w, h, [=](art::Painter& p) {
    // Dashes cover 0 to 1.6, 3 to 4.6 and so on for a period of 3. TrafficJamRoad jumps the line
    // back by kLinePeriod, so period must equal that or the jump shows.
    for (float x = 0.f; x < length; x += period)
      p.fill(shapes::roundedBox({(x + kDashLength * 0.5f) * kPx, p.centre().y}, {kDashLength * 0.5f * kPx, width * 0.5f * kPx},
                                width * 0.3f * kPx),
             kMiddleLine);
  });
}

Sprite heartSprite(Color side, bool full) {
  constexpr int kPx = 96;
  return art::paintSprite(art::SpriteKey("trafficjam:heart", side, full ? 1 : 0), kPx, kPx, [=](art::Painter& p) {
    // At 0.86 of the picture the heart leaves 0.07 on each side, enough for the 0.05 white rim.
    const Shape heart = shapes::heart(p.centre(), kPx * 0.86f);
    p.fill(heart.offset(kPx * 0.05f), colors::white);
    // An empty heart is a pale, partly clear tint over the white, so the lost health keeps its
    // place in the row.
    p.fill(heart, full ? side : art::shade(side, 0.75f).withAlpha(0.6f));
  });
}

}  // namespace duel::trafficjam
