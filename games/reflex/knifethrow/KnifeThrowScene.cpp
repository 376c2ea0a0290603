// The knife-throw scene: a round wooden target spins in the middle of the
// table, red throws from the lower edge and blue (or the bot) from the upper
// one. Each side's row of knife icons runs up its own left-hand edge. Also
// the catalogue pictures.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/input/MultiTouchRayInput.h"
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
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextStamp.h"
#include "engine/ui/UiImage.h"
#include "games/reflex/knifethrow/KnifeObject.h"
#include "games/reflex/knifethrow/KnifeTarget.h"
#include "games/reflex/knifethrow/KnifeThrowBot.h"
#include "games/reflex/knifethrow/KnifeThrowManager.h"
#include "games/reflex/knifethrow/KnifeThrowPlayer.h"
#include "shell/GameRegistry.h"
#include "shell/MatchArt.h"
#include "shell/MatchHud.h"
#include "shell/SideHalves.h"
#include "shell/StartPanel.h"

namespace duel {

namespace {

namespace shapes = art::shapes;
using art::Shape;

// ---- scene values ---------------------------------------------------------

constexpr float kCameraSize = 5.f;  // the usual 10-unit-high world
// The target with the knives stuck in it and, beside them, the icon
// columns at the edges need this much of the world's width beside the
// middle: narrower screens see more of the world's height instead.
constexpr float kMinHalfWidth = 2.95f;

// Six knives a side on each target and first to fifteen: a match is three
// targets or so, a minute and a half, and one bounce can decide it.
constexpr int kKnivesPerTarget = 6;
constexpr int kMaxScore = 15;

// ---- the target ----
// Centred between the two throwers, so neither side's knife flies further.
constexpr Vec3 kTargetCentre{0.f, 0.f, 0.f};
constexpr Vec3 kNewTargetPosition{KnifeThrowManager::kNewTargetX, 0.f, 0.f};
constexpr float kTargetRadius = 1.15f;
// Three targets, each a little livelier: a slow start, a brisk one, and a
// fast one where a gap on the rim comes round only now and then.
struct TargetLook {
  const char *key;
  float spin;  // degrees a second
  Color wood, rings;
};
constexpr TargetLook kTargetLooks[] = {{"oak", 100.f, Color::hex(0xC8904F), Color::hex(0x9A6A35)},
                                       {"pine", 140.f, Color::hex(0xE2B677), Color::hex(0xB9874A)},
                                       {"walnut", 190.f, Color::hex(0x8E5B34), Color::hex(0x65391C)}};
constexpr float kFastestSpin = 190.f;

// ---- the knives ----
// Length and width of a knife; its pivot sits in the middle. Quick enough to
// feel thrown (a third of a second to the rim) and slow enough for the fixed
// steps of 0.02 s to see every touch: a knife moves 0.28 units a step, far
// less than its own length or the rim it meets, and a stuck knife's handle
// sweeps past at most 0.2 units a step, less than the two knives' widths.
constexpr Vec2 kKnifeSize{0.24f, 1.2f};
constexpr float kKnifeSpeed = 14.f;
constexpr float kPhysicsStep = 0.02f;
static_assert(kKnifeSpeed * kPhysicsStep < 0.5f * kKnifeSize.y, "a knife would skip past a thin stuck handle");
// A stuck knife's blade sinks this far into the wood.
constexpr float kBladeInWood = 0.3f;
// Red's knife flies along +y and its pivot sits outside the rim: r = R -
// offset.
constexpr float kRedRadiusOffset = -(0.5f * kKnifeSize.y - kBladeInWood);
// Heavy enough that the bounce's impulse throws it back about 9 units a
// second, spinning a couple of turns as it falls away.
constexpr float kKnifeMass = 9.f;
// Where each side's ready knife waits: well clear of the target's knives
// and of the score in the corner.
constexpr float kKnifeHeightShare = 0.68f;  // of the camera's size

// The bot's aiming rectangle: the part of the rim its knife is about to
// strike and the knives sticking out there, a little wider than a knife on
// each side so a knife about to come round counts too. Its top stays below
// the bot's own ready knife.
constexpr float kAimHalfWidth = 0.5f;
constexpr float kAimTopAboveRim = 1.0f;

// ---- icons ----
// Reference units of the 1080 x 1920 design: a column up the thrower's
// left-hand edge, starting above the back button in red's corner (blue's
// column is the same seen from blue's side).
constexpr Vec2 kIconSize{70.f, 110.f};
constexpr float kIconGap = 12.f;
constexpr Vec2 kIconStart{60.f, 240.f};  // from the corner, the first icon's centre

// Drawing order: target, stuck knives on it, flying knives, sparks.
constexpr int kTargetOrder = 0;
constexpr int kKnifeOrder = 1;
constexpr int kSparkOrder = 3;

// Colours.
constexpr Color kRedTable = Color::hex(0xFFCDD2);
constexpr Color kRedTableEdge = Color::hex(0xEF9A9A);
constexpr Color kBlueTable = Color::hex(0xBBDEFB);
constexpr Color kBlueTableEdge = Color::hex(0x90CAF9);
constexpr Color kSteel = Color::hex(0xD9DEE3);
constexpr Color kSteelEdge = Color::hex(0x7D8893);
constexpr Color kInk = art::palette::ink;
constexpr Color kGold = art::palette::gold;
constexpr Color kMissGrey = Color::hex(0x9E9E9E);

constexpr float kPx = 120.f;  // texture pixels per world unit

// ---- painting ---------------------------------------------------------------

// A knife pointing up (or down) in a box of `size` pixels: steel blade at
// the point's end, a handle in the side's colour at the other.
void paintKnife(art::Painter &p, Vec2 centre, Vec2 size, Color handle, bool down = false) {
  const float w = size.x * 0.5f, h = size.y * 0.5f;
  auto at = [&](float x, float y) { return centre + Vec2(x, down ? -y : y); };
  Shape blade = shapes::polygon(
      {at(-w * 0.8f, 0.f), at(w * 0.8f, 0.f), at(w * 0.55f, h * 0.75f), at(0.f, h), at(-w * 0.45f, h * 0.6f)});
  p.fill(blade.offset(size.x * 0.06f), kSteelEdge);
  p.fill(blade, kSteel);
  p.fill(shapes::roundedBox(at(0.f, -h * 0.05f), {w, h * 0.06f}, w * 0.2f), kInk);
  Shape grip = shapes::roundedBox(at(0.f, -h * 0.55f), {w * 0.62f, h * 0.42f}, w * 0.4f);
  p.fill(grip.offset(size.x * 0.06f), art::shade(handle, -0.35f));
  p.fill(grip, handle);
}

Sprite knifeSprite(Color handle, bool pointsDown) {
  const int w = static_cast<int>(kKnifeSize.x * kPx), h = static_cast<int>(kKnifeSize.y * kPx);
  return art::paintSprite(art::SpriteKey(pointsDown ? "knifethrow:knife-down" : "knifethrow:knife-up", handle), w, h,
                          [w, h, handle, pointsDown](art::Painter &p) {
                            paintKnife(p, p.centre(), Vec2(w, h) - Vec2(2.f), handle, pointsDown);
                          });
}

void paintTarget(art::Painter &p, Vec2 centre, float radius, const TargetLook &look) {
  p.fill(shapes::circle(centre, radius), art::shade(look.rings, -0.25f));
  p.fill(shapes::circle(centre, radius * 0.93f), look.wood);
  for (float share : {0.72f, 0.5f, 0.28f})
    p.fill(shapes::ring(centre, radius * share, radius * share - radius * 0.035f), look.rings);
  p.fill(shapes::circle(centre, radius * 0.1f), look.rings);
  // A few grain lines, so the spin shows.
  for (int i = 0; i < 3; ++i) {
    const float a = 0.9f + 2.1f * static_cast<float>(i);
    const Vec2 d(std::cos(a), std::sin(a));
    p.fill(shapes::capsule(centre + d * radius * 0.35f, centre + d * radius * 0.82f, radius * 0.03f),
           art::shade(look.rings, -0.1f));
  }
}

Sprite targetSprite(const TargetLook &look) {
  const int px = static_cast<int>(2.f * kTargetRadius * kPx);
  return art::paintSprite(std::string("knifethrow:target-") + look.key, px, px,
                          [px, &look](art::Painter &p) { paintTarget(p, p.centre(), px * 0.5f - 1.f, look); });
}

// The icons of the row: a ready knife in the side's colour, a stuck one
// (gold, with a tick), a bounced one (grey, crossed out).
enum class IconKind { Ready, Stuck, Missed };
Sprite iconSprite(IconKind kind, Color side) {
  const int w = static_cast<int>(kIconSize.x * 2.f), h = static_cast<int>(kIconSize.y * 2.f);
  const char *name = kind == IconKind::Ready   ? "knifethrow:icon-ready"
                     : kind == IconKind::Stuck ? "knifethrow:icon-hit"
                                               : "knifethrow:icon-miss";
  return art::paintSprite(art::SpriteKey(name, side), w, h, [w, h, kind, side](art::Painter &p) {
    const Vec2 size(w * 0.55f, h * 0.92f);
    if (kind == IconKind::Ready) {
      paintKnife(p, p.centre(), size, side);
    } else if (kind == IconKind::Stuck) {
      paintKnife(p, p.centre(), size, kGold);
      p.fill(shapes::circle(p.centre() + Vec2(w * 0.18f, -h * 0.2f), w * 0.28f), colors::white);
      p.fill(shapes::polyline({p.centre() + Vec2(w * 0.05f, -h * 0.2f), p.centre() + Vec2(w * 0.15f, -h * 0.28f),
                               p.centre() + Vec2(w * 0.33f, -h * 0.08f)},
                              w * 0.08f),
             Color::hex(0x2E7D32));
    } else {
      paintKnife(p, p.centre(), size, kMissGrey);
      const float d = w * 0.38f;
      p.fill(shapes::capsule(p.centre() + Vec2(-d, -d), p.centre() + Vec2(d, d), w * 0.07f), colors::red);
      p.fill(shapes::capsule(p.centre() + Vec2(-d, d), p.centre() + Vec2(d, -d), w * 0.07f), colors::red);
    }
  });
}

// ---- sounds
// ---------------------------------------------------------------------

// A throw: a short rush of air, two pitches so throws do not all sound alike.
ClipPtr throwClip(const std::string &key, float hz) {
  return SoundBank::get().make(key, [key, hz] {
    return Synth::render(key,
                         {Tone{.wave = Wave::Noise,
                               .hz = hz,
                               .endHz = hz * 3.f,
                               .length = 0.12f,
                               .gain = 0.7f,
                               .envelope = {0.02f, 0.06f, 0.3f, 0.06f}}},
                         0.5f);
  });
}

// A knife into wood: a dull thock.
ClipPtr hitClip(const std::string &key, float hz) {
  return SoundBank::get().make(key, [key, hz] {
    return Synth::render(key,
                         {Tone{.wave = Wave::Triangle,
                               .hz = hz,
                               .endHz = hz * 0.5f,
                               .length = 0.04f,
                               .gain = 0.9f,
                               .envelope = {0.001f, 0.06f, 0.f, 0.05f}},
                          Tone{.wave = Wave::Noise,
                               .hz = 2500.f,
                               .endHz = 900.f,
                               .length = 0.02f,
                               .gain = 0.5f,
                               .envelope = {0.001f, 0.03f, 0.f, 0.03f}}},
                         0.8f);
  });
}

// Steel on steel: a bright clang.
ClipPtr missClip() {
  return SoundBank::get().make("knifethrow-miss", [] {
    return Synth::render("knifethrow-miss",
                         {Tone{.wave = Wave::Square,
                               .hz = 1760.f,
                               .endHz = 1650.f,
                               .length = 0.05f,
                               .gain = 0.35f,
                               .envelope = {0.001f, 0.2f, 0.f, 0.15f}},
                          Tone{.wave = Wave::Sine,
                               .hz = 2640.f,
                               .endHz = 2600.f,
                               .length = 0.05f,
                               .gain = 0.35f,
                               .envelope = {0.001f, 0.25f, 0.f, 0.2f}}},
                         0.6f);
  });
}

// A new set of knives: a rising chime.
ClipPtr resetClip() {
  return SoundBank::get().make("knifethrow-reset", [] {
    return Synth::render("knifethrow-reset",
                         {Tone{.wave = Wave::Sine,
                               .hz = 660.f,
                               .endHz = 990.f,
                               .length = 0.18f,
                               .gain = 0.6f,
                               .envelope = {0.01f, 0.1f, 0.4f, 0.1f}}},
                         0.6f);
  });
}

// ---- building ---------------------------------------------------------------

Recipe knifeRecipe(Color handle, float direction) {
  return [handle, direction](Entity &e) {
    auto *sprite = e.add<SpriteRenderer>(knifeSprite(handle, direction < 0.f));
    sprite->drawSize = kKnifeSize;
    sprite->orderInLayer = kKnifeOrder;
    auto *rb = e.add<Rigidbody>(BodyType::Kinematic);
    rb->setMass(kKnifeMass);
    auto *box = e.add<BoxCollider>(kKnifeSize);
    box->setSensor(true);
    auto *k = e.add<KnifeObject>();
    k->speed = kKnifeSpeed;
    k->direction = direction;
    // The offset counts against the flight's sign, so blue's is the mirror of
    // red's.
    k->radiusOffset = direction >= 0.f ? kRedRadiusOffset : -kRedRadiusOffset;
    k->rigidBody = Ref<Rigidbody>(rb);
  };
}

Recipe targetRecipe(const TargetLook &look) {
  return [&look](Entity &e) {
    auto *sprite = e.add<SpriteRenderer>(targetSprite(look));
    sprite->drawSize = Vec2(2.f * kTargetRadius);
    sprite->orderInLayer = kTargetOrder;
    e.add<Rigidbody>(BodyType::Kinematic);
    e.add<CircleCollider>(kTargetRadius);
    e.add<KnifeTarget>(look.spin, true);
  };
}

ParticleSystem *burst(Scene &s, const std::string &name, Vec3 at, int count, Color a, Color b, const Sprite &look) {
  Entity *e = s.create(name);
  e->transform().setPosition(at);
  auto *p = e->add<ParticleSystem>();
  p->playOnStart = false;
  p->looping = false;
  p->rate = 0.f;
  p->bursts = {{0.f, count}};
  p->lifetime = {0.25f, 0.5f};
  p->speed = {2.f, 4.5f};
  p->emitRadius = 0.15f;
  p->startSize = {0.1f, 0.22f};
  p->sizeOverLife = {1.f, 0.4f};
  p->alphaOverLife = {1.f, 0.f};
  p->startColor = {a, b};
  p->rotationSpeed = {-360.f, 360.f};
  p->sprite = look;
  p->orderInLayer = kSparkOrder;
  e->setActive(false);
  return p;
}

// One side's thrower: where its knife waits, its chips of wood on a stick
// and its sparks on a bounce.
template <class Thrower>
Thrower *buildThrower(Scene &s, const std::string &name, bool blue, float knifeY, KnifeThrowManager *manager) {
  Entity *e = s.create(name);
  e->transform().setPosition({0.f, blue ? knifeY : -knifeY, 0.f});
  Entity *point = s.create(name + "KnifePoint", e);
  auto *t = e->add<Thrower>();
  t->manager = manager;
  t->knifePoint = point;
  const float rim = blue ? kTargetRadius : -kTargetRadius;
  const Sprite chip = art::roundedBox(24, 12, 4.f, colors::white);
  t->hitpart = {
      burst(s, name + "Chips", {0.f, rim, 0.f}, 14, Color::hex(0xC8904F), blue ? colors::blue : colors::red, chip)};
  t->missPart =
      burst(s, name + "Sparks", {0.f, rim * 1.6f, 0.f}, 18, kGold, colors::white, art::star(48, colors::white));
  if (blue) e->setActive(false);  // the manager switches on the one that plays
  return t;
}

// A row of icons up one side's left-hand edge; blue's is turned to face blue.
std::vector<Ref<UiImage>> iconRow(Scene &s, Entity *canvas, const std::string &name, bool blue, const Sprite &ready) {
  std::vector<Ref<UiImage>> row;
  // The first icon is the last knife: a side throws from the top of its row
  // down.
  for (int i = 0; i < kKnivesPerTarget; ++i) {
    Entity *e = s.create(name + std::to_string(i), canvas);
    auto *layout = e->add<RectLayout>();
    const float y = kIconStart.y + static_cast<float>(i) * (kIconSize.y + kIconGap);
    if (blue) {
      layout->anchorAt({1.f, 1.f}, kIconSize, {-kIconStart.x, -y});
      e->transform().setLocalEuler({0.f, 0.f, 180.f});
    } else {
      layout->anchorAt({0.f, 0.f}, kIconSize, {kIconStart.x, y});
    }
    auto *img = e->add<UiImage>();
    img->sprite = ready;
    img->preserveAspect = true;
    img->raycastTarget = false;
    row.emplace_back(img);
  }
  return row;
}

}  // namespace

void buildKnifeThrowScene(Scene &s) {
  Camera *cam = Camera::addMain(s, kBlueTable, kCameraSize);
  cam->size = std::max(kCameraSize, kMinHalfWidth / cam->aspect());
  const float halfWidth = cam->halfWidth();
  const float halfHeight = cam->size;

  // The touch areas sit on a layer of their own that meets nothing, so the
  // knives crossing them hear of the target and the knives only.
  constexpr int kTouchLayer = 8;
  PhysicsWorld &world = s.system<PhysicsWorld>();
  for (int layer = 0; layer < kLayerCount; ++layer) {
    world.setLayersCollide(kTouchLayer, layer, false);
    world.setLayersCollide(KnifeObject::kOutOfPlayLayer, layer,
                           false);  // bounced knives
  }

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::StartPanel);

