// The explode scene: a night sky with red's launcher wheel at the lower edge
// and blue's at the upper one, each turning with a rocket on its rim, and
// stars hopping along looping paths across the middle. A tap on a side's
// half fires its rocket; a rocket that passes through a star scores. Also
// the catalogue pictures.
#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "common/input/MultiTouchRayInput.h"
#include "common/motion/PathMoveLoop.h"
#include "common/screen/ScreenBordersBox.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/StockSound.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextStamp.h"
#include "engine/ui/UiImage.h"
#include "games/arena/explode/ExplodeBot.h"
#include "games/arena/explode/ExplodeEffect.h"
#include "games/arena/explode/ExplodeManager.h"
#include "games/arena/explode/ExplodePlayer.h"
#include "games/arena/explode/ExplodeRocket.h"
#include "games/arena/explode/ExplodeStar.h"
#include "shell/GameRegistry.h"
#include "shell/MatchArt.h"
#include "shell/MatchHud.h"
#include "shell/SideHalves.h"

namespace duel {

namespace {

namespace shapes = art::shapes;
using art::Shape;

// ---- scene values ---------------------------------------------------------

constexpr float kCameraSize = 5.f;  // the usual 10-unit-high world

// Fifteen stars: a good shot scores about every two seconds, so a match
// lasts half a minute or so, long enough for a lead to change hands.
constexpr int kMaxScore = 15;

// Red's wheel centre; blue's is mirrored through the middle. Far enough in
// that the rocket never pokes off the screen, far enough out that a rocket
// fired at the own edge is back in a blink.
constexpr float kWheelY = -3.5f;
constexpr float kWheelRadius = 0.55f;
// A turn in two seconds: slow enough to time a shot with the dotted guide,
// quick enough that a chance missed comes round again soon and that a late
// reaction misses. Both wheels turn the same way, so both sides see the same
// aim from their own end.
constexpr float kWheelSpeed = 180.f;

// The rocket, pointing out from the rim. It crosses the field in about a
// second: quick enough that a star it is aimed at has not moved off, and
// far enough that the curve to its left tells on the far half.
constexpr float kRocketSpeed = 9.f;
constexpr Vec2 kRocketSize{0.36f, 0.82f};
constexpr Vec2 kRocketHitBox{0.26f, 0.7f};
constexpr float kSeat = kWheelRadius + kRocketSize.y * 0.5f - 0.12f;  // rocket centre from the wheel's
// The bot aims from the seat through a point a unit ahead of it.
constexpr float kRayAhead = 1.f;

// The dotted aim ahead of a seated rocket follows its real curve for a few
// units: enough to aim by, too short to solve the shot.
constexpr float kGuideLength = 2.6f;
constexpr float kGuideSpacing = 0.4f;
constexpr float kGuideDot = 0.05f;  // radius

// Stars: a hit box a little smaller than the picture, so a hit always looks
// like one. The paths hop a point at a time (the mover eases out of every
// point), zig-zagging across the field at about a unit and a third a second,
// so a shot must lead them a little; the two lanes are
// mirror images through the middle, so each side has one near it and one far
// from it.
constexpr float kStarRadius = 0.3f;
constexpr float kStarPicture = 0.85f;
constexpr float kLaneY = 1.55f;
constexpr float kLaneZig = 0.45f;      // up and down about the lane
constexpr float kLaneInset = 0.6f;     // from the side edges
constexpr int kLanePoints = 6;         // across the field, one way
constexpr float kLaneSpeed = 0.02f;    // the mover's growth of its step
constexpr float kDiamondHalf = 0.85f;  // the middle star's diamond, up and down
constexpr float kDiamondSpeed = 0.012f;

// Effects reused for explosions and bursts: enough for both rockets and a
// star or two at once. The "+1" over a burst star floats towards its
// side's edge for most of a second: long enough to read who scored.
constexpr int kExplosionParts = 4;
constexpr int kStarHitParts = 4;
constexpr int kScorePops = 3;  // per side
constexpr float kEffectSeconds = 0.6f;
constexpr float kPopSeconds = 0.8f;
constexpr float kPopDrift = 0.7f;
constexpr Vec2 kPopSize{0.9f, 0.5f};

// Touch areas live on a layer of their own that meets nothing, so rockets
// and stars crossing them raise no sensor notices.
constexpr int kTouchLayer = 8;

// Drawing order: the sky, its twinkles, the guides, stars, wheels, rockets, effects.
constexpr int kFieldOrder = -10;
constexpr int kSkyOrder = -5;
constexpr int kGuideOrder = 1;
constexpr int kStarOrder = 2;
constexpr int kWheelOrder = 3;
constexpr int kExhaustOrder = 4;
constexpr int kRocketOrder = 5;
constexpr int kEffectOrder = 6;

// ---- the look -----------------------------------------------------------------

constexpr float kArtPx = 128.f;  // texture pixels per world unit: crisp on big screens
constexpr float kSkyPx = 64.f;   // the far stars are faint dots: half as fine does

constexpr Color kRedSky = Color::hex(0x3B1530);
constexpr Color kRedSkyEdge = Color::hex(0x6A1B3A);
constexpr Color kBlueSky = Color::hex(0x14173A);
constexpr Color kBlueSkyEdge = Color::hex(0x123C78);
constexpr Color kStarGold = Color::hex(0xFFD54F);
constexpr Color kFlame = Color::hex(0xFF9800);
constexpr Color kInk = art::palette::ink;
constexpr Color kPaper = art::palette::paper;

// Catalogue pictures: pixels per world unit as a share of the picture's
// size, and how much closer together things stand than in play.
constexpr float kPictureScale = 0.12f;
constexpr float kPictureSpread = 0.8f;

// ---- painting -------------------------------------------------------------------

using Pen = art::ClippedPainter;

// A rocket centred at `at`, nose along `degrees` (0 points up), `unit` pixels per world unit.
void paintRocket(const Pen& pen, Vec2 at, float unit, float degrees, Color side) {
  auto pt = [&](float x, float y) { return at + Vec2(x, y) * unit; };
  auto turned = [&](const Shape& s) { return s.rotate(degrees, at); };
  const Color dark = art::shade(side, -0.3f);
  for (float f : {-1.f, 1.f})
    pen.fill(turned(shapes::polygon({pt(0.1f * f, -0.05f), pt(0.18f * f, -0.22f), pt(0.18f * f, -0.41f),
                                     pt(0.05f * f, -0.3f)})),
             dark);
  const Shape body = shapes::roundedBox(pt(0.f, -0.06f), Vec2(0.12f, 0.27f) * unit, 0.1f * unit);
  pen.fill(turned(body.offset(0.02f * unit)), kInk);
  pen.fill(turned(body), kPaper);
  pen.fill(turned(shapes::polygon({pt(-0.125f, 0.12f), pt(0.f, 0.41f), pt(0.125f, 0.12f)})), side);
  pen.fill(turned(shapes::roundedBox(pt(0.f, -0.27f), Vec2(0.12f, 0.045f) * unit)), side);
  pen.fill(turned(shapes::circle(pt(0.f, -0.02f), 0.075f * unit)), kInk);
  pen.fill(turned(shapes::circle(pt(0.f, -0.02f), 0.055f * unit)), art::shade(side, 0.55f));
  pen.fill(turned(shapes::circle(pt(-0.02f, 0.f), 0.018f * unit)), colors::white);
  pen.fill(turned(shapes::roundedBox(pt(0.f, 0.f), Vec2(0.02f, 0.05f) * unit).translate(Vec2(-0.07f, -0.12f) * unit)),
           colors::white.withAlpha(0.7f));
}

// A star with a soft glow and a happy face, `radius` pixels to its tips.
void paintStar(const Pen& pen, Vec2 at, float radius, float degrees = 0.f) {
  pen.fill(shapes::circle(at, radius * 1.2f), art::radialGradient(at, radius * 1.2f, kStarGold.withAlpha(0.45f),
                                                                   kStarGold.withAlpha(0.f)));
  const Shape star = shapes::star(at, 5, radius, radius * 0.5f, degrees);
  pen.fill(star.offset(radius * 0.07f), art::shade(kStarGold, -0.4f));
  pen.fill(star, kStarGold);
  pen.fill(shapes::star(at + Vec2(-0.08f, 0.1f) * radius, 5, radius * 0.45f, radius * 0.22f, degrees),
           art::shade(kStarGold, 0.5f));
  const Vec2 side = Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * radius;
  const Vec2 upAxis(-side.y, side.x);
  for (float f : {-0.22f, 0.22f}) pen.fill(shapes::circle(at + side * f + upAxis * 0.02f, radius * 0.07f), kInk);
  pen.fill(shapes::arc(at - upAxis * 0.1f, radius * 0.16f, 200.f + degrees, 340.f + degrees, radius * 0.05f), kInk);
}

// A launcher wheel: a rim in the side's colour, white spokes and a hub.
void paintWheel(const Pen& pen, Vec2 at, float radius, float degrees, Color side) {
  pen.fill(shapes::circle(at, radius), art::shade(side, -0.45f));
  pen.fill(shapes::circle(at, radius * 0.9f), side);
  pen.fill(shapes::circle(at, radius * 0.72f), art::shade(side, -0.25f));
  for (int i = 0; i < 6; ++i) {
    const float a = glm::radians(degrees + 90.f + 60.f * static_cast<float>(i));
    const Vec2 dir(std::cos(a), std::sin(a));
    pen.fill(shapes::capsule(at, at + dir * radius * 0.7f, radius * 0.07f), kPaper.withAlpha(0.9f));
  }
  pen.fill(shapes::circle(at, radius * 0.26f), kPaper);
  pen.fill(shapes::circle(at, radius * 0.13f), art::shade(side, -0.4f));
}

// A burst: spikes of the colour round a white heart.
void paintBurst(const Pen& pen, Vec2 at, float radius, Color c) {
  pen.fill(shapes::star(at, 10, radius, radius * 0.55f, 9.f), c);
  pen.fill(shapes::star(at, 10, radius * 0.7f, radius * 0.4f), art::shade(c, 0.35f));
  pen.fill(shapes::circle(at, radius * 0.3f), colors::white);
}

void paintSky(const Pen& pen, Vec2 centre, Vec2 half) {
  const Shape blueHalf = shapes::roundedBox(centre + Vec2(0.f, half.y * 0.5f), half * Vec2(1.f, 0.5f));
  const Shape redHalf = shapes::roundedBox(centre - Vec2(0.f, half.y * 0.5f), half * Vec2(1.f, 0.5f));
  pen.fill(blueHalf, art::linearGradient(centre + Vec2(0.f, half.y), kBlueSkyEdge, centre, kBlueSky));
  pen.fill(redHalf, art::linearGradient(centre, kRedSky, centre - Vec2(0.f, half.y), kRedSkyEdge));
  pen.fill(shapes::roundedBox(centre, {half.x, half.y * 0.005f}), colors::white.withAlpha(0.5f));
}

// Faint far-away stars scattered over the sky, the same every time.
void paintTwinkles(const Pen& pen, Vec2 centre, Vec2 half, float dotPx) {
  std::uint32_t s = 12345u;
  auto next = [&s] {
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 70; ++i) {
    const Vec2 at = centre + Vec2(next() * 2.f - 1.f, next() * 2.f - 1.f) * half;
    const float r = dotPx * (0.4f + next());
    pen.fill(shapes::circle(at, r), colors::white.withAlpha(0.15f + 0.4f * next()));
  }
}

// The points a seated rocket flies through, in the seat's own frame: the
// same bend to the left as in flight, a frame at a time.
std::vector<Vec2> flightCurve(float length, float spacing) {
  std::vector<Vec2> out;
  Vec2 at(0.f), up(0.f, 1.f);
  const float dt = 1.f / 60.f;
  const float k = std::min(ExplodeRocket::kCurveRate * kRocketSpeed * dt, 1.f);
  float travelled = 0.f, nextDot = spacing;
  while (travelled < length) {
    const Vec2 right(up.y, -up.x);
    up = glm::normalize(up - ExplodeRocket::kCurve * right * k);
    at += up * kRocketSpeed * dt;
    travelled += kRocketSpeed * dt;
    if (travelled >= nextDot) {
      out.push_back(at);
      nextDot += spacing;
    }
  }
  return out;
}

// ---- sprites of the scene ---------------------------------------------------------

Sprite rocketSprite(Color side) {
  const int w = static_cast<int>(kRocketSize.x * kArtPx), h = static_cast<int>(kRocketSize.y * kArtPx);
  return art::paintSprite(art::SpriteKey("explode:rocket", side), w, h, [side](art::Painter& p) {
    paintRocket(Pen{p, {}}, p.centre(), kArtPx * 0.98f, 0.f, side);
  });
}

Sprite wheelSprite(Color side) {
  const int px = static_cast<int>(2.f * kWheelRadius * kArtPx);
  return art::paintSprite(art::SpriteKey("explode:wheel", side), px, px, [side](art::Painter& p) {
    paintWheel(Pen{p, {}}, p.centre(), p.centre().x - 1.f, 0.f, side);
  });
}

Sprite starSprite() {
  const int px = static_cast<int>(kStarPicture * kArtPx);
  return art::paintSprite("explode:star", px, px,
                          [](art::Painter& p) { paintStar(Pen{p, {}}, p.centre(), p.centre().x * 0.82f); });
}

Sprite skySprite(float halfWidth) {
  const int w = static_cast<int>(2.f * halfWidth * kSkyPx), h = static_cast<int>(2.f * kCameraSize * kSkyPx);
  return art::paintSprite(art::SpriteKey("explode:sky", w), w, h, [](art::Painter& p) {
    paintTwinkles(Pen{p, {}}, p.centre(), p.centre(), 0.025f * kSkyPx);
  });
}

// ---- sounds -----------------------------------------------------------------------

// A rocket going up in smoke: a low thump under a burst of rough noise.
ClipPtr explosionClip() {
  return SoundBank::get().make("explode:boom", [] {
    Tone rumble{.wave = Wave::Noise, .hz = 2200.f, .endHz = 200.f, .length = 0.25f, .gain = 1.f,
                .envelope = {0.002f, 0.2f, 0.3f, 0.25f}, .seed = 7};
    Tone thump{.wave = Wave::Sine, .hz = 120.f, .endHz = 40.f, .length = 0.18f, .gain = 0.9f,
               .envelope = {0.002f, 0.15f, 0.2f, 0.15f}};
    return Synth::render("explode:boom", {rumble, thump}, 0.75f);
  });
}

// A star bursting: a bright two-note chime with a sparkle on top.
ClipPtr starHitClip() {
  return SoundBank::get().make("explode:star", [] {
    Tone low{.wave = Wave::Triangle, .hz = Synth::noteHz(84), .length = 0.06f, .gain = 0.8f,
             .envelope = {0.002f, 0.08f, 0.f, 0.1f}};
    Tone high{.wave = Wave::Triangle, .hz = Synth::noteHz(91), .at = 0.06f, .length = 0.1f, .gain = 0.8f,
              .envelope = {0.002f, 0.12f, 0.f, 0.15f}};
    Tone sparkle{.wave = Wave::Noise, .hz = 9000.f, .at = 0.02f, .length = 0.12f, .gain = 0.25f,
                 .envelope = {0.005f, 0.1f, 0.f, 0.08f}, .seed = 3};
    return Synth::render("explode:star", {low, high, sparkle}, 0.65f);
  });
}

// ---- catalogue pictures --------------------------------------------------------------

// A moment of a match drawn as a picture of the field, in world units like
// the scene itself.
struct FieldPicture {
  struct Rocket {
    Vec2 at;
    float degrees;
    bool red;
  };
  struct Burst {
    Vec2 at;
    float radius;
    bool star;  // a star's burst (gold) or a rocket's explosion (orange)
  };
  float redWheel = -20.f;  // wheel turns, degrees (0: the rocket points at the middle)
  float blueWheel = 30.f;
  bool redSeated = true;  // the rocket still on the wheel
  bool blueSeated = true;
  std::vector<Rocket> rockets;  // in flight
  std::vector<Vec2> stars;
  std::vector<Burst> bursts;
  std::vector<Vec2> trail;  // a rocket's way so far, dotted
  std::vector<Vec2> taps;
  std::string caption;
};

void paintPicture(art::Painter& p, Vec2 centre, Vec2 half, float scale, const FieldPicture& f) {
  const Shape frame = shapes::roundedBox(centre, half, 0.06f * half.x);
  const Pen pen{p, frame};
  paintSky(pen, centre, half);
  paintTwinkles(pen, centre, half, scale * 0.03f);
  auto world = [&](Vec2 w) { return centre + w * scale * kPictureSpread; };
  for (Vec2 t : f.trail) pen.fill(shapes::circle(world(t), 1.6f * kGuideDot * scale), colors::white.withAlpha(0.6f));
  for (Vec2 s : f.stars) paintStar(pen, world(s), kStarPicture * 0.42f * scale, -12.f);
  auto launcher = [&](float y, float turn, bool seated, Color side, float facing) {
    const Vec2 hub = world({0.f, y});
    paintWheel(pen, hub, kWheelRadius * scale, turn, side);
    if (!seated) return;
    const float a = glm::radians(turn + (facing > 0.f ? 0.f : 180.f));
    const Vec2 out(-std::sin(a), std::cos(a));
    paintRocket(pen, hub + out * kSeat * scale, scale, turn + (facing > 0.f ? 0.f : 180.f), side);
  };
  launcher(kWheelY, f.redWheel, f.redSeated, colors::red, 1.f);
  launcher(-kWheelY, f.blueWheel, f.blueSeated, colors::blue, -1.f);
  for (const FieldPicture::Rocket& r : f.rockets)
    paintRocket(pen, world(r.at), scale, r.degrees, r.red ? colors::red : colors::blue);
  for (const FieldPicture::Burst& b : f.bursts) paintBurst(pen, world(b.at), b.radius * scale, b.star ? kStarGold : kFlame);
  for (Vec2 t : f.taps) MatchArt::paintTap(p, world(t), 0.45f * scale);
  if (!f.caption.empty()) MatchArt::paintCaption(p, centre, {half.x - 0.3f * scale, 0.42f * scale}, f.caption);
}

Sprite picture(const std::string& key, int px, const FieldPicture& f) {
  return art::paintSprite("explode:" + key, px, px, [px, &f](art::Painter& p) {
    paintPicture(p, p.centre(), p.centre() - Vec2(2.f), px * kPictureScale, f);
  });
}

// Red's rocket points at a star on its way past.
FieldPicture redAims() {
  FieldPicture f;
  f.redWheel = -18.f;
  f.stars = {{1.1f, -1.3f}, {-1.6f, 1.7f}, {0.2f, 0.6f}};
  return f;
}

// The rocket is off, bending to its left towards the star.
FieldPicture redFlies() {
  FieldPicture f = redAims();
  f.redSeated = false;
  const float a = glm::radians(-18.f);
  const Vec2 seat = Vec2(0.f, kWheelY) + Vec2(-std::sin(a), std::cos(a)) * kSeat;
  for (Vec2 c : flightCurve(2.f, 0.35f)) f.trail.push_back(seat + Vec2(c.x * std::cos(a) - c.y * std::sin(a),
                                                                       c.x * std::sin(a) + c.y * std::cos(a)));
  f.rockets = {{f.trail.back() + Vec2(0.05f, 0.2f), -14.f, true}};
  return f;
}

// Through the star: it bursts and the rocket flies on.
FieldPicture redScores() {
  FieldPicture f = redFlies();
  f.stars.erase(f.stars.begin());
  f.bursts = {{{1.1f, -1.3f}, 0.6f, true}};
  f.rockets = {{{1.15f, -0.6f}, -8.f, true}};
  return f;
}

// Two rockets meet: both explode and both are back on their wheels.
FieldPicture rocketsMeet() {
  FieldPicture f;
  f.redWheel = 40.f;
  f.blueWheel = -10.f;
  f.stars = {{-1.6f, 1.7f}, {1.4f, -1.9f}};
  f.bursts = {{{0.4f, 1.1f}, 0.7f, false}, {{-0.2f, -1.1f}, 0.5f, false}};
  return f;
}

// ---- building ---------------------------------------------------------------------

// An effect for explosions or star bursts: a flash and a spray of sparks.
Entity* effect(Scene& s, const std::string& name, Color ring, ColorRange colours, Sprite spark, int count) {
  Entity* e = s.create(name);
  e->setActive(false);  // shown by each explosion; it hides itself when done
  auto* p = e->add<ParticleSystem>();
  p->playOnStart = false;
  p->looping = false;
  p->duration = 0.05f;
  p->rate = 0.f;
  p->bursts = {{0.f, count}};
  p->lifetime = {0.3f, kEffectSeconds};
  p->speed = {1.5f, 4.f};
  p->emitRadius = 0.15f;
  p->startSize = {0.12f, 0.3f};
  p->sizeOverLife = {1.f, 0.2f};
  p->alphaOverLife = {1.f, 0.f};
  p->startColor = colours;
  p->rotationSpeed = {-360.f, 360.f};
  p->sprite = std::move(spark);
  p->orderInLayer = kEffectOrder;
  Entity* flash = s.create(name + "Flash", e);
  auto* look = flash->add<SpriteRenderer>(art::ring(128, 14.f, colors::white), ring);  // the shock wave
  look->drawSize = Vec2(1.f);
  look->orderInLayer = kEffectOrder;
  auto* fx = e->add<ExplodeEffect>();
  fx->particles = p;
  fx->flash = look;
  fx->life = kEffectSeconds;
  return e;
}

// A "+1" badge in the side's colour, reading upright for its side.
Sprite popSprite(Color side) {
  const int w = static_cast<int>(kPopSize.x * kArtPx), h = static_cast<int>(kPopSize.y * kArtPx);
  return art::paintSprite(art::SpriteKey("explode:pop", side), w, h, [side](art::Painter& p) {
    const Vec2 half = p.centre() - Vec2(2.f);
    const Shape pill = shapes::roundedBox(p.centre(), half, half.y);
    p.fill(pill, colors::white);
    p.fill(pill.offset(-half.y * 0.16f), side);
    stampWords(p.image(), "+1", static_cast<int>(half.y * 1.3f), p.centre(), colors::white);
  });
}

Entity* scorePop(Scene& s, const std::string& name, bool blue) {
  Entity* e = s.create(name);
  e->setActive(false);
  Entity* badge = s.create(name + "Badge", e);
  if (blue) badge->transform().setLocalEuler({0.f, 0.f, 180.f});
  auto* look = badge->add<SpriteRenderer>(popSprite(blue ? colors::blue : colors::red));
  look->drawSize = kPopSize;
  look->orderInLayer = kEffectOrder + 1;
  auto* fx = e->add<ExplodeEffect>();
  fx->flash = look;
  fx->life = kPopSeconds;
  fx->flashSeconds = kPopSeconds;
  fx->flashFrom = 0.7f;
  fx->flashTo = 1.f;
  fx->drift = {0.f, blue ? kPopDrift : -kPopDrift};  // towards the scorer's own edge
  return e;
}

Entity* exhaust(Scene& s, Entity* rocket) {
  Entity* e = s.create("Fire", rocket);
  e->transform().setLocalPosition({0.f, -kRocketSize.y * 0.5f, 0.f});
  e->setActive(false);  // lit when the rocket flies
  auto* p = e->add<ParticleSystem>();
  p->rate = 70.f;
  p->lifetime = {0.12f, 0.25f};
  p->speed = {1.f, 2.f};
  p->direction = -90.f;  // out of the tail
  p->spread = 35.f;
  p->startSize = {0.12f, 0.22f};
  p->sizeOverLife = {1.f, 0.3f};
  p->alphaOverLife = {0.9f, 0.f};
  p->startColor = {kFlame, kStarGold};
  p->orderInLayer = kExhaustOrder;
  return e;
}

ExplodeRocket* buildRocket(Scene& s, const std::string& name, Player side, Color colour, ExplodeManager* manager,
                           Entity* seat) {
  Entity* e = s.create(name, seat);
  auto* look = e->add<SpriteRenderer>(rocketSprite(colour));
  look->drawSize = kRocketSize;
  look->orderInLayer = kRocketOrder;
  auto* body = e->add<Rigidbody>(BodyType::Kinematic);
  body->setSimulated(false);  // out of the world until it is fired
  auto* hitBox = e->add<BoxCollider>(kRocketHitBox);
  hitBox->setSensor(true);
  auto* rocket = e->add<ExplodeRocket>();
  rocket->playerType = side;
  rocket->speed = kRocketSpeed;
  rocket->manager = manager;
  rocket->fire = exhaust(s, e);
  return rocket;
}

// The dotted curve ahead of a seated rocket, turning with the wheel.
Entity* aimGuide(Scene& s, const std::string& name, Entity* seat, Color colour) {
  Entity* guide = s.create(name, seat);
  const std::vector<Vec2> dots = flightCurve(kGuideLength, kGuideSpacing);
  const Sprite dot = art::circle(32, colors::white);
  for (std::size_t i = 0; i < dots.size(); ++i) {
    Entity* d = s.create(name + "Dot", guide);
    d->transform().setLocalPosition(Vec3(dots[i] + Vec2(0.f, kRocketSize.y * 0.5f), 0.f));
    const float fade = 1.f - static_cast<float>(i) / static_cast<float>(dots.size());
    auto* r = d->add<SpriteRenderer>(dot, art::mix(colour, colors::white, 0.45f).withAlpha(0.15f + 0.7f * fade));
    r->drawSize = Vec2(kGuideDot * 2.f);
    r->orderInLayer = kGuideOrder;
  }
  return guide;
}

// One launcher: the wheel, its seat, the rocket and the guide. `blue` puts it
// at the upper edge, its rocket pointing down at the start.
template <class LauncherClass>
LauncherClass* buildLauncher(Scene& s, const std::string& name, bool blue, ExplodeManager* manager, Player rocketSide) {
  const Color colour = blue ? colors::blue : colors::red;
  Entity* e = s.create(name);
  Entity* wheelObj = s.create(name + "Wheel", e);
  wheelObj->transform().setPosition({0.f, blue ? -kWheelY : kWheelY, 0.f});
  if (blue) wheelObj->transform().setLocalEuler({0.f, 0.f, 180.f});
  auto* wheelBody = wheelObj->add<Rigidbody>(BodyType::Kinematic);
  auto* wheelLook = wheelObj->add<SpriteRenderer>(wheelSprite(colour));
  wheelLook->drawSize = Vec2(2.f * kWheelRadius);
  wheelLook->orderInLayer = kWheelOrder;

  Entity* seat = s.create(name + "Seat", wheelObj);
  seat->transform().setLocalPosition({0.f, kSeat, 0.f});
  Entity* ray = s.create(name + "RayPoint", wheelObj);
  ray->transform().setLocalPosition({0.f, kSeat + kRayAhead, 0.f});

  auto* launcher = e->add<LauncherClass>();
  launcher->manager = manager;
  launcher->wheel = wheelBody;
  launcher->spawnPoint = seat;
  launcher->rocket = buildRocket(s, name + "Rocket", rocketSide, colour, manager, seat);
  launcher->aimGuide = aimGuide(s, name + "Guide", seat, colour);
  launcher->wheelSpeed = kWheelSpeed;
  if constexpr (std::is_same_v<LauncherClass, ExplodeBot>) launcher->rayPoint = ray;
  return launcher;
}

// A star and the path it travels, through `points` and back to the first.
void buildStar(Scene& s, const std::string& name, ExplodeManager* manager, std::vector<Vec3> points, float speed) {
  Entity* star = s.create(name);
  star->transform().setPosition(points.front());
  auto* hit = star->add<CircleCollider>(kStarRadius);
  Entity* lean = s.create(name + "Look", star);
  auto* look = lean->add<SpriteRenderer>(starSprite());
  look->drawSize = Vec2(kStarPicture);
  look->orderInLayer = kStarOrder;

  auto* path = s.create(name + "Path")->add<PathMoveLoop>();
  path->usePointsDirectly = true;
  path->doLoop = true;
  path->points = std::move(points);
  path->objectToMove = star;
  path->speed = speed;

  auto* st = star->add<ExplodeStar>();
  st->moveLoop = path;
  st->sprite = look;
  st->collider = Ref<Collider>(hit);
  st->manager = manager;
}

// A lane across the field at height y, zig-zagging, from the left edge to
// the right and back; `mirrored` turns it through the middle.
std::vector<Vec3> lane(float halfWidth, bool mirrored) {
  std::vector<Vec3> points;
  const float reach = halfWidth - kLaneInset;
  for (int i = 0; i < kLanePoints; ++i) {
    const float x = -reach + 2.f * reach * static_cast<float>(i) / static_cast<float>(kLanePoints - 1);
    points.emplace_back(x, kLaneY + (i % 2 ? kLaneZig : -kLaneZig) * 0.5f, 0.f);
  }
  for (int i = kLanePoints - 2; i > 0; --i) {
    const Vec3 back = points[static_cast<std::size_t>(i)];
    points.push_back(back);
  }
  if (mirrored)
    for (Vec3& p : points) p = -p;
  return points;
}

}  // namespace

void buildExplodeScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kBlueSky, kCameraSize);
  const float halfWidth = cam->halfWidth();
  const float fieldWidth = 2.f * halfWidth + 2.f;

  PhysicsWorld& world = s.system<PhysicsWorld>();
  world.setGravity({0.f, 0.f});  // seen from above: nothing falls
  for (int layer = 0; layer < kLayerCount; ++layer) world.setLayersCollide(kTouchLayer, layer, false);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::StartPanel);
  // The players may fire while the start panel still counts down: its veil
  // must let the fingers through to the touch areas.
  if (hud.startPanelEntity)
    if (auto* veil = hud.startPanelEntity->get<UiImage>()) veil->raycastTarget = false;

  // The manager first: it sets the mode up before the launchers start.
  auto* manager = s.create("ExplodeManager")->add<ExplodeManager>();
  manager->maxScore = kMaxScore;
  manager->rocketExplode = explosionClip();
  manager->starHit = starHitClip();
  manager->launch = SoundBank::get().stock(StockSound::Whoosh);

  const SideHalves sky{.redEdge = kRedSkyEdge, .redMiddle = kRedSky, .blueEdge = kBlueSkyEdge,
                       .blueMiddle = kBlueSky, .lineWidth = 0.03f, .order = kFieldOrder};
  manager->gamePanel = sky.build(s, "Sky", fieldWidth, kCameraSize);
  auto* twinkles = s.create("FarStars")->add<SpriteRenderer>(skySprite(halfWidth));
  twinkles->drawSize = Vec2(2.f * halfWidth, 2.f * kCameraSize);
  twinkles->orderInLayer = kSkyOrder;

  auto* input = s.create("TouchInput")->add<MultiTouchRayInput>();
  input->addHalfAreas(fieldWidth, kCameraSize, kTouchLayer);
  manager->input = input;

  auto* red = buildLauncher<ExplodePlayer>(s, "RedLauncher", false, manager, Player::Player1);
  red->player = Player::Player1;
  auto* blue = buildLauncher<ExplodePlayer>(s, "BlueLauncher", true, manager, Player::Player2);
  blue->player = Player::Player2;
  auto* bot = buildLauncher<ExplodeBot>(s, "BotLauncher", true, manager, Player::Bot);
  manager->player1 = &red->entity();
  manager->player2 = &blue->entity();
  manager->bot = &bot->entity();
  blue->entity().setActive(false);  // the mode decides which blue launcher plays
  bot->entity().setActive(false);

  // Every border carries a RocketBlocker, so a rocket that reaches the edge
  // explodes and is back on its wheel; the walls sit on the layer the bot's
  // aim and the fingers skip.
  auto* borders = s.create("ScreenBorders")->add<ScreenBordersBox>();
  borders->AllColliders();

  buildStar(s, "UpperStar", manager, lane(halfWidth, false), kLaneSpeed);
  buildStar(s, "LowerStar", manager, lane(halfWidth, true), kLaneSpeed);
  const float diamond = (halfWidth - kLaneInset) * 0.75f;
  buildStar(s, "MiddleStar", manager,
            {{0.f, kDiamondHalf, 0.f}, {diamond, 0.f, 0.f}, {0.f, -kDiamondHalf, 0.f}, {-diamond, 0.f, 0.f}},
            kDiamondSpeed);

  const ColorRange fireColours{kFlame, Color::hex(0xFF5252)};
  const ColorRange goldColours{kStarGold, colors::white};
  for (int i = 0; i < kExplosionParts; ++i)
    manager->starExplosionParts.emplace_back(
        effect(s, "RocketExplosion", kFlame, fireColours, ParticleSystem::softDot(), 24));
  for (int i = 0; i < kStarHitParts; ++i)
    manager->starHitParts.emplace_back(effect(s, "StarBurst", kStarGold, goldColours, art::star(48, colors::white), 18));
  for (int i = 0; i < kScorePops; ++i) {
    manager->redScorePops.emplace_back(scorePop(s, "RedScorePop", false));
    manager->blueScorePops.emplace_back(scorePop(s, "BlueScorePop", true));
  }

  hud.wire(*manager);
}

