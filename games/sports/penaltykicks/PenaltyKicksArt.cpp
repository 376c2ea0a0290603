/*
 * Draws the penalty game's pictures in code, from single pieces (ball, keeper, kicker, net, frame,
 * pitch) up to whole catalogue screens. The paint helpers take a point in pixels and a scale `u`
 * in pixels a world unit, so the same code serves the scene's sprites and the smaller scenes in
 * the catalogue. The sprite functions choose a canvas size and a key, then hand a helper to
 * art::paintSprite; paintMoment puts the helpers together into one moment of play for the tutorial
 * and info pictures. Later fills cover earlier ones, so the order of the calls is the layering.
 * The y axis points up: the goal is at the top and the kicker at the bottom.
 */
#include "games/sports/penaltykicks/PenaltyKicksArt.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/art/Icons.h"
#include "engine/render/art/Paint.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextStamp.h"
#include "shell/MatchArt.h"

namespace duel::penaltyart {

namespace {

namespace sh = art::shapes;
using art::Painter;

// Small pieces are painted at twice the sprites' usual density, so they stay
// sharp on a phone's screen (about 190 pixels a world unit).
constexpr float kFinePx = 2.f * art::kPixelsPerUnit;

constexpr Color kGrass = Color::hex(0x3E9B3A);
constexpr Color kGrassLight = Color::hex(0x49AB43);
constexpr Color kLine = Color(1.f, 1.f, 1.f, 0.9f);
constexpr Color kNet = Color(1.f, 1.f, 1.f, 0.55f);
constexpr Color kInk = Color::hex(0x263238);
constexpr Color kSkin = Color::hex(0xF1C27D);
constexpr Color kHair = Color::hex(0x3E2723);
constexpr Color kGlove = Color::hex(0xC6FF00);  // keepers' gloves: bright against any kit

constexpr float kPi = std::numbers::pi_v<float>;

Color kit(bool red) { return red ? colors::red : colors::blue; }
// Needs a vector with some length, since normalising a zero vector divides by zero.
Vec2 unit(Vec2 v) { return glm::normalize(v); }

// ---- the pieces, painted around a point at `u` pixels a world unit ---------------

void paintBall(Painter& p, Vec2 c, float radius) {
  // The full ink disc goes first; the white one at 0.93 of the radius leaves a thin dark rim
  // around it.
  p.fill(sh::circle(c, radius), kInk);
  p.fill(sh::circle(c, radius * 0.93f), art::radialGradient(c + Vec2(-0.3f, 0.35f) * radius, radius * 1.3f,
                                                              colors::white, Color::hex(0xCFD8DC)));
  // The black patches: one in the middle, five cut by the edge around it.
  auto pentagon = [&](Vec2 at, float size, float turn) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 5; ++i) {
      // The quarter turn (kPi / 2) puts the first corner straight up when `turn` is 0; the others
      // follow every 72 degrees.
      const float a = turn + i * 2.f * kPi / 5.f + kPi / 2.f;
      pts.push_back(at + size * Vec2(std::cos(a), std::sin(a)));
    }
    return sh::polygon(pts);
  };
  // The white disc again, used to clip the outer patches: they sit at 0.82 of the radius with
  // corners 0.3 out, so they would reach 1.12 and spill past the ball.
  const art::Shape inside = sh::circle(c, radius * 0.93f);
  p.fill(pentagon(c, radius * 0.32f, 0.f), kInk);
  for (int i = 0; i < 5; ++i) {
    const float a = i * 2.f * kPi / 5.f + kPi / 2.f;
    // The turn of 36 degrees points a corner of the top patch at the ball's middle. The patches
    // are 72 degrees apart and a pentagon looks the same after a 72 degree turn, so one value
    // suits all five.
    p.fill(intersect(pentagon(c + radius * 0.82f * Vec2(std::cos(a), std::sin(a)), radius * 0.3f, kPi / 5.f), inside),
           kInk);
    // A seam from a corner of the middle patch (0.32 of the radius) out to 0.6. The outer patch's
    // inner corner is at 0.82 - 0.3 = 0.52, so the seam's end overlaps it and no gap shows.
    p.fill(sh::capsule(c + radius * 0.32f * Vec2(std::cos(a), std::sin(a)),
                       c + radius * 0.6f * Vec2(std::cos(a), std::sin(a)), radius * 0.035f),
           kInk);
  }
}