  const SideHalves halves{.redEdge = kRedTableEdge,
                          .redMiddle = kRedTable,
                          .blueEdge = kBlueTableEdge,
                          .blueMiddle = kBlueTable,
                          .lineWidth = 0.06f,
                          .order = -10};
  const float tableWidth = 2.f * halfWidth + 2.f;
  Entity *table = halves.build(s, "Table", tableWidth, halfHeight);

  auto *manager = s.create("KnifeThrowManager")->add<KnifeThrowManager>();
  manager->maxScore = kMaxScore;
  manager->gamePanel = table;
  manager->knife1 = knifeRecipe(colors::red, 1.f);
  manager->knife2 = knifeRecipe(colors::blue, -1.f);
  for (const TargetLook &look : kTargetLooks) manager->targets.push_back(targetRecipe(look));
  manager->newTargetPosition = kNewTargetPosition;

  // The first target: the slow one, so the first knives of a match are easy.
  Entity *first = s.spawn(manager->targets.front(), kTargetCentre, nullptr, "Target");
  manager->currentTarget = first->get<KnifeTarget>();

  const float knifeY = kKnifeHeightShare * halfHeight;
  auto *red = buildThrower<KnifeThrowPlayer>(s, "RedThrower", false, knifeY, manager);
  red->player = Player::Player1;
  auto *blue = buildThrower<KnifeThrowPlayer>(s, "BlueThrower", true, knifeY, manager);
  blue->player = Player::Player2;
  auto *bot = buildThrower<KnifeThrowBot>(s, "BotThrower", true, knifeY, manager);
  const float aimTop = std::min(kTargetRadius + kAimTopAboveRim, knifeY - 0.5f * kKnifeSize.y - 0.05f);
  Entity *aim1 = s.create("BotAimLow", &bot->entity());
  aim1->transform().setPosition({-kAimHalfWidth, kTargetRadius - 0.1f, 0.f});
  Entity *aim2 = s.create("BotAimHigh", &bot->entity());
  aim2->transform().setPosition({kAimHalfWidth, aimTop, 0.f});
  bot->targetPoint1 = aim1;
  bot->targetPoint2 = aim2;
  manager->player1 = &red->entity();
  manager->player2 = &blue->entity();
  manager->bot = &bot->entity();

