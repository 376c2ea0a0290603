/*
 * Paints the runners, the doll, the track pieces, the lamps and the catalogue's pictures in code.
 * The paint functions draw into a given Painter around a centre, at a size given by a
 * pixels-per-unit scale or by half extents, with y pointing up, and later fills cover earlier
 * ones. The Sprite functions wrap them: each picks a key and a pixel size, then hands paintSprite
 * a lambda that draws. The catalogue reuses the same painters through paintRace, which composes a
 * whole scene from a RacePicture, so a change to a runner or the doll shows there as well.
 */
#include "games/arena/redlight/RedGreenLightArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextStamp.h"
#include "shell/MatchArt.h"

namespace duel::redlight {

namespace {

namespace shapes = art::shapes;
using art::Shape;

constexpr Color kInk = art::palette::ink;
constexpr Color kSkin = art::palette::skin;
constexpr Color kHair = Color::hex(0x4E342E);
constexpr Color kSand = Color::hex(0xF3DDB3);
constexpr Color kSandDark = Color::hex(0xE2C28E);
constexpr Color kWater = Color::hex(0x29B6F6);
constexpr Color kWaterDeep = Color::hex(0x0277BD);
constexpr Color kGrass = Color::hex(0x7CB342);
constexpr Color kGo = Color::hex(0x00E676);
// Shared by the red lamp, the barrier's stripes, the doll's eyes and the red glows, so a new shade
// changes all of them together.
constexpr Color kStop = Color::hex(0xFF1744);
constexpr Color kDress = Color::hex(0xFF8F00);
constexpr Color kShirt = Color::hex(0xFFEB3B);
constexpr Color kWood = Color::hex(0xB9793E);

// Turns anticlockwise, as y points up: (0, 0.24) by 90 degrees becomes (-0.24, 0).
Vec2 rotated(Vec2 v, float degrees) {
  const float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The runner's body, drawn about `centre` turned by `degrees` (0: heading up).
void paintBody(art::Painter& p, Vec2 centre, float unit, Color side, float swing, float degrees, bool out) {
  // Turns an offset in body units first and scales it to pixels after. Only points are turned; the
  // half sizes given to the boxes below stay aligned with the image.
  auto at = [&](Vec2 v) { return centre + rotated(v, degrees) * unit; };
  const Color dark = art::shade(side, -0.35f);
  const Color skin = out ? art::shade(kSkin, -0.15f) : kSkin;
  // Legs: the stride puts one foot ahead and the other behind.
  for (float s : {-1.f, 1.f}) {
    // With swing 1 the foot at +x reaches -0.12, ahead, and the one at -x reaches -0.36, behind;
    // at swing 0 both rest at -0.24. A negative swing exchanges them.
    const float reach = -0.24f + 0.12f * swing * s;
    p.fill(shapes::capsule(at({0.1f * s, -0.06f}), at({0.11f * s, reach}), 0.07f * unit), kInk);
    p.fill(shapes::roundedBox(at({0.11f * s, reach - 0.02f}), Vec2(0.065f, 0.08f) * unit, 0.06f * unit), colors::white);
  }
  // Arms swing against the legs.
  for (float s : {-1.f, 1.f}) {
    // The sign is the reverse of the legs': with swing 1 the hand at +x drops back to -0.03 while
    // the foot on that side is ahead, and the other hand comes up to 0.23.
    const float hand = 0.1f - 0.13f * swing * s;
    p.fill(shapes::capsule(at({0.18f * s, 0.1f}), at({0.25f * s, hand}), 0.055f * unit), skin);
  }
  const Shape torso = shapes::roundedBox(at({0.f, 0.04f}), Vec2(0.19f, 0.15f) * unit, 0.1f * unit);
  // The grown shape goes down first, so that a dark rim 0.025 units wide stays visible round the
  // torso.
  p.fill(torso.offset(0.025f * unit), dark);
  p.fill(torso, side);
  p.fill(shapes::roundedBox(at({0.f, 0.02f}), Vec2(0.09f, 0.07f) * unit, 0.02f * unit), colors::white);
  // The head, seen from above: mostly hair.
  p.fill(shapes::circle(at({0.f, 0.24f}), 0.125f * unit), skin);
  // The hair sits 0.02 further back and is slightly smaller than the skin circle, which leaves a
  // sliver of skin at the front, the side the runner is heading.
  p.fill(shapes::circle(at({0.f, 0.22f}), 0.115f * unit), out ? art::shade(kHair, 0.2f) : kHair);
}

// Expects the centre of the head, not of the body. The three stars stand 120 degrees apart on a
// ring squashed to 0.6 of its height, so it looks tilted.
void paintDizzy(art::Painter& p, Vec2 centre, float unit) {
  for (int i = 0; i < 3; ++i) {
    const Vec2 at = centre + rotated({0.22f, 0.f}, 40.f + 120.f * i) * Vec2(1.f, 0.6f) * unit;
    p.fill(shapes::star(at, 5, 0.09f * unit, 0.04f * unit), art::palette::gold);
  }
}

// A rounded lamp in its socket, lit or dark.
void paintLamp(art::Painter& p, Vec2 centre, float radius, Color c, bool lit) {
  // The ink disc is larger than the coloured one on top and shows as a rim of 14% of the radius.
  p.fill(shapes::circle(centre, radius), kInk);
  if (lit) {
    p.fill(shapes::circle(centre, radius * 0.86f), art::radialGradient(centre, radius * 0.86f, art::shade(c, 0.6f), c));
  } else {
    // Mixing in ink dulls an unlit lamp but keeps some of its hue, so red and green can still be
    // told apart when dark.
    p.fill(shapes::circle(centre, radius * 0.86f), art::mix(art::shade(c, -0.7f), kInk, 0.3f));
  }
}

// Exactly one lamp is lit: red at the top, or green below it. The lamp centres are 0.56 units
// apart and each radius is 0.24, which leaves a gap of 0.08 between them.
void paintTrafficLight(art::Painter& p, Vec2 centre, float unit, bool green) {
  const Shape box = shapes::roundedBox(centre, Vec2(0.32f, 0.6f) * unit, 0.16f * unit);
  p.fill(box.offset(0.04f * unit), colors::black.withAlpha(0.5f));
  p.fill(box, Color::hex(0x37474F));
  paintLamp(p, centre + Vec2(0.f, 0.28f) * unit, 0.24f * unit, kStop, !green);
  paintLamp(p, centre - Vec2(0.f, 0.28f) * unit, 0.24f * unit, kGo, green);
}

// Draws the kind within centre ± half. There is no default case, so a value added to Obstacle
// draws nothing until it gets a case of its own.
void paintObstacle(art::Painter& p, Vec2 centre, Vec2 half, Obstacle kind) {
  switch (kind) {
    case Obstacle::Crate: {
      const Shape box = shapes::roundedBox(centre, half, 0.08f * half.x);
      p.fill(box, art::shade(kWood, -0.4f));
      p.fill(box.offset(-0.08f * half.y), kWood);
      // Seams at 0.34 of the half height on either side of the middle split the face into three
      // boards of nearly equal height: 0.66, 0.68 and 0.66.
      for (float y : {-0.34f, 0.34f})
        p.fill(shapes::roundedBox(centre + Vec2(0.f, y * half.y), {half.x * 0.86f, half.y * 0.05f}),
               art::shade(kWood, -0.25f));
      p.fill(shapes::capsule(centre - half * 0.72f, centre + half * 0.72f, 0.09f * half.y), art::shade(kWood, -0.3f));
      break;
    }
    case Obstacle::Tyres: {
      // The radius comes from the half width alone and half.y is not used, so the tyre stays round
      // whatever the box's proportions.
      const float r = half.x;
      p.fill(shapes::circle(centre, r), Color::hex(0x212121));
      p.fill(shapes::ring(centre, r * 0.9f, r * 0.8f), Color::hex(0x424242));
      p.fill(shapes::ring(centre, r * 0.66f, r * 0.58f), Color::hex(0x424242));
      // A sandy disc in the middle makes the tyre look hollow, as if the ground showed through.
      p.fill(shapes::circle(centre, r * 0.42f), art::shade(kSandDark, -0.2f));
      break;
    }
    case Obstacle::Barrier: {
      const Shape bar = shapes::roundedBox(centre, half, half.y * 0.5f);
      p.fill(bar, art::shade(kStop, -0.4f));
      const Shape inner = bar.offset(-0.1f * half.y);
      p.fill(inner, colors::white);
      // Each stripe is 0.8 of half.y wide and the step is twice that, so red and white come out
      // equally broad. Stripes lean right and may run past the end; the intersection with the
      // inner shape trims them and keeps the dark rim whole. half.y must be above zero, because it
      // sets the step.
      for (float x = -half.x; x < half.x; x += half.y * 1.6f)
        p.fill(art::intersect(inner, shapes::polygon({centre + Vec2(x, -half.y), centre + Vec2(x + half.y * 0.8f, -half.y),
                                                      centre + Vec2(x + half.y * 1.6f, half.y),
                                                      centre + Vec2(x + half.y * 0.8f, half.y)})),
               kStop);
      break;
    }
  }
}

void paintGround(art::Painter& p, Vec2 centre, Vec2 half) {
  p.fill(shapes::roundedBox(centre, half), art::linearGradient(centre - Vec2(half.x, 0.f), kSandDark,
                                                               centre, kSand));
  // The first fill covered the whole box with the left half's gradient; this one repaints the
  // right half, mirrored. Both are kSand at the centre, so no seam shows and the track darkens
  // towards both sides.
  p.fill(shapes::roundedBox(centre + Vec2(half.x * 0.5f, 0.f), {half.x * 0.5f, half.y}),
         art::linearGradient(centre, kSand, centre + Vec2(half.x, 0.f), kSandDark));
  // Faint lane marks and a scatter of pebbles give the eye the speed.
  for (float x : {-0.5f, 0.5f})
    p.fill(shapes::roundedBox(centre + Vec2(x * half.x, 0.f), {half.x * 0.008f, half.y}),
           colors::white.withAlpha(0.35f));
  // The seed is fixed and local, so repainting the same box gives the same pebbles and the scatter
  // needs no outside state.
  unsigned seed = 7;
  auto next = [&seed] {
    // The unsigned product is meant to wrap round, which is well defined. The low eight bits are
    // then dropped, as they repeat soonest in this kind of generator, and the next sixteen become
    // a value from 0 to 1 inclusive.
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.f;
  };
  for (int i = 0; i < 60; ++i) {
    const Vec2 at = centre + Vec2((next() * 2.f - 1.f) * half.x, (next() * 2.f - 1.f) * half.y);
    // A pebble's radius is 0.6% to 1.6% of the box's full width. The count is fixed at 60, so a
    // longer tile is more thinly strewn.
    p.fill(shapes::circle(at, (0.006f + 0.01f * next()) * half.x * 2.f), art::shade(kSandDark, -0.15f * next()));
  }
}

void paintDitch(art::Painter& p, Vec2 centre, Vec2 half) {
  p.fill(shapes::roundedBox(centre, half), kGrass);
  // The water takes 78% of the width and the full length, so a grass bank stays on each side while
  // tiles laid end to end join up.
  const Shape water = shapes::roundedBox(centre, {half.x * 0.78f, half.y});
  p.fill(water, art::linearGradient(centre - Vec2(half.x, 0.f), kWaterDeep, centre + Vec2(half.x, 0.f), kWater));
  // Ripples are spaced by the ditch's width, not its length, so a longer ditch gets more of them,
  // not larger ones. half.x must be above zero for the loop to advance.
  for (float y = -half.y; y < half.y; y += half.x * 1.1f)
    p.fill(shapes::arc(centre + Vec2(0.f, y), half.x * 0.35f, 30.f, 150.f, half.x * 0.06f), colors::white.withAlpha(0.5f));
}

void paintBand(art::Painter& p, Vec2 centre, Vec2 half, bool chequered) {
  if (!chequered) {
    p.fill(shapes::roundedBox(centre, half), colors::white.withAlpha(0.9f));
    return;
  }
  p.fill(shapes::roundedBox(centre, half), colors::white);
  // Squares as tall as half.y fill the band in two rows. With half = (100, 20) the cell is 20 and
  // x runs from -100 to 80, giving ten columns; a width that is a multiple of half.y ends on a
  // whole square.
  const float cell = half.y;  // two rows of squares
  int col = 0;
  for (float x = -half.x; x < half.x; x += cell, ++col)
    for (int row = 0; row < 2; ++row)
      if ((col + row) % 2 == 0)
        p.fill(shapes::roundedBox(centre + Vec2(x + cell * 0.5f, (row - 0.5f) * cell), Vec2(cell * 0.5f)), kInk);
}

}  // namespace

void paintRunner(art::Painter& p, Vec2 centre, float unit, Color side, float swing) {
  p.fill(shapes::circle(centre + Vec2(0.03f, -0.05f) * unit, 0.28f * unit), colors::black.withAlpha(0.15f));
  paintBody(p, centre, unit, side, swing, 0.f, false);
}

void paintFallen(art::Painter& p, Vec2 centre, float unit, Color side) {
  p.fill(shapes::roundedBox(centre, Vec2(0.42f, 0.26f) * unit, 0.26f * unit), colors::black.withAlpha(0.18f));
  // Turned by 90 degrees the body lies along x with its head to the left, which is why the shadow
  // above is wider than tall. The stride stays frozen at 0.6 and the side colour is greyed by 35%.
  paintBody(p, centre, unit, art::mix(side, Color::hex(0x9E9E9E), 0.35f), 0.6f, 90.f, true);
  // The offset is where the head's (0, 0.24) lands after the quarter turn. If the head or the
  // angle changes in paintBody, this must follow, or the stars circle the wrong spot.
  paintDizzy(p, centre + Vec2(-0.24f, 0.f) * unit, unit);
}

void paintDoll(art::Painter& p, Vec2 centre, float unit, bool facing) {
  auto at = [&](Vec2 v) { return centre + v * unit; };
  // The stand, then the doll: a wide orange dress, a yellow top, a big head.
  p.fill(shapes::roundedBox(at({0.f, -1.3f}), Vec2(1.f, 0.16f) * unit, 0.08f * unit), art::shade(kWood, -0.3f));
  const Shape dress = shapes::polygon({at({-0.85f, -1.2f}), at({0.85f, -1.2f}), at({0.42f, 0.f}), at({-0.42f, 0.f})});
  p.fill(dress.offset(0.04f * unit), art::shade(kDress, -0.4f));
  p.fill(dress, kDress);
  p.fill(shapes::roundedBox(at({0.f, 0.14f}), Vec2(0.44f, 0.24f) * unit, 0.12f * unit), kShirt);
  for (float s : {-1.f, 1.f})
    p.fill(shapes::capsule(at({0.44f * s, 0.26f}), at({0.62f * s, -0.4f}), 0.1f * unit), kSkin);
  // Two bunches of hair at the sides show from either way round.
  for (float side : {-1.f, 1.f}) p.fill(shapes::circle(at({0.5f * side, 0.92f}), 0.2f * unit), kInk);
  // The head goes on last to cover the inner parts of the bunches, so they seem to grow from
  // behind it.
  paintDollHead(p, at({0.f, 0.78f}), unit, facing);
}

void paintDollHead(art::Painter& p, Vec2 head, float unit, bool facing) {
  // From behind, the whole disc is hair. The bunches are not drawn here, so a caller who wants
  // them paints them first.
  p.fill(shapes::circle(head, 0.5f * unit), facing ? kSkin : kInk);
  if (!facing) return;
  // The face: a fringe, round cheeks, eyes that glow red while it looks.
  p.fill(art::intersect(shapes::circle(head, 0.5f * unit), shapes::roundedBox(head + Vec2(0.f, 0.36f) * unit,
                                                                           Vec2(0.5f, 0.2f) * unit)),
         kInk);
  for (float s : {-1.f, 1.f}) {
    p.fill(shapes::circle(head + Vec2(0.2f * s, 0.f) * unit, 0.1f * unit), colors::white);
    p.fill(shapes::circle(head + Vec2(0.2f * s, 0.f) * unit, 0.065f * unit), kStop);
    p.fill(shapes::circle(head + Vec2(0.3f * s, -0.2f) * unit, 0.07f * unit), Color::hex(0xF48FB1));
  }
  // The arc from 200 to 340 degrees is the lower part of a circle, so the mouth curves up into a
  // smile.
  p.fill(shapes::arc(head - Vec2(0.f, 0.16f) * unit, 0.1f * unit, 200.f, 340.f, 0.035f * unit), kInk);
}

Sprite runnerFrame(Color side, float swing) {
  // The key carries both inputs that alter the picture, side and swing, so different frames get
  // different keys. The image is 138 by 155 pixels after truncation, and the figure is painted at
  // 172.8 pixels per unit.
  return art::paintSprite(art::SpriteKey("redlight:runner", side, swing), static_cast<int>(kRunnerSize.x * kArtPx),
                          static_cast<int>(kRunnerSize.y * kArtPx),
                          [=](art::Painter& p) { paintRunner(p, p.centre(), kArtPx * kFigureScale, side, swing); });
}

Sprite fallenRunner(Color side) {
  return art::paintSprite(art::SpriteKey("redlight:fallen", side), static_cast<int>(kFallenSize.x * kArtPx),
                          static_cast<int>(kFallenSize.y * kArtPx),
                          [=](art::Painter& p) { paintFallen(p, p.centre(), kArtPx * kFigureScale, side); });
}

Sprite dollSprite(bool facing) {
  return art::paintSprite(art::SpriteKey("redlight:doll", facing), static_cast<int>(kDollSize.x * kArtPx),
                          static_cast<int>(kDollSize.y * kArtPx), [=](art::Painter& p) {
                            // The doll reaches from -1.46 to 1.28 units about her centre, so she
                            // is lifted by 0.1 to sit evenly within the 3 units of height.
                            paintDoll(p, p.centre() + Vec2(0.f, 0.1f * kArtPx * kDollScale), kArtPx * kDollScale, facing);
                          });
}

Sprite dollEyes() {
  return art::paintSprite("redlight:eyes", 96, 96, [](art::Painter& p) {
    // Fades to the same red at zero alpha, and the radius of 46 ends 2 pixels inside the 96-pixel
    // square, so the glow has no hard edge.
    p.fill(shapes::circle(p.centre(), 46.f), art::radialGradient(p.centre(), 46.f, kStop.withAlpha(0.9f),
                                                                  kStop.withAlpha(0.f)));
  });
}

Sprite obstacleSprite(Obstacle kind, Vec2 size) {
  const int w = static_cast<int>(size.x * kArtPx), h = static_cast<int>(size.y * kArtPx);
  // The half size is 2 pixels short of the image on each side, which leaves a clear margin round
  // the obstacle. A size of 0.9 by 0.7 gives an image of 115 by 89 pixels.
  return art::paintSprite(art::SpriteKey("redlight:obstacle", static_cast<int>(kind), size.x, size.y), w, h,
                          [=](art::Painter& p) { paintObstacle(p, p.centre(), p.centre() - Vec2(2.f), kind); });
}

Sprite groundTile(Vec2 size) {
  constexpr float px = 48.f;  // sand needs no fine detail
  // The painter's centre serves as the half size too, so the sand fills the image right to its
  // edges. The ditch and band tiles below do the same.
  return art::paintSprite(art::SpriteKey("redlight:ground", size.x, size.y), static_cast<int>(size.x * px),
                          static_cast<int>(size.y * px),
                          [](art::Painter& p) { paintGround(p, p.centre(), p.centre()); });
}

Sprite ditchTile(Vec2 size) {
  constexpr float px = 64.f;
  return art::paintSprite(art::SpriteKey("redlight:ditch", size.x, size.y), static_cast<int>(size.x * px),
                          static_cast<int>(size.y * px),
                          [](art::Painter& p) { paintDitch(p, p.centre(), p.centre()); });
}

Sprite lineBand(Vec2 size, bool chequered) {
  constexpr float px = 64.f;
  // chequered belongs in the key because a start line and a finish of equal size look different.
  return art::paintSprite(art::SpriteKey("redlight:band", size.x, size.y, chequered), static_cast<int>(size.x * px),
                          static_cast<int>(size.y * px),
                          [=](art::Painter& p) { paintBand(p, p.centre(), p.centre(), chequered); });
}

Sprite lampHousing() {
  return art::paintSprite("redlight:housing", 150, 270, [](art::Painter& p) {
    const Shape box = shapes::roundedBox(p.centre(), {70.f, 130.f}, 34.f);
    p.fill(box.offset(4.f), colors::black.withAlpha(0.45f));
    p.fill(box, Color::hex(0x37474F));
    // Both lamps are painted dark with a radius of 52, the same as in lamp(), so a lit lamp laid
    // over one at the same scale covers it exactly. Keep the two radii equal.
    paintLamp(p, p.centre() + Vec2(0.f, 60.f), 52.f, kStop, false);
    paintLamp(p, p.centre() - Vec2(0.f, 60.f), 52.f, kGo, false);
  });
}

Sprite lamp(Color lit) {
  return art::paintSprite(art::SpriteKey("redlight:lamp", lit), 150, 150, [lit](art::Painter& p) {
    p.fill(shapes::circle(p.centre(), 74.f), art::radialGradient(p.centre(), 74.f, lit.withAlpha(0.6f),
                                                                  lit.withAlpha(0.f)));
    paintLamp(p, p.centre(), 52.f, lit, true);
  });
}

Sprite aimGlow() {
  return art::paintSprite("redlight:aimglow", 270, 480, [](art::Painter& p) {
    // Clear in the middle, red towards every edge.
    const Vec2 c = p.centre();
    p.fill(shapes::roundedBox(c, c), art::Paint([c](Vec2 at) {
             // Distance from the centre, scaled so that 1 is the border on either axis. Taking the
             // larger axis makes the glow follow the rectangle instead of forming an ellipse.
             const Vec2 d = glm::abs(at - c) / c;
             const float edge = std::max(d.x, d.y);
             // Nothing shows below 0.72. At 0.86, halfway to the border, a is 0.5 and its square
             // brings the alpha to about 0.14; at the border it is 0.55. Squaring makes the red
             // start gently.
             const float a = std::clamp((edge - 0.72f) / 0.28f, 0.f, 1.f);
             return kStop.withAlpha(0.55f * a * a);
           }));
  });
}

Sprite dollFace() {
  return art::paintSprite("redlight:face", 160, 160, [](art::Painter& p) {
    p.fill(shapes::circle(p.centre(), 78.f), art::radialGradient(p.centre(), 78.f, kStop.withAlpha(0.7f),
                                                                  kStop.withAlpha(0.f)));
    // The bunches come before the head so that it overlaps them. At 110 pixels per unit the head's
    // radius is 55, and the bunches reach 62 to each side, so they stick out.
    for (float s : {-1.f, 1.f}) p.fill(shapes::circle(p.centre() + Vec2(40.f * s, 22.f), 22.f), kInk);
    paintDollHead(p, p.centre() - Vec2(0.f, 6.f), 110.f, true);
  });
}

Sprite stragglerMark(Color side) {
  return art::paintSprite(art::SpriteKey("redlight:straggler", side), 80, 80, [side](art::Painter& p) {
    const Vec2 c = p.centre();
    // The triangle's upper corners, at ±22, lie just inside the circle, which is about 23 wide to
    // each side at that height, so the outline has no notch. Uniting the shapes before the offset
    // gives one white rim round the whole pin.
    const Shape pin = art::unite(shapes::circle(c + Vec2(0.f, 8.f), 28.f),
                                 shapes::polygon({c + Vec2(-22.f, -8.f), c + Vec2(22.f, -8.f), c + Vec2(0.f, -38.f)}));
    p.fill(pin.offset(4.f), colors::white);
    p.fill(pin, side);
    p.fill(shapes::circle(c + Vec2(0.f, 8.f), 11.f), colors::white);
  });
}

// ---- catalogue pictures ----------------------------------------------------------

namespace {

// A moment of the race as a small picture: the last stretch of track with
// the doll at its end and the two runners.
struct RacePicture {
  bool green = true;
  bool facing = false;  // the doll looks
  // Positions of the two runners in track units from the picture's centre, not colours. The
  // visible track runs from -4 to 4 in y.
  Vec2 red{-0.9f, -2.2f}, blue{0.9f, -1.4f};
  bool redOut = false, blueOut = false;
  // The red runner's swing; the blue one gets the negative, so they are out of step. It has no
  // effect on a runner who is out.
  float stride = 1.f;
  // Left empty, it leaves out the caption and its dark strip.
  std::string caption;
};

void paintRace(art::Painter& p, Vec2 centre, Vec2 half, const RacePicture& r) {
  // The scale comes from the height alone: a half height of 188 gives 47 pixels per unit. A wider
  // box shows more ground at the sides without stretching the figures.
  const float unit = half.y / 4.f;  // the picture shows 8 units of track
  auto world = [&](Vec2 w) { return centre + w * unit; };
  paintGround(p, centre, half);
  for (float s : {-1.f, 1.f})
    paintDitch(p, centre + Vec2(s * (half.x - 0.2f * unit), 0.f), {0.2f * unit, half.y});
  // Each ditch is 0.4 units wide and hugs the border, so taking 0.4 off the half width fits the
  // finish line exactly between them.
  paintBand(p, world({0.f, 1.3f}), {half.x - 0.4f * unit, 0.16f * unit}, true);
  paintDoll(p, world({0.f, 2.7f}), unit * 0.75f, r.facing);
  paintObstacle(p, world({1.4f, 0.1f}), Vec2(0.45f, 0.35f) * unit, Obstacle::Crate);
  paintObstacle(p, world({-1.5f, -0.6f}), Vec2(0.4f) * unit, Obstacle::Tyres);
  if (r.redOut) paintFallen(p, world(r.red), unit, colors::red);
  else paintRunner(p, world(r.red), unit, colors::red, r.stride);
  if (r.blueOut) paintFallen(p, world(r.blue), unit, colors::blue);
  else paintRunner(p, world(r.blue), unit, colors::blue, -r.stride);
  paintTrafficLight(p, world({-1.9f, 2.6f}), unit * 0.8f, r.green);
  // The red edge lies over the scene but under the caption, which therefore keeps its own colours.
  if (r.facing) p.fill(shapes::roundedBox(centre, half), art::Paint([centre, half](Vec2 at) {
                   const Vec2 d = glm::abs(at - centre) / half;
                   const float a = std::clamp((std::max(d.x, d.y) - 0.75f) / 0.25f, 0.f, 1.f);
                   return kStop.withAlpha(0.5f * a);
                 }));
  if (!r.caption.empty()) {
    const Vec2 at = world({0.f, -3.3f});
    p.fill(shapes::roundedBox(at, {half.x - 0.25f * unit, 0.4f * unit}, 0.4f * unit), kInk.withAlpha(0.85f));
    stampWords(p.image(), r.caption, static_cast<int>(0.4f * unit), at, colors::white);
  }
}

// The contents of r are not part of the key, so each different scene needs a key of its own. The
// lambda holds r by reference and must run before this call returns.
Sprite picture(const std::string& key, int px, const RacePicture& r) {
  return art::paintSprite("redlight:" + key, px, px, [px, &r](art::Painter& p) {
    const Shape frame = shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), px * 0.05f);
    p.fill(frame, kInk);
    // The race is inset by 3% against the frame's 2 pixels, which at 400 pixels leaves an ink
    // border of 10.
    paintRace(p, p.centre(), p.centre() - Vec2(px * 0.03f), r);
  });
}

}  // namespace

