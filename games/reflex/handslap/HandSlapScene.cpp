// The hand-slap scene: two hands reach across the table to its middle, red's
// from the lower edge and blue's from the upper one. The attacker reaches
// over the other hand, raised, and slams it down; the defender snatches its
// hand back towards its own edge. Also the catalogue pictures.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/input/MultiTouchRayInput.h"
#include "common/motion/TweenAlphaLoop.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/TextStamp.h"
#include "games/reflex/handslap/HandSlapBot.h"
#include "games/reflex/handslap/HandSlapManager.h"
#include "games/reflex/handslap/HandSlapPlayer.h"
#include "games/reflex/handslap/HandSlapTrigger.h"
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

// First to five landed slaps (or flinches): a match of a minute or two.
constexpr int kMaxScore = 5;

// Red's hand, palm centre in world units; blue's is the same mirrored
// through the middle of the table. At rest the fingertips of the two hands
// nearly meet in the middle; the attacker rests a little further back.
constexpr Vec3 kRedDefendPos{0.f, -1.75f, 0.f};
constexpr Vec3 kRedAttackPos{0.f, -2.05f, 0.f};
// The timings make the game. A pull-away keeps the hand out of reach from
// 0.3 of its move after the tap until 0.1 s after the move, and a slap can
// land for the whole of its slap move. So the slap's speed decides where the
// moment to get away sits: the slower Easy and Medium slaps (the bot's, which
// slow red's too) move it later, and the pull-away is long enough that on
// Easy a defender gets away by tapping anywhere from a quarter to half a
// second into the wind-up, while a full-speed slap asks for a tap within
// 0.28 s. A pull-away that outlasts the slap it escaped costs its flinch
// point, so a slap takes its time to come back (HandSlapHand) and a quick
// pull-away is over before the turn passes, at every speed.
//
// The wind-up reaches over the other hand and lifts (drawn larger, as if
// nearer the eye).
constexpr Vec3 kRedWindUpPos{0.f, 0.95f, 0.f};
constexpr float kWindUpScale = 1.3f;
constexpr float kWindUpSeconds = 0.46f;
// The slap comes down on the other hand: a slam, or slow slaps would leave
// no moment to get away.
constexpr Vec3 kRedSlapPos{0.f, 1.15f, 0.f};
constexpr float kSlapScale = 0.92f;
constexpr float kSlapSeconds = 0.04f;
// The pull-away snatches the hand back towards its own edge, out of reach.
constexpr Vec3 kRedPullPos{0.f, -3.7f, 0.f};
constexpr float kPullSeconds = 0.6f;
// The bot snatches its hand back in a flash: out of reach for a short
// stretch only, so whether it gets away is its reaction against red's slap.
// Its slow reactions on Easy come after the slow slap has landed; Hard's
// quick ones catch the full-speed slap most of the time.
constexpr float kBotPullSeconds = 0.12f;

// The hand picture: palm centre in the middle, fingers up, in hand units.
constexpr float kHandPx = 128.f;  // texture pixels per world unit: crisp on big screens
constexpr Vec2 kHandSize{2.2f, 3.f};
constexpr float kSleeveWidth = 1.1f;
constexpr float kSleeveLength = 6.f;  // reaches past the screen's edge from any pose
constexpr float kSleeveTop = -0.45f;  // just under the palm, hiding the wrist
constexpr float kSleevePx = 100.f;    // a flat colour, but its edges stay smooth on big screens
constexpr float kEdge = 0.05f;        // the darker rim of hands and sleeves
constexpr Vec2 kSleeveSpriteSize{kSleeveWidth + 2.f * kEdge, kSleeveLength + 2.f * kEdge};
// The hittable part of a hand: the palm and the roots of the fingers.
constexpr Vec2 kHittableOffset{0.f, 0.35f};
constexpr float kHittableRadius = 0.62f;
// Where a slap comes down: the defender's palm at rest, and nothing of a
// hand that is pulled back.
constexpr Vec2 kSlapZoneCentre{0.f, 1.45f};  // blue's side; red's is mirrored
constexpr Vec2 kSlapZoneSize{1.5f, 1.2f};