  auto *input = s.create("TouchInput")->add<MultiTouchRayInput>();
  input->addHalfAreas(tableWidth, halfHeight, kTouchLayer);
  // Touches count from the start panel's close (StartPlay).
  input->player1Input = false;
  input->player2Input = false;
  manager->input = input;

  // The icons, and the first target's knives.
  manager->redSprite = iconSprite(IconKind::Ready, colors::red);
  manager->blueSprite = iconSprite(IconKind::Ready, colors::blue);
  manager->targetSprite = iconSprite(IconKind::Stuck, kGold);
  manager->missSprite = iconSprite(IconKind::Missed, kMissGrey);
  Entity *canvas = hud.canvas ? &hud.canvas->entity() : nullptr;
  if (canvas) {
    manager->player1imgs = iconRow(s, canvas, "RedKnifeIcon", false, manager->redSprite);
    manager->player2imgs = iconRow(s, canvas, "BlueKnifeIcon", true, manager->blueSprite);
  }
  manager->player1Count = static_cast<int>(manager->player1imgs.size());
  manager->player2Count = static_cast<int>(manager->player2imgs.size());

  manager->resetParticle =
      burst(s, "ResetConfetti", kTargetCentre, 30, kGold, colors::white, art::star(48, colors::white));
  manager->knifeThrow = {throwClip("knifethrow-throw1", 700.f), throwClip("knifethrow-throw2", 900.f)};
  manager->hit = {hitClip("knifethrow-hit1", 320.f), hitClip("knifethrow-hit2", 260.f)};
  manager->miss = missClip();
  manager->reset = resetClip();

