// The whack-a-mole scene: a lawn with twelve holes shared by both players,
// the moles, their effects and sounds, the match panels, and the game's
// pictures for the catalogue.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextRenderer.h"
#include "games/reflex/whackamole/BurrowSprite.h"
#include "games/reflex/whackamole/Mole.h"
#include "games/reflex/whackamole/TapParticles.h"
#include "games/reflex/whackamole/WhackAMoleManager.h"
#include "shell/GameRegistry.h"
#include "shell/MatchArt.h"
#include "shell/MatchHud.h"

namespace duel {

namespace {

using namespace art::shapes;
using art::Painter;
using art::Shape;

// ---- scene values ------------------------------------------------------------

// Three holes a row fit the narrowest screen (4.6 units wide) with their
// mounds inside ±2.2 units and a strip of grass between them. Every hole
// (with its mole and collider) is drawn at kHoleScale of the sizes below.
// Wider screens spread the holes and grow them with the width, up to
// kMaxFieldGrow, where the rows would reach the scores in the corners.
constexpr int kColumns = 3;
constexpr float kColumnSpacing = 1.45f;
constexpr float kHoleScale = 0.88f;
constexpr float kNarrowHalfWidth = 2.3f;
constexpr float kMaxFieldGrow = 1.2f;
// Two rows a side. The rows stay clear of the back control and of the score
// texts in the corners. The field is one lawn that both players hunt all
// over, so every hole is seen the same way and every mole rises out of its
// hole the same way; the moles carry no writing, and the points they give
// read from the scorer's side.
constexpr std::array<float, 4> kRowY = {-3.05f, -1.12f, 1.12f, 3.05f};

// The first mole comes this long after the whistle, and the next ones as
// often until the ramp speeds them up: nobody waits for the game to start,
// and the next mole is out before a whacked one has sunk, also when an
// attempt picks a taken hole (the class's 5 s leaves the opening half
// minute nearly empty).
constexpr float kSpawnTime = 0.8f;
// The ramp stops at a mole every half second: with every mole up for a
// second or more by then, most of the field is busy but a hole is still
// free now and then (the class's 0.3 s fills it and loses most attempts).
constexpr float kMinSpawnTime = 0.5f;
// The rise and sink time and the shortest up-time keep the class's values
// (0.5 s and 1 s): a half-second rise reads as a pop, and a mole up for a
// second at the end is still fair game.

// The mole's picture in world units: it fills most of its pit.
constexpr Vec2 kMoleSize{0.84f, 1.1f};
// The mole's up collider, along the burrow (its height) and across it: it
// covers the part of the risen mole above the rim, with a little to spare.
constexpr Vec2 kMoleBox{1.f, 0.92f};
constexpr Vec2 kMoleBoxOffset{-0.08f, 0.f};
// The rim sits a touch below the hole's centre; the mole's lower edge fades
// into the pit's shadow over the last bit above it. The default hidden and
// up positions of Mole suit these sizes: hidden, the whole mole is below the
// rim; up, its head and paws show.
constexpr float kRimY = -0.04f;
constexpr float kMoleShade = 0.1f;
// Where the dizzy stars spin (over the painted eyes), in the mole's picture.
constexpr float kEyeX = 0.15f, kEyeY = 0.27f;
constexpr float kEyeStarSpin = 0.6f;  // seconds a turn
// The "+1" appears just beyond a risen mole's head.
constexpr float kPointSignY = 0.95f;

// Sprites are painted at twice the world's 100 pixels a unit so that they
// stay sharp on large screens.
constexpr float kPpu = 200.f;

// How loud the game's own sounds are beside the shared ones.
constexpr float kPeekVolume = 0.45f;
constexpr float kBonkVolume = 0.9f;

// Height of the mown stripes on the lawn.
constexpr float kStripe = 0.5f;

// Drawing order on the lawn.
enum Order { kLawn = -10, kSides = -9, kMound = 0, kMoleBody = 1, kEyes = 2, kLip = 3, kDust = 5, kSign = 6, kTaps = 7 };

// Colours of the field.
const Color kGrass = Color::hex(0x7CB342);
const Color kGrassLight = Color::hex(0x8BC34A);
const Color kGrassDark = Color::hex(0x558B2F);
const Color kDirt = Color::hex(0x8D6E63);
const Color kDirtDark = Color::hex(0x5D4037);
const Color kDirtLight = Color::hex(0xA1887F);
const Color kPit = Color::hex(0x2E1B14);
const Color kMuzzle = Color::hex(0xFFE0C2);
const Color kNose = Color::hex(0x3E2723);
const Color kPaw = Color::hex(0xFFCCBC);
const Color kRedFur = colors::red;
const Color kBlueFur = colors::blue;

// ---- painting ----------------------------------------------------------------

// An ellipse as a distance field; it never grows faster than the true distance.
Shape ellipse(Vec2 c, Vec2 r) {
  float k = std::min(r.x, r.y);
  return Shape([c, r, k](Vec2 p) { return (glm::length((p - c) / r) - 1.f) * k; },
               art::Bounds::around(c, r));
}

// Everything below a height (within a generous box).
Shape below(float y) {
  return Shape([y](Vec2 p) { return p.y - y; }, art::Bounds{{-1e4f, -1e4f}, {1e4f, y}});
}
Shape above(float y) {
  return Shape([y](Vec2 p) { return y - p.y; }, art::Bounds{{-1e4f, y}, {1e4f, 1e4f}});
}

// Paints shapes given in units around an origin, optionally cut to a clip shape.
struct Pen {
  Painter& p;
  Vec2 origin;  // painter pixels
  float unit;   // pixels per unit
  std::optional<Shape> clip;  // in painter pixels