// Drawing order: the defender's hand, both sleeves, the attacker's hand on
// top (the manager switches the hands between 0 and 2), turn arrows, sparks.
constexpr int kSleeveOrder = 1;
constexpr int kArrowOrder = 3;
constexpr int kSparkOrder = 4;

// The turn arrow beside the attacker's hand, pointing at the other side,
// with "SLAP!" under it; kept clear of the screen's edge on narrow phones.
constexpr Vec2 kArrowSize{1.f, 1.6f};
constexpr float kArrowX = 1.8f;
constexpr float kArrowY = -2.6f;  // red's; blue's is mirrored and turned
constexpr float kArrowEdgeGap = 0.1f;
constexpr float kHandReach = 1.05f;  // a resting hand's thumb, from the middle of the table
// While a slap runs the arrow blinks quickly: four times in its second.
constexpr float kBlinkFade = 0.12f;
constexpr float kBlinkAlpha = 0.25f;

// A landed slap throws gold sparks from where the hands meet. Both bursts
// sit there: the second one plays for landed slaps on either side.
constexpr Vec3 kSparkPos{0.f, 0.f, 0.f};
constexpr int kSparkCount = 26;
constexpr float kSparkSpread = 0.7f;

// Colours.
constexpr Color kRedTable = Color::hex(0xFFCDD2);
constexpr Color kRedTableEdge = Color::hex(0xEF9A9A);
constexpr Color kBlueTable = Color::hex(0xBBDEFB);
constexpr Color kBlueTableEdge = Color::hex(0x90CAF9);
constexpr Color kSkin = art::palette::skin;
constexpr Color kSkinEdge = Color::hex(0xC98A4B);
constexpr Color kNail = Color::hex(0xFFE0B2);
constexpr Color kInk = art::palette::ink;
constexpr Color kGold = art::palette::gold;

// ---- painting ---------------------------------------------------------------

struct Finger {
  Vec2 base, tip;
};
// Hand units: palm centre at the origin, fingers up, thumb to the right.
constexpr Finger kFingers[4] = {{{-0.39f, 0.3f}, {-0.42f, 1.05f}},
                                {{-0.13f, 0.35f}, {-0.14f, 1.25f}},
                                {{0.13f, 0.35f}, {0.14f, 1.2f}},
                                {{0.39f, 0.3f}, {0.42f, 0.95f}}};
constexpr float kFingerRadius = 0.13f;

// A hand in painter pixels: palm at `palm`, `unit` pixels per hand unit,
// fingers up or (turned half round) down.
void paintHand(art::Painter& p, Vec2 palm, float unit, bool down) {
  auto at = [&](Vec2 v) { return palm + (down ? -v : v) * unit; };
  Shape palmShape = shapes::roundedBox(at({0.f, -0.05f}), Vec2(0.55f) * unit, 0.3f * unit);
  Shape thumb = shapes::capsule(at({0.42f, -0.25f}), at({0.84f, 0.28f}), 0.14f * unit);
  std::vector<Shape> fingers;
  for (const Finger& f : kFingers) fingers.push_back(shapes::capsule(at(f.base), at(f.tip), kFingerRadius * unit));
  std::vector<Shape> all = fingers;
  all.push_back(palmShape);
  all.push_back(thumb);
  p.fill(art::unite(all).offset(kEdge * unit), kSkinEdge);
  p.fill(palmShape, kSkin);
  p.fill(thumb, kSkin);
  // Slightly thinner fingers leave dark lines where they meet.
  for (const Shape& f : fingers) p.fill(f.offset(-0.02f * unit), kSkin);
  for (const Finger& f : kFingers) {
    Vec2 dir = glm::normalize(f.tip - f.base);
    p.fill(shapes::circle(at(f.tip - dir * 0.03f), 0.075f * unit), kNail);
  }
  // Two creases across the palm.
  Color crease = art::shade(kSkin, -0.12f);
  p.fill(shapes::polyline({at({-0.42f, 0.12f}), at({-0.05f, 0.2f}), at({0.38f, 0.1f})}, 0.04f * unit), crease);
  p.fill(shapes::polyline({at({-0.3f, -0.2f}), at({0.1f, -0.1f}), at({0.3f, -0.3f})}, 0.04f * unit), crease);
}