// A keeper from above, facing down the picture (towards the kicker).
void paintKeeper(Painter& p, Vec2 c, float u, bool red, bool diving) {
  const Color jersey = kit(red);
  const Color dark = art::shade(jersey, -0.35f);
  // The standing pose is finished inside this branch and returns; the code after it draws only the
  // dive.
  if (!diving) {
    for (float side : {-1.f, 1.f}) {
      const Vec2 shoulder = c + Vec2(side * 0.22f, 0.f) * u;
      const Vec2 hand = c + Vec2(side * 0.5f, -0.12f) * u;
      // The same capsule, grown a little and filled darker first, becomes an outline once the
      // jersey colour goes on top. The gloves get their rim the same way.
      p.fill(sh::capsule(shoulder, hand, 0.075f * u).offset(0.02f * u), dark);
      p.fill(sh::capsule(shoulder, hand, 0.075f * u), jersey);
      p.fill(sh::circle(hand, 0.1f * u).offset(0.015f * u), kInk);
      p.fill(sh::circle(hand, 0.1f * u), kGlove);
    }
    // Painted after the arms and before the trunk, so the shadow falls on the arms and the trunk
    // hides the shoulder ends.
    p.shadow(sh::roundedBox(c, Vec2(0.27f, 0.15f) * u, 0.14f * u), {0.f, -0.03f * u}, 0.04f * u, Color(0, 0, 0, 0.3f));
    p.fill(sh::roundedBox(c, Vec2(0.27f, 0.15f) * u, 0.14f * u), dark);
    p.fill(sh::roundedBox(c, Vec2(0.25f, 0.13f) * u, 0.12f * u), jersey);
    p.fill(sh::capsule(c + Vec2(-0.2f, 0.02f) * u, c + Vec2(0.2f, 0.02f) * u, 0.02f * u), colors::white.withAlpha(0.6f));
    p.fill(sh::circle(c + Vec2(0.f, -0.02f) * u, 0.12f * u), kSkin);
    // The hair is smaller than the head and set 0.03 higher, so it covers the back of the head and
    // leaves about 0.04 of skin at the lower edge: the face, looking at the kicker.
    p.fill(sh::circle(c + Vec2(0.f, 0.01f) * u, 0.11f * u), kHair);
    return;
  }
  // Stretched out to the right, arms past the head, legs trailing.
  const Vec2 head = c + Vec2(0.3f, 0.02f) * u;
  for (float dy : {-0.07f, 0.07f}) {
    const Vec2 from = head + Vec2(0.02f, dy * 0.6f) * u;
    const Vec2 hand = c + Vec2(0.62f, dy) * u;
    p.fill(sh::capsule(from, hand, 0.065f * u).offset(0.02f * u), dark);
    p.fill(sh::capsule(from, hand, 0.065f * u), jersey);
    p.fill(sh::circle(hand, 0.095f * u).offset(0.015f * u), kInk);
    p.fill(sh::circle(hand, 0.095f * u), kGlove);
  }
  // The legs come before the trunk, which covers where they start.
  for (float dy : {-0.08f, 0.08f})
    p.fill(sh::capsule(c + Vec2(-0.2f, dy * 0.5f) * u, c + Vec2(-0.55f, dy) * u, 0.07f * u), kInk);
  p.shadow(sh::roundedBox(c + Vec2(0.02f, 0.f) * u, Vec2(0.28f, 0.14f) * u, 0.13f * u), {0.f, -0.03f * u}, 0.04f * u,
           Color(0, 0, 0, 0.3f));
  p.fill(sh::roundedBox(c + Vec2(0.02f, 0.f) * u, Vec2(0.28f, 0.14f) * u, 0.13f * u), dark);
  p.fill(sh::roundedBox(c + Vec2(0.02f, 0.f) * u, Vec2(0.26f, 0.12f) * u, 0.11f * u), jersey);
  p.fill(sh::circle(head, 0.12f * u), kSkin);
  // Here the hair moves left instead, leaving the strip of face on the right, the side the keeper
  // stretches towards.
  p.fill(sh::circle(head + Vec2(-0.02f, 0.f) * u, 0.105f * u), kHair);
}

