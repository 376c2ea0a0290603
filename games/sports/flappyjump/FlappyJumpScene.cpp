// The flappy jump scene: a sky split into red's lower and blue's upper half,
// grass below and a cloud bank above, two bouncing balls in one lane, hoops
// that drift in from the right, the match panels of the count-down flow,
// and the game's pictures for the catalogue.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextStamp.h"
#include "games/sports/flappyjump/FlappyJumpBot.h"
#include "games/sports/flappyjump/FlappyJumpController.h"
#include "games/sports/flappyjump/FlappyJumpLane.h"
#include "games/sports/flappyjump/FlappyJumpManager.h"
#include "games/sports/flappyjump/FlappyJumpRing.h"
#include "games/sports/flappyjump/FlappyJumpRingDetector.h"
#include "games/sports/flappyjump/FlappyJumpRingSpawner.h"
#include "shell/GameRegistry.h"
#include "shell/MatchArt.h"
#include "shell/MatchHud.h"
#include "shell/SideHalves.h"

namespace duel {

namespace {

namespace shapes = art::shapes;
using art::Painter;
using art::Shape;

// ---- the field ------------------------------------------------------------------

// The usual 10-unit-high world; wider screens see more sky on each side.
constexpr float kCameraSize = 5.f;
// The grass and the cloud bank: the balls bounce between them. Each stops
// just short of its side's row of score and back button, so a ball at rest
// never sits under them.
constexpr float kGroundTop = -4.f;
constexpr float kCloudsBottom = 4.f;
constexpr float kBorderDepth = 2.f;  // thick enough that no fall gets through in one step

// ---- the balls ----
// Left of the middle, so a hoop is seen coming for a couple of seconds. The
// two lanes lie closer than a ball is wide: the balls bump when they meet at
// one height and never hide each other; blue meets a hoop a fifth of a second
// before red, less than a tap's reaction.
constexpr float kLaneX = -0.7f;
constexpr float kLaneGap = 0.44f;
constexpr float kRedLaneX = kLaneX - 0.5f * kLaneGap;
constexpr float kBlueLaneX = kLaneX + 0.5f * kLaneGap;
constexpr float kBallRadius = 0.34f;
// Twice the world's gravity: a tap's upward speed of 10 lifts a ball about
// 2.5 units in half a second, so a hoop at the top of its range is three or
// four taps up from the grass.
constexpr float kBallGravity = 2.f;
// Heavy enough that a tap's torque of -200 turns a ball by about 500°/s,
// a clear spin on the bot's unclamped ball; the players' balls are held to
// 45°/s by their controllers.
constexpr float kBallMass = 8.f;
constexpr float kBallSpinDamping = 2.f;  // the bot's spin settles within a second
// Slippery: a spinning ball does not roll off along the grass or a rim.
constexpr float kBallFriction = 0.f;
constexpr float kBallBounce = 0.35f;  // a small hop on landing
// The balls start a little apart in height, so both are seen from the start.
constexpr float kRedStartY = -1.2f;
constexpr float kBlueStartY = 1.2f;
// The pull back to the lane after a rim's knock: back within about a second, without swinging past.
constexpr float kLaneStiffness = 6.f;
constexpr float kLaneDamping = 5.f;

// ---- the hoops ----
// Heights of the hoops' middles: the whole band between the two halves'
// far rows, so some hoops are easy for one side's rhythm and some for the other.
constexpr float kBottomRange = -2.3f;
constexpr float kUpperRange = 2.3f;
// A hoop seen a little from above: a flat ring, its two posts at the ends.
// The mouth between the posts is 1.9 units wide, so a ball (0.68 across)
// drops through when it is within 0.6 of the middle: about 0.6 s of a
// hoop's pass at 2 units a second. Narrower, the bot (which climbs again as
// soon as it is under a hoop's middle) took one hoop in five and a match
// against an idle red lasted four minutes; at this width it takes nearly
// one in three and holds its own against a casual player.
constexpr float kHoopHalfWidth = 1.1f;
constexpr float kHoopHalfDepth = 0.26f;  // the ring's look from above
constexpr float kRimThickness = 0.09f;
constexpr float kPostRadius = 0.1f;
constexpr float kPostX = kHoopHalfWidth - kPostRadius + 0.05f;
constexpr float kMouthHalfWidth = kPostX - kPostRadius;
// The scoring trigger across the mouth: thin, so a falling ball is out below
// it soon after its middle passes the hoop's, but a ball still overlaps it
// for 0.8 units of its fall, several physics steps at any speed it reaches.
constexpr float kDetectorHalfHeight = 0.06f;
constexpr float kPostBounce = 0.5f;
// Hoops appear and leave just beyond the widest screen's edges.
constexpr float kHoopEdgeMargin = 0.4f;

// Drawing order, back to front.
enum Order { kSkyOrder = -10, kCloudOrder = -8, kHoopBackOrder = 0, kBallOrder = 2, kHoopFrontOrder = 5,
             kSparkleOrder = 6, kBorderOrder = 7, kSignOrder = 8 };

// Sprites are painted at twice the world's 100 pixels a unit so they stay sharp on large screens.
constexpr float kPpu = 200.f;

// ---- colours ----
constexpr Color kRedSkyEdge = Color::hex(0xF8BBD0);
constexpr Color kRedSkyMiddle = Color::hex(0xFFEBEE);
constexpr Color kBlueSkyEdge = Color::hex(0x90CAF9);
constexpr Color kBlueSkyMiddle = Color::hex(0xE3F2FD);
constexpr Color kGrass = Color::hex(0x7CB342);
constexpr Color kGrassDark = Color::hex(0x558B2F);
constexpr Color kSoil = Color::hex(0x8D6E63);
constexpr Color kCloud = Color::hex(0xFFFFFF);
constexpr Color kCloudShade = Color::hex(0xCFD8DC);
constexpr Color kHoop = Color::hex(0xFFB300);
constexpr Color kHoopDark = Color::hex(0xE65100);
constexpr Color kHoopLight = Color::hex(0xFFE082);
constexpr Color kInk = art::palette::ink;
constexpr Color kGold = art::palette::gold;

Color sideColor(bool red) { return red ? colors::red : colors::blue; }

// ---- painting (painter pixels, y up) ------------------------------------------------------

// An ellipse as a polygon: plenty of points for a smooth rim at these sizes.
Shape ellipse(Vec2 c, Vec2 r) {
  std::vector<Vec2> points;
  constexpr int kPoints = 72;
  for (int i = 0; i < kPoints; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / kPoints;
    points.push_back(c + Vec2(std::cos(a) * r.x, std::sin(a) * r.y));
  }
  return shapes::polygon(points);
}

// Everything above (or below) a height, within a generous box.
Shape halfPlane(float y, bool above) {
  return above ? Shape([y](Vec2 p) { return y - p.y; }, art::Bounds{{-1e4f, y}, {1e4f, 1e4f}})
               : Shape([y](Vec2 p) { return p.y - y; }, art::Bounds{{-1e4f, -1e4f}, {1e4f, y}});
}

// A ball of the side's colour with a white stripe and a bright eye, so its
// spin shows at a glance.
void paintBall(Painter& p, Vec2 c, float r, bool red) {
  const Color body = sideColor(red);
  p.fill(shapes::circle(c, r), art::shade(body, -0.45f));
  p.fill(shapes::circle(c, r * 0.9f), art::radialGradient(c + Vec2(-0.35f, 0.35f) * r, 1.4f * r,
                                                            art::shade(body, 0.35f), body));
  p.fill(intersect(shapes::circle(c, r * 0.9f),
                   shapes::capsule(c + Vec2(-r, -0.55f * r), c + Vec2(r, 0.05f * r), 0.13f * r)),
         colors::white.withAlpha(0.85f));
  const Vec2 eye = c + Vec2(0.32f, 0.3f) * r;
  p.fill(shapes::circle(eye, 0.27f * r), colors::white);
  p.fill(shapes::circle(eye + Vec2(0.07f, 0.f) * r, 0.14f * r), kInk);
  p.fill(shapes::circle(eye + Vec2(0.11f, 0.06f) * r, 0.05f * r), colors::white);
}

// A hoop's ring around `c`, `unit` pixels a world unit: the far half
// (behind the balls), the near half (in front of them) or both.
enum class HoopPart { Back, Front, Whole };
void paintHoop(Painter& p, Vec2 c, float unit, HoopPart part) {
  const Vec2 outer(kHoopHalfWidth * unit, kHoopHalfDepth * unit);
  const float t = kRimThickness * unit;
  const Shape ring = subtract(ellipse(c, outer), ellipse(c, outer - Vec2(t * 1.3f, t)));
  const Shape band = part == HoopPart::Whole ? ring : intersect(ring, halfPlane(c.y, part == HoopPart::Back));
  p.fill(band.offset(0.02f * unit), art::shade(kHoopDark, -0.2f));
  p.fill(band, part == HoopPart::Back ? kHoopDark : kHoop);
  if (part != HoopPart::Back)  // the near rim catches the light
    p.fill(intersect(subtract(ellipse(c - Vec2(0.f, 0.01f * unit), outer - Vec2(t * 0.5f, t * 0.4f)),
                              ellipse(c, outer - Vec2(t * 0.9f, t * 0.7f))),
                     halfPlane(c.y - 0.05f * unit, false)),
           kHoopLight);
  if (part != HoopPart::Front)
    for (float side : {-1.f, 1.f}) {
      const Vec2 post = c + Vec2(side * kPostX * unit, 0.f);
      p.fill(shapes::circle(post, kPostRadius * unit * 1.1f), art::shade(kHoopDark, -0.3f));
      p.fill(shapes::circle(post, kPostRadius * unit * 0.8f), kHoop);
    }
}

// A puffy cloud of a few circles.
void paintCloud(Painter& p, Vec2 c, float r, Color fill) {
  const Shape puff = art::unite({shapes::circle(c + Vec2(-0.9f, -0.1f) * r, 0.55f * r),
                            shapes::circle(c + Vec2(-0.2f, 0.25f) * r, 0.75f * r),
                            shapes::circle(c + Vec2(0.65f, 0.f) * r, 0.6f * r),
                            shapes::roundedBox(c + Vec2(-0.1f, -0.3f) * r, Vec2(1.2f, 0.32f) * r, 0.3f * r)});
  p.fill(puff.offset(0.05f * r), kCloudShade);
  p.fill(puff, fill);
}

// The grass strip seen from the side, its top edge at the picture's top.
void paintGround(Painter& p) {
  const Vec2 s = p.size();
  p.fill(shapes::roundedBox({s.x * 0.5f, s.y * 0.5f}, s * 0.5f), kSoil);
  p.fill(shapes::roundedBox({s.x * 0.5f, s.y - s.y * 0.12f}, {s.x * 0.5f, s.y * 0.12f}), kGrass);
  for (float x = 8.f; x < s.x; x += 24.f)
    p.fill(shapes::polygon({{x - 7.f, s.y * 0.76f}, {x + 7.f, s.y * 0.76f}, {x, s.y * 0.66f}}), kGrassDark);
}

// The cloud bank along the top, its lower edge at the picture's bottom.
void paintCloudBank(Painter& p) {
  const Vec2 s = p.size();
  for (float x = 28.f; x <= s.x + 40.f; x += 56.f)
    p.fill(shapes::circle({x, s.y * 0.27f}, s.y * 0.3f), kCloudShade);
  p.fill(shapes::roundedBox({s.x * 0.5f, s.y * 0.6f}, {s.x * 0.5f, s.y * 0.4f}), kCloud);
  for (float x = 0.f; x <= s.x + 40.f; x += 56.f)
    p.fill(shapes::circle({x, s.y * 0.3f}, s.y * 0.3f), kCloud);
}

// A point's sign: "+1" on a badge of the scorer's colour.
void paintPlusOne(Painter& p, bool red) {
  const Vec2 c = p.centre();
  const Shape badge = shapes::roundedBox(c, p.size() * 0.5f - Vec2(6.f), p.size().y * 0.4f);
  p.fill(badge.offset(5.f), colors::white);
  p.fill(badge, sideColor(red));
  stampWords(p.image(), "+1", static_cast<int>(p.size().y * 0.62f), c, colors::white);
}

// ---- pictures of play, for the catalogue ------------------------------------------------------

// One moment of a match, in world units around the picture's centre.
struct Moment {
  float redY = kGroundTop + kBallRadius, blueY = kGroundTop + kBallRadius;
  float hoopX = 0.5f, hoopY = 0.5f;
  bool hoop = true;
  bool redTap = false, blueTap = false;  // a finger on that half
  bool redDrops = false;  // red's ball falls through the hoop, with a trail
  int red = 0, blue = 0;  // scores in the corners; -1 hides them
  std::string caption;
};

void paintTapHand(Painter& p, Vec2 at, float unit, bool red) {
  for (int i = 0; i < 2; ++i)
    p.fill(shapes::ring(at, (0.3f + 0.18f * i) * unit, (0.24f + 0.18f * i) * unit), colors::white.withAlpha(0.9f - 0.3f * i));
  stampImage(p.image(), art::hand(static_cast<int>(1.f * unit)).texture->image(),
             at - Vec2(0.f, (red ? 0.42f : -0.42f) * unit), !red);
}

void paintMoment(Painter& p, Vec2 centre, float unit, float halfWidth, const Moment& m) {
  auto at = [&](float x, float y) { return centre + Vec2(x, y) * unit; };
  p.fill(shapes::roundedBox(at(0.f, 2.5f), Vec2(halfWidth, 2.5f) * unit),
         art::linearGradient(at(0.f, 5.f), kBlueSkyEdge, at(0.f, 0.f), kBlueSkyMiddle));
  p.fill(shapes::roundedBox(at(0.f, -2.5f), Vec2(halfWidth, 2.5f) * unit),
         art::linearGradient(at(0.f, 0.f), kRedSkyMiddle, at(0.f, -5.f), kRedSkyEdge));
  p.fill(shapes::roundedBox(at(0.f, 0.f), Vec2(halfWidth, 0.03f) * unit), colors::white);
  paintCloud(p, at(1.4f, 1.9f), 0.5f * unit, kCloud.withAlpha(0.8f));
  paintCloud(p, at(-1.5f, -1.6f), 0.4f * unit, kCloud.withAlpha(0.8f));
  p.fill(shapes::roundedBox(at(0.f, kGroundTop - 0.5f), Vec2(halfWidth, 0.5f) * unit), kSoil);
  p.fill(shapes::roundedBox(at(0.f, kGroundTop - 0.1f), Vec2(halfWidth, 0.12f) * unit), kGrass);
  p.fill(shapes::roundedBox(at(0.f, kCloudsBottom + 0.5f), Vec2(halfWidth, 0.5f) * unit), kCloud);
  const Vec2 hoop = at(m.hoopX, m.hoopY);
  if (m.hoop) paintHoop(p, hoop, unit, HoopPart::Back);
  if (m.redDrops)
    for (int i = 1; i <= 3; ++i)
      p.fill(shapes::circle(at(kRedLaneX, m.redY + 0.45f * i), kBallRadius * unit * (1.f - 0.2f * i)),
             colors::red.withAlpha(0.35f - 0.08f * i));
  paintBall(p, at(kBlueLaneX, m.blueY), kBallRadius * unit, false);
  paintBall(p, at(kRedLaneX, m.redY), kBallRadius * unit, true);
  if (m.hoop) paintHoop(p, hoop, unit, HoopPart::Front);
  if (m.redTap) paintTapHand(p, at(1.1f, -2.6f), unit, true);
  if (m.blueTap) paintTapHand(p, at(1.1f, 2.6f), unit, false);
  if (m.red >= 0) {
    stampWords(p.image(), std::to_string(m.red), static_cast<int>(0.75f * unit), at(halfWidth - 0.55f, -4.45f),
               colors::red);
    stampWords(p.image(), std::to_string(m.blue), static_cast<int>(0.75f * unit), at(-halfWidth + 0.55f, 4.45f),
               colors::blue, true);
  }
}

// A whole phone screen of play with a caption band across its middle.
Sprite screenPicture(const std::string& key, int px, const Moment& m) {
  return art::paintSprite("flappyjump:" + key, px, px, [&m](Painter& p) {
    const float unit = p.size().y / 10.6f;
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), p.size().x * 0.08f), kInk);
    const float halfWidth = (p.size().x * 0.5f - 0.3f * unit) / unit;
    paintMoment(p, p.centre(), unit, std::min(halfWidth, 3.f), m);
    if (m.caption.empty()) return;
    const Vec2 band(p.centre().x, p.centre().y - 0.9f * unit);
    p.fill(shapes::roundedBox(band, {p.size().x * 0.45f, 0.45f * unit}, 0.45f * unit), kInk.withAlpha(0.85f));
    stampWords(p.image(), m.caption, static_cast<int>(0.45f * unit), band, colors::white);
  });
}