  hud.wire(*manager);
  Ref<KnifeThrowManager> ref(manager);
  if (hud.startPanel)
    hud.startPanel->startEvent.add([ref] {
      if (ref) ref->StartPlay();
    });
}

// ---- catalogue pictures
// --------------------------------------------------------

namespace {

// A moment of play as a picture: the target with knives stuck at the given
// angles (degrees, 0 at the bottom), red's knife on its way or bouncing.
struct BoardPicture {
  std::vector<float> redKnives, blueKnives;
  float flyingRed = -1.f;  // height of red's flying knife under the target's
                           // centre, in radii; < 0 none
  bool bounce = false;
  std::string caption;
};

void paintBoard(art::Painter &p, Vec2 centre, Vec2 half, const BoardPicture &b) {
  const Shape box = shapes::roundedBox(centre, half, 0.06f * half.x);
  p.fill(art::intersect(box, shapes::roundedBox(centre + Vec2(0.f, half.y * 0.5f), {half.x, half.y * 0.5f})),
         kBlueTable);
  p.fill(art::intersect(box, shapes::roundedBox(centre - Vec2(0.f, half.y * 0.5f), {half.x, half.y * 0.5f})),
         kRedTable);
  const float radius = half.x * 0.42f;
  const Vec2 c = centre + Vec2(0.f, half.y * 0.08f);
  const float unit = radius / kTargetRadius;
  const Vec2 knife = kKnifeSize * unit;
  auto stuck = [&](float degrees, Color handle) {
    const float a = glm::radians(degrees - 90.f);
    const Vec2 d(std::cos(a), std::sin(a));
    const Vec2 pivot = c + d * (radius - kRedRadiusOffset * unit);
    // Drawn along the radius: blade towards the centre.
    std::vector<Vec2> pts;
    const Vec2 side(-d.y, d.x);
    p.fill(shapes::capsule(pivot - d * knife.y * 0.05f, pivot + d * knife.y * 0.45f, knife.x * 0.32f), handle);
    p.fill(shapes::polygon({pivot - d * knife.y * 0.05f + side * knife.x * 0.4f,
                            pivot - d * knife.y * 0.05f - side * knife.x * 0.4f, pivot - d * knife.y * 0.5f}),
           kSteel);
  };
  for (float a : b.redKnives) stuck(a, colors::red);
  for (float a : b.blueKnives) stuck(a, colors::blue);
  paintTarget(p, c, radius, kTargetLooks[1]);
  if (b.flyingRed >= 0.f) {
    const Vec2 at = c - Vec2(0.f, radius * (1.f + b.flyingRed));
    paintKnife(p, at, knife, colors::red);
    if (b.bounce) p.fill(shapes::star(at + Vec2(0.f, knife.y * 0.5f), 8, knife.x * 1.6f, knife.x * 0.7f), kGold);
  }
  if (!b.caption.empty()) {
    const Vec2 at(centre.x, centre.y - half.y + 0.12f * half.y);
    p.fill(shapes::roundedBox(at, {half.x * 0.92f, half.y * 0.08f}, half.y * 0.08f), kInk.withAlpha(0.85f));
    stampWords(p.image(), b.caption, static_cast<int>(half.y * 0.08f), at, colors::white);
  }
}

Sprite boardPicture(const std::string &key, int px, const BoardPicture &b) {
  return art::paintSprite("knifethrow:" + key, px, px,
                          [px, &b](art::Painter &p) { paintBoard(p, p.centre(), p.centre() - Vec2(2.f), b); });
}

}  // namespace