// A sleeve in the side's colour with a white cuff: from `top` (its end at
// the palm) `length` hand units up (out = 1) or down (out = -1), cut to `clip`.
void paintSleeve(art::Painter& p, Vec2 top, float unit, float out, Color side, float length, const Shape& clip) {
  Vec2 centre = top + Vec2(0.f, out * length * 0.5f * unit);
  Vec2 half(kSleeveWidth * 0.5f * unit, length * 0.5f * unit);
  p.fill(art::intersect(shapes::roundedBox(centre, half + Vec2(kEdge * unit), 0.2f * unit), clip),
         art::shade(side, -0.3f));
  p.fill(art::intersect(shapes::roundedBox(centre, half, 0.18f * unit), clip), side);
  Vec2 cuff = top + Vec2(0.f, out * 0.22f * unit);
  p.fill(art::intersect(shapes::roundedBox(cuff, Vec2(kSleeveWidth * 0.5f, 0.09f) * unit, 0.05f * unit), clip),
         colors::white);
}


// Words with a white rim, so they read over any colour.
void rimmedWords(art::Painter& p, const std::string& text, int px, Vec2 centre, Color tint) {
  const float rim = std::max(2.f, px * 0.06f);
  for (int i = 0; i < 8; ++i) {
    float a = i * 0.785398f;
    stampWords(p.image(), text, px, centre + Vec2(std::cos(a), std::sin(a)) * rim, colors::white);
  }
  stampWords(p.image(), text, px, centre, tint);
}

// An arrow from `tail` to `tip` in a side's colour with a white rim.
void paintArrow(art::Painter& p, Vec2 tail, Vec2 tip, float width, Color side) {
  Shape a = shapes::arrow(tail, tip, width, width * 1.4f, width * 2.4f);
  p.fill(a.offset(width * 0.18f), colors::white);
  p.fill(a, side);
}

// A burst of gold around a point: a landed slap.
void paintSmack(art::Painter& p, Vec2 at, float radius) {
  p.fill(shapes::star(at, 10, radius, radius * 0.55f), colors::white);
  p.fill(shapes::star(at, 10, radius * 0.85f, radius * 0.45f), kGold);
}

Sprite handSprite() {
  const int w = static_cast<int>(kHandSize.x * kHandPx), h = static_cast<int>(kHandSize.y * kHandPx);
  return art::paintSprite("handslap:hand", w, h, [](art::Painter& p) { paintHand(p, p.centre(), kHandPx, false); });
}

Sprite sleeveSprite(Color side) {
  const int w = static_cast<int>(kSleeveSpriteSize.x * kSleevePx);
  const int h = static_cast<int>(kSleeveSpriteSize.y * kSleevePx);
  return art::paintSprite(art::SpriteKey("handslap:sleeve", side), w, h, [side, w, h](art::Painter& p) {
    Shape all = shapes::roundedBox(p.centre(), p.centre());
    paintSleeve(p, {w * 0.5f, h - kEdge * kSleevePx}, kSleevePx, -1.f, side, kSleeveLength, all);
  });
}

// A turn marker: an arrow in a side's colour and a word or two under it,
// upright for the player it faces. The arrow points across the table
// (`across`) or back towards that player's own edge.
Sprite markerSprite(const std::string& key, Color side, bool across, std::initializer_list<const char*> lines) {
  const int w = static_cast<int>(kArrowSize.x * kHandPx), h = static_cast<int>(kArrowSize.y * kHandPx);
  std::vector<std::string> words(lines.begin(), lines.end());
  return art::paintSprite(art::SpriteKey("handslap:" + key, side), w, h, [side, w, h, across, words](art::Painter& p) {
    const float low = words.size() > 1 ? 0.42f : 0.3f;  // two lines of words leave a shorter arrow
    if (across) paintArrow(p, {w * 0.5f, h * low}, {w * 0.5f, h * 0.96f}, w * 0.2f, side);
    else paintArrow(p, {w * 0.5f, h * 0.96f}, {w * 0.5f, h * low}, w * 0.2f, side);
    const int px = static_cast<int>(w * 0.27f);
    for (std::size_t i = 0; i < words.size(); ++i) {
      const float y = h * (words.size() > 1 ? 0.27f - 0.15f * static_cast<float>(i) : 0.13f);
      rimmedWords(p, words[i], px, {w * 0.5f, y}, side);
    }
  });
}