Sprite buttonPicture() {
  Moment m;
  m.redY = 1.3f;
  m.blueY = -1.7f;
  m.hoopX = kRedLaneX + 0.05f;
  m.hoopY = 0.6f;
  m.redDrops = true;
  m.red = -1;
  return screenPicture("button", 400, m);
}

Sprite titlePicture() {
  return MatchArt::titleCard("flappyjump", "FLAPPY JUMP", 96, [](Painter& p, const Shape&) {
    paintBall(p, {120.f, 130.f}, 70.f, true);
    paintHoop(p, {990.f, 120.f}, 90.f, HoopPart::Whole);
    paintBall(p, {990.f, 190.f}, 45.f, false);
  });
}

Sprite infoPicture() {
  return art::paintSprite("flappyjump:info", 800, 1100, [](Painter& p) {
    Image& img = p.image();
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), art::palette::paper);
    p.fill(shapes::roundedBox({400.f, 1035.f}, {380.f, 50.f}, 40.f), colors::red);
    stampWords(img, "TAP YOUR HALF TO JUMP", 40, {400.f, 1035.f}, colors::white);
    Moment m;
    m.redY = -0.2f;
    m.blueY = -2.6f;
    m.hoopX = kRedLaneX;
    m.hoopY = -1.f;
    m.redTap = true;
    m.redDrops = true;
    m.red = -1;
    p.fill(shapes::roundedBox({400.f, 620.f}, {330.f, 360.f}, 30.f), kInk);
    paintMoment(p, {400.f, 620.f}, 70.f, 4.5f, m);
    stampWords(img, "DROP DOWN THROUGH A HOOP: +1", 34, {400.f, 200.f}, kInk);
    stampWords(img, "UP THROUGH IT SCORES NOTHING", 34, {400.f, 135.f}, kInk);
    stampWords(img, "FIRST TO " + std::to_string(FlappyJumpManager::kWinPoints) + " WINS", 40, {400.f, 65.f}, kInk);
  });
}