  Shape place(const Shape& s) const {
    Shape placed = s.scale(unit).translate(origin);
    return clip ? intersect(placed, *clip) : placed;
  }
  void fill(const Shape& s, Color c) const { p.fill(place(s), c); }
  void fill(const Shape& s, const art::Paint& paint) const { p.fill(place(s), paint); }
  // With a darker band along the edge.
  void edged(const Shape& s, Color c, float edge = 0.03f, float darker = 0.35f) const {
    fill(s, art::shade(c, -darker));
    fill(s.offset(-edge), c);
  }
};

// Text stamped into a picture, centred on a painter point.
void stampText(Painter& p, const std::string& text, int px, Color c, Vec2 centre) {
  TexturePtr t = TextRenderer::render(text, px, TextRenderer::kBoldFont, 0, AlignX::Centre);
  if (!t) return;
  const Image& src = t->image();
  Image& dst = p.image();
  int left = static_cast<int>(centre.x - src.width * 0.5f);
  int top = static_cast<int>(dst.height - centre.y - src.height * 0.5f);
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      float a = src.pixel(x, y).a;
      if (a > 0.f && dst.contains(left + x, top + y)) dst.blendPixel(left + x, top + y, c, a);
    }
}

// Text with a white outline, so it reads on grass and on fur alike.
void stampLabel(Painter& p, const std::string& text, int px, Color c, Vec2 centre) {
  const float ring = std::max(2.f, px * 0.07f);
  for (int i = 0; i < 12; ++i) {
    float a = i * 30.f * 3.14159265f / 180.f;
    stampText(p, text, px, colors::white, centre + Vec2(std::cos(a), std::sin(a)) * ring);
  }
  stampText(p, text, px, c, centre);
}

// A mole as it stands out of its hole: units are its picture's size
// (0.84 × 1.1), centred on the pen's origin.
void paintMole(const Pen& pen, Color fur, bool dizzy) {
  const Color dark = art::shade(fur, -0.35f);
  for (float side : {-1.f, 1.f}) {
    pen.fill(circle({side * 0.29f, 0.38f}, 0.09f), dark);
    pen.fill(circle({side * 0.29f, 0.38f}, 0.05f), kPaw);
  }
  pen.edged(roundedBox({0.f, -0.03f}, {0.4f, 0.5f}, 0.38f), fur, 0.035f);
  pen.fill(ellipse({0.f, -0.24f}, {0.25f, 0.24f}), art::shade(fur, 0.45f));
  // Face.
  pen.fill(ellipse({0.f, 0.07f}, {0.2f, 0.13f}), kMuzzle);
  for (float side : {-1.f, 1.f}) {
    pen.fill(circle({side * 0.25f, 0.05f}, 0.05f), Color::hex(0xF48FB1, 0.7f));
    pen.fill(capsule({side * 0.16f, 0.08f}, {side * 0.3f, 0.11f}, 0.006f), art::shade(fur, -0.5f).withAlpha(0.6f));
    pen.fill(capsule({side * 0.16f, 0.05f}, {side * 0.3f, 0.03f}, 0.006f), art::shade(fur, -0.5f).withAlpha(0.6f));
  }
  pen.fill(ellipse({0.f, 0.15f}, {0.075f, 0.055f}), kNose);
  pen.fill(circle({-0.025f, 0.17f}, 0.018f), colors::white.withAlpha(0.7f));
  for (float side : {-1.f, 1.f}) {
    pen.fill(roundedBox({side * 0.032f, -0.035f}, {0.028f, 0.045f}, 0.01f), Color::hex(0xCFD8DC));
    pen.fill(roundedBox({side * 0.032f, -0.032f}, {0.021f, 0.04f}, 0.008f), colors::white);
  }
  // Eyes: open, or spinning stars when the mole is dizzy.
  for (float side : {-1.f, 1.f}) {
    Vec2 eye{side * kEyeX, kEyeY};
    if (dizzy) {
      pen.fill(star(eye, 5, 0.1f, 0.045f, side * 15.f), art::palette::gold);
      continue;
    }
    pen.fill(circle(eye, 0.075f), colors::white);
    pen.fill(circle(eye + Vec2(-side * 0.01f, -0.01f), 0.045f), art::palette::ink);
    pen.fill(circle(eye + Vec2(-side * 0.01f + 0.015f, 0.01f), 0.015f), colors::white);
  }
  // Paws on the rim.
  for (float side : {-1.f, 1.f}) {
    pen.edged(ellipse({side * 0.22f, -0.12f}, {0.11f, 0.075f}), kPaw, 0.02f, 0.2f);
    for (float claw : {-0.04f, 0.f, 0.04f})
      pen.fill(capsule({side * 0.22f + claw, -0.06f}, {side * 0.22f + claw, -0.09f}, 0.008f), art::shade(kPaw, -0.3f));
  }
}

// The back of a hole: the dirt mound and the dark pit (units around the hole's centre).
void paintPit(const Pen& pen) {
  pen.fill(ellipse({0.f, -0.02f}, {0.74f, 0.34f}), kDirtDark);
  pen.fill(ellipse({0.f, -0.01f}, {0.71f, 0.31f}), kDirt);
  pen.fill(ellipse({0.f, 0.02f}, {0.58f, 0.24f}), kPit);
  pen.fill(ellipse({0.f, 0.06f}, {0.5f, 0.17f}), art::shade(kPit, -0.4f));
}

// The front of a hole, drawn over its mole: the near half of the mound and
// some grass beside it.
void paintLip(const Pen& pen) {
  Shape ring = subtract(ellipse({0.f, -0.02f}, {0.74f, 0.34f}), ellipse({0.f, 0.02f}, {0.58f, 0.24f}));
  Shape front = intersect(ring, below(0.02f));
  pen.fill(front, kDirt);
  pen.fill(intersect(subtract(ellipse({0.f, -0.03f}, {0.74f, 0.34f}), ellipse({0.f, 0.f}, {0.72f, 0.3f})),
                     below(0.f)),
           kDirtDark);
  pen.fill(intersect(subtract(ellipse({0.f, 0.02f}, {0.62f, 0.27f}), ellipse({0.f, 0.02f}, {0.58f, 0.24f})),
                     below(0.f)),
           kDirtLight);
  for (float side : {-1.f, 1.f})
    for (int i = 0; i < 3; ++i) {
      float x = side * (0.62f + 0.05f * i);
      pen.fill(capsule({x, -0.26f + 0.03f * i}, {x + side * 0.05f, -0.1f + 0.02f * i}, 0.018f), kGrassDark);
    }
}

// A hand coming down on something, fingers first, `size` units across.
Shape handShape(Vec2 centre, float size, float degrees) {
  std::vector<Shape> parts{roundedBox({0.f, 0.25f}, {0.34f, 0.3f}, 0.2f)};
  const float xs[4] = {-0.25f, -0.085f, 0.085f, 0.25f};
  const float tips[4] = {-0.22f, -0.32f, -0.33f, -0.26f};
  for (int i = 0; i < 4; ++i) parts.push_back(capsule({xs[i], 0.1f}, {xs[i] * 1.1f, tips[i]}, 0.085f));
  parts.push_back(capsule({0.3f, 0.34f}, {0.5f, 0.05f}, 0.09f));
  return unite(parts).scale(size).rotate(degrees).translate(centre);
}

void paintHand(const Pen& pen, Vec2 centre, float size, float degrees) {
  Shape hand = handShape(centre, size, degrees);
  pen.fill(hand.offset(0.03f * size), art::shade(art::palette::skin, -0.35f));
  pen.fill(hand, art::palette::skin);
  // Motion lines behind it.
  for (float dx : {-0.22f, 0.f, 0.22f}) {
    Vec2 a = centre + Vec2(dx * size, 0.75f * size), b = centre + Vec2(dx * size, 1.05f * size);
    pen.fill(capsule(a, b, 0.02f * size), colors::white.withAlpha(0.85f));
  }
}

// A whole hole with a mole standing in it, for the catalogue pictures.
void paintHoleWithMole(Painter& p, Vec2 centre, float unit, std::optional<Color> fur, bool dizzy) {
  Pen pen{p, centre, unit, std::nullopt};
  paintPit(pen);
  if (fur) {
    Shape rim = above(kRimY).scale(unit).translate(centre);
    paintMole(Pen{p, centre + Vec2(0.f, 0.22f * unit), unit, rim}, *fur, dizzy);
  }
  paintLip(pen);
}

void paintLawn(Painter& p, float stripePx) {
  p.fill(roundedBox(p.centre(), p.centre(), 0.f), kGrass);
  for (float y = 0.f; y < p.size().y; y += 2.f * stripePx)
    p.fill(roundedBox({p.centre().x, y + stripePx * 0.5f}, {p.centre().x, stripePx * 0.5f}, 0.f), kGrassLight);
}

void paintPlusOne(Painter& p, Vec2 centre, float unit, Color side) {
  Shape badge = roundedBox(centre, Vec2(0.36f, 0.24f) * unit, 0.2f * unit);
  p.fill(badge.offset(0.04f * unit), colors::white);
  p.fill(badge, side);
  stampText(p, "+1", static_cast<int>(0.36f * unit), colors::white, centre);
}

// ---- the game's sprites ------------------------------------------------------

Sprite sharp(Sprite s) {
  s.pixelsPerUnit = kPpu;
  return s;
}

Sprite moleSprite(Color fur) {
  return sharp(art::paintSprite(art::SpriteKey("whackamole.mole", fur), static_cast<int>(kMoleSize.x * kPpu) + 4,
                                static_cast<int>(kMoleSize.y * kPpu) + 4,
                                [&](Painter& p) { paintMole(Pen{p, p.centre(), kPpu, std::nullopt}, fur, false); }));
}

Sprite pitSprite() {
  return sharp(art::paintSprite("whackamole.pit", 310, 150, [](Painter& p) { paintPit(Pen{p, p.centre(), kPpu, std::nullopt}); }));
}

Sprite lipSprite() {
  return sharp(art::paintSprite("whackamole.lip", 310, 150, [](Painter& p) { paintLip(Pen{p, p.centre(), kPpu, std::nullopt}); }));
}

Sprite eyeStar() {
  return sharp(art::paintSprite("whackamole.eyestar", 56, 56, [](Painter& p) {
    Shape s = star(p.centre(), 5, 26.f, 12.f);
    p.fill(s.offset(2.f), art::shade(art::palette::gold, -0.35f));
    p.fill(s, art::palette::gold);
  }));
}

Sprite pointSprite(Color side) {
  return sharp(art::paintSprite(art::SpriteKey("whackamole.plus", side), 170, 120,
                                [&](Painter& p) { paintPlusOne(p, p.centre(), 200.f, side); }));
}

// ---- sounds -----------------------------------------------------------------

ClipPtr bonk(int variant) {
  const float pitch[3] = {420.f, 500.f, 360.f};
  float hz = pitch[variant % 3];
  return SoundBank::get().make("whackamole.bonk." + std::to_string(variant), [hz] {
    Tone knock{.wave = Wave::Triangle, .hz = hz, .endHz = hz * 0.35f, .length = 0.06f,
               .envelope = {0.002f, 0.09f, 0.f, 0.06f}};
    Tone thump{.wave = Wave::Sine, .hz = 140.f, .endHz = 70.f, .length = 0.05f, .gain = 0.8f,
               .envelope = {0.002f, 0.08f, 0.f, 0.05f}};
    Tone click{.wave = Wave::Noise, .hz = 4000.f, .endHz = 900.f, .length = 0.02f, .gain = 0.5f,
               .envelope = {0.001f, 0.03f, 0.f, 0.02f}};
    return Synth::render("whackamole.bonk", {knock, thump, click}, 0.8f);
  });
}

ClipPtr peek() {
  return SoundBank::get().make("whackamole.peek", [] {
    Tone rise{.wave = Wave::Sine, .hz = 320.f, .endHz = 780.f, .length = 0.11f, .gain = 0.8f,
              .envelope = {0.01f, 0.05f, 0.7f, 0.05f}};
    Tone body{.wave = Wave::Square, .hz = 160.f, .endHz = 390.f, .length = 0.1f, .gain = 0.2f,
              .envelope = {0.01f, 0.05f, 0.5f, 0.04f}, .lowPassHz = 1200.f};
    Tone dirt{.wave = Wave::Noise, .hz = 1500.f, .endHz = 500.f, .length = 0.08f, .gain = 0.25f,
              .envelope = {0.005f, 0.06f, 0.f, 0.04f}};
    return Synth::render("whackamole.peek", {rise, body, dirt}, 0.6f);
  });
}

// ---- effects ----------------------------------------------------------------

ParticleSystem* burst(Entity& e, int count, int order) {
  auto* ps = e.add<ParticleSystem>();
  ps->looping = false;
  ps->playOnStart = false;
  ps->rate = 0.f;
  ps->duration = 0.1f;
  ps->bursts = {{0.f, count}};
  ps->orderInLayer = order;
  ps->alphaOverLife = {1.f, 0.f};
  return ps;
}

ParticleSystem* mud(Scene& s, Entity& hole) {
  Entity* e = s.create("MudParticles", &hole);
  e->transform().setLocalPosition({0.f, 0.05f, 0.f});
  ParticleSystem* ps = burst(*e, 14, kDust);
  ps->lifetime = {0.3f, 0.55f};
  ps->speed = {1.2f, 2.4f};
  ps->direction = 90.f;
  ps->spread = 120.f;
  ps->emitRadius = 0.25f;
  ps->startColor = {kDirt, kDirtDark};
  ps->startSize = {0.07f, 0.15f};
  ps->sizeOverLife = {1.f, 0.4f};
  return ps;
}

ParticleSystem* cloud(Scene& s, Entity& hole) {
  Entity* e = s.create("CloudParticles", &hole);
  e->transform().setLocalPosition({0.f, 0.1f, 0.f});
  ParticleSystem* ps = burst(*e, 10, kDust);
  ps->lifetime = {0.35f, 0.6f};
  ps->speed = {0.3f, 0.9f};
  ps->direction = 90.f;
  ps->spread = 170.f;
  ps->emitRadius = 0.35f;
  ps->startColor = {colors::white.withAlpha(0.85f), Color::hex(0xD7CCC8, 0.85f)};
  ps->startSize = {0.22f, 0.38f};
  ps->sizeOverLife = {0.6f, 1.4f};
  return ps;
}

ParticleSystem* stars(Scene& s, Entity& hole) {
  Entity* e = s.create("StarParticles", &hole);
  e->transform().setLocalPosition({0.f, 0.55f, 0.f});
  ParticleSystem* ps = burst(*e, 8, kDust);
  ps->sprite = art::star(64, art::palette::gold);
  ps->lifetime = {0.35f, 0.5f};
  ps->speed = {1.8f, 3.f};
  ps->startSize = {0.16f, 0.28f};
  ps->rotationSpeed = {-360.f, 360.f};
  return ps;
}

// The bot's whack: a blue hand flashes on the mole, fingers towards it from blue's side.
ParticleSystem* botHand(Scene& s) {
  Entity* e = s.create("TapParticlesAI");
  ParticleSystem* ps = burst(*e, 1, kTaps);
  ps->sprite = art::hand(160, Color::hex(0x90CAF9));
  ps->lifetime = {0.45f};
  ps->speed = {0.f};
  ps->startSize = {0.9f};
  ps->startRotation = {180.f};
  ps->sizeOverLife = {1.15f, 0.85f};
  return ps;
}

ParticleSystem* tapBurst(Scene& s, const std::string& name, Color c) {
  Entity* e = s.create(name);
  ParticleSystem* ps = burst(*e, 9, kTaps);
  ps->lifetime = {0.2f, 0.3f};
  ps->speed = {1.5f, 2.6f};
  ps->startColor = {c};
  ps->startSize = {0.08f, 0.14f};
  ps->sizeOverLife = {1.f, 0.3f};
  return ps;
}

// ---- the field ------------------------------------------------------------------

BurrowSprite* burrowSprite(Entity& e, const Sprite& sprite, Entity& hole, int order, float shade) {
  auto* b = e.add<BurrowSprite>();
  b->sprite = sprite;
  b->ground = &hole;
  b->rimY = kRimY;
  b->shadeHeight = shade;
  b->shadeColor = kPit;
  b->orderInLayer = order;
  return b;
}

Entity* eye(Scene& s, Entity& body, Entity& hole, const std::string& name, float side) {
  Entity* e = s.create(name, &body);
  e->transform().setLocalPosition({side * kEyeX, kEyeY, 0.f});
  burrowSprite(*e, eyeStar(), hole, kEyes, 0.f)->setEnabled(false);
  KeyframeClip spin("Spin", true);
  spin.rotationZ(0.f, 0.f).rotationZ(kEyeStarSpin, side * -360.f);
  e->add<AnimationPlayer>()->addClip(std::move(spin));
  return e;
}

Mole* hole(Scene& s, WhackAMoleManager& manager, ParticleSystem& botTap, int index, Vec2 at, float grow) {
  Entity* h = s.create("Hole " + std::to_string(index));
  h->transform().setLocalPosition(Vec3(at, 0.f));
  h->transform().setLocalScale(Vec3(kHoleScale * grow, kHoleScale * grow, 1.f));

  Entity* pit = s.create("Pit", h);
  pit->add<SpriteRenderer>(pitSprite())->orderInLayer = kMound;
  Entity* lip = s.create("Lip", h);
  lip->add<SpriteRenderer>(lipSprite())->orderInLayer = kLip;

  // The burrow's x axis points down into the ground: the mole moves along it.
  Entity* burrow = s.create("Burrow", h);
  burrow->transform().setLocalEuler({0.f, 0.f, -90.f});
  Entity* m = s.create("Mole", burrow);
  auto* box = m->add<BoxCollider>(kMoleBox);
  box->setOffset(kMoleBoxOffset);
  auto* mole = m->add<Mole>();
  Entity* bodyEntity = s.create("Body", m);
  bodyEntity->transform().setLocalEuler({0.f, 0.f, 90.f});  // upright in the hole
  mole->body = burrowSprite(*bodyEntity, moleSprite(kRedFur), *h, kMoleBody, kMoleShade);
  mole->stareye_1 = eye(s, *bodyEntity, *h, "stareye_1", -1.f);
  mole->stareye_2 = eye(s, *bodyEntity, *h, "stareye_2", 1.f);

  Entity* sign = s.create("PointSign", h);
  sign->transform().setLocalPosition({0.f, kPointSignY, 0.f});
  auto* signSprite = sign->add<SpriteRenderer>();
  signSprite->orderInLayer = kSign;
  signSprite->setAlpha(0.f);
  mole->pointSign = signSprite;
  mole->RedPointSprite = pointSprite(colors::red);
  mole->BluePointSprite = pointSprite(colors::blue);

  mole->_whackAMoleManager = &manager;
  mole->MoleRedSprite = moleSprite(kRedFur);
  mole->MoleBlueSprite = moleSprite(kBlueFur);
  mole->MudParticles = mud(s, *h);
  mole->CloudParticles = cloud(s, *h);
  mole->StarParticles = stars(s, *h);
  mole->TapParticlesAI = &botTap;
  mole->SetIndex(index);
  return mole;
}

// Mown stripes across the grass (the camera clears to the grass colour).
// Flat-coloured boxes, wider than any screen.
void lawn(Scene& s) {
  // Wide textures, so that a texel stays small when they are stretched
  // across the screen, and the clear rim of each lies off screen.
  const Sprite stripe = art::roundedBox(512, 32, 0.f, colors::white);
  for (float y = -5.f; y <= 5.f; y += 2.f * kStripe) {
    Entity* e = s.create("LawnStripe");
    e->transform().setLocalPosition({0.f, y + kStripe * 0.5f, 1.f});
    auto* r = e->add<SpriteRenderer>(stripe, kGrassLight);
    r->drawSize = Vec2(9.f, kStripe);
    r->orderInLayer = kLawn;
  }
  // A glow of each side's colour along its own edge of the table.
  for (bool blue : {false, true}) {
    Entity* e = s.create(blue ? "BlueSide" : "RedSide");
    e->transform().setLocalPosition({0.f, blue ? 4.7f : -4.7f, 0.5f});
    if (blue) e->transform().setLocalEuler({0.f, 0.f, 180.f});
    Color c = blue ? colors::blue : colors::red;
    auto* r = e->add<SpriteRenderer>(art::gradientBox(512, 40, c.withAlpha(0.15f), c.withAlpha(0.95f)));
    r->drawSize = Vec2(9.f, 0.6f);
    r->orderInLayer = kSides;
  }
}

void buildWhackAMoleScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kGrass);

  lawn(s);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  auto* manager = s.create("WhackAMoleManager")->add<WhackAMoleManager>();
  manager->spawnTime = kSpawnTime;
  manager->minSpawnTime = kMinSpawnTime;
  hud.wire(*manager);
  // The back control leaves through this game's own BackBtnFunc.
  Ref<WhackAMoleManager> ref(manager);
  if (hud.back) hud.back->onClick.set([ref] {
      if (ref) ref->BackBtnFunc();
    });

  Entity* audio = s.create("WhackAudio");
  for (int i = 0; i < 3; ++i) manager->TapSound.push_back(audio->add<AudioSource>(bonk(i), kBonkVolume));
  manager->MoleShowSound = audio->add<AudioSource>(peek(), kPeekVolume);

  ParticleSystem* botTap = botHand(s);
  int index = 0;
  const float grow = std::clamp(cam->halfWidth() / kNarrowHalfWidth, 1.f, kMaxFieldGrow);
  for (std::size_t row = 0; row < kRowY.size(); ++row)
    for (int col = 0; col < kColumns; ++col) {
      Vec2 at{(col - (kColumns - 1) * 0.5f) * kColumnSpacing * grow, kRowY[row]};
      manager->moles.push_back(hole(s, *manager, *botTap, index++, at, grow));
    }

  auto* taps = s.create("TapParticles")->add<TapParticles>();
  taps->_whackAMoleManager = manager;
  taps->particle = tapBurst(s, "TapBurst", colors::white);
  taps->particle2 = tapBurst(s, "TapBurst2", Color::hex(0xFFF59D));
}