// The kicker from above, facing up the picture (towards the goal), the
// kicking foot forward beside the ball.
void paintKicker(Painter& p, Vec2 c, float u, bool red) {
  const Color jersey = kit(red);
  const Color dark = art::shade(jersey, -0.35f);
  // Leg and boot go down before the trunk, which then hides the hip end of the leg.
  p.fill(sh::capsule(c + Vec2(0.08f, 0.f) * u, c + Vec2(0.12f, 0.3f) * u, 0.065f * u), kInk);  // the leg
  p.fill(sh::circle(c + Vec2(0.12f, 0.32f) * u, 0.08f * u), colors::white);                   // the boot
  for (float side : {-1.f, 1.f}) {
    const Vec2 shoulder = c + Vec2(side * 0.2f, -0.02f) * u;
    const Vec2 hand = c + Vec2(side * 0.34f, -0.2f) * u;
    p.fill(sh::capsule(shoulder, hand, 0.06f * u), dark);
    p.fill(sh::circle(hand, 0.06f * u), kSkin);
  }
  p.fill(sh::roundedBox(c, Vec2(0.24f, 0.13f) * u, 0.12f * u), dark);
  p.fill(sh::roundedBox(c, Vec2(0.22f, 0.11f) * u, 0.1f * u), jersey);
  p.fill(sh::circle(c + Vec2(0.f, 0.02f) * u, 0.11f * u), kSkin);
  // The hair is shifted down, the opposite of the standing keeper's, so the face shows at the top,
  // towards the goal.
  p.fill(sh::circle(c + Vec2(0.f, -0.01f) * u, 0.1f * u), kHair);
}

// The net from above, a box behind the goal line at `line` (its near edge).
void paintNet(Painter& p, Vec2 lineMid, float halfWidth, float depth, float u) {
  // `lineMid` is the middle of the near edge, so the box's centre lies half a depth further up.
  const Vec2 c = lineMid + Vec2(0.f, depth * 0.5f * u);
  const Vec2 half(halfWidth * u, depth * 0.5f * u);
  p.fill(sh::roundedBox(c, half, 0.06f * u), Color(1.f, 1.f, 1.f, 0.12f));
  const float mesh = 0.12f * u;
  // The half pixel of slack keeps a cord at the far edge when rounding in the running sum takes it
  // slightly past. A width that is no multiple of the mesh ends short: 2.6 units gives 22 cords,
  // the last at 2.52. `u` must be above zero, or the step is 0 and the loop never ends.
  for (float x = -half.x; x <= half.x + 0.5f; x += mesh)
    p.fill(sh::capsule(c + Vec2(x, -half.y), c + Vec2(x, half.y), 0.012f * u), kNet);
  for (float y = -half.y; y <= half.y + 0.5f; y += mesh)
    p.fill(sh::capsule(c + Vec2(-half.x, y), c + Vec2(half.x, y), 0.012f * u), kNet);
}

void paintFrame(Painter& p, Vec2 lineMid, float halfWidth, float depth, float u) {
  const Vec2 l = lineMid + Vec2(-halfWidth * u, 0.f), r = lineMid + Vec2(halfWidth * u, 0.f);
  const Vec2 back(0.f, depth * u);
  const float w = 0.05f * u;
  for (const auto& [a, b] : {std::pair{l, r}, std::pair{l, l + back}, std::pair{r, r + back}, std::pair{l + back, r + back}}) {
    // Both tests are needed to pick out the front bar: the back bar is level too, and the side
    // bars also start on the goal line. The exact comparison holds because `l` and `r` add 0 to
    // lineMid.y. The front bar gets 1.6 w, the other three 0.8 w.
    p.fill(sh::capsule(a, b, w * (a.y == b.y && a.y == lineMid.y ? 1.6f : 0.8f)).offset(0.015f * u), Color::hex(0x90A4AE));
    p.fill(sh::capsule(a, b, w * (a.y == b.y && a.y == lineMid.y ? 1.6f : 0.8f)), colors::white);
  }
  // The posts come last, to cover the joints where the bars meet.
  for (Vec2 post : {l, r}) {
    p.fill(sh::circle(post, 0.1f * u), Color::hex(0x90A4AE));
    p.fill(sh::circle(post, 0.085f * u), colors::white);
  }
}