std::vector<Sprite> tutorialFrames() {
  Moment coming;
  coming.redY = -2.f;
  coming.blueY = kGroundTop + kBallRadius;
  coming.hoopX = 2.2f;
  coming.hoopY = 0.8f;
  coming.redTap = true;
  coming.blueTap = true;
  coming.caption = "TAP YOUR HALF: JUMP";
  Moment above = coming;
  above.redY = 2.f;
  above.blueY = -0.9f;
  above.hoopX = 0.6f;
  above.redTap = false;
  above.caption = "GET ABOVE THE HOOP";
  Moment drop = above;
  drop.redY = 0.25f;
  drop.blueY = -2.2f;
  drop.hoopX = kRedLaneX;
  drop.redDrops = true;
  drop.blueTap = false;
  drop.red = 1;
  drop.caption = "DROP THROUGH IT: +1";
  Moment win;
  win.hoop = false;
  win.red = FlappyJumpManager::kWinPoints;
  win.blue = 7;
  win.caption = "FIRST TO " + std::to_string(FlappyJumpManager::kWinPoints) + " WINS";
  return {screenPicture("tutorial1", 400, coming), screenPicture("tutorial2", 400, above),
          screenPicture("tutorial3", 400, drop), screenPicture("tutorial4", 400, win)};
}

