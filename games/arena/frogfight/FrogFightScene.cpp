// The frog fight scene: a pond seen from above, nine lily leaves in a
// diamond from red's start leaf at the bottom to blue's at the top, ten
// spots between neighbouring leaves where bees come to hover, the two
// frogs, and the match panels of the count-down flow. Also the pond tables
// the bot plans with, worked out from where the leaves and spots lie, and
// the catalogue pictures.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/StockSound.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Painter.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/Sprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextStamp.h"
#include "games/arena/frogfight/FrogFightBee.h"
#include "games/arena/frogfight/FrogFightBeeSpawner.h"
#include "games/arena/frogfight/FrogFightBot.h"
#include "games/arena/frogfight/FrogFightController.h"
#include "games/arena/frogfight/FrogFightFrog.h"
#include "games/arena/frogfight/FrogFightLeaf.h"
#include "games/arena/frogfight/FrogFightManager.h"
#include "games/arena/frogfight/FrogFightPond.h"
#include "shell/GameRegistry.h"
#include "shell/MatchArt.h"
#include "shell/MatchHud.h"
#include "shell/SideHalves.h"

namespace duel::frogfight {

namespace {

namespace sh = art::shapes;
using art::Painter;

// ---- the pond ------------------------------------------------------------------------

// Nine leaves: red's start leaf (entry 0) at the bottom, blue's (entry 6) at
// the top, the rest in three columns between them. Each is (column, height):
// the column is −1, 0 or 1 times the side columns' distance from the middle.
struct LeafPlace {
  float column, y;
  int turn;  // degrees a second while a frog sits on it; negative is clockwise
};
// The pond looks the same from either end (a half turn takes each leaf to
// its partner, with the same turning), so neither side has the better pond.
// The leaves turn at different speeds and ways so that every leaf sweeps
// its aim across the pond at its own pace; the middle one is the slowest,
// the easiest from which to pick a target.
constexpr std::array<LeafPlace, 9> kLeaves{{
    {0.f, -3.6f, -100},  // 0: red's start leaf, near red's edge but clear of the scores
    {-1.f, -1.8f, 85},
    {1.f, -1.8f, -85},
    {-1.f, 0.f, 115},
    {0.f, 0.f, -70},
    {1.f, 0.f, 115},
    {0.f, 3.6f, -100},   // 6: blue's start leaf
    {-1.f, 1.8f, -85},
    {1.f, 1.8f, 85},
}};
constexpr float kLeafRadius = 0.62f;   // a frog and a ring of leaf round it: easy to see which leaf it sits on
// The side columns sit as far out as the narrowest phone (±2.3 units) keeps
// a whole leaf on screen, and spread on wider screens up to where the jumps
// across still look like hops.
constexpr float kEdgeMargin = 0.1f;
constexpr float kWidestColumn = 2.6f;

// Bee spots: half-way between two neighbouring leaves (entries of kLeaves),
// so that a jump from one to the other passes over the bee.
constexpr std::array<std::array<int, 2>, 10> kSpotBetween{{
    {1, 2}, {7, 8},  // in front of each start leaf, on the straight jump to the middle
    {1, 3}, {2, 5}, {7, 3}, {8, 5},  // up and down the side columns
    {0, 1}, {0, 2}, {6, 7}, {6, 8},  // beside each start leaf: the first bee a side can reach
}};

// A jump passes over a bee when the spot lies this close to the line between
// the two leaves' middles: well inside a frog's reach (its trigger and the
// bee's collider), so every pair the bot plans with really eats the bee.
constexpr float kPairReach = 0.25f;
// A leaf is in one jump's reach when the line to its middle clears every
// other leaf by this much: the aim then meets it over a fair sweep.
constexpr float kSightMargin = 0.05f;

// ---- frogs and bees ---------------------------------------------------------------------

constexpr float kFrogSize = 0.8f;          // nose to tail, a little over a leaf's radius: it sits on the leaf
constexpr float kFrogTriggerRadius = 0.3f; // the body; with a bee's 0.15 a pass within 0.45 eats it
constexpr float kBeeColliderRadius = 0.15f; // small: the aim slips past a bee at the side of a leaf it meets
// The aim starts at the frog's mouth (ahead of its own trigger, inside its leaf, which rays
// leaving a shape do not meet) and beside it, a little further back.
constexpr Vec3 kRayCenter{0.f, 0.36f, 0.f};
constexpr Vec3 kRayLeft{-0.22f, 0.31f, 0.f};
constexpr Vec3 kRayRight{0.22f, 0.31f, 0.f};
// Where a frog climbs out of the water: just behind its start leaf, towards its player.
constexpr float kClimbFrom = 0.8f;

struct BeeKind {
  int points;
  float size;   // across the wings, units
  Color body, stripes;
};
// Bigger bees are worth more; one in three of each, so a side scores about
// two points a bee and a match takes five or six bees each.
constexpr std::array<BeeKind, 3> kBees{{
    {1, 0.5f, Color::hex(0xFFD54F), Color::hex(0x3E2723)},
    {2, 0.62f, Color::hex(0xFFA726), Color::hex(0x3E2723)},
    {3, 0.74f, Color::hex(0xFFEB3B), Color::hex(0xB71C1C)},
}};
// A new bee grows in quickly from a speck; its collider grows with it.
constexpr float kBeeArrivalScale = 0.2f, kBeeArrivalSeconds = 0.3f;

// Drawing order, back to front.
enum Order { kWaterOrder = -9, kRippleOrder = -8, kHomeOrder = -6, kLeafOrder = -5, kBeeOrder = 3, kFrogOrder = 5,
             kPopOrder = 9 };
constexpr int kPondLayer = 8;  // leaves, bees and frogs: all the aim sees
constexpr float kPixelsPerUnit = 200.f;  // sharp on the tallest phones

// ---- colours ---------------------------------------------------------------------------

constexpr Color kRedEdge = Color::hex(0xC62828), kRedMiddle = Color::hex(0x4DB6AC);
constexpr Color kBlueEdge = Color::hex(0x1565C0), kBlueMiddle = Color::hex(0x4DB6AC);
constexpr Color kWater = Color::hex(0x26A69A), kWaterDeep = Color::hex(0x00695C);
constexpr Color kLeafLight = Color::hex(0x9CCC65), kLeafDark = Color::hex(0x558B2F), kLeafRim = Color::hex(0x33691E);
constexpr Color kInk = Color::hex(0x263238);

Color sideColor(bool red) { return red ? colors::red : colors::blue; }

// ---- pictures ------------------------------------------------------------------------------

// A lily leaf: round with its notch, veins from the middle; a start leaf
// wears a ring in its side's colour.
void paintLeaf(Painter& p, Vec2 c, float r, Color home = colors::clear) {
  p.shadow(sh::circle(c, r * 0.97f), {0.f, -0.05f * r}, 0.08f * r, Color(0.f, 0.f, 0.f, 0.3f));
  const art::Shape notch = sh::polygon({c, c + Vec2(-0.32f, -1.1f) * r, c + Vec2(0.32f, -1.1f) * r});
  const art::Shape pad = art::subtract(sh::circle(c, r), notch);
  p.fill(pad, kLeafRim);
  p.fill(art::subtract(sh::circle(c, r * 0.93f), notch.offset(0.04f * r)),
         art::radialGradient(c + Vec2(-0.2f, 0.25f) * r, 1.2f * r, kLeafLight, kLeafDark));
  for (int i = 0; i < 9; ++i) {
    const float a = glm::radians(-70.f + 40.f * i);
    if (i == 0 || i == 8) continue;
    p.fill(sh::capsule(c, c + Vec2(std::sin(a), -std::cos(a)) * (-0.82f * r), 0.022f * r), kLeafDark.withAlpha(0.7f));
  }
  if (home.a > 0.f) p.fill(art::subtract(sh::ring(c, r * 0.9f, r * 0.78f), notch.offset(0.04f * r)), home.withAlpha(0.85f));
}

// A frog seen from above, nose up and then turned `degrees` (counter-
// clockwise) about its middle: `leap` stretches its legs out.
void paintFrog(Painter& p, Vec2 c, float s, bool red, bool leap, float degrees = 0.f) {
  const Color skin = red ? Color::hex(0xE53935) : Color::hex(0x1E88E5);
  const Color dark = red ? Color::hex(0x8E0000) : Color::hex(0x0D3C7A);
  const Color light = red ? Color::hex(0xFF8A80) : Color::hex(0x90CAF9);
  const float a = glm::radians(degrees), ca = std::cos(a), sa = std::sin(a);
  auto at = [&](float x, float y) { return c + Vec2(x * ca - y * sa, x * sa + y * ca) * s; };
  auto box = [&](float y, Vec2 half, float corner) {
    return sh::roundedBox(c + Vec2(0.f, y) * s, half * s, corner * s).rotate(degrees, c);
  };
  p.shadow(box(-0.02f, {0.27f, 0.33f}, 0.26f), {0.f, -0.04f * s}, 0.06f * s, Color(0.f, 0.f, 0.f, 0.35f));
  for (float side : {-1.f, 1.f}) {
    if (leap) {
      p.fill(sh::polyline({at(0.16f * side, -0.2f), at(0.24f * side, -0.38f), at(0.2f * side, -0.5f)}, 0.1f * s), dark);
      p.fill(sh::circle(at(0.2f * side, -0.5f), 0.06f * s), dark);
      p.fill(sh::polyline({at(0.15f * side, 0.15f), at(0.26f * side, 0.36f)}, 0.07f * s), dark);
    } else {
      p.fill(sh::polyline({at(0.18f * side, -0.16f), at(0.37f * side, -0.12f), at(0.33f * side, -0.34f),
                           at(0.22f * side, -0.36f)}, 0.1f * s), dark);
      p.fill(sh::polyline({at(0.16f * side, 0.12f), at(0.3f * side, 0.2f), at(0.32f * side, 0.3f)}, 0.07f * s), dark);
    }
  }
  const art::Shape body = box(-0.04f, {0.24f, 0.3f}, 0.23f);
  p.fill(body.offset(0.02f * s), dark);
  p.fill(body, art::radialGradient(at(-0.05f, 0.05f), 0.4f * s, light, skin));
  for (Vec2 spot : {Vec2(-0.09f, -0.12f), Vec2(0.1f, -0.05f), Vec2(-0.02f, -0.25f), Vec2(0.06f, 0.1f)})
    p.fill(sh::circle(at(spot.x, spot.y), 0.04f * s), dark);
  for (float side : {-1.f, 1.f}) {
    p.fill(sh::circle(at(0.13f * side, 0.21f), 0.085f * s), dark);
    p.fill(sh::circle(at(0.13f * side, 0.21f), 0.068f * s), colors::white);
    p.fill(sh::circle(at(0.13f * side, 0.235f), 0.038f * s), kInk);
  }
}

// A bee from above, head up: striped body, two wings, stripes by its kind.
void paintBee(Painter& p, Vec2 c, float s, const BeeKind& kind) {
  auto at = [&](float x, float y) { return c + Vec2(x, y) * s; };
  for (float side : {-1.f, 1.f})
    p.fill(sh::roundedBox(at(0.22f * side, 0.08f), Vec2(0.2f, 0.13f) * s, 0.12f * s).rotate(-25.f * side, at(0.22f * side, 0.08f)),
           Color(1.f, 1.f, 1.f, 0.75f));
  const art::Shape body = sh::roundedBox(at(0.f, -0.05f), Vec2(0.16f, 0.27f) * s, 0.15f * s);
  p.fill(body.offset(0.02f * s), kind.stripes);
  p.fill(body, kind.body);
  for (int i = 0; i < kind.points + 1; ++i)
    p.fill(art::intersect(body, sh::roundedBox(at(0.f, -0.02f - 0.11f * i), Vec2(0.2f, 0.03f) * s)), kind.stripes);
  p.fill(sh::circle(at(0.f, 0.24f), 0.1f * s), kind.stripes);
  p.fill(sh::polygon({at(0.f, -0.4f), at(-0.04f, -0.31f), at(0.04f, -0.31f)}), kind.stripes);
  if (kind.points == 3) p.fill(sh::star(at(0.f, 0.24f), 5, 0.08f * s, 0.035f * s), colors::white);
}

// The "+N" of an eaten bee, upright for the eater.
void paintPop(Painter& p, bool red, int points) {
  const Vec2 c = p.centre();
  const float r = p.size().x * 0.5f - 3.f;
  p.fill(sh::circle(c, r), colors::white);
  p.fill(sh::circle(c, r * 0.86f), sideColor(red));
  stampWords(p.image(), "+" + std::to_string(points), static_cast<int>(r * 0.95f), c, colors::white, !red);
}

// The water: deeper towards each player's bank, ripples here and there.
void paintWater(Painter& p) {
  const Vec2 size = p.size();
  p.fill(sh::roundedBox(p.centre(), p.centre()), art::radialGradient(p.centre(), size.y * 0.6f, kWater, kWaterDeep));
  const std::array<Vec3, 8> ripples{{{0.2f, 0.12f, 0.05f}, {0.8f, 0.3f, 0.07f}, {0.15f, 0.55f, 0.06f}, {0.85f, 0.62f, 0.05f},
                                     {0.3f, 0.86f, 0.07f}, {0.7f, 0.92f, 0.05f}, {0.55f, 0.42f, 0.04f}, {0.45f, 0.7f, 0.05f}}};
  for (const Vec3& r : ripples) {
    const Vec2 at{r.x * size.x, r.y * size.y};
    for (int i = 0; i < 2; ++i) {
      const float rr = r.z * size.x * (1.f + 0.6f * i);
      p.fill(sh::ring(at, rr, rr - 3.f), colors::white.withAlpha(0.22f - 0.08f * i));
    }
  }
}

Sprite sharp(Sprite s) {
  s.pixelsPerUnit = kPixelsPerUnit;
  return s;
}

int px(float units) { return static_cast<int>(std::ceil(units * kPixelsPerUnit)); }

Sprite leafSprite(Color home, const std::string& key) {
  const int n = px(2.f * kLeafRadius * 1.1f);
  return sharp(art::paintSprite("frogfight:leaf:" + key, n, n, [home](Painter& p) {
    paintLeaf(p, p.centre(), kLeafRadius * kPixelsPerUnit, home);
  }));
}

Sprite frogSprite(bool red, bool leap) {
  const int n = px(kFrogSize * 1.3f);
  return sharp(art::paintSprite(std::string("frogfight:frog:") + (red ? "red" : "blue") + (leap ? ":leap" : ":sit"), n, n,
                                [red, leap](Painter& p) { paintFrog(p, p.centre(), kFrogSize * kPixelsPerUnit, red, leap); }));
}

Sprite beeSprite(const BeeKind& kind) {
  const int n = px(kind.size * 1.1f);
  return sharp(art::paintSprite("frogfight:bee:" + std::to_string(kind.points), n, n,
                                [&kind](Painter& p) { paintBee(p, p.centre(), kind.size * kPixelsPerUnit, kind); }));
}

Sprite popSprite(bool red, int points) {
  const int n = px(0.6f);
  return sharp(art::paintSprite(std::string("frogfight:pop:") + (red ? "red:" : "blue:") + std::to_string(points), n, n,
                                [red, points](Painter& p) { paintPop(p, red, points); }));
}

// ---- sounds --------------------------------------------------------------------------------

// A springy hop: a quick rising chirp over a soft thump.
ClipPtr jumpClip() {
  return SoundBank::get().make("frogfight:jump", [] {
    Tone chirp{.wave = Wave::Sine, .hz = 260.f, .endHz = 720.f, .length = 0.09f, .gain = 0.7f,
               .envelope = {.attack = 0.003f, .decay = 0.08f, .sustain = 0.3f, .release = 0.06f}};
    Tone thump{.wave = Wave::Triangle, .hz = 140.f, .endHz = 90.f, .length = 0.04f, .gain = 0.5f,
               .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.f, .release = 0.04f}};
    return Synth::render("frogfight-jump", {chirp, thump}, 0.6f);
  });
}

// A gulp: a low croak dropping away, then a small bright pip for the points.
ClipPtr gulpClip() {
  return SoundBank::get().make("frogfight:gulp", [] {
    Tone croak{.wave = Wave::Square, .hz = 180.f, .endHz = 110.f, .length = 0.08f, .gain = 0.4f,
               .envelope = {.attack = 0.004f, .decay = 0.08f, .sustain = 0.2f, .release = 0.05f},
               .vibratoHz = 30.f, .vibratoDepth = 0.08f, .lowPassHz = 1200.f};
    Tone pip{.wave = Wave::Sine, .hz = 1320.f, .at = 0.09f, .length = 0.06f, .gain = 0.5f,
             .envelope = {.attack = 0.002f, .decay = 0.1f, .sustain = 0.f, .release = 0.08f}};
    return Synth::render("frogfight-gulp", {croak, pip}, 0.65f);
  });
}

// ---- the pond tables -----------------------------------------------------------------------

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b, float* along = nullptr) {
  const Vec2 ab = b - a;
  const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
  if (along) *along = t;
  return glm::distance(p, a + ab * t);
}