Sprite makeKnifeThrowButton() {
  BoardPicture b;
  b.redKnives = {0.f, 120.f};
  b.blueKnives = {180.f, 300.f};
  b.flyingRed = 0.6f;
  return art::paintSprite("knifethrow:button", 400, 400, [&b](art::Painter &p) {
    p.fill(shapes::roundedBox(p.centre(), Vec2(198.f), 56.f), kInk);
    paintBoard(p, p.centre(), Vec2(190.f), b);
  });
}

CatalogueArt makeKnifeThrowArt() {
  CatalogueArt a;
  a.button = makeKnifeThrowButton();
  a.title = MatchArt::titleCard("knifethrow", "KNIFE THROW", 100, [](art::Painter &p, const Shape &) {
    paintKnife(p, {110.f, 130.f}, {50.f, 200.f}, colors::red);
    paintKnife(p, {990.f, 130.f}, {50.f, 200.f}, colors::blue);
  });
  a.info = art::paintSprite("knifethrow:info", 800, 1100, [](art::Painter &p) {
    Image &img = p.image();
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), art::palette::paper);
    BoardPicture b;
    b.redKnives = {40.f, 200.f};
    b.blueKnives = {150.f, 280.f};
    b.flyingRed = 0.4f;
    paintBoard(p, {400.f, 700.f}, {360.f, 340.f}, b);
    p.fill(shapes::roundedBox({400.f, 300.f}, {380.f, 50.f}, 40.f), colors::red);
    stampWords(img, "TAP YOUR HALF TO THROW", 44, {400.f, 300.f}, colors::white);
    stampWords(img, "INTO THE WOOD: +1", 40, {400.f, 200.f}, kInk);
    stampWords(img, "ONTO A KNIFE: IT BOUNCES", 40, {400.f, 130.f}, kInk);
    stampWords(img, "SIX KNIVES EACH PER TARGET", 36, {400.f, 60.f}, kInk);
  });
  a.background = art::gradientBox(540, 960, kBlueTableEdge, kRedTableEdge);

  BoardPicture aim;
  aim.redKnives = {60.f};
  aim.blueKnives = {200.f};
  aim.flyingRed = 0.9f;
  aim.caption = "TAP: THROW!";
  BoardPicture stuck = aim;
  stuck.flyingRed = -1.f;
  stuck.redKnives.push_back(0.f);
  stuck.caption = "IN THE WOOD: +1";
  BoardPicture clang;
  clang.redKnives = {0.f, 60.f};
  clang.blueKnives = {200.f};
  clang.flyingRed = 0.3f;
  clang.bounce = true;
  clang.caption = "ON A KNIFE: MISS";
  BoardPicture next;
  next.caption = "ALL THROWN: NEW TARGET";
  a.tutorial = {boardPicture("tutorial1", 400, aim), boardPicture("tutorial2", 400, stuck),
                boardPicture("tutorial3", 400, clang), boardPicture("tutorial4", 400, next)};
  return a;
}

namespace {
[[maybe_unused]] const bool registered =
    GameRegistry::add({"KnifeThrow", "Knife Throw", "reflex", buildKnifeThrowScene, makeKnifeThrowArt,
                       makeKnifeThrowButton,
                       "Tap your half to throw a knife at the spinning target. A knife in the wood scores; one "
                       "that hits a stuck knife bounces off and scores nothing. " +
                           std::to_string(kKnivesPerTarget) + " knives each per target. First to " +
                           std::to_string(kMaxScore) + " wins."});
}  // namespace

}  // namespace duel