Sprite backgroundPicture() { return art::gradientBox(540, 960, kBlueSkyEdge, kRedSkyEdge); }

// ---- sounds ----------------------------------------------------------------------------------

// A springy leap: a quick upward sweep, red's a little lower than blue's so
// the two sides sound apart.
ClipPtr jumpSound(bool red) {
  const float pitch = red ? 1.f : 1.3f;
  const std::string key = red ? "flappyjump:red-jump" : "flappyjump:blue-jump";
  return SoundBank::get().make(key, [key, pitch] {
    Tone sweep{.wave = Wave::Sine, .hz = 300.f * pitch, .endHz = 720.f * pitch, .length = 0.09f, .gain = 0.8f,
               .envelope = {.attack = 0.004f, .decay = 0.06f, .sustain = 0.3f, .release = 0.05f}};
    Tone body{.wave = Wave::Triangle, .hz = 150.f * pitch, .endHz = 360.f * pitch, .length = 0.07f, .gain = 0.35f,
              .envelope = {.attack = 0.004f, .decay = 0.05f, .sustain = 0.f, .release = 0.04f}};
    return Synth::render(key, {sweep, body}, 0.5f);
  });
}

// ---- building the scene -----------------------------------------------------------------------

Sprite sharp(Sprite s) {
  s.pixelsPerUnit = kPpu;
  return s;
}