// ---- catalogue pictures --------------------------------------------------------

// A moment of a round drawn as a picture of the table, in world units like
// the scene itself: each hand's palm height and size.
struct TablePicture {
  float redPalmY = kRedDefendPos.y;
  float redScale = 1.f;
  float bluePalmY = -kRedDefendPos.y;
  float blueScale = 1.f;
  bool redOnTop = true;       // red attacks
  int arrow = 0;              // the turn arrow shown: 0 none, 1 red's, 2 blue's
  bool smack = false;         // the slap landed
  bool pullArrow = false;     // blue is snatching its hand back
  std::string badge;          // a word over the table ("+1", "MISS!")
  Color badgeColor = kInk;
  std::string caption;        // a line along the bottom edge
};

// Paints the picture into the box `half` around `centre`, `scale` pixels
// per world unit, with the world point (0, lookY) in the middle of the box.
void paintTable(art::Painter& p, Vec2 centre, Vec2 half, float scale, float lookY, const TablePicture& t) {
  const Vec2 origin = centre - Vec2(0.f, lookY * scale);  // the middle of the table
  const Vec2 low = centre - half, high = centre + half;
  const Shape box = shapes::roundedBox(centre, half, 0.06f * half.x);
  auto band = [&](float from, float to) {
    const Vec2 middle(centre.x, (from + to) * 0.5f);
    return art::intersect(box, shapes::roundedBox(middle, {half.x, std::abs(to - from) * 0.5f}));
  };
  p.fill(band(origin.y, high.y), art::linearGradient({centre.x, high.y}, kBlueTableEdge, origin, kBlueTable));
  p.fill(band(low.y, origin.y), art::linearGradient(origin, kRedTable, {centre.x, low.y}, kRedTableEdge));
  p.fill(art::intersect(box, shapes::roundedBox(origin, {half.x, 0.04f * scale})), colors::white);

  auto palmAt = [&](float y) { return origin + Vec2(0.f, y * scale); };
  const float sleeveLength = 2.f * half.y / scale + 8.f;  // always past the box's edge
  auto blueHand = [&] {
    float unit = scale * t.blueScale;
    Vec2 palm = palmAt(t.bluePalmY);
    paintSleeve(p, palm - Vec2(0.f, kSleeveTop * unit), unit, 1.f, colors::blue, sleeveLength, box);
    paintHand(p, palm, unit, true);
  };
  auto redHand = [&] {
    float unit = scale * t.redScale;
    Vec2 palm = palmAt(t.redPalmY);
    paintSleeve(p, palm + Vec2(0.f, kSleeveTop * unit), unit, -1.f, colors::red, sleeveLength, box);
    paintHand(p, palm, unit, false);
  };
  if (t.redOnTop) {
    blueHand();
    if (t.smack) paintSmack(p, palmAt(kSlapZoneCentre.y), 1.4f * scale);
    redHand();
  } else {
    redHand();
    if (t.smack) paintSmack(p, palmAt(-kSlapZoneCentre.y), 1.4f * scale);
    blueHand();
  }
  if (t.pullArrow) {
    float x = 1.4f * scale;
    paintArrow(p, palmAt(1.6f) + Vec2(x, 0.f), palmAt(3.4f) + Vec2(x, 0.f), 0.3f * scale, colors::blue);
  }
  // The turn arrow beside its side's hand, inside the box whatever it shows.
  if (t.arrow != 0) {
    const bool blue = t.arrow == 2;
    const float x = std::min(kArrowX * scale, half.x - 0.5f * scale);
    const Vec2 mid = blue ? Vec2(centre.x - x, high.y - 1.3f * scale) : Vec2(centre.x + x, low.y + 1.9f * scale);
    const float dir = blue ? -1.f : 1.f;
    paintArrow(p, mid - Vec2(0.f, dir * 0.6f * scale), mid + Vec2(0.f, dir * 0.6f * scale), 0.28f * scale,
               blue ? colors::blue : colors::red);
  }
  if (!t.badge.empty())
    rimmedWords(p, t.badge, static_cast<int>(0.65f * scale), {centre.x - half.x * 0.55f, origin.y + 0.6f * scale},
                t.badgeColor);
  if (!t.caption.empty()) {
    Vec2 at(centre.x, low.y + 0.55f * scale);
    p.fill(shapes::roundedBox(at, {half.x - 0.25f * scale, 0.4f * scale}, 0.4f * scale), kInk.withAlpha(0.85f));
    stampWords(p.image(), t.caption, static_cast<int>(0.42f * scale), at, colors::white);
  }
}