Sprite makeExplodeButton() {
  FieldPicture button = redScores();
  return art::paintSprite("explode:button", 400, 400, [&button](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), Vec2(198.f), 56.f), kInk);
    paintPicture(p, p.centre(), Vec2(190.f), 400.f * kPictureScale, button);
  });
}

CatalogueArt makeExplodeArt() {
  CatalogueArt a;
  a.button = makeExplodeButton();

  a.title = MatchArt::titleCard("explode", "EXPLODE", 100, [](art::Painter& p, const Shape& card) {
    const Pen pen{p, card};
    paintRocket(pen, {130.f, 140.f}, 150.f, -30.f, colors::red);
    paintStar(pen, {970.f, 140.f}, 80.f, 10.f);
  });

  a.info = art::paintSprite("explode:info", 800, 1100, [](art::Painter& p) {
    Image& img = p.image();
    const Pen pen{p, {}};
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), kPaper);
    p.fill(shapes::roundedBox({400.f, 1035.f}, {380.f, 50.f}, 40.f), colors::red);
    stampWords(img, "TAP YOUR HALF TO FIRE", 40, {400.f, 1035.f}, colors::white);
    FieldPicture shot = redFlies();
    shot.taps = {{1.6f, -3.2f}};
    paintPicture(p, {400.f, 690.f}, {370.f, 280.f}, 62.f, shot);
    paintStar(pen, {110.f, 330.f}, 40.f);
    stampWords(img, "THROUGH A STAR: +1", 40, {430.f, 330.f}, kInk);
    paintBurst(pen, {110.f, 230.f}, 40.f, kFlame);
    stampWords(img, "EDGES AND ROCKETS: BOOM", 34, {460.f, 230.f}, kInk);
    stampWords(img, "ROCKETS BEND TO THEIR LEFT", 34, {400.f, 140.f}, kInk);
    stampWords(img, "FIRST TO " + std::to_string(kMaxScore) + " STARS WINS", 40, {400.f, 65.f}, kInk);
  });

  a.background = art::gradientBox(540, 960, kBlueSkyEdge, kRedSkyEdge);

  FieldPicture aim = redAims();
  aim.caption = "WAIT FOR THE STAR";
  FieldPicture fire = redFlies();
  fire.taps = {{1.6f, -3.2f}};
  fire.caption = "TAP: FIRE!";
  FieldPicture scored = redScores();
  scored.caption = "STAR HIT: +1";
  FieldPicture meet = rocketsMeet();
  meet.caption = "ROCKETS CLASH: BOOM";
  FieldPicture race = redAims();
  race.caption = "FIRST TO " + std::to_string(kMaxScore) + " WINS";
  a.tutorial = {picture("tutorial1", 400, aim), picture("tutorial2", 400, fire), picture("tutorial3", 400, scored),
                picture("tutorial4", 400, meet), picture("tutorial5", 400, race)};
  return a;
}

namespace {
[[maybe_unused]] const bool registered =
    GameRegistry::add({"Explode", "Explode", "arena", buildExplodeScene, makeExplodeArt, makeExplodeButton,
                        "Tap your half to fire your turning rocket; it bends a little to its left. "
                        "Every star it flies through is a point. "
                        "First to " + std::to_string(kMaxScore) + " points wins."});
}  // namespace

}  // namespace duel