// Whether the line between two leaves' middles clears every other leaf.
bool inSight(const std::vector<Vec2>& leaves, std::size_t a, std::size_t b) {
  for (std::size_t c = 0; c < leaves.size(); ++c)
    if (c != a && c != b && distanceToSegment(leaves[c], leaves[a], leaves[b]) < kLeafRadius + kSightMargin) return false;
  return true;
}

void fillPondTables(FrogFightBot& bot, const std::vector<FrogFightLeaf*>& leaves, const std::vector<Entity*>& spots) {
  std::vector<Vec2> at;
  for (FrogFightLeaf* l : leaves) at.push_back(l->transform().position2());
  for (std::size_t a = 0; a < leaves.size(); ++a) {
    CLoseLeaves row{.leaf = leaves[a], .closeLeaves = {}};
    for (std::size_t b = 0; b < leaves.size(); ++b)
      if (a != b && inSight(at, a, b)) row.closeLeaves.emplace_back(leaves[b]);
    bot.closeLeaves.push_back(std::move(row));
  }
  for (Entity* spot : spots) {
    PairsCloseToFly row{.fly = spot, .pairs = {}};
    const Vec2 s = spot->transform().position2();
    for (std::size_t a = 0; a < leaves.size(); ++a)
      for (std::size_t b = a + 1; b < leaves.size(); ++b) {
        float along = 0.f;
        if (inSight(at, a, b) && distanceToSegment(s, at[a], at[b], &along) < kPairReach && along > 0.f && along < 1.f)
          row.pairs.push_back(Pair{{leaves[a], leaves[b]}});
      }
    bot.flyPairs.push_back(std::move(row));
  }
}