SpriteRenderer* addSprite(Entity* e, const Sprite& s, int order, Color tint = colors::white) {
  auto* r = e->add<SpriteRenderer>(s, tint);
  r->orderInLayer = order;
  return r;
}

Sprite hoopSprite(HoopPart part) {
  const int w = static_cast<int>(2.f * (kHoopHalfWidth + 0.1f) * kPpu);
  const int h = static_cast<int>(2.f * (kHoopHalfDepth + 0.15f) * kPpu);
  return sharp(art::paintSprite(part == HoopPart::Back ? "flappyjump:hoop-back" : "flappyjump:hoop-front", w, h,
                                [part](Painter& p) { paintHoop(p, p.centre(), kPpu, part); }));
}

ParticleSystem* sparkles(Scene& s, Entity* parent) {
  Entity* e = s.create("Sparkles", parent);
  auto* ps = e->add<ParticleSystem>();
  ps->looping = true;
  ps->playOnStart = true;
  ps->rate = 6.f;
  ps->space = ParticleSystem::Space::Local;
  ps->lifetime = {0.5f, 0.9f};
  ps->speed = {0.1f, 0.3f};
  ps->emitRadius = kHoopHalfWidth * 0.8f;
  ps->startSize = {0.08f, 0.16f};
  ps->startColor = {colors::white, kHoopLight};
  ps->sizeOverLife = {1.f, 0.2f};
  ps->alphaOverLife = {1.f, 0.f};
  ps->sprite = art::star(48, colors::white);
  ps->orderInLayer = kSparkleOrder;
  return ps;
}