// ---- catalogue pictures ------------------------------------------------------

Sprite buttonArt() {
  return art::paintSprite("whackamole.button", 400, 400, [](Painter& p) {
    p.fill(roundedBox(p.centre(), {198.f, 198.f}, 60.f), kGrass);
    p.fill(roundedBox(p.centre() + Vec2(0.f, -100.f), {198.f, 98.f}, 60.f), kGrassLight);
    paintHoleWithMole(p, {120.f, 140.f}, 190.f, kRedFur, true);
    paintHoleWithMole(p, {290.f, 95.f}, 150.f, kBlueFur, false);
    paintHand(Pen{p, {0.f, 0.f}, 1.f, std::nullopt}, {135.f, 300.f}, 150.f, -12.f);
    p.fill(star({215.f, 260.f}, 5, 24.f, 11.f), art::palette::gold);
    p.fill(star({55.f, 250.f}, 5, 18.f, 8.f), art::palette::gold);
  });
}

Sprite titleArt() {
  Sprite plate = art::roundedBox(720, 220, 70.f, kDirt, colors::white, 12.f);
  return MatchArt::labelled("whackamole.title", plate, "Whack-a-Mole", 84, colors::white);
}

// How it is played: whack your own colour; a whack on the other colour
// scores for the other side.
Sprite infoArt() {
  return art::paintSprite("whackamole.info", 800, 600, [](Painter& p) {
    stampLabel(p, "Whack moles of your colour!", 46, art::palette::ink, {400.f, 555.f});
    const float unit = 260.f;
    struct Panel {
      float x;
      Color fur;
      Color scorer;
    };
    for (Panel panel : {Panel{205.f, kRedFur, colors::red}, Panel{595.f, kBlueFur, colors::blue}}) {
      p.fill(roundedBox({panel.x, 265.f}, {180.f, 235.f}, 40.f), kGrass);
      paintHoleWithMole(p, {panel.x, 150.f}, unit, panel.fur, true);
      paintHand(Pen{p, {0.f, 0.f}, 1.f, std::nullopt}, {panel.x - 10.f, 390.f}, 150.f, -8.f);
      paintPlusOne(p, {panel.x + 105.f, 300.f}, 180.f, panel.scorer);
    }
    stampLabel(p, "RED +1", 40, colors::red, {205.f, 45.f});
    stampLabel(p, "BLUE +1", 40, colors::blue, {595.f, 45.f});
  });
}