// The grass around the goal, `c` the pitch's middle (the halves' line).
void paintPitch(Painter& p, Vec2 c, Vec2 half, float u, float goalLineY, float spotY) {
  // Units are mixed here: `c` and `half` are in pixels, while `goalLineY` and `spotY` are world
  // units measured from `c`. The white lines must follow the grass and its stripes, or they would
  // be buried.
  p.fill(sh::roundedBox(c, half), kGrass);
  const float stripe = 0.8f * u;
  int i = 0;
  // Stripes run from the bottom edge up and only the even ones are painted, so the base grass
  // shows between them. The last one may reach past the top of `half`.
  for (float y = c.y - half.y; y < c.y + half.y; y += stripe, ++i)
    if (i % 2 == 0) p.fill(sh::roundedBox({c.x, y + stripe * 0.5f}, {half.x, stripe * 0.5f}), kGrassLight);
  const float w = 0.04f * u;
  auto line = [&](Vec2 a, Vec2 b) { p.fill(sh::capsule(c + a * u, c + b * u, w), kLine); };
  // `line` multiplies its points by `u`, so the pixel half width is divided by `u` first to run
  // the goal line from edge to edge.
  line({-half.x / u, goalLineY}, {half.x / u, goalLineY});
  // The goal area and the penalty box with its arc.
  line({-2.f, goalLineY}, {-2.f, goalLineY - 1.f});
  line({2.f, goalLineY}, {2.f, goalLineY - 1.f});
  line({-2.f, goalLineY - 1.f}, {2.f, goalLineY - 1.f});
  // The box ends 1.1 units on the kicker's side of the spot: with the spot at -2.2 its line is at
  // -3.3.
  const float boxY = spotY - 1.1f;
  line({-3.6f, goalLineY}, {-3.6f, boxY});
  line({3.6f, goalLineY}, {3.6f, boxY});
  line({-3.6f, boxY}, {3.6f, boxY});
  // The radius of 1.6 is larger than the 1.1 from the spot to the box line, so the arc bulges out
  // beyond the box. Its 84 degrees are even about 270; at both ends it is still 1.6 * sin(48°),
  // about 1.19, below the spot.
  p.fill(sh::arc(c + Vec2(0.f, spotY) * u, 1.6f * u, 228.f, 312.f, 2.f * w), kLine);
  p.fill(sh::circle(c + Vec2(0.f, spotY) * u, 0.08f * u), colors::white);
  // A faint halfway circle far behind the kicker.
  p.fill(sh::ring(c + Vec2(0.f, -goalLineY - 2.2f) * u, 1.5f * u + w, 1.5f * u - w), kLine.withAlpha(0.5f));
}

// ---- a moment of play, for the catalogue pictures ---------------------------------

struct Moment {
  float keeperX = 0.f;       // the keeper's place along the line
  // Set on its own, not worked out from `kickerRed`: a moment that swaps the kicker must change
  // both, or both players wear one colour.
  bool keeperRed = false;    // whose keeper (blue while red kicks)
  bool diving = false;
  Vec2 ball{0.f, -2.2f};     // world units on the unturned pitch
  bool swipe = false;        // a finger's swipe from behind the ball
  // A direction; its length scales the drawn arrow, and a length of 1 gives 1.4 world units.
  Vec2 swipeTo{0.f, 1.f};
  // Chooses the layering and size of the ball; it is not derived from `ball`, so a ball placed
  // behind the goal line needs it set too.
  bool inNet = false;
  bool kickerRed = true;
};

// World units from the pitch's middle, shared by the catalogue scenes: the net reaches from y 3 to
// 3.75 and the goal from x -1.3 to 1.3.
constexpr float kGoalLine = 3.f, kSpot = -2.2f, kGoalHalf = 1.3f, kNetDepth = 0.75f;