// Pictures of a few units of the table around the hands, large enough to read.
constexpr float kPictureUnits = 7.4f;
constexpr float kPictureLookY = 0.3f;

Sprite tablePicture(const std::string& key, int px, const TablePicture& t) {
  return art::paintSprite("handslap:" + key, px, px, [px, &t](art::Painter& p) {
    paintTable(p, p.centre(), p.centre() - Vec2(2.f), px / kPictureUnits, kPictureLookY, t);
  });
}

TablePicture redReady() {
  TablePicture t;
  t.redPalmY = kRedAttackPos.y;
  t.arrow = 1;
  return t;
}

TablePicture redReachesOver() {
  TablePicture t;
  t.redPalmY = kRedWindUpPos.y;
  t.redScale = kWindUpScale;
  t.arrow = 1;
  return t;
}

TablePicture redSlapLands() {
  TablePicture t;
  t.redPalmY = kRedSlapPos.y;
  t.redScale = kSlapScale;
  t.smack = true;
  t.arrow = 1;
  return t;
}

TablePicture bluePullsAway() {
  TablePicture t = redReachesOver();
  t.bluePalmY = -kRedPullPos.y;
  t.pullArrow = true;
  return t;
}

// ---- sounds ---------------------------------------------------------------------

// One layer of a sound: a wave swept from `hz` to `endHz` through an envelope.
Tone layer(Wave wave, float hz, float endHz, float length, float gain, Envelope envelope) {
  Tone t;
  t.wave = wave;
  t.hz = hz;
  t.endHz = endHz;
  t.length = length;
  t.gain = gain;
  t.envelope = envelope;
  return t;
}

// A landed slap: a bright crack of skin on skin over a short low thump.
ClipPtr slapHitClip() {
  return SoundBank::get().make("handslap-hit", [] {
    return Synth::render("handslap-hit",
                         {layer(Wave::Noise, 7000.f, 1800.f, 0.02f, 1.f, {0.001f, 0.07f, 0.f, 0.05f}),
                          layer(Wave::Triangle, 950.f, 380.f, 0.02f, 0.45f, {0.001f, 0.05f, 0.f, 0.04f}),
                          layer(Wave::Sine, 190.f, 70.f, 0.05f, 0.7f, {0.002f, 0.1f, 0.f, 0.06f})},
                         0.85f);
  });
}

// A slap into thin air: a rising rush of air.
ClipPtr slapMissClip() {
  return SoundBank::get().make("handslap-miss", [] {
    return Synth::render("handslap-miss", {layer(Wave::Noise, 500.f, 2800.f, 0.16f, 0.8f, {0.05f, 0.08f, 0.5f, 0.1f})},
                         0.55f);
  });
}

// ---- building ---------------------------------------------------------------