Sprite backgroundArt() {
  return art::paintSprite("whackamole.background", 470, 750, [](Painter& p) {
    paintLawn(p, 30.f);
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 3; ++col) {
        Pen pen{p, {85.f + col * 150.f, 110.f + row * 180.f}, 150.f, std::nullopt};
        paintPit(pen);
        paintLip(pen);
      }
  });
}

// Stamps one picture into another with its top-left corner at (left, top),
// optionally turned 180° (the far player's view).
void stampImage(Image& dst, const Image& src, int left, int top, bool turned = false) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      Color c = turned ? src.pixel(src.width - 1 - x, src.height - 1 - y) : src.pixel(x, y);
      if (c.a > 0.f && dst.contains(left + x, top + y)) dst.blendPixel(left + x, top + y, c.withAlpha(1.f), c.a);
    }
}

// One moment of a round: two holes a side, the moles that are up, the hand
// that whacks, the point it scored and the score.
struct Moment {
  std::optional<Color> near[2], far[2];
  bool dizzy = false;  // the whacked mole sees stars
  int whacked = -1;    // the near hole the hand whacks; -1: none
  std::optional<Color> sign;
  int red = 0, blue = 0;
  bool won = false;
};

Sprite tutorialFrame(int i, const Moment& m) {
  return art::paintSprite("whackamole.tutorial." + std::to_string(i), 800, 1120, [&](Painter& p) {
    paintLawn(p, 40.f);
    p.fill(roundedBox({400.f, 25.f}, {400.f, 25.f}), colors::red.withAlpha(0.85f));
    p.fill(roundedBox({400.f, 1095.f}, {400.f, 25.f}), colors::blue.withAlpha(0.85f));
    const float unit = 290.f;
    const float xs[2] = {215.f, 585.f};
    for (int col = 0; col < 2; ++col) {
      paintHoleWithMole(p, {xs[col], 290.f}, unit, m.near[col], m.dizzy && col == m.whacked);
      paintHoleWithMole(p, {xs[col], 850.f}, unit, m.far[col], false);
    }
    if (m.whacked >= 0) {
      float x = xs[m.whacked];
      paintHand(Pen{p, {0.f, 0.f}, 1.f, std::nullopt}, {x - 10.f, 525.f}, 200.f, -8.f);
      paintPlusOne(p, {x + (m.whacked == 0 ? 185.f : -185.f), 420.f}, 240.f, m.sign.value_or(colors::red));
    }
    stampLabel(p, std::to_string(m.red), 90, colors::red, {700.f, 120.f});
    Image far(220, 140);
    Painter farPainter(far);
    stampLabel(farPainter, std::to_string(m.blue), 90, colors::blue, {110.f, 70.f});
    stampImage(p.image(), far, 0, 50, true);  // blue's score reads from blue's side
    if (m.won) {
      Shape card = roundedBox({400.f, 560.f}, {300.f, 190.f}, 60.f);
      p.fill(card.offset(8.f), colors::white);
      p.fill(card, colors::red);
      stampImage(p.image(), art::trophy(200).texture->image(), 300, 410);
      stampText(p, "RED WINS!", 72, colors::white, {400.f, 450.f});
    }
  });
}