void paintMoment(Painter& p, Vec2 c, float u, Vec2 half, const Moment& m) {
  paintPitch(p, c, half, u, kGoalLine, kSpot);
  const Vec2 line = c + Vec2(0.f, kGoalLine) * u;
  // A ball in the net goes down before the net, so the cords cross over it; a ball in play is
  // painted after both players instead.
  if (m.inNet) paintBall(p, c + m.ball * u, 0.18f * u);
  paintNet(p, line, kGoalHalf, kNetDepth, u);
  paintFrame(p, line, kGoalHalf, kNetDepth, u);
  paintKicker(p, c + Vec2(-0.15f, kSpot - 0.5f) * u, u, m.kickerRed);
  // The keeper stands 0.3 units in front of the goal line.
  const Vec2 keeperAt = c + Vec2(m.keeperX, kGoalLine - 0.3f) * u;
  if (m.diving) {
    Image tmp(static_cast<int>(1.4f * u), static_cast<int>(0.8f * u));
    Painter tp(tmp);
    paintKeeper(tp, tp.centre(), u, m.keeperRed, true);
    stampImage(p.image(), tmp, {keeperAt.x, keeperAt.y});
  } else {
    paintKeeper(p, keeperAt, u, m.keeperRed, false);
  }
  if (!m.inNet) {
    // The shadow is shifted by 0.1 units in all (0.06 right, 0.08 down), so although smaller than
    // the ball it shows as a crescent at the lower right.
    p.fill(sh::circle(c + (m.ball + Vec2(0.06f, -0.08f)) * u, 0.18f * u), Color(0, 0, 0, 0.25f));
    paintBall(p, c + m.ball * u, 0.2f * u);
  }
  if (m.swipe) {
    const Vec2 from = c + Vec2(0.9f, kSpot - 0.9f) * u;
    const Vec2 to = from + m.swipeTo * u * 1.4f;
    p.fill(sh::arrow(from, to, 0.12f * u, 0.3f * u, 0.4f * u).offset(0.03f * u), colors::white);
    p.fill(sh::arrow(from, to, 0.12f * u, 0.3f * u, 0.4f * u), kit(m.kickerRed));
    Image hand = art::hand(static_cast<int>(0.9f * u)).texture->image();
    stampImage(p.image(), hand, from - Vec2(0.f, 0.35f * u));
  }
}

// A screen's picture: the moment on the pitch, a caption band on top.
Sprite screen(const std::string& key, const Moment& m, const std::string& caption) {
  constexpr int kW = 600, kH = 900;
  return art::paintSprite("penaltykicks:" + key, kW, kH, [&](Painter& p) {
    const float band = 100.f;
    // Eight world units fit below the band: (900 - 100) / 8 = 100 pixels a unit. The pitch's
    // middle then lands at y 400 - 120 = 280, the goal line at 580 and the back of the net at 655,
    // clear of the band that starts at 800.
    const float u = (kH - band) / 8.f;
    const Vec2 c{kW * 0.5f, (kH - band) * 0.5f - 1.2f * u};
    // The half height is the full canvas height, so the grass still covers the picture though its
    // middle is off centre. The band is painted afterwards, over the grass.
    paintMoment(p, c, u, {kW * 0.5f, kH}, m);
    p.fill(sh::roundedBox({kW * 0.5f, kH - band * 0.5f}, {kW * 0.5f, band * 0.5f}), colors::white);
    stampWords(p.image(), caption, 40, {kW * 0.5f, kH - band * 0.5f}, kInk);
  });
}

}  // namespace

// ---- sprites of the scene -------------------------------------------------------------

Sprite pitch(Vec2 halfSize, float goalLineY, float spotY) {
  const float u = art::kPixelsPerUnit;
  const int w = static_cast<int>(2.f * halfSize.x * u), h = static_cast<int>(2.f * halfSize.y * u);
  return art::paintSprite("penaltykicks:pitch", w, h, [=](Painter& p) {
    // The canvas centre is passed twice: as the pitch's middle and, being half the canvas in
    // pixels, as its half size.
    paintPitch(p, p.centre(), p.centre(), u, goalLineY, spotY);
  });
}

Sprite net(float halfWidth, float depth) {
  // Leaves 0.1 units of margin on each side, which is why the near edge starts 0.1 units above the
  // bottom. The sprite's centre is therefore half a depth behind the goal line.
  const int w = static_cast<int>((2.f * halfWidth + 0.2f) * kFinePx), h = static_cast<int>((depth + 0.2f) * kFinePx);
  Sprite s = art::paintSprite("penaltykicks:net", w, h, [=](Painter& p) {
    paintNet(p, {p.centre().x, 0.1f * kFinePx}, halfWidth, depth, kFinePx);
  });
  return s;
}