// The hoop template: a kinematic body drifting left, the ring's two halves,
// the posts that balls bounce off (on the back half's object, where
// DisableRing finds them) and the scoring trigger across the mouth.
Recipe hoopRecipe(float leftEdge) {
  return [leftEdge](Entity& e) {
    Scene& s = e.scene();
    e.add<Rigidbody>(BodyType::Kinematic);
    e.add<FlappyJumpRing>()->leftEdge = leftEdge;
    Entity* back = s.create("BallBack", &e);
    auto* backSprite = addSprite(back, hoopSprite(HoopPart::Back), kHoopBackOrder);
    for (float side : {-1.f, 1.f}) {
      auto* post = back->add<CircleCollider>(kPostRadius);
      post->setOffset({side * kPostX, 0.f});
      post->setBounciness(kPostBounce);
    }
    Entity* front = s.create("BallFront", &e);
    auto* frontSprite = addSprite(front, hoopSprite(HoopPart::Front), kHoopFrontOrder);
    Entity* mouth = s.create("Detector", &e);
    mouth->add<BoxCollider>(Vec2(2.f * kMouthHalfWidth, 2.f * kDetectorHalfHeight))->setSensor(true);
    auto* detector = mouth->add<FlappyJumpRingDetector>();
    detector->ballBack = backSprite;
    detector->ballFront = frontSprite;
    detector->particles = sparkles(s, &e);
  };
}