std::vector<Sprite> tutorialArt() {
  // Moles pop up on both sides.
  Moment popUp;
  popUp.near[0] = kRedFur;
  popUp.far[1] = kBlueFur;
  // Red whacks a red mole: a point for red.
  Moment whackRed = popUp;
  whackRed.dizzy = true;
  whackRed.whacked = 0;
  whackRed.sign = colors::red;
  whackRed.red = 1;
  // A blue mole whacked is blue's point, whoever whacks it.
  Moment whackBlue;
  whackBlue.near[1] = kBlueFur;
  whackBlue.far[0] = kRedFur;
  whackBlue.dizzy = true;
  whackBlue.whacked = 1;
  whackBlue.sign = colors::blue;
  whackBlue.red = 1;
  whackBlue.blue = 1;
  // The first to 30 wins.
  Moment win;
  win.red = 30;
  win.blue = 24;
  win.won = true;
  return {tutorialFrame(0, popUp), tutorialFrame(1, whackRed), tutorialFrame(2, whackBlue), tutorialFrame(3, win)};
}

CatalogueArt makeWhackAMoleArt() {
  return CatalogueArt{buttonArt(), titleArt(), infoArt(), backgroundArt(), tutorialArt()};
}

const bool registered =
    GameRegistry::add({"WhackAMole", "Whack-a-Mole", "reflex", buildWhackAMoleScene, makeWhackAMoleArt, buttonArt,
                        "Tap the moles of your colour as they pop up: each one is a point. A mole of the other "
                        "colour scores for the other side, whoever taps it. First to " +
                            std::to_string(WhackAMoleManager::kWinPoints) + " points wins."});

}  // namespace

}  // namespace duel