Sprite goalFrame(float halfWidth, float depth) {
  // A wider margin than the net's, 0.15, since the posts stick out 0.1 beyond the goal line and
  // the ends. The centre is again half a depth behind the line, so frame and net line up when
  // placed at the same point.
  const int w = static_cast<int>((2.f * halfWidth + 0.3f) * kFinePx), h = static_cast<int>((depth + 0.3f) * kFinePx);
  return art::paintSprite("penaltykicks:frame", w, h, [=](Painter& p) {
    paintFrame(p, {p.centre().x, 0.15f * kFinePx}, halfWidth, depth, kFinePx);
  });
}

Sprite ball(float radius) {
  // Four spare pixels leave about two around the ball, so its edge is not cut.
  const int px = static_cast<int>(2.f * radius * kFinePx) + 4;
  return art::paintSprite("penaltykicks:ball", px, px, [=](Painter& p) { paintBall(p, p.centre(), radius * kFinePx); });
}

Sprite ballShadow(float radius) {
  // The wider border and the circle shrunk to 0.85 leave the blur room to fade out before the
  // canvas ends.
  const int px = static_cast<int>(2.f * radius * kFinePx) + 24;
  return art::paintSprite("penaltykicks:ball-shadow", px, px, [=](Painter& p) {
    p.shadow(sh::circle(p.centre(), radius * kFinePx * 0.85f), {0.f, 0.f}, 8.f, Color(0.f, 0.f, 0.f, 0.35f));
  });
}

Sprite keeper(bool red, bool diving) {
  const int w = static_cast<int>((diving ? 1.4f : 1.2f) * kFinePx), h = static_cast<int>(0.8f * kFinePx);
  // Kit colour and pose are both part of the key, keeping the four pictures apart. The dive's
  // canvas is wider, but the trunk is near the centre in both poses, so changing pose barely moves
  // the body.
  return art::paintSprite(art::SpriteKey("penaltykicks:keeper", kit(red), diving ? 1 : 0), w, h,
                          [=](Painter& p) { paintKeeper(p, p.centre(), kFinePx, red, diving); });
}

Sprite kicker(bool red) {
  // The boot reaches 0.4 units above the centre, just inside the half size of 0.45.
  const int px = static_cast<int>(0.9f * kFinePx);
  return art::paintSprite(art::SpriteKey("penaltykicks:kicker", kit(red)), px, px,
                          [=](Painter& p) { paintKicker(p, p.centre(), kFinePx, red); });
}

Sprite banner(const std::string& key, Color side, const std::string& words, Vec2 px) {
  // Half the height serves as corner radius, which makes the ends round, and as the size of the
  // words: a height of 120 gives 60 for both.
  return MatchArt::labelled("penaltykicks:banner:" + key,
                            art::roundedBox(static_cast<int>(px.x), static_cast<int>(px.y), px.y * 0.5f, side,
                                            colors::white, 10.f),
                            words, static_cast<int>(px.y * 0.5f), colors::white);
}

Sprite spark() { return art::star(48, colors::white, 4, 0.35f); }

// ---- the catalogue -----------------------------------------------------------------------

Sprite button() {
  return art::paintSprite("penaltykicks:button", 400, 400, [](Painter& p) {
    const Vec2 c = p.centre();
    const float u = 110.f;
    // Moves the pitch's middle below the canvas, to y 200 - 231 = -31, so the picture shows the
    // goal end, with the goal line at 299.
    const Vec2 pitchMid = c + Vec2(0.f, -2.1f * u);
    // The half height makes up for that shift: -31 + 431 = 400, so the grass ends exactly at the
    // top edge.
    paintPitch(p, pitchMid, {c.x, 2.1f * u + c.y}, u, kGoalLine, kSpot);
    paintNet(p, pitchMid + Vec2(0.f, kGoalLine) * u, kGoalHalf, kNetDepth, u);
    paintFrame(p, pitchMid + Vec2(0.f, kGoalLine) * u, kGoalHalf, kNetDepth, u);
    Image dive(static_cast<int>(1.4f * u), static_cast<int>(0.8f * u));
    Painter dp(dive);
    paintKeeper(dp, dp.centre(), u, false, true);
    stampImage(p.image(), dive, pitchMid + Vec2(0.45f, kGoalLine - 0.35f) * u);
    paintBall(p, pitchMid + Vec2(-0.85f, kGoalLine + 0.35f) * u, 0.2f * u);
    paintBall(p, c + Vec2(40.f, -120.f), 30.f);
    p.fill(sh::arrow(c + Vec2(60.f, -80.f), c + Vec2(-30.f, 60.f), 10.f, 30.f, 36.f).offset(4.f), colors::white);
    p.fill(sh::arrow(c + Vec2(60.f, -80.f), c + Vec2(-30.f, 60.f), 10.f, 30.f, 36.f), colors::red);
    // The card's rounded ink rim over the picture's corners.
    p.fill(subtract(sh::roundedBox(c, Vec2(200.f)), sh::roundedBox(c, Vec2(186.f), 46.f)), kInk);
  });
}