// A hand of one side: hand picture, sleeve, hittable palm. `blue` turns it to
// face down from the upper edge.
template <class HandClass>
HandClass* buildHand(Scene& s, const std::string& name, bool blue, HandSlapManager* manager, float pullSeconds) {
  Entity* e = s.create(name);
  // Blue's hands wait switched off, so the hand that plays sets itself up
  // only once the mode and difficulty are known.
  if (blue) e->setActive(false);
  const float side = blue ? -1.f : 1.f;
  auto mirror = [side](Vec3 v) { return Vec3(v.x, v.y * side, v.z); };
  e->transform().setPosition(mirror(kRedDefendPos));
  if (blue) e->transform().setLocalEuler({0.f, 0.f, 180.f});
  auto* sprite = e->add<SpriteRenderer>(handSprite());
  sprite->drawSize = kHandSize;

  Entity* sleeve = s.create(name + "Sleeve", e);
  auto* sleeveSpriteRenderer = sleeve->add<SpriteRenderer>(sleeveSprite(blue ? colors::blue : colors::red));
  sleeveSpriteRenderer->drawSize = kSleeveSpriteSize;
  sleeveSpriteRenderer->orderInLayer = kSleeveOrder;
  sleeve->transform().setLocalPosition({0.f, kSleeveTop + kEdge - kSleeveSpriteSize.y * 0.5f, 0.f});

  Entity* hittable = s.create(name + "Hittable", e);
  hittable->transform().setLocalPosition(Vec3(kHittableOffset, 0.f));
  hittable->add<CircleCollider>(kHittableRadius)->setSensor(true);

  auto* hand = e->add<HandClass>();
  hand->manager = manager;
  hand->defendCollider = hittable;
  hand->attackPos = mirror(kRedAttackPos);
  hand->defendPos = mirror(kRedDefendPos);
  hand->attackMove1 = {mirror(kRedWindUpPos), Vec3(kWindUpScale), kWindUpSeconds, 1.f};
  hand->attackMove2 = {mirror(kRedSlapPos), Vec3(kSlapScale), kSlapSeconds, 1.f};
  hand->defendMove = {mirror(kRedPullPos), Vec3(1.f), pullSeconds, 1.f};
  return hand;
}

HandSlapTrigger* slapZone(Scene& s, const std::string& name, bool onRed, Entity* target) {
  Entity* e = s.create(name);
  e->transform().setPosition(Vec3(kSlapZoneCentre.x, kSlapZoneCentre.y * (onRed ? -1.f : 1.f), 0.f));
  e->add<BoxCollider>(kSlapZoneSize)->setSensor(true);
  auto* t = e->add<HandSlapTrigger>();
  t->targetCollider = Ref<Collider>(target->get<Collider>());
  e->setActive(false);  // on only while a slap comes down
  return t;
}

// A marker on a side's spot beside its hand; `turned` faces it to blue.
Entity* marker(Scene& s, const std::string& name, const Sprite& look, bool blueSpot, bool turned, float x) {
  Entity* e = s.create(name);
  e->transform().setPosition({blueSpot ? -x : x, blueSpot ? -kArrowY : kArrowY, 0.f});
  if (turned) e->transform().setLocalEuler({0.f, 0.f, 180.f});
  auto* r = e->add<SpriteRenderer>(look);
  r->drawSize = kArrowSize;
  r->orderInLayer = kArrowOrder;
  e->setActive(false);  // shown when play begins
  return e;
}

Entity* turnArrow(Scene& s, const std::string& name, const Sprite& look, bool blueSpot, bool turned, float x) {
  Entity* e = marker(s, name, look, blueSpot, turned, x);
  auto* blink = e->add<TweenAlphaLoop>();
  blink->duration = kBlinkFade;
  blink->finalAlpha = kBlinkAlpha;
  blink->easeType = Ease::SineInOut;
  blink->resetOnDisable = true;  // a steady arrow is a solid one
  blink->setEnabled(false);      // blinks only while its side's slap runs
  return e;
}