// ---- the scene -----------------------------------------------------------------------------

SpriteRenderer* addSprite(Entity* e, const Sprite& s, int order) {
  auto* r = e->add<SpriteRenderer>(s);
  r->orderInLayer = order;
  return r;
}

Entity* marker(Scene& s, const std::string& name, Entity* parent, Vec3 at, float turn = 0.f) {
  Entity* m = s.create(name, parent);
  m->transform().setLocalPosition(at);
  m->transform().setLocalEuler({0.f, 0.f, turn});
  return m;
}

CircleCollider* addPondCollider(Entity* e, float radius) {
  e->layer = kPondLayer;
  auto* c = e->add<CircleCollider>(radius);
  c->setSensor(true);
  return c;
}

// A frog: its trigger, its picture with the leap, and the three aim origins at its front.
Entity* buildFrog(Scene& s, Entity* pond, bool red, FrogFightManager* manager, FrogFightController& controller) {
  Entity* frog = s.create(red ? "RedFrog" : "BlueFrog", pond);
  addPondCollider(frog, kFrogTriggerRadius);
  auto* eater = frog->add<FrogFightFrog>();
  eater->_frogFightManager = manager;
  eater->frogType = red ? FrogType::RedFrog : FrogType::BlueFrog;
  Entity* body = s.create("FrogBody", frog);
  addSprite(body, frogSprite(red, false), kFrogOrder);
  // The leap: legs out and the frog a size larger in mid-air, then sitting again.
  KeyframeClip leap(FrogFightController::kJumpClip);
  leap.frame(0.f, frogSprite(red, true)).frame(0.42f, frogSprite(red, false));
  leap.scale(0.f, Vec3(1.f)).scale(0.22f, Vec3(1.3f)).scale(0.45f, Vec3(1.f));
  body->add<AnimationPlayer>()->addClip(std::move(leap));
  Entity* centre = marker(s, "RayOriginCenter", frog, kRayCenter);
  Entity* left = marker(s, "RayOriginLeft", frog, kRayLeft);
  Entity* right = marker(s, "RayOriginRight", frog, kRayRight);
  (red ? controller.redRayOriginCenter : controller.blueRayOriginCenter) = centre;
  (red ? controller.redRayOriginLeft : controller.blueRayOriginLeft) = left;
  (red ? controller.redRayOriginRight : controller.blueRayOriginRight) = right;
  frog->setActive(false);  // it climbs onto its leaf a second into the scene
  return frog;
}