Sprite makeButton() {
  RacePicture r;
  r.green = false;
  r.facing = true;
  r.blueOut = true;
  // A zero stride stands the red runner still, the one who froze, beside the fallen blue one.
  r.stride = 0.f;
  return picture("button", 400, r);
}

CatalogueArt makeArt() {
  CatalogueArt a;
  a.button = makeButton();
  a.title = MatchArt::titleCard("redlight", "RED LIGHT GREEN LIGHT", 76, [](art::Painter& p, const Shape& card) {
    (void)card;
    paintRunner(p, {110.f, 120.f}, 150.f, colors::red, 1.f);
    paintRunner(p, {990.f, 120.f}, 150.f, colors::blue, -1.f);
  });

  // The layout is in pixels with y counted from the bottom. The race covers y from 430 to 970,
  // below the red header that starts at 985; the two light-and-text rows follow under it, the
  // lights ending at 136.
  a.info = art::paintSprite("redlight:info", 800, 1100, [](art::Painter& p) {
    Image& img = p.image();
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), art::palette::paper);
    p.fill(shapes::roundedBox({400.f, 1035.f}, {380.f, 50.f}, 40.f), colors::red);
    stampWords(img, "RUN ON GREEN, FREEZE ON RED", 38, {400.f, 1035.f}, colors::white);
    RacePicture run;
    paintRace(p, {400.f, 700.f}, {360.f, 270.f}, run);
    paintTrafficLight(p, {110.f, 330.f}, 90.f, true);
    stampWords(img, "DRAG YOUR STICK: RUN", 36, {450.f, 350.f}, kInk);
    paintTrafficLight(p, {110.f, 190.f}, 90.f, false);
    stampWords(img, "DOLL LOOKS: LET GO!", 36, {450.f, 210.f}, kInk);
    stampWords(img, "MOVE WHILE IT LOOKS AND YOU ARE OUT", 30, {400.f, 110.f}, kInk);
    stampWords(img, "FIRST OVER THE LINE WINS", 38, {400.f, 55.f}, kInk);
  });

  a.background = art::gradientBox(540, 960, kGrass, kSand);

  RacePicture go;
  go.caption = "GREEN: RUN!";
  // Each scene starts as a copy of the one before and sets only what differs, so a value changed
  // earlier carries on into the later ones unless they override it.
  RacePicture warn = go;
  warn.red = {-0.9f, -0.9f};
  warn.blue = {0.9f, -0.2f};
  warn.green = false;
  warn.caption = "RED: STOP NOW";
  // The runners keep their places from the warning, so between the two pictures only the doll, the
  // stride and the caption change.
  RacePicture look = warn;
  look.facing = true;
  look.stride = 0.f;
  look.caption = "SHE LOOKS: FREEZE!";
  RacePicture shot = look;
  shot.blueOut = true;
  shot.caption = "MOVED? OUT!";
  // Starts again from the defaults, so the light is green and the doll looks away. Red at y = 1.8
  // is past the finish band, which ends at 1.46, and blue lies where it fell in the picture
  // before.
  RacePicture finish;
  finish.red = {-0.4f, 1.8f};
  finish.blueOut = true;
  finish.blue = {0.9f, -0.2f};
  finish.caption = "FIRST OVER THE LINE WINS";
  a.tutorial = {picture("tutorial1", 400, go), picture("tutorial2", 400, warn), picture("tutorial3", 400, look),
                picture("tutorial4", 400, shot), picture("tutorial5", 400, finish)};
  return a;
}

}  // namespace duel::redlight