ParticleSystem* sparks(Scene& s, const std::string& name) {
  Entity* e = s.create(name);
  e->transform().setPosition(kSparkPos);
  auto* p = e->add<ParticleSystem>();
  p->playOnStart = false;
  p->looping = false;
  p->rate = 0.f;
  p->bursts = {{0.f, kSparkCount}};
  p->lifetime = {0.35f, 0.6f};
  p->speed = {2.5f, 5.f};
  p->emitRadius = kSparkSpread;
  p->startSize = {0.22f, 0.45f};
  p->sizeOverLife = {1.f, 0.3f};
  p->alphaOverLife = {1.f, 0.f};
  p->startColor = {kGold, colors::white};
  p->rotationSpeed = {-360.f, 360.f};
  p->sprite = art::star(64, colors::white);
  p->orderInLayer = kSparkOrder;
  e->setActive(false);
  return p;
}

}  // namespace

void buildHandSlapScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kBlueTable, kCameraSize);
  const float halfWidth = cam->halfWidth();

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::StartPanel);

  // The table: red's half and blue's, paler towards the middle.
  const SideHalves halves{.redEdge = kRedTableEdge, .redMiddle = kRedTable, .blueEdge = kBlueTableEdge,
                          .blueMiddle = kBlueTable, .lineWidth = 0.08f, .order = -10};
  const float tableWidth = 2.f * halfWidth + 2.f;
  Entity* table = halves.build(s, "Table", tableWidth, kCameraSize);

  auto* manager = s.create("HandSlapManager")->add<HandSlapManager>();
  manager->maxScore = kMaxScore;
  manager->gamePanel = table;

  HandSlapPlayer* red = buildHand<HandSlapPlayer>(s, "RedHand", false, manager, kPullSeconds);
  red->player = Player::Player1;
  HandSlapPlayer* blue = buildHand<HandSlapPlayer>(s, "BlueHand", true, manager, kPullSeconds);
  blue->player = Player::Player2;
  HandSlapBot* bot = buildHand<HandSlapBot>(s, "BotHand", true, manager, kBotPullSeconds);
  // The bot holds its slap while red's hand is pulled away: nothing to hit.
  bot->detectCollider = Ref<Collider>(red->defendCollider->get<Collider>());

  manager->player1 = &red->entity();
  manager->player2 = &blue->entity();
  manager->bot = &bot->entity();
  manager->player1Trigger = slapZone(s, "RedSlapZone", false, blue->defendCollider.get());
  manager->player1BotTrigger = slapZone(s, "RedSlapZoneOnBot", false, bot->defendCollider.get());
  manager->player2Trigger = slapZone(s, "BlueSlapZone", true, red->defendCollider.get());

  auto* input = s.create("TouchInput")->add<MultiTouchRayInput>();
  input->addHalfAreas(tableWidth, kCameraSize);
  manager->input = input;

  const float arrowX = std::min(kArrowX, halfWidth - kArrowSize.x * 0.5f - kArrowEdgeGap);
  if (arrowX - kArrowSize.x * 0.5f < kHandReach)
    DebugLog::write("HandSlap: the screen is too narrow for the turn arrows beside the hands (" +
                    std::to_string(2.f * halfWidth) + " units wide); they are drawn over the hands.");
  // Each side's spot shows "SLAP!" while it attacks and, to a human
  // defender, "PULL AWAY!" while the other side does.
  manager->player1Arrow = turnArrow(s, "RedArrow", markerSprite("slap", colors::red, true, {"SLAP!"}), false, false, arrowX);
  manager->player2Arrow = turnArrow(s, "BlueArrow", markerSprite("slap", colors::blue, true, {"SLAP!"}), true, true, arrowX);
  manager->player1PullHint = marker(s, "RedPullHint", markerSprite("pull", colors::red, false, {"PULL", "AWAY!"}),
                                    false, false, arrowX);
  manager->player2PullHint = marker(s, "BluePullHint", markerSprite("pull", colors::blue, false, {"PULL", "AWAY!"}),
                                    true, true, arrowX);
  // The bot reads nothing: its marker faces red, its arrow pointing at red's hand.
  manager->botArrow = turnArrow(s, "BotArrow", markerSprite("bot", colors::blue, false, {"BOT'S", "TURN"}), true,
                                false, arrowX);
  manager->hitP1 = sparks(s, "HitP1");
  manager->hitP2 = sparks(s, "HitP2");

  manager->slapHit = slapHitClip();
  manager->slapMiss = slapMissClip();

  hud.wire(*manager);
  Ref<HandSlapManager> ref(manager);
  if (hud.startPanel) hud.startPanel->startEvent.add([ref] {
      if (ref) ref->SetTurn();
    });
}