// A bee template: the bee hovers on its spot, wings a-buzz.
FrogFightBeeSpawner::BeeTemplate beeTemplate(const BeeKind& kind) {
  return [kind](Entity& spot) {
    Scene& s = spot.scene();
    Entity* bee = s.create("Bee", &spot);
    addPondCollider(bee, kBeeColliderRadius);
    bee->add<FrogFightBee>()->points = kind.points;
    Entity* body = s.create("BeeBody", bee);
    addSprite(body, beeSprite(kind), kBeeOrder);
    // It wobbles on the spot and breathes a little: alive, and easy to spot among the leaves.
    KeyframeClip buzz("Buzz", true);
    buzz.scale(0.f, Vec3(1.f)).scale(0.25f, Vec3(1.08f)).scale(0.5f, Vec3(1.f));
    buzz.rotationZ(0.f, -8.f).rotationZ(0.25f, 8.f).rotationZ(0.5f, -8.f);
    auto* anim = body->add<AnimationPlayer>();
    anim->addClip(std::move(buzz));
    anim->playOnStart = "Buzz";
    // It flies in: from nothing to full size.
    bee->transform().setLocalScale(Vec3(kBeeArrivalScale));
    tween::resize(*bee, 1.f, kBeeArrivalSeconds).ease(Ease::BackOut);
    return bee;
  };
}

void buildFrogFightScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kWaterDeep);
  const float halfWidth = cam->halfWidth();
  const SideHalves banks{.redEdge = kRedEdge, .redMiddle = kRedMiddle, .blueEdge = kBlueEdge, .blueMiddle = kBlueMiddle,
                         .order = kWaterOrder - 1};
  Entity* halves = banks.build(s, "Halves", 2.f * halfWidth + 2.f, cam->size);

  // The water over the two sides' banks, which show through at each player's edge.
  Entity* pond = s.create("Pond");
  const Vec2 waterSize{2.f * halfWidth + 0.4f, 2.f * cam->size - 1.6f};
  auto* water = addSprite(s.create("Water", pond),
                          art::paintSprite("frogfight:water", static_cast<int>(waterSize.x * 60.f),
                                           static_cast<int>(waterSize.y * 60.f), paintWater),
                          kRippleOrder);
  water->entity().transform().setLocalScale(Vec3(100.f / 60.f, 100.f / 60.f, 1.f));

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  auto* manager = s.create("FrogFightManager")->add<FrogFightManager>();
  hud.wire(*manager);
  auto* controller = s.create("FrogFightController")->add<FrogFightController>();
  manager->_frogFightController = controller;
  controller->_frogFightManager = manager;
  controller->CenterPartitionLine = halves->findChild("MiddleLine");
  controller->defaultParent = pond;
  controller->pondLayer = kPondLayer;

  const float column = std::min(halfWidth - kLeafRadius - kEdgeMargin, kWidestColumn);
  std::vector<FrogFightLeaf*> leaves;
  for (std::size_t i = 0; i < kLeaves.size(); ++i) {
    const LeafPlace& place = kLeaves[i];
    Entity* e = marker(s, "Leaf " + std::to_string(i), pond, {place.column * column, place.y, 0.f});
    addPondCollider(e, kLeafRadius);
    const bool home = i == 0 || i == 6;
    const Color ring = i == 0 ? colors::red : colors::blue;
    addSprite(e, leafSprite(home ? ring : colors::clear, home ? (i == 0 ? "red" : "blue") : "plain"), kLeafOrder);
    auto* leaf = e->add<FrogFightLeaf>();
    leaf->BlueRotationSpeed = place.turn;
    leaves.push_back(leaf);
    controller->Leafs.emplace_back(leaf);
  }

  for (bool red : {true, false}) {
    const Vec3 home = leaves[red ? 0 : 6]->transform().localPosition();
    Entity* climb = marker(s, red ? "RedStartPos" : "BlueStartPos", pond,
                           home + Vec3(0.f, red ? -kClimbFrom : kClimbFrom, 0.f), red ? 0.f : 180.f);
    (red ? controller->redStartPos : controller->blueStartPos) = climb;
    Entity* frog = buildFrog(s, pond, red, manager, *controller);
    frog->transform().setLocalPosition(climb->transform().localPosition());
    (red ? controller->RedFrog : controller->BlueFrog) = frog;
  }

  auto* spawner = s.create("FrogFightBeeSpawner", pond)->add<FrogFightBeeSpawner>();
  std::vector<Entity*> spots;
  for (std::size_t i = 0; i < kSpotBetween.size(); ++i) {
    const auto [a, b] = kSpotBetween[i];
    const Vec3 at = (leaves[static_cast<std::size_t>(a)]->transform().localPosition() +
                     leaves[static_cast<std::size_t>(b)]->transform().localPosition()) * 0.5f;
    Entity* spot = marker(s, "BeeSpot " + std::to_string(i), pond, at);
    spots.push_back(spot);
    spawner->spawnPositions.emplace_back(spot);
  }
  for (const BeeKind& kind : kBees) spawner->beesToSpawn.push_back(beeTemplate(kind));

  auto* bot = s.create("FrogFightBot")->add<FrogFightBot>();
  bot->_frogFightManager = manager;
  bot->controller = controller;
  bot->spawner = spawner;
  controller->bot = bot;
  fillPondTables(*bot, leaves, spots);

  for (bool red : {true, false}) {
    Entity* pop = s.create(red ? "RedPointPop" : "BluePointPop");
    (red ? manager->RedPointPop : manager->BluePointPop) = addSprite(pop, popSprite(red, 1), kPopOrder);
    for (int n = 1; n <= 3; ++n) (red ? manager->RedPopSprites : manager->BluePopSprites)[n - 1] = popSprite(red, n);
    pop->setActive(false);
  }

  Entity* audio = s.create("FrogFightAudio");
  manager->FrogJumpSound = audio->add<AudioSource>(jumpClip());
  manager->FrogWaterSound = audio->add<AudioSource>(SoundBank::get().stock(StockSound::Splash));
  manager->BeeEatenSound = audio->add<AudioSource>(gulpClip());
}