Entity* ball(Scene& s, const std::string& name, bool red, float startY) {
  Entity* e = s.create(name);
  const float laneX = red ? kRedLaneX : kBlueLaneX;
  e->transform().setPosition({laneX, startY, 0.f});
  const int px = static_cast<int>(2.f * kBallRadius * kPpu) + 4;
  addSprite(e, sharp(art::paintSprite(red ? "flappyjump:ball-red" : "flappyjump:ball-blue", px, px,
                                      [red](Painter& p) { paintBall(p, p.centre(), kBallRadius * kPpu, red); })),
            kBallOrder + (red ? 1 : 0));
  auto* rb = e->add<Rigidbody>(BodyType::Dynamic);
  rb->setGravityScale(kBallGravity);
  rb->setMass(kBallMass);
  rb->setAngularDamping(kBallSpinDamping);
  auto* shape = e->add<CircleCollider>(kBallRadius);
  shape->setFriction(kBallFriction);
  shape->setBounciness(kBallBounce);
  auto* lane = e->add<FlappyJumpLane>();
  lane->rb = rb;
  lane->homeX = laneX;
  lane->stiffness = kLaneStiffness;
  lane->damping = kLaneDamping;
  return e;
}

// The grass, the cloud bank and two side walls just off the screen's edges.
void borders(Scene& s, float halfWidth) {
  const float width = 2.f * halfWidth + 2.f;
  Entity* ground = s.create("Ground");
  ground->transform().setPosition({0.f, kGroundTop - 0.5f * kBorderDepth, 0.f});
  ground->add<BoxCollider>(Vec2(width, kBorderDepth));
  Entity* grass = s.create("Grass", ground);
  grass->transform().setLocalPosition({0.f, 0.5f * kBorderDepth - 0.5f, 0.f});
  addSprite(grass, art::paintSprite("flappyjump:ground", 480, 100, paintGround), kBorderOrder)->drawSize =
      Vec2(width, 1.f);
  Entity* clouds = s.create("Clouds");
  clouds->transform().setPosition({0.f, kCloudsBottom + 0.5f * kBorderDepth, 0.f});
  clouds->add<BoxCollider>(Vec2(width, kBorderDepth));
  Entity* bank = s.create("CloudBank", clouds);
  bank->transform().setLocalPosition({0.f, -0.5f * kBorderDepth + 0.5f, 0.f});
  addSprite(bank, art::paintSprite("flappyjump:clouds", 480, 100, paintCloudBank), kBorderOrder)->drawSize =
      Vec2(width, 1.f);
  for (float side : {-1.f, 1.f}) {
    Entity* wall = s.create(side < 0.f ? "LeftWall" : "RightWall");
    wall->transform().setPosition({side * (halfWidth + 0.5f * kBorderDepth), 0.f, 0.f});
    wall->add<BoxCollider>(Vec2(kBorderDepth, 2.f * kCameraSize + 2.f));
  }
}

void skyClouds(Scene& s, float halfWidth) {
  const Sprite puff = sharp(art::paintSprite("flappyjump:cloud", 300, 160, [](Painter& p) {
    paintCloud(p, p.centre() + Vec2(10.f, 0.f), 90.f, kCloud);
  }));
  const Vec2 places[] = {{-0.6f, 2.6f}, {0.55f, 1.2f}, {-0.35f, -1.5f}, {0.6f, -2.8f}};
  for (Vec2 at : places) {
    Entity* e = s.create("SkyCloud");
    e->transform().setPosition({at.x * halfWidth * 1.4f, at.y, 0.f});
    addSprite(e, puff, kCloudOrder, colors::white.withAlpha(0.7f));
  }
}

ParticleSystem* pointBurst(Scene& s, const std::string& name, bool red) {
  auto* ps = s.create(name)->add<ParticleSystem>();
  ps->looping = false;
  ps->playOnStart = false;
  ps->rate = 0.f;
  ps->duration = 0.1f;
  ps->bursts = {{0.f, 18}};
  ps->lifetime = {0.35f, 0.6f};
  ps->speed = {1.5f, 3.5f};
  ps->emitRadius = kMouthHalfWidth * 0.6f;
  ps->startSize = {0.12f, 0.24f};
  ps->startColor = {sideColor(red), kGold};
  ps->sizeOverLife = {1.f, 0.3f};
  ps->alphaOverLife = {1.f, 0.f};
  ps->rotationSpeed = {-360.f, 360.f};
  ps->sprite = art::star(48, colors::white);
  ps->orderInLayer = kSparkleOrder;
  return ps;
}