CatalogueArt catalogue() {
  CatalogueArt a;
  a.button = button();
  a.title = MatchArt::titleCard("penaltykicks", "PENALTY KICKS", 90, [](Painter& p, const art::Shape&) {
    paintBall(p, {110.f, 150.f}, 50.f);
    // Sized by hand for the dive at 120 pixels a unit, which needs 168 by 96; raise one and the
    // other must follow.
    Image k(170, 100);
    Painter kp(k);
    paintKeeper(kp, kp.centre(), 120.f, false, true);
    stampImage(p.image(), k, {1000.f, 90.f});
  });
  a.info = art::paintSprite("penaltykicks:info", 800, 1100, [](Painter& p) {
    Image& img = p.image();
    p.fill(sh::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), art::palette::paper);
    p.fill(sh::roundedBox({400.f, 1035.f}, {380.f, 50.f}, 40.f), colors::red);
    stampWords(img, "SWIPE TO SHOOT", 48, {400.f, 1035.f}, colors::white);
    Moment m;
    m.swipe = true;
    m.swipeTo = unit({-0.35f, 1.f});
    m.keeperX = 0.f;
    m.ball = {-0.5f, 0.8f};
    Image pic(560, 560);
    Painter pp(pic);
    // At 70 pixels a unit the 560 pixel picture is 8 units wide. The middle is lowered by 84
    // pixels to y 196, which puts the goal line at 406.
    paintMoment(pp, {280.f, 280.f - 1.2f * 70.f}, 70.f, Vec2(280.f), m);
    stampImage(img, pic, {400.f, 680.f});
    stampWords(img, "KICKER: SWIPE TOWARDS A CORNER", 34, {400.f, 330.f}, kInk);
    stampWords(img, "KEEPER: SWIPE LEFT OR RIGHT", 34, {400.f, 270.f}, kInk);
    stampWords(img, "TAP TO STAND IN THE MIDDLE", 34, {400.f, 210.f}, kInk);
    stampWords(img, "TAKE TURNS: FIRST TO 3 GOALS WINS", 34, {400.f, 120.f}, kInk);
  });
  a.background = art::gradientBox(540, 960, kGrassLight, art::shade(kGrass, -0.3f));
  Moment aim;
  aim.swipe = true;
  aim.swipeTo = unit({-0.4f, 1.f});
  Moment save;
  save.keeperX = -0.85f;
  save.diving = true;
  save.ball = {-0.8f, 2.2f};
  Moment goal;
  // Inside the goal by the constants above: 0.85 is within 1.3 and 3.4 lies between the line at 3
  // and the net's back at 3.75. The keeper is on the other side.
  goal.ball = {0.85f, 3.4f};
  goal.inNet = true;
  goal.keeperX = -0.85f;
  Moment turn;
  turn.kickerRed = false;
  turn.keeperRed = true;
  // The goal moment is used twice; the separate keys keep its two captions apart.
  a.tutorial = {screen("tutorial1", aim, "SWIPE: THE BALL FLIES THAT WAY"),
                screen("tutorial2", save, "KEEPER: SWIPE TO DIVE"),
                screen("tutorial3", goal, "PAST THE KEEPER: GOAL!"),
                screen("tutorial4", turn, "SWAP ENDS AFTER EVERY KICK"),
                screen("tutorial5", goal, "FIRST TO 3 GOALS WINS")};
  return a;
}

}  // namespace duel::penaltyart