// ---- the catalogue ----------------------------------------------------------------------------

// A pond moment painted into a picture: the leaves (from a 9:16 screen), the
// frogs where the moment puts them, the bees on their spots.
struct Moment {
  Vec2 red{0.f, -3.6f}, blue{0.f, 3.6f};
  float redTurn = 0.f, blueTurn = 180.f;
  bool redLeap = false, blueLeap = false;
  std::vector<std::pair<Vec2, int>> bees;  // where, which kind
  std::vector<std::pair<Vec2, Vec2>> hops; // dotted jump lines
  bool blueSplash = false;
  int redScored = 0;  // the "+N" where the bee was eaten (none: 0)
  Vec2 scoredAt{0.f};
};

constexpr float kPictureColumn = 1.6f;

Vec2 leafAt(int i) { return {kLeaves[static_cast<std::size_t>(i)].column * kPictureColumn, kLeaves[static_cast<std::size_t>(i)].y}; }
Vec2 spotAt(int i) {
  const auto [a, b] = kSpotBetween[static_cast<std::size_t>(i)];
  return (leafAt(a) + leafAt(b)) * 0.5f;
}

void paintMoment(Painter& p, Vec2 c, float unit, const Moment& m) {
  auto at = [&](Vec2 v) { return c + v * unit; };
  for (int i = 0; i < static_cast<int>(kLeaves.size()); ++i)
    paintLeaf(p, at(leafAt(i)), kLeafRadius * unit, i == 0 ? colors::red : i == 6 ? colors::blue : colors::clear);
  for (auto [from, to] : m.hops) {
    const Vec2 d = to - from;
    for (int k = 1; k < 8; ++k) p.fill(sh::circle(at(from + d * (k / 8.f)), 0.05f * unit), colors::white.withAlpha(0.9f));
  }
  for (auto [where, kind] : m.bees) paintBee(p, at(where), kBees[static_cast<std::size_t>(kind)].size * unit, kBees[static_cast<std::size_t>(kind)]);
  if (m.blueSplash) {
    for (int i = 0; i < 3; ++i) p.fill(sh::ring(at(m.blue), (0.25f + 0.18f * i) * unit, (0.2f + 0.18f * i) * unit), colors::white.withAlpha(0.8f - 0.2f * i));
  } else {
    paintFrog(p, at(m.blue), kFrogSize * unit, false, m.blueLeap, m.blueTurn);
  }
  paintFrog(p, at(m.red), kFrogSize * unit, true, m.redLeap, m.redTurn);
  if (m.redScored > 0) {
    const Vec2 pop = at(m.scoredAt);
    p.fill(sh::circle(pop, 0.34f * unit), colors::white);
    p.fill(sh::circle(pop, 0.29f * unit), colors::red);
    stampWords(p.image(), "+" + std::to_string(m.redScored), static_cast<int>(0.3f * unit), pop, colors::white);
  }
}

