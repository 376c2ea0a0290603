// The sumo scene: a tall clay ring seen from above, the red wrestler at its
// bottom and the blue one at its top, a tap area on each half of the screen,
// and the match panels of the count-down flow.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Painter.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiImage.h"
#include "games/sports/sumo/SumoCameraFit.h"
#include "games/sports/sumo/SumoRoundMarks.h"
#include "games/sports/sumo/SumoTapButton.h"
#include "games/sports/sumo/SumoWrestler.h"
#include "games/sports/sumo/SumoWrestlingManager.h"
#include "shell/GameRegistry.h"
#include "shell/MatchArt.h"
#include "shell/MatchHud.h"

namespace duel {

namespace {

namespace sh = art::shapes;
using art::Painter;

// ---- scene values --------------------------------------------------------------

// The wrestlers move along x = 0, which every screen shape shows.
constexpr float kWrestlerRadius = 0.6f;   // big enough to read as a body across the table
constexpr float kWrestlerMass = 10.f;     // a tap's impulse of 10 gives 1 unit/s: a visible shove
constexpr float kWrestlerDamping = 2.f;   // a lone tap carries a wrestler half a unit; one tap a second more wins in seconds
constexpr float kWrestlerGravity = 0.f;   // the ring is seen from above: nothing falls
constexpr float kWrestlerBounciness = 0.f;  // the bodies lean on each other instead of bouncing apart
constexpr float kWrestlerFriction = 0.f;  // they meet head on; nothing should turn or drag them
constexpr float kStartY = 1.3f;           // the two start marks: a short run before the clash
constexpr float kLineY = 3.0f;            // the ring-out lines, with room behind them for the tap buttons
constexpr float kLineThickness = 0.12f;
constexpr int kFadeCanvasOrder = 5;      // over the ring, under the scores and the count-down
constexpr float kRingOutDepth = 0.5f;     // the line's trigger lies this far outside it: a wrestler is out
                                          // once most of its body is over the line, not when it first touches it
constexpr Vec2 kRingHalfSize{1.6f, kLineY + 0.2f};  // inside ±2.2 units: every screen shows the whole ring
constexpr float kArmX = 0.58f;            // shoulders, at the body's edge so both arms show
constexpr float kArmUpperY = 0.45f;       // an arm thrust forward: the hand reaches past the belly
constexpr float kArmLowerY = 0.1f;        // an arm pulled back beside the body
constexpr float kButtonY = 4.15f;         // the tap buttons' pictures, near each player's edge
constexpr float kMarksX = 1.98f;          // the round marks, between the ring and the narrowest screen's edge
constexpr float kMarkGap = 0.42f;
constexpr float kPlayHalfWidth = 2.3f;    // the ring and its marks; a narrower screen widens the view to keep them

// Physics layers: the tap areas catch fingers only and never meet the bodies or lines.
constexpr int kPlayLayer = 0;
constexpr int kTapLayer = 8;
constexpr float kTapAreaZ = -1.f;  // nearer the camera than the bodies, so a finger on a body still taps
constexpr Vec2 kTapAreaSize{40.f, 20.f};  // a whole half of the screen, whatever its shape

// Drawing order, back to front.
enum Order { kFloorOrder = -10, kRingOrder = -8, kLineOrder = -6, kButtonOrder = -4, kArmOrder = 1, kBodyOrder = 2,
             kMarkOrder = 3, kSparkOrder = 5 };

// ---- colours ---------------------------------------------------------------------

constexpr Color kSkin = Color::hex(0xFFCC80);
constexpr Color kSkinShade = Color::hex(0xE8A862);
constexpr Color kSkinEdge = Color::hex(0x8D5A2B);  // arms stand out on the clay
constexpr Color kHair = Color::hex(0x263238);
constexpr Color kClay = Color::hex(0xDDB888);
constexpr Color kClayDark = Color::hex(0xC79E6A);
constexpr Color kStraw = Color::hex(0xB8933E);
constexpr Color kInk = Color::hex(0x263238);
constexpr Color kBlueFloor = Color::hex(0x172A45);
constexpr Color kRedFloor = Color::hex(0x45171C);
constexpr Color kGold = Color::hex(0xFFC107);

// ---- painting ----------------------------------------------------------------------

Color sideColor(bool red) { return red ? colors::red : colors::blue; }

// Blends a picture (white pictures take the tint) into an image, centred on a
// painter point (origin bottom-left, y up), turned half round on request.
void stamp(Image& dst, const Image& src, Vec2 at, Color tint = colors::white, bool turned = false) {
  const int left = static_cast<int>(at.x - src.width * 0.5f);
  const int top = static_cast<int>((dst.height - at.y) - src.height * 0.5f);
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      Color c = turned ? src.pixel(src.width - 1 - x, src.height - 1 - y) : src.pixel(x, y);
      if (c.a > 0.f) dst.blendPixel(left + x, top + y, (c * tint).withAlpha(1.f), c.a * tint.a);
    }
}

// Text at up to `px` pixels, made smaller until it is no wider than `maxWidth`.
void stampText(Painter& p, const std::string& text, int px, Vec2 at, Color tint, float maxWidth = 1e9f) {
  for (; px > 8; px -= 2) {
    TexturePtr t = TextRenderer::render(text, px, TextRenderer::kBoldFont, 0, AlignX::Centre);
    if (!t) return;
    if (t->width() <= maxWidth) {
      stamp(p.image(), t->image(), at, tint);
      return;
    }
  }
}

void stampSprite(Painter& p, const Sprite& s, Vec2 at, bool turned = false) {
  if (s.texture) stamp(p.image(), s.texture->image(), at, colors::white, turned);
}

// A wrestler seen from above, facing up (or down when turned): a big round
// body ringed by its belt in the side's colour, the head with its top-knot
// in front, and optionally the two arms, each reaching 0 (back) … 1 (forward).
void paintWrestler(Painter& p, Vec2 c, float r, bool red, bool turned, bool withArms, Vec2 reach = {0.5f, 0.5f}) {
  const float turn = turned ? 180.f : 0.f;
  auto place = [&](const art::Shape& s) { return s.rotate(turn, c); };
  if (withArms)
    for (int side = 0; side < 2; ++side) {
      const float x = (side == 0 ? -1.f : 1.f) * kArmX / kWrestlerRadius * r;
      const float y = (kArmLowerY + (kArmUpperY - kArmLowerY) * (side == 0 ? reach.x : reach.y)) / kWrestlerRadius * r;
      const art::Shape arm = place(sh::capsule(c + Vec2(x, y - 0.4f * r), c + Vec2(x, y + 0.2f * r), 0.15f * r));
      const art::Shape hand = place(sh::circle(c + Vec2(x, y + 0.3f * r), 0.2f * r));
      p.fill(unite(arm, hand).offset(0.04f * r), kSkinEdge);
      p.fill(arm, kSkinShade);
      p.fill(hand, kSkin);
    }
  const Color belt = sideColor(red);
  p.shadow(sh::circle(c, r), {0.f, -0.06f * r}, 0.08f * r, Color(0.f, 0.f, 0.f, 0.35f));
  p.fill(sh::circle(c, r), art::shade(belt, -0.45f));
  p.fill(sh::circle(c, r * 0.95f), belt);
  p.fill(sh::circle(c, r * 0.8f), art::radialGradient(c + Vec2(-0.25f, 0.25f) * r, 1.1f * r, kSkin, kSkinShade));
  p.fill(place(sh::circle(c + Vec2(0.f, -0.87f * r), 0.15f * r)), art::shade(belt, -0.3f));  // the belt's knot
  const Vec2 head = c + Vec2(0.f, 0.22f * r);
  for (float ear : {-1.f, 1.f}) p.fill(place(sh::circle(head + Vec2(ear * 0.3f * r, 0.f), 0.09f * r)), kSkinShade);
  p.fill(place(sh::circle(head, 0.32f * r)), kSkin);
  p.fill(place(sh::circle(head - Vec2(0.f, 0.04f * r), 0.27f * r)), kHair);
  p.fill(place(sh::circle(head + Vec2(-0.09f, 0.05f) * r, 0.08f * r)), art::shade(kHair, 0.2f));  // a shine on the hair
  const Vec2 knot = head + Vec2(0.f, 0.2f * r);  // the top-knot folded forward, tied with white
  p.fill(place(sh::capsule(knot - Vec2(0.f, 0.06f * r), knot + Vec2(0.f, 0.1f * r), 0.1f * r)), art::shade(kHair, -0.4f));
  p.fill(place(sh::capsule(knot - Vec2(0.05f, 0.03f) * r, knot + Vec2(0.05f, -0.03f) * r, 0.035f * r)), colors::white);
}

void paintArm(Painter& p) {
  const float w = p.size().x, h = p.size().y;
  const art::Shape arm = sh::capsule({w * 0.5f, w * 0.42f}, {w * 0.5f, h - w * 0.8f}, w * 0.26f);
  const art::Shape hand = sh::circle({w * 0.5f, h - w * 0.48f}, w * 0.38f);
  p.fill(unite(arm, hand).offset(w * 0.06f), kSkinEdge);
  p.fill(arm, kSkinShade);
  p.fill(hand, kSkin);
}

// The ring: clay inside a straw rim, two short start marks.
void paintRing(Painter& p, Vec2 c, Vec2 half, float unit) {
  p.shadow(sh::roundedBox(c, half, 0.5f * unit), {0.f, -0.06f * unit}, 0.1f * unit, Color(0.f, 0.f, 0.f, 0.4f));
  p.fill(sh::roundedBox(c, half, 0.5f * unit), kStraw);
  p.fill(sh::roundedBox(c, half - Vec2(0.1f * unit), 0.42f * unit),
         art::radialGradient(c, half.y, kClay, kClayDark));
  for (float y : {-0.72f, 0.72f})
    p.fill(sh::capsule(c + Vec2(-0.3f, y) * unit, c + Vec2(0.3f, y) * unit, 0.04f * unit), colors::white.withAlpha(0.85f));
}

// A ring-out line: white, with a stripe of the colour of the side whose edge it is.
void paintLine(Painter& p, bool red) {
  const float w = p.size().x, h = p.size().y;
  p.fill(sh::capsule({h * 0.5f, h * 0.5f}, {w - h * 0.5f, h * 0.5f}, h * 0.48f), colors::white);
  p.fill(sh::capsule({h * 0.5f, h * 0.5f}, {w - h * 0.5f, h * 0.5f}, h * 0.2f), sideColor(red));
}

void paintFloor(Painter& p) {
  const float w = p.size().x, h = p.size().y;
  p.fill(sh::roundedBox({w * 0.5f, h * 0.75f}, {w * 0.5f, h * 0.25f}), kBlueFloor);
  p.fill(sh::roundedBox({w * 0.5f, h * 0.25f}, {w * 0.5f, h * 0.25f}), kRedFloor);
}

void paintTapButton(Painter& p, bool red) {
  const Vec2 c = p.centre();
  const float r = p.size().x * 0.5f - 2.f;
  p.shadow(sh::circle(c, r * 0.95f), {0.f, -4.f}, 5.f, Color(0.f, 0.f, 0.f, 0.4f));
  p.fill(sh::circle(c, r), colors::white);
  p.fill(sh::circle(c, r * 0.88f), sideColor(red));
}

// One moment of play drawn into a rectangle of the picture: the floor, the
// ring, the wrestlers where the moment puts them, fingers tapping.
struct Moment {
  float redY = -kStartY, blueY = kStartY;  // world units
  int redTaps = 0, blueTaps = 0;           // 0 no finger, 1 a tap, 2 fast taps
  std::array<int, 3> marks{0, 0, 0};       // 0 still to play, 1 red's, 2 blue's
  float redArrow = 0.f, blueArrow = 0.f;   // push arrows, in world units long
  bool blueButton = true;
};

void paintTap(Painter& p, Vec2 at, float unit, bool red, int taps) {
  if (taps <= 0) return;
  const bool turned = !red;
  const float dir = red ? 1.f : -1.f;
  for (int i = 0; i < taps + 1; ++i)
    p.fill(sh::ring(at, (0.28f + 0.2f * i) * unit, (0.22f + 0.2f * i) * unit), colors::white.withAlpha(0.9f - 0.25f * i));
  const int px = static_cast<int>(1.1f * unit);
  stampSprite(p, art::hand(px), at - Vec2(0.f, dir * 0.45f * unit), turned);
}

void paintArrow(Painter& p, Vec2 from, float length, float unit, bool red) {
  if (length <= 0.f) return;
  const Vec2 to = from + Vec2(0.f, (red ? 1.f : -1.f) * length * unit);
  p.fill(sh::arrow(from, to, 0.16f * unit, 0.32f * unit, 0.5f * unit).offset(0.04f * unit), colors::white);
  p.fill(sh::arrow(from, to, 0.16f * unit, 0.32f * unit, 0.5f * unit), sideColor(red));
}

void paintMoment(Painter& p, Vec2 centre, float unit, const Moment& m) {
  auto at = [&](float x, float y) { return centre + Vec2(x, y) * unit; };
  paintRing(p, centre, kRingHalfSize * unit, unit);
  for (bool red : {true, false}) {
    const float y = red ? -kLineY : kLineY;
    const art::Shape band = sh::capsule(at(-kRingHalfSize.x, y), at(kRingHalfSize.x, y), kLineThickness * 0.5f * unit);
    p.fill(band.offset(0.04f * unit), colors::white);
    p.fill(band, sideColor(red));
  }
  for (int i = 0; i < 3; ++i) {
    const Vec2 c = at(kMarksX, (i - 1) * kMarkGap);
    p.fill(sh::circle(c, 0.17f * unit), kInk);
    p.fill(sh::circle(c, 0.13f * unit), m.marks[i] == 1 ? colors::red : m.marks[i] == 2 ? colors::blue : colors::white);
  }
  for (bool red : {true, false}) {
    if (!red && !m.blueButton) continue;
    const Vec2 c = at(0.f, red ? -kButtonY : kButtonY);
    p.fill(sh::circle(c, 0.55f * unit), colors::white);
    p.fill(sh::circle(c, 0.48f * unit), sideColor(red));
  }
  paintWrestler(p, at(0.f, m.redY), kWrestlerRadius * unit, true, false, true, {0.2f, 0.9f});
  paintWrestler(p, at(0.f, m.blueY), kWrestlerRadius * unit, false, true, true, {0.9f, 0.2f});
  paintArrow(p, at(0.95f, m.redY - 0.4f), m.redArrow, unit, true);
  paintArrow(p, at(-0.95f, m.blueY + 0.4f), m.blueArrow, unit, false);
  paintTap(p, at(0.25f, -kButtonY + 0.1f), unit, true, m.redTaps);
  paintTap(p, at(-0.25f, kButtonY - 0.1f), unit, false, m.blueTaps);
}

// A picture of a whole screen: floor halves, then the moment, then a caption
// band on top.
Sprite paintScreen(const std::string& key, int w, int h, const Moment& m, const std::string& caption,
                   const std::function<void(Painter&, Vec2, float)>& extra = {}) {
  return art::paintSprite(key, w, h, [&](Painter& p) {
    const float band = caption.empty() ? 0.f : h * 0.11f;
    const float unit = (h - band) / 10.f;
    const Vec2 centre{w * 0.5f, (h - band) * 0.5f};
    p.fill(sh::roundedBox({w * 0.5f, centre.y + (h - band) * 0.25f}, {w * 0.5f, (h - band) * 0.25f}), kBlueFloor);
    p.fill(sh::roundedBox({w * 0.5f, centre.y - (h - band) * 0.25f}, {w * 0.5f, (h - band) * 0.25f}), kRedFloor);
    paintMoment(p, centre, unit, m);
    if (extra) extra(p, centre, unit);
    if (band > 0.f) {
      p.fill(sh::roundedBox({w * 0.5f, h - band * 0.5f}, {w * 0.5f, band * 0.5f}), colors::white);
      stampText(p, caption, static_cast<int>(band * 0.5f), {w * 0.5f, h - band * 0.5f}, kInk, w * 0.92f);
    }
  });
}

// ---- catalogue pictures ---------------------------------------------------------------

Sprite buttonPicture() {
  return art::paintSprite("sumo:button", 400, 400, [](Painter& p) {
    const Vec2 c = p.centre();
    p.fill(sh::roundedBox(c, {196.f, 196.f}, 60.f), kStraw);
    p.fill(sh::roundedBox(c, {180.f, 180.f}, 48.f), art::radialGradient(c, 220.f, kClay, kClayDark));
    for (bool red : {true, false}) {
      const float y = red ? 22.f : 378.f;
      p.fill(sh::capsule({40.f, y}, {360.f, y}, 9.f), colors::white);
      p.fill(sh::capsule({40.f, y}, {360.f, y}, 4.f), sideColor(red));
    }
    paintWrestler(p, {200.f, 112.f}, 90.f, true, false, true, {1.f, 0.6f});
    paintWrestler(p, {200.f, 288.f}, 90.f, false, true, true, {1.f, 0.6f});
    for (float x : {-110.f, 110.f}) p.fill(sh::star({200.f + x, 200.f}, 5, 26.f, 11.f, x > 0 ? 15.f : -15.f), kGold);
  });
}

Sprite titlePicture() {
  return MatchArt::labelled("sumo:title", art::roundedBox(720, 220, 70.f, kGold, colors::white, 12.f), "SUMO", 150, kInk);
}

Sprite infoPicture() {
  Moment m;
  m.redY = -0.7f;
  m.blueY = 0.5f;
  m.redTaps = 2;
  m.blueTaps = 1;
  m.redArrow = 1.f;
  m.blueArrow = 0.6f;
  return art::paintSprite("sumo:info", 800, 600, [&](Painter& p) {
    // A screen on the left ...
    const Vec2 screen{170.f, 300.f};
    const float unit = 56.f;
    p.fill(sh::roundedBox(screen, {150.f, 290.f}, 30.f), kInk);
    p.fill(sh::roundedBox(screen + Vec2(0.f, 142.f), {138.f, 140.f}, 20.f), kBlueFloor);
    p.fill(sh::roundedBox(screen - Vec2(0.f, 142.f), {138.f, 140.f}, 20.f), kRedFloor);
    paintMoment(p, screen, unit, m);
    // ... and what it shows, on the right.
    const float x = 560.f;
    stampSprite(p, art::hand(90, kSkin), {x - 160.f, 500.f});
    stampText(p, "Tap your half", 42, {x + 40.f, 520.f}, kInk);
    stampText(p, "fast!", 42, {x + 40.f, 470.f}, kInk);
    p.fill(sh::arrow({x - 160.f, 300.f}, {x - 160.f, 390.f}, 22.f, 40.f, 64.f), colors::red);
    stampText(p, "Push the other", 42, {x + 40.f, 360.f}, kInk);
    stampText(p, "over the line", 42, {x + 40.f, 310.f}, kInk);
    for (int i = 0; i < 3; ++i) {
      const Vec2 c{x - 160.f, 110.f + 42.f * i};
      p.fill(sh::circle(c, 19.f), kInk);
      p.fill(sh::circle(c, 15.f), i == 1 ? colors::blue : colors::red);
    }
    stampText(p, "3 rounds:", 42, {x + 40.f, 180.f}, kInk);
    stampText(p, "the most wins", 42, {x + 40.f, 130.f}, kInk);
  });
}

Sprite backgroundPicture() {
  return art::paintSprite("sumo:background", 456, 736, [](Painter& p) {
    paintFloor(p);
    const Vec2 c = p.centre();
    p.fill(sh::roundedBox(c, {150.f, 300.f}, 50.f).outline(10.f), colors::white.withAlpha(0.12f));
    p.fill(sh::circle(c, 60.f).outline(10.f), colors::white.withAlpha(0.12f));
  });
}

std::vector<Sprite> tutorialFrames() {
  constexpr int kW = 800, kH = 1120;
  std::vector<Sprite> frames;
  Moment start;
  start.redTaps = 1;
  start.blueTaps = 1;
  start.redArrow = 0.8f;
  start.blueArrow = 0.8f;
  frames.push_back(paintScreen("sumo:tutorial1", kW, kH, start, "Tap your own half"));

  Moment clash;
  clash.redY = -0.3f;
  clash.blueY = 0.9f;
  clash.redTaps = 2;
  clash.blueTaps = 1;
  clash.redArrow = 1.4f;
  frames.push_back(paintScreen("sumo:tutorial2", kW, kH, clash, "Faster taps push harder", [](Painter& p, Vec2 c, float u) {
    p.fill(sh::star(c + Vec2(0.f, 0.3f) * u, 8, 0.45f * u, 0.2f * u), kGold);
  }));

  Moment out;
  out.redY = 2.0f;
  out.blueY = 3.25f;
  out.redTaps = 2;
  out.marks = {1, 0, 0};
  frames.push_back(paintScreen("sumo:tutorial3", kW, kH, out, "Over the line: a round won", [](Painter& p, Vec2 c, float u) {
    stampText(p, "+1", static_cast<int>(0.9f * u), c + Vec2(-2.7f, 3.f) * u, colors::red);
  }));

  Moment won;
  won.marks = {1, 1, 2};
  frames.push_back(paintScreen("sumo:tutorial4", kW, kH, won, "3 rounds: the most wins", [](Painter& p, Vec2 c, float u) {
    stampSprite(p, art::trophy(static_cast<int>(1.6f * u)), c + Vec2(0.f, -2.2f) * u);
  }));
  return frames;
}

// ---- sounds -------------------------------------------------------------------------------

// A slap of hands on a belly: red's a little lower than blue's so the two sides sound apart.
ClipPtr tapSound(bool red) {
  const float pitch = red ? 1.f : 1.35f;
  return SoundBank::get().make(red ? "sumo:red-tap" : "sumo:blue-tap", [pitch] {
    Tone thump{.wave = Wave::Sine, .hz = 150.f * pitch, .endHz = 60.f * pitch, .length = 0.05f,
               .envelope = {.attack = 0.002f, .decay = 0.08f, .sustain = 0.f, .release = 0.05f}};
    Tone slap{.wave = Wave::Noise, .hz = 3500.f * pitch, .endHz = 1200.f, .length = 0.02f, .gain = 0.45f,
              .envelope = {.attack = 0.001f, .decay = 0.04f, .sustain = 0.f, .release = 0.03f}};
    return Synth::render("sumo-tap", {thump, slap}, 0.7f);
  });
}

// ---- the scene ------------------------------------------------------------------------------

SpriteRenderer* addSprite(Entity* e, const Sprite& s, int order, Color tint = colors::white) {
  auto* r = e->add<SpriteRenderer>(s, tint);
  r->orderInLayer = order;
  return r;
}

struct Side {
  Entity* wrestler = nullptr;
  Entity* startPos = nullptr;
  Entity* button = nullptr;         // the tap area (and its picture)
  Entity* buttonPicture = nullptr;  // what pulses on a tap
};

Side buildSide(Scene& s, bool red) {
  Side side;
  const std::string name = red ? "Red" : "Blue";
  const float dir = red ? -1.f : 1.f;  // red's half is the lower one
  const float facing = red ? 0.f : 180.f;

  side.startPos = s.create(name + "SumoStartPos");
  side.startPos->transform().setLocalPosition({0.f, dir * kStartY, 0.f});

  Entity* w = s.create(name + "Sumo");
  w->layer = kPlayLayer;
  w->transform().setLocalPosition(side.startPos->transform().localPosition());
  w->transform().setLocalEuler({0.f, 0.f, facing});
  const int bodyPx = static_cast<int>(kWrestlerRadius * 2.f * art::kPixelsPerUnit) + 4;
  addSprite(w, art::paintSprite("sumo:body:" + name, bodyPx, bodyPx, [red](Painter& p) {
              paintWrestler(p, p.centre(), kWrestlerRadius * art::kPixelsPerUnit, red, false, false);
            }), kBodyOrder);
  auto* rb = w->add<Rigidbody>(BodyType::Dynamic);
  rb->setGravityScale(kWrestlerGravity);
  rb->setMass(kWrestlerMass);
  rb->setLinearDamping(kWrestlerDamping);
  rb->setFreezeX(true);
  rb->setFreezeRotation(true);
  auto* col = w->add<CircleCollider>(kWrestlerRadius);
  col->setFriction(kWrestlerFriction);
  col->setBounciness(kWrestlerBounciness);
  side.wrestler = w;

  const Sprite arm = art::paintSprite("sumo:arm", 36, 80, paintArm);
  for (int i = 0; i < 2; ++i) {
    Entity* a = s.create(i == 0 ? "ArmOne" : "ArmTwo", w);
    a->transform().setLocalPosition({(i == 0 ? -1.f : 1.f) * kArmX, kArmLowerY, 0.f});
    addSprite(a, arm, kArmOrder);
  }
  Entity* upper = s.create("ArmUpperPos", w);
  upper->transform().setLocalPosition({0.f, kArmUpperY, 0.f});
  Entity* lower = s.create("ArmBottomPos", w);
  lower->transform().setLocalPosition({0.f, kArmLowerY, 0.f});

  Entity* area = s.create(name + "Btn");
  area->layer = kTapLayer;
  area->transform().setLocalPosition({0.f, dir * kTapAreaSize.y * 0.5f, kTapAreaZ});
  area->transform().setLocalEuler({0.f, 0.f, facing});
  area->add<BoxCollider>(kTapAreaSize)->setSensor(true);
  area->add<SumoTapButton>();
  Entity* pic = s.create(name + "BtnPicture", area);
  pic->transform().setLocalPosition({0.f, -(kButtonY - kTapAreaSize.y * 0.5f), 0.f});
  addSprite(pic, art::paintSprite("sumo:button:" + name, 114, 114, [red](Painter& p) { paintTapButton(p, red); }),
            kButtonOrder);
  Entity* hand = s.create("Hand", pic);
  addSprite(hand, art::hand(64, colors::white), kButtonOrder + 1);
  side.button = area;
  side.buttonPicture = pic;
  return side;
}

Entity* buildLine(Scene& s, const std::string& name, bool red) {
  Entity* line = s.create(name);
  line->layer = kPlayLayer;
  line->transform().setLocalPosition({0.f, red ? -kLineY : kLineY, 0.f});
  const int w = static_cast<int>(kRingHalfSize.x * 2.f * art::kPixelsPerUnit);
  const int h = static_cast<int>(kLineThickness * art::kPixelsPerUnit) + 6;
  addSprite(line, art::paintSprite(std::string("sumo:line:") + (red ? "red" : "blue"), w, h,
                                   [red](Painter& p) { paintLine(p, red); }),
            kLineOrder);
  auto* trigger = line->add<BoxCollider>(Vec2(kRingHalfSize.x * 2.f, kLineThickness));
  trigger->setSensor(true);
  trigger->setOffset({0.f, red ? -kRingOutDepth : kRingOutDepth});
  return line;
}

ParticleSystem* buildSparks(Scene& s) {
  auto* sparks = s.create("HitParticle")->add<ParticleSystem>();
  sparks->looping = false;
  sparks->playOnStart = false;
  sparks->duration = 0.3f;
  sparks->rate = 0.f;
  sparks->bursts = {{0.f, 14}};
  sparks->lifetime = {0.25f, 0.45f};
  sparks->speed = {1.5f, 3.f};
  sparks->startSize = {0.1f, 0.22f};
  sparks->startColor = {colors::white, kGold};
  sparks->sizeOverLife = {1.f, 0.3f};
  sparks->alphaOverLife = {1.f, 0.f};
  sparks->orderInLayer = kSparkOrder;
  return sparks;
}

void buildSumoScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kBlueFloor);
  auto* fit = cam->entity().add<SumoCameraFit>();
  fit->size = cam->size;
  fit->minHalfWidth = kPlayHalfWidth;

  auto& physics = s.system<PhysicsWorld>();
  physics.setLayersCollide(kTapLayer, kPlayLayer, false);
  physics.setLayersCollide(kTapLayer, kTapLayer, false);

  Entity* floor = s.create("Floor");
  addSprite(floor, art::paintSprite("sumo:floor", 64, 512, paintFloor), kFloorOrder)->drawSize = Vec2(20.f, 10.4f);
  addSprite(s.create("Ring"), art::paintSprite("sumo:ring", 340, 660, [](Painter& p) {
              paintRing(p, p.centre(), kRingHalfSize * art::kPixelsPerUnit, art::kPixelsPerUnit);
            }), kRingOrder);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  auto* manager = s.create("SumoWrestlingManager")->add<SumoWrestlingManager>();
  hud.wire(*manager);

  Entity* top = buildLine(s, "TopTargetLine", false);
  Entity* bottom = buildLine(s, "BottomTargetLine", true);
  ParticleSystem* sparks = buildSparks(s);

  const Side red = buildSide(s, true);
  const Side blue = buildSide(s, false);
  for (const Side* side : {&red, &blue}) {
    const bool isRed = side == &red;
    auto* w = side->wrestler->add<SumoWrestler>();
    w->_sumoWrestlingManager = manager;
    w->rb = side->wrestler->get<Rigidbody>();
    w->ArmOne = side->wrestler->findChild("ArmOne");
    w->ArmTwo = side->wrestler->findChild("ArmTwo");
    w->armUperPos = side->wrestler->findChild("ArmUpperPos");
    w->armBottomPos = side->wrestler->findChild("ArmBottomPos");
    w->isAIControlled = !isRed;
    (isRed ? w->RedBtnScaleableObj : w->BlueBtnScaleableObj) = side->buttonPicture;
    w->TopTargetLine = top;
    w->BottomTargetLine = bottom;
    if (isRed) w->hitParticle = sparks;
    Ref<SumoWrestler> ref(w);
    side->button->get<SumoTapButton>()->onTap.add([ref, isRed] {
      if (!ref) return;
      if (isRed) ref->MoveUp();
      else ref->MoveDown();
    });
  }
  manager->RedSumo = red.wrestler;
  manager->BlueSumo = blue.wrestler;
  manager->RedSumoStartPos = red.startPos;
  manager->BlueSumoStartPos = blue.startPos;
  manager->BlueBtn = blue.button;

  auto* marks = s.create("RoundMarks")->add<SumoRoundMarks>();
  marks->manager = manager;
  for (int i = 0; i < 3; ++i) {
    Entity* m = s.create("RoundMark" + std::to_string(i + 1), &marks->entity());
    m->transform().setLocalPosition({kMarksX, (i - 1) * kMarkGap, 0.f});
    addSprite(s.create("Rim", m), art::circle(36, kInk), kMarkOrder);
    marks->marks[static_cast<std::size_t>(i)] = addSprite(m, art::circle(28, colors::white), kMarkOrder + 1);
  }

  // The fade between rounds covers the ring, under the scores and the count-down.
  manager->FadePanel = Level::addFadePanel(s, kFadeCanvasOrder);

  Entity* audio = s.create("SumoAudio");
  manager->RedTapSound = audio->add<AudioSource>(tapSound(true));
  manager->BlueTapSound = audio->add<AudioSource>(tapSound(false));
}

CatalogueArt makeSumoArt() {
  return CatalogueArt{buttonPicture(), titlePicture(), infoPicture(), backgroundPicture(), tutorialFrames()};
}

}  // namespace

const bool registered = GameRegistry::add({"Sumo", "Sumo Wrestling", "sports", buildSumoScene, makeSumoArt, buttonPicture,
                     "Tap your half of the screen as fast as you can: every tap pushes your wrestler forward. "
                     "Push the other wrestler over their line to win the round. Three rounds: most rounds wins."});

}  // namespace duel