Sprite makeHandSlapButton() {
  TablePicture button = redSlapLands();
  button.arrow = 0;
  return art::paintSprite("handslap:button", 400, 400, [&button](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), Vec2(198.f), 56.f), kInk);
    paintTable(p, p.centre(), Vec2(190.f), 80.f, kSlapZoneCentre.y, button);
  });
}

CatalogueArt makeHandSlapArt() {
  CatalogueArt a;
  a.button = makeHandSlapButton();

  a.title = MatchArt::titleCard("handslap", "HAND SLAP", 100, [](art::Painter& p, const Shape&) {
    paintHand(p, {120.f, 95.f}, 80.f, false);
    paintHand(p, {980.f, 165.f}, 80.f, true);
  });

  a.info = art::paintSprite("handslap:info", 800, 1100, [](art::Painter& p) {
    Image& img = p.image();
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), art::palette::paper);
    p.fill(shapes::roundedBox({400.f, 1035.f}, {380.f, 50.f}, 40.f), colors::blue);
    stampWords(img, "DEFENDER: TAP TO PULL AWAY", 42, {400.f, 1035.f}, colors::white);
    TablePicture dodge = bluePullsAway();
    dodge.badge = "MISS!";
    paintTable(p, {400.f, 690.f}, {370.f, 280.f}, 70.f, 1.f, dodge);
    p.fill(shapes::roundedBox({400.f, 345.f}, {380.f, 50.f}, 40.f), colors::red);
    stampWords(img, "ATTACKER: TAP TO SLAP", 44, {400.f, 345.f}, colors::white);
    stampWords(img, "SLAP LANDS: +1, SLAP AGAIN", 38, {400.f, 245.f}, kInk);
    stampWords(img, "SLAP MISSES: THE TURN PASSES", 38, {400.f, 175.f}, kInk);
    stampWords(img, "PULL AWAY FOR NOTHING:", 38, {400.f, 105.f}, kInk);
    stampWords(img, "+1 FOR THE OTHER SIDE", 38, {400.f, 50.f}, kInk);
  });

  a.background = art::gradientBox(540, 960, kBlueTableEdge, kRedTableEdge);

  // Red reaches over and lands a slap, then slaps again and blue gets away.
  TablePicture ready = redReady();
  ready.caption = "RED ATTACKS";
  TablePicture reach = redReachesOver();
  reach.caption = "TAP: SLAP!";
  TablePicture landed = redSlapLands();
  landed.badge = "+1";
  landed.badgeColor = colors::red;
  landed.caption = "HIT! RED SLAPS AGAIN";
  TablePicture dodge = bluePullsAway();
  dodge.caption = "BLUE TAPS: PULL AWAY";
  TablePicture passed;
  passed.redOnTop = false;
  passed.bluePalmY = -kRedAttackPos.y;
  passed.arrow = 2;
  passed.badge = "MISS!";
  passed.caption = "BLUE'S TURN";
  a.tutorial = {tablePicture("tutorial1", 400, ready), tablePicture("tutorial2", 400, reach),
                tablePicture("tutorial3", 400, landed), tablePicture("tutorial4", 400, dodge),
                tablePicture("tutorial5", 400, passed)};
  return a;
}

namespace {
[[maybe_unused]] const bool registered =
    GameRegistry::add({"HandSlap", "Hand Slap", "reflex", buildHandSlapScene, makeHandSlapArt, makeHandSlapButton,
                        "Attacker: tap to slap. Defender: tap to pull away. A slap that lands scores and slaps "
                        "again; a miss passes the attack. Pulling away too soon gives a point away. First to " +
                            std::to_string(kMaxScore) + " wins."});
}  // namespace

}  // namespace duel