Sprite pondFrame(const std::string& key, const Moment& m, const std::string& caption) {
  constexpr int kW = 560, kH = 1000;
  return art::paintSprite("frogfight:" + key, kW, kH, [&](Painter& p) {
    const float band = 110.f;
    const float unit = (kH - band) / 10.f;
    const Vec2 c{kW * 0.5f, (kH - band) * 0.5f};
    p.fill(sh::roundedBox({kW * 0.5f, c.y}, {kW * 0.5f, c.y}), art::radialGradient(c, kH * 0.6f, kWater, kWaterDeep));
    p.fill(sh::roundedBox({kW * 0.5f, 0.35f * unit}, {kW * 0.5f, 0.35f * unit}), kRedEdge);
    p.fill(sh::roundedBox({kW * 0.5f, kH - band - 0.35f * unit}, {kW * 0.5f, 0.35f * unit}), kBlueEdge);
    paintMoment(p, c, unit, m);
    p.fill(sh::roundedBox({kW * 0.5f, kH - band * 0.5f}, {kW * 0.5f, band * 0.5f}), colors::white);
    stampWords(p.image(), caption, 44, {kW * 0.5f, kH - band * 0.5f}, kInk);
  });
}

Sprite makeButton() {
  return art::paintSprite("frogfight:button", 400, 400, [](Painter& p) {
    const Vec2 c = p.centre();
    p.fill(sh::roundedBox(c, Vec2(196.f), 56.f), art::radialGradient(c, 280.f, kWater, kWaterDeep));
    paintLeaf(p, c + Vec2(-80.f, -90.f), 95.f, colors::red);
    paintLeaf(p, c + Vec2(90.f, 100.f), 95.f, colors::blue);
    paintBee(p, c + Vec2(95.f, -75.f), 110.f, kBees[2]);
    paintFrog(p, c + Vec2(-80.f, -90.f), 150.f, true, false);
    paintFrog(p, c + Vec2(90.f, 100.f), 150.f, false, false, 180.f);
  });
}