SpriteRenderer* pointSign(Scene& s, const std::string& name, bool red) {
  Entity* e = s.create(name);
  if (!red) e->transform().setLocalEuler({0.f, 0.f, 180.f});  // reads from blue's side
  auto* sign = addSprite(e, sharp(art::paintSprite(art::SpriteKey("flappyjump:plus-one", sideColor(red)), 180, 120,
                                                   [red](Painter& p) { paintPlusOne(p, red); })),
                         kSignOrder);
  sign->setAlpha(0.f);
  return sign;
}

void buildFlappyJumpScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kBlueSkyMiddle, kCameraSize);
  const float halfWidth = cam->halfWidth();

  const SideHalves halves{.redEdge = kRedSkyEdge, .redMiddle = kRedSkyMiddle, .blueEdge = kBlueSkyEdge,
                          .blueMiddle = kBlueSkyMiddle, .lineWidth = 0.05f, .order = kSkyOrder};
  Entity* sky = halves.build(s, "Sky", 2.f * halfWidth + 2.f, kCameraSize);
  skyClouds(s, halfWidth);
  borders(s, halfWidth);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  auto* manager = s.create("FlappyJumpManager")->add<FlappyJumpManager>();
  hud.wire(*manager);

  Entity* red = ball(s, "FlappyRed", true, kRedStartY);
  Entity* blue = ball(s, "FlappyBlue", false, kBlueStartY);
  manager->_flappyRed = red;
  manager->_flappyBlue = blue;
  for (Entity* e : {red, blue}) {
    const bool isRed = e == red;
    auto* c = e->add<FlappyJumpController>();
    c->_flappyJumpManager = manager;
    c->rb = e->get<Rigidbody>();
    c->CenterPartitionLine = sky->findChild("MiddleLine");
    c->flappyType = isRed ? FlappyPlayerType::Red : FlappyPlayerType::Blue;
    c->isRed = isRed;
  }

  auto* spawner = s.create("FlappyJumpRingSpawner")->add<FlappyJumpRingSpawner>();
  spawner->xPos = std::max(spawner->xPos, halfWidth + kHoopHalfWidth + kHoopEdgeMargin);
  spawner->ringPrefab = hoopRecipe(-spawner->xPos);
  spawner->bottomRange = kBottomRange;
  spawner->upperRange = kUpperRange;

  // Blue's ball carries the bot too; the manager switches on one of its two drivers.
  auto* bot = blue->add<FlappyJumpBot>();
  bot->_flappyJumpManager = manager;
  bot->_flappyJumpRingSpawner = spawner;
  bot->rb = blue->get<Rigidbody>();
  bot->setEnabled(false);
  spawner->_flappyJumpBot = bot;

  manager->RedPointSign = pointSign(s, "RedPointSign", true);
  manager->BluePointSign = pointSign(s, "BluePointSign", false);
  manager->RedPointBurst = pointBurst(s, "RedPointBurst", true);
  manager->BluePointBurst = pointBurst(s, "BluePointBurst", false);
  Entity* audio = s.create("FlappyJumpAudio");
  manager->RedJumpSound = audio->add<AudioSource>(jumpSound(true), 0.7f);
  manager->BlueJumpSound = audio->add<AudioSource>(jumpSound(false), 0.7f);
  manager->ScoreSound = audio->add<AudioSource>(SoundBank::get().stock(StockSound::Coin));
}

CatalogueArt makeFlappyJumpArt() {
  return CatalogueArt{buttonPicture(), titlePicture(), infoPicture(), backgroundPicture(), tutorialFrames()};
}

const bool registered =
    GameRegistry::add({"FlappyJump", "Flappy Jump", "sports", buildFlappyJumpScene, makeFlappyJumpArt, buttonPicture,
                       "Tap your half of the screen to make your ball jump. Drop down through a hoop from above to "
                       "score; going up through it scores nothing. First to " +
                           std::to_string(FlappyJumpManager::kWinPoints) + " points wins."});

}  // namespace

}  // namespace duel