CatalogueArt makeArt() {
  CatalogueArt a;
  a.button = makeButton();
  a.title = MatchArt::titleCard("frogfight", "FROG FIGHT", 92, [](Painter& p, const art::Shape&) {
    paintLeaf(p, {120.f, 130.f}, 80.f, colors::red);
    paintFrog(p, {120.f, 130.f}, 110.f, true, false);
    paintBee(p, {980.f, 130.f}, 120.f, kBees[1]);
  });

  a.info = art::paintSprite("frogfight:info", 800, 1100, [](Painter& p) {
    Image& img = p.image();
    p.fill(sh::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), colors::white);
    p.fill(sh::roundedBox({400.f, 1030.f}, {380.f, 56.f}, 40.f), kBlueEdge);
    stampWords(img, "TAP YOUR HALF TO JUMP", 48, {400.f, 1030.f}, colors::white);
    // Each lesson's little pond on the left, its words on the right.
    for (float y : {800.f, 500.f})
      p.fill(sh::roundedBox({195.f, y}, {165.f, 125.f}, 30.f), art::radialGradient({195.f, y}, 200.f, kWater, kWaterDeep));
    // Jump when the frog faces a leaf.
    paintLeaf(p, {110.f, 760.f}, 70.f, colors::red);
    paintLeaf(p, {280.f, 850.f}, 62.f);
    for (int k = 1; k < 6; ++k) p.fill(sh::circle(Vec2(110.f, 760.f) + Vec2(170.f, 90.f) * (k / 6.f), 6.f), colors::white);
    paintFrog(p, {110.f, 760.f}, 100.f, true, false, -62.f);
    stampWords(img, "YOUR LEAF TURNS:\nJUMP WHEN YOU\nFACE A LEAF", 36, {590.f, 800.f}, kInk);
    // Eat the bees on the way.
    paintLeaf(p, {100.f, 500.f}, 62.f);
    paintLeaf(p, {290.f, 500.f}, 62.f);
    paintBee(p, {195.f, 500.f}, 80.f, kBees[0]);
    paintBee(p, {195.f, 410.f}, 90.f, kBees[2]);
    stampWords(img, "EAT BEES ON\nTHE WAY: BIG\nBEES SCORE MORE", 36, {590.f, 500.f}, kInk);
    stampWords(img, "MISS A LEAF: SPLASH!\nLAND ON THE OTHER\nFROG: IT FALLS IN", 40, {400.f, 245.f}, kInk);
    p.fill(sh::roundedBox({400.f, 80.f}, {380.f, 56.f}, 40.f), kRedEdge);
    stampWords(img, "FIRST TO 10 WINS!", 56, {400.f, 80.f}, colors::white);
  });

  a.background = art::gradientBox(540, 960, kWater, kWaterDeep);

  // Red waits facing a leaf, hops over a bee, lands on blue, blue splashes.
  Moment waiting;
  waiting.redTurn = 35.f;
  waiting.bees = {{spotAt(6), 0}, {spotAt(2), 2}, {spotAt(9), 1}};
  Moment hop;
  hop.red = leafAt(1);
  hop.redLeap = true;
  hop.redTurn = -30.f;
  hop.hops = {{leafAt(0), leafAt(1)}};
  hop.bees = {{spotAt(2), 2}, {spotAt(9), 1}};
  Moment across;
  across.red = leafAt(3);
  across.hops = {{leafAt(1), leafAt(3)}};
  across.bees = {{spotAt(9), 1}};
  across.redScored = 3;
  across.scoredAt = spotAt(2) + Vec2(0.45f, 0.f);
  across.blue = leafAt(7);
  across.blueTurn = 150.f;
  Moment knock;
  knock.red = leafAt(7);
  knock.redLeap = true;
  knock.hops = {{leafAt(3), leafAt(7)}};
  knock.blue = leafAt(7) + Vec2(0.6f, 0.9f);
  knock.blueSplash = true;
  a.tutorial = {
      pondFrame("tutorial1", waiting, "WAIT TO FACE A LEAF"),
      pondFrame("tutorial2", hop, "TAP: HOP!"),
      pondFrame("tutorial3", across, "HOP OVER BEES: +3"),
      pondFrame("tutorial4", knock, "KNOCK BLUE IN!"),
  };
  return a;
}

[[maybe_unused]] const bool registered = GameRegistry::add(
    {"FrogFight", "Frog Fight", "arena", buildFrogFightScene, makeArt, makeButton,
     "Your leaf turns: tap your half to jump onto the leaf you face, or splash back to the start. Eat bees on "
     "the way (big ones score more) and land on the other frog to knock it in. First to 10 wins."});

}  // namespace

}  // namespace duel::frogfight
