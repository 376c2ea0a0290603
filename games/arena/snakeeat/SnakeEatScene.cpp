// The snake-eat scene: red's snake rests at the lower edge and blue's at the
// upper one, both heads poking into a field where red and blue balls bounce
// about. A tap on a side's half makes its snake lunge at the middle and flick
// its tongue; the balls in its mouth are eaten. Also the catalogue pictures.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/input/MultiTouchRayInput.h"
#include "common/pool/ObjectPoolController.h"
#include "common/pool/ObjectPoolManager.h"
#include "common/screen/ScreenBordersBox.h"
#include "engine/audio/SoundBank.h"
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
#include "engine/render/TrailRenderer.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/TextStamp.h"
#include "engine/ui/UiImage.h"
#include "games/arena/snakeeat/SnakeBall.h"
#include "games/arena/snakeeat/SnakeBallSpawner.h"
#include "games/arena/snakeeat/SnakeBiteBurst.h"
#include "games/arena/snakeeat/SnakeBot.h"
#include "games/arena/snakeeat/SnakeEatManager.h"
#include "games/arena/snakeeat/SnakePlayer.h"
#include "games/arena/snakeeat/SnakeScorePopup.h"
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

// Ten points: five balls of one's own colour, fewer when the other side
// keeps biting the wrong ones. A match of a minute or two.
constexpr int kMaxScore = 10;

// Red's snake, head centre in world units; blue's is mirrored through the
// middle. The head sits just inside the edge with its neck running off the
// screen, and the lunge takes it a good way into the field, short of the middle.
constexpr float kRestY = -4.f;
constexpr float kLungeReach = 1.6f;  // the snakes' yOffset

// The solid head the balls bounce off, and the mouth: a little ahead of the
// head and wide enough to take in what the tongue reaches.
constexpr float kHeadRadius = 0.6f;
constexpr float kMouthRadius = 0.75f;
constexpr float kMouthAhead = 0.35f;

// The balls: big enough to read across the table, slow enough to aim at;
// a fast one is twice as quick. Four of each colour keep the field busy
// without crowding it; two of them at a time are fast.
constexpr float kBallRadius = 0.28f;
constexpr float kLowSpeed = 2.5f;
constexpr float kHighSpeed = 5.f;
constexpr int kBallsPerColour = 4;
constexpr int kFastBalls = 2;
// Every touch bounces, however glancing: left to the physics' default, hits
// that close slower than a unit a second would die and leave a ball skimming
// along a wall. So a ball leaves a wall at the angle it came in.
constexpr float kBounceThreshold = 0.f;

// Where balls come in: just inside the side edges, red's side of the field
// on the right and blue's on the left, both clear of the back control at the
// left middle. A ball needs this much room to appear, and may be moved up to
// kSpawnReach along the edge to find it.
constexpr float kSpawnInset = 0.45f;
constexpr float kSpawnHeight = 1.5f;
constexpr float kSpawnSpacing = 2.f * kBallRadius + 0.2f;
constexpr float kSpawnReach = 2.f;

// Score pop-ups: out long enough to read, a few kept for the next bites.
constexpr float kPopupSeconds = 0.9f;
constexpr float kPopupDrift = 0.8f;
constexpr int kPopupsReserved = 4;
constexpr int kPopupsKept = 6;
constexpr Vec2 kPopupSize{1.f, 0.55f};

// Touch areas live on a layer of their own that meets nothing, so the balls
// and heads crossing them raise no sensor notices.
constexpr int kTouchLayer = 8;

// Drawing order: the field, trails, balls, tongues, snakes, bites, pop-ups.
constexpr int kFieldOrder = -10;
constexpr int kTrailOrder = 1;
constexpr int kBallOrder = 2;
constexpr int kTongueOrder = 3;
constexpr int kSnakeOrder = 4;
constexpr int kBiteOrder = 5;
constexpr int kPopupOrder = 6;

// ---- the look -----------------------------------------------------------------

constexpr float kArtPx = 128.f;  // texture pixels per world unit: crisp on big screens

// The snake, in world units with the head centre at the origin, facing up.
constexpr Vec2 kHeadHalf{0.6f, 0.62f};  // half its width, and how far the snout reaches
// Score pop-ups appear ahead of the snout at the end of the lunge, at their
// swollen size plus a hair, so none ever hides a snake's face; they float
// towards the middle and are gone short of it.
constexpr float kPopupAhead = kHeadHalf.y + kPopupSize.y * 0.5f * SnakeScorePopup::kSwell + 0.06f;
constexpr float kNeckHalfWidth = 0.4f;
constexpr float kNeckLength = 4.2f;  // reaches past the screen's edge even at full lunge
constexpr float kSnakeWidth = 1.5f;
constexpr float kSnakeAbove = 0.72f;  // room above the head centre in the picture
// The tongue hides under the head at rest; out, its fork shows ahead of the snout.
constexpr float kTongueLength = 0.9f;
constexpr float kTongueRest = kHeadHalf.y - kTongueLength * 0.5f;

// Catalogue pictures: pixels per world unit as a share of the picture's
// size, and how much closer together things stand than in play.
constexpr float kPictureScale = 0.13f;
constexpr float kPictureSpread = 0.72f;

constexpr Color kRedField = Color::hex(0xFFEBEE);
constexpr Color kRedFieldEdge = Color::hex(0xEF9A9A);
constexpr Color kBlueField = Color::hex(0xE3F2FD);
constexpr Color kBlueFieldEdge = Color::hex(0x90CAF9);
constexpr Color kTongue = Color::hex(0xAD1457);
constexpr Color kInk = art::palette::ink;
constexpr Color kGold = art::palette::gold;

// ---- painting -------------------------------------------------------------------

using ClipPainter = art::ClippedPainter;

void paintTongue(const ClipPainter& cp, Vec2 centre, float unit, float facing) {
  auto at = [&](Vec2 v) { return centre + Vec2(v.x, v.y * facing) * unit; };
  const float tip = kTongueLength * 0.5f;
  const float fork = tip - 0.2f;
  cp.fill(shapes::capsule(at({0.f, -tip + 0.05f}), at({0.f, fork}), 0.05f * unit), kTongue);
  cp.fill(shapes::capsule(at({0.f, fork}), at({-0.1f, tip - 0.04f}), 0.04f * unit), kTongue);
  cp.fill(shapes::capsule(at({0.f, fork}), at({0.1f, tip - 0.04f}), 0.04f * unit), kTongue);
}

// A snake's head at `head` with its neck running `neck` units back, facing
// up (facing 1) or down (-1), `unit` pixels per world unit. With `tongueOut`
// (0 … 1) the tongue shows ahead of the snout.
void paintSnake(const ClipPainter& cp, Vec2 head, float unit, float facing, Color side, float neck,
                float tongueOut = 0.f) {
  auto at = [&](Vec2 v) { return head + Vec2(v.x, v.y * facing) * unit; };
  const Color dark = art::shade(side, -0.35f), stripe = art::shade(side, -0.2f), belly = art::shade(side, 0.5f);
  if (tongueOut > 0.f) paintTongue(cp, at({0.f, kTongueRest + Snake::kTongueReach * tongueOut}), unit, facing);

  // The neck, with a pale belly line and darker bands across it.
  const Vec2 neckCentre = at({0.f, -neck * 0.5f});
  const Shape neckShape = shapes::roundedBox(neckCentre, Vec2(kNeckHalfWidth, neck * 0.5f) * unit, kNeckHalfWidth * unit);
  cp.fill(neckShape.offset(0.04f * unit), dark);
  cp.fill(neckShape, side);
  for (float y = -0.6f; y > -neck; y -= 0.42f)
    cp.fill(art::intersect(neckShape, shapes::polygon({at({-0.5f, y - 0.12f}), at({0.f, y + 0.06f}),
                                                       at({0.5f, y - 0.12f}), at({0.5f, y - 0.24f}),
                                                       at({0.f, y - 0.06f}), at({-0.5f, y - 0.24f})})),
            stripe);
  cp.fill(art::intersect(neckShape, shapes::roundedBox(neckCentre, Vec2(0.1f, neck * 0.5f) * unit)),
          belly.withAlpha(0.7f));

  // The head: broad behind the eyes, narrowing to a round snout.
  const Shape headShape = art::unite(shapes::circle(at({0.f, -0.02f}), kHeadHalf.x * unit),
                                     shapes::circle(at({0.f, kHeadHalf.y - 0.36f}), 0.36f * unit));
  cp.fill(headShape.offset(0.05f * unit), dark);
  cp.fill(headShape, side);
  // A diamond mark on the crown and a lighter snout.
  cp.fill(shapes::polygon({at({0.f, 0.02f}), at({0.16f, -0.2f}), at({0.f, -0.44f}), at({-0.16f, -0.2f})}), stripe);
  cp.fill(shapes::circle(at({0.f, kHeadHalf.y - 0.3f}), 0.22f * unit), art::shade(side, 0.22f));
  for (float x : {-0.34f, 0.34f}) {
    cp.fill(shapes::circle(at({x, 0.1f}), 0.2f * unit), dark);
    cp.fill(shapes::circle(at({x, 0.1f}), 0.17f * unit), colors::white);
    cp.fill(shapes::circle(at({x * 0.9f, 0.15f}), 0.09f * unit), kInk);
    cp.fill(shapes::circle(at({x * 0.9f - 0.03f, 0.19f}), 0.03f * unit), colors::white);
    cp.fill(shapes::circle(at({x * 0.3f, kHeadHalf.y - 0.12f}), 0.035f * unit), dark);
  }
}

void paintBall(const ClipPainter& cp, Vec2 centre, float radius, Color c) {
  cp.fill(shapes::circle(centre, radius), art::shade(c, -0.3f));
  cp.fill(shapes::circle(centre, radius * 0.88f), c);
  cp.fill(shapes::circle(centre + Vec2(-0.3f, 0.3f) * radius, radius * 0.28f), art::shade(c, 0.6f));
}


// A score badge: a gain is a pill in the side's colour with white words, a
// loss a white pill with the side's colour round it and in its words.
void paintBadge(art::Painter& p, const std::string& text, Vec2 centre, Vec2 half, Color side, bool gain,
                bool turned = false) {
  const Shape pill = shapes::roundedBox(centre, half, half.y);
  p.fill(pill, gain ? colors::white : side);
  p.fill(pill.offset(-half.y * 0.16f), gain ? side : colors::white);
  stampWords(p.image(), text, static_cast<int>(half.y * 1.25f), centre, gain ? colors::white : side, turned);
}

void paintField(const ClipPainter& cp, Vec2 centre, Vec2 half) {
  const Shape blueHalf = shapes::roundedBox(centre + Vec2(0.f, half.y * 0.5f), half * Vec2(1.f, 0.5f));
  const Shape redHalf = shapes::roundedBox(centre - Vec2(0.f, half.y * 0.5f), half * Vec2(1.f, 0.5f));
  cp.fill(blueHalf, art::linearGradient(centre + Vec2(0.f, half.y), kBlueFieldEdge, centre, kBlueField));
  cp.fill(redHalf, art::linearGradient(centre, kRedField, centre - Vec2(0.f, half.y), kRedFieldEdge));
  cp.fill(shapes::roundedBox(centre, {half.x, half.y * 0.006f}), colors::white);
}

// ---- sprites of the scene ---------------------------------------------------------

Sprite snakeSprite(Color side) {
  const int w = static_cast<int>(kSnakeWidth * kArtPx);
  const int h = static_cast<int>((kSnakeAbove + kNeckLength) * kArtPx);
  return art::paintSprite(art::SpriteKey("snakeeat:snake", side), w, h, [side](art::Painter& p) {
    const Vec2 head(p.size().x * 0.5f, p.size().y - kSnakeAbove * kArtPx);
    paintSnake(ClipPainter{p, {}}, head, kArtPx, 1.f, side, kNeckLength);
  });
}

Sprite tongueSprite() {
  const int w = static_cast<int>(0.3f * kArtPx), h = static_cast<int>((kTongueLength + 0.1f) * kArtPx);
  return art::paintSprite("snakeeat:tongue", w, h,
                          [](art::Painter& p) { paintTongue(ClipPainter{p, {}}, p.centre(), kArtPx, 1.f); });
}

Sprite badgeSprite(const std::string& text, Color side, bool gain) {
  const int w = static_cast<int>(kPopupSize.x * kArtPx), h = static_cast<int>(kPopupSize.y * kArtPx);
  return art::paintSprite(art::SpriteKey("snakeeat:badge", side, gain ? 1 : 0), w, h, [=](art::Painter& p) {
    paintBadge(p, text, p.centre(), p.centre() - Vec2(2.f), side, gain);
  });
}

// ---- sounds -----------------------------------------------------------------------

// The bite: a short hiss over a soft snap of the jaws.
ClipPtr biteClip() {
  return SoundBank::get().make("snakeeat:bite", [] {
    Tone hiss{.wave = Wave::Noise, .hz = 6000.f, .endHz = 1500.f, .length = 0.08f, .gain = 0.5f,
              .envelope = {0.002f, 0.06f, 0.2f, 0.05f}};
    Tone snap{.wave = Wave::Sine, .hz = 240.f, .endHz = 90.f, .length = 0.06f, .gain = 0.9f,
              .envelope = {0.002f, 0.05f, 0.3f, 0.04f}};
    return Synth::render("snakeeat:bite", {hiss, snap}, 0.6f);
  });
}

// A ball gulped down: a bright rising pop, in three pitches so a run of bites does not drone.
std::vector<ClipPtr> popClips() {
  std::vector<ClipPtr> pops;
  const float pitches[] = {1.f, 1.19f, 1.41f};
  for (int i = 0; i < 3; ++i) {
    const float f = pitches[i];
    const std::string name = "snakeeat:pop" + std::to_string(i);
    pops.push_back(SoundBank::get().make(name, [name, f] {
      Tone pop{.wave = Wave::Sine, .hz = 520.f * f, .endHz = 1300.f * f, .length = 0.05f, .gain = 1.f,
               .envelope = {0.001f, 0.05f, 0.f, 0.04f}};
      Tone shine{.wave = Wave::Triangle, .hz = 1560.f * f, .endHz = 2100.f * f, .at = 0.02f, .length = 0.03f,
                 .gain = 0.3f, .envelope = {0.001f, 0.03f, 0.f, 0.03f}};
      return Synth::render(name, {pop, shine}, 0.55f);
    }));
  }
  return pops;
}

// ---- catalogue pictures --------------------------------------------------------------

// A moment of a match drawn as a picture of the field, in world units like
// the scene itself.
struct FieldPicture {
  struct Ball {
    Vec2 at;
    bool red;
  };
  struct Badge {
    std::string text;
    Vec2 at;
    bool red;
    bool gain;
  };
  float redLunge = 0.f;   // 0 at rest … 1 at the end of the lunge
  float blueLunge = 0.f;
  float redTongue = 0.f;  // 0 in … 1 out
  float blueTongue = 0.f;
  std::vector<Ball> balls;
  std::vector<Badge> badges;
  std::vector<Vec2> taps;  // fingers on the glass
  std::string caption;     // a line along the bottom edge
};

// Paints the picture into the box `half` around `centre`: things are drawn
// at `scale` pixels per world unit, but placed closer together than in play
// (kPictureSpread), so a small picture still shows the whole field with
// snakes and balls big enough to read.
void paintPicture(art::Painter& p, Vec2 centre, Vec2 half, float scale, const FieldPicture& f) {
  const Shape frame = shapes::roundedBox(centre, half, 0.06f * half.x);
  const ClipPainter cp{p, frame};
  paintField(cp, centre, half);
  auto world = [&](Vec2 w) { return centre + w * scale * kPictureSpread; };
  const float neck = half.y / scale + 1.f;
  for (const FieldPicture::Ball& b : f.balls)
    paintBall(cp, world(b.at), kBallRadius * scale, b.red ? colors::red : colors::blue);
  paintSnake(cp, world({0.f, kRestY + kLungeReach * f.redLunge}), scale, 1.f, colors::red, neck, f.redTongue);
  paintSnake(cp, world({0.f, -kRestY - kLungeReach * f.blueLunge}), scale, -1.f, colors::blue, neck, f.blueTongue);
  for (Vec2 t : f.taps) MatchArt::paintTap(p, world(t), 0.45f * scale);
  for (const FieldPicture::Badge& b : f.badges)
    paintBadge(p, b.text, world(b.at), kPopupSize * 0.5f * scale, b.red ? colors::red : colors::blue, b.gain, !b.red);
  // Across the middle line, clear of both snakes.
  if (!f.caption.empty()) MatchArt::paintCaption(p, centre, {half.x - 0.3f * scale, 0.42f * scale}, f.caption);
}

Sprite picture(const std::string& key, int px, const FieldPicture& f) {
  return art::paintSprite("snakeeat:" + key, px, px, [px, &f](art::Painter& p) {
    paintPicture(p, p.centre(), p.centre() - Vec2(2.f), px * kPictureScale, f);
  });
}

// Red's snake about to lunge at a red ball coming its way.
FieldPicture redWaits() {
  FieldPicture f;
  f.balls = {{{0.5f, -1.9f}, true}, {{-2.4f, 1.2f}, false}, {{2.1f, 2.2f}, true}, {{-1.2f, 3.f}, false},
             {{-2.3f, -2.9f}, false}};
  return f;
}

// The lunge: head out, tongue out, the red ball at the tip of the tongue.
FieldPicture redBites() {
  FieldPicture f = redWaits();
  f.redLunge = 1.f;
  f.redTongue = 1.f;
  f.balls[0].at = {0.3f, -1.2f};
  return f;
}

FieldPicture redScores() {
  FieldPicture f = redBites();
  f.redTongue = 0.4f;
  f.redLunge = 0.6f;
  f.balls.erase(f.balls.begin());
  f.badges = {{"+2", {0.f, -1.3f}, true, true}};
  return f;
}

// Blue bites a red ball: a point off for blue.
FieldPicture blueBitesWrong() {
  FieldPicture f;
  f.blueLunge = 1.f;
  f.blueTongue = 1.f;
  f.balls = {{{-2.2f, -1.2f}, true}, {{2.3f, -2.6f}, false}, {{1.9f, 1.9f}, true}};
  f.badges = {{"\u22121", {0.f, 1.2f}, false, false}};
  return f;
}

// ---- building ---------------------------------------------------------------------

Recipe ballRecipe(Player colour) {
  return [colour](Entity& e) {
    const bool red = colour == Player::Player1;
    const Color c = red ? colors::red : colors::blue;
    e.name = red ? "RedBall" : "BlueBall";
    auto* look = e.add<SpriteRenderer>(art::ball(static_cast<int>(2.f * kBallRadius * kArtPx), c));
    look->drawSize = Vec2(2.f * kBallRadius);
    look->orderInLayer = kBallOrder;
    auto* trail = e.add<TrailRenderer>();
    trail->time = 0.25f;
    trail->startWidth = 1.6f * kBallRadius;
    trail->startColor = c.withAlpha(0.55f);
    trail->endColor = c.withAlpha(0.f);
    trail->emitting = false;
    trail->orderInLayer = kTrailOrder;
    auto* body = e.add<Rigidbody>(BodyType::Dynamic);
    body->setGravityScale(0.f);
    body->setLinearDamping(0.f);
    body->setAngularDamping(0.f);
    body->setFreezeRotation(true);
    auto* shape = e.add<CircleCollider>(kBallRadius);
    shape->setBounciness(1.f);
    shape->setFriction(0.f);
    shape->setBounceThreshold(kBounceThreshold);
    auto* ball = e.add<SnakeBall>();
    ball->player = colour;
    ball->lowSpeed = kLowSpeed;
    ball->highSpeed = kHighSpeed;
    ball->isUpdating = true;
  };
}

Recipe popupRecipe(Sprite look, bool blue) {
  return [look, blue](Entity& e) {
    e.name = "ScorePopup";
    if (blue) e.transform().setLocalEuler({0.f, 0.f, 180.f});  // it reads from blue's side of the table
    auto* r = e.add<SpriteRenderer>(look);
    r->drawSize = kPopupSize;
    r->orderInLayer = kPopupOrder;
    e.add<PoolObjectType>();
    auto* pop = e.add<SnakeScorePopup>();
    pop->drift = {0.f, blue ? -kPopupDrift : kPopupDrift};
    pop->life = kPopupSeconds;
  };
}

Ref<ObjectPoolController> popupPool(Scene& s, Entity* parent, const std::string& name, Recipe recipe) {
  auto* pool = s.create(name, parent)->add<ObjectPoolController>();
  pool->poolObjectTypePrefab = std::move(recipe);
  pool->initialCount = kPopupsReserved;
  pool->maxCount = kPopupsKept;
  pool->collectionChecks = true;
  pool->timeToDespawn = kPopupSeconds;
  return Ref<ObjectPoolController>(pool);
}

void buildPopupPools(Scene& s) {
  Entity* root = s.create("ObjectPoolManager");
  auto* pools = root->add<ObjectPoolManager>();
  pools->p1Score = popupPool(s, root, "P1Score", popupRecipe(badgeSprite("+2", colors::red, true), false));
  pools->p2Score = popupPool(s, root, "P2Score", popupRecipe(badgeSprite("+2", colors::blue, true), true));
  pools->p1ScoreReduce =
      popupPool(s, root, "P1ScoreReduce", popupRecipe(badgeSprite("\u22121", colors::red, false), false));
  pools->p2ScoreReduce =
      popupPool(s, root, "P2ScoreReduce", popupRecipe(badgeSprite("\u22121", colors::blue, false), true));
}

Entity* biteBurst(Scene& s, const std::string& name) {
  Entity* e = s.create(name);
  e->setActive(false);  // shown by each bite; it hides itself when its sparks are gone
  auto* p = e->add<ParticleSystem>();
  p->playOnStart = false;
  p->looping = false;
  p->duration = 0.05f;
  p->rate = 0.f;
  p->bursts = {{0.f, 16}};
  p->lifetime = {0.2f, 0.35f};
  p->speed = {1.5f, 3.5f};
  p->emitRadius = 0.3f;
  p->startSize = {0.12f, 0.24f};
  p->sizeOverLife = {1.f, 0.3f};
  p->alphaOverLife = {1.f, 0.f};
  p->startColor = {kGold, colors::white};
  p->sprite = art::star(48, colors::white);
  p->orderInLayer = kBiteOrder;
  e->add<SnakeBiteBurst>();
  return e;
}

// One snake: the solid head, the picture, the tongue, the mouth and its bite.
// `blue` puts it at the upper edge facing down.
template <class SnakeClass>
SnakeClass* buildSnake(Scene& s, const std::string& name, bool blue, SnakeEatManager* manager, Entity* restPoint) {
  const float facing = blue ? -1.f : 1.f;
  Entity* e = s.create(name);
  e->transform().setPosition(restPoint->transform().position());
  e->add<Rigidbody>(BodyType::Kinematic);
  auto* head = e->add<CircleCollider>(kHeadRadius);
  head->setBounciness(1.f);
  head->setFriction(0.f);

  Entity* look = s.create(name + "Look", e);
  const float headAboveCentre = (kSnakeAbove + kNeckLength) * 0.5f - kSnakeAbove;
  look->transform().setLocalPosition({0.f, -headAboveCentre * facing, 0.f});
  if (blue) look->transform().setLocalEuler({0.f, 0.f, 180.f});
  auto* picture = look->add<SpriteRenderer>(snakeSprite(blue ? colors::blue : colors::red));
  picture->drawSize = Vec2(kSnakeWidth, kSnakeAbove + kNeckLength);
  picture->orderInLayer = kSnakeOrder;

  Entity* tongue = s.create(name + "Tongue", e);
  tongue->transform().setLocalPosition({0.f, kTongueRest * facing, 0.f});
  if (blue) tongue->transform().setLocalEuler({0.f, 0.f, 180.f});
  auto* tongueLook = tongue->add<SpriteRenderer>(tongueSprite());
  tongueLook->drawSize = Vec2(0.3f, kTongueLength + 0.1f);
  tongueLook->orderInLayer = kTongueOrder;

  Entity* mouth = s.create(name + "Mouth", e);
  mouth->transform().setLocalPosition({0.f, kMouthAhead * facing, 0.f});
  auto* mouthShape = mouth->add<CircleCollider>(kMouthRadius);
  mouthShape->setSensor(true);
  mouthShape->setEnabled(false);  // open only during a lunge

  auto* snake = e->add<SnakeClass>();
  snake->manager = manager;
  snake->defaultPoint = restPoint;
  snake->tongue = tongue;
  snake->collider = Ref<Collider>(head);
  snake->trigger = Ref<Collider>(mouthShape);
  snake->eatPart = biteBurst(s, name + "Bite");
  snake->yOffset = kLungeReach;
  snake->popupAhead = kPopupAhead;
  return snake;
}

Entity* point(Scene& s, const std::string& name, Vec3 at) {
  Entity* e = s.create(name);
  e->transform().setPosition(at);
  return e;
}

Entity* buildField(Scene& s, float width) {
  const SideHalves field{.redEdge = kRedFieldEdge, .redMiddle = kRedField, .blueEdge = kBlueFieldEdge,
                         .blueMiddle = kBlueField, .lineWidth = 0.06f, .order = kFieldOrder};
  return field.build(s, "Field", width, kCameraSize);
}

}  // namespace

void buildSnakeEatScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kBlueField, kCameraSize);
  const float halfWidth = cam->halfWidth();
  const float fieldWidth = 2.f * halfWidth + 2.f;

  PhysicsWorld& world = s.system<PhysicsWorld>();
  world.setGravity({0.f, 0.f});  // seen from above: the balls only bounce
  for (int layer = 0; layer < kLayerCount; ++layer) world.setLayersCollide(kTouchLayer, layer, false);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::StartPanel);
  // The snakes may lunge while the start panel still counts down: its veil
  // must let the fingers through to the touch areas.
  if (hud.startPanelEntity)
    if (auto* veil = hud.startPanelEntity->get<UiImage>()) veil->raycastTarget = false;

  // The manager first: it sets the mode up before the snakes start.
  auto* manager = s.create("SnakeEatManager")->add<SnakeEatManager>();
  manager->maxScore = kMaxScore;
  manager->eat = biteClip();
  manager->ballPop = popClips();

  manager->gamePanel = buildField(s, fieldWidth);
  buildPopupPools(s);

  auto* input = s.create("TouchInput")->add<MultiTouchRayInput>();
  input->addHalfAreas(fieldWidth, kCameraSize, kTouchLayer);
  manager->input = input;

  Entity* redRest = point(s, "RedRestPoint", {0.f, kRestY, 0.f});
  Entity* blueRest = point(s, "BlueRestPoint", {0.f, -kRestY, 0.f});
  SnakePlayer* red = buildSnake<SnakePlayer>(s, "RedSnake", false, manager, redRest);
  red->player = Player::Player1;
  SnakePlayer* blue = buildSnake<SnakePlayer>(s, "BlueSnake", true, manager, blueRest);
  blue->player = Player::Player2;
  SnakeBot* bot = buildSnake<SnakeBot>(s, "BotSnake", true, manager, blueRest);
  manager->player1 = &red->entity();
  manager->player2 = &blue->entity();
  manager->bot = &bot->entity();
  blue->entity().setActive(false);  // the mode decides which blue snake plays
  bot->entity().setActive(false);

  auto* borders = s.create("ScreenBorders")->add<ScreenBordersBox>();
  borders->AllColliders();  // the walls must not take the players' touches

  auto* spawner = s.create("BallSpawner")->add<SnakeBallSpawner>();
  spawner->count = kBallsPerColour;
  spawner->highSpeedCount = kFastBalls;
  spawner->red = ballRecipe(Player::Player1);
  spawner->blue = ballRecipe(Player::Player2);
  spawner->right = point(s, "RightSpawn", {halfWidth - kSpawnInset, -kSpawnHeight, 0.f});
  spawner->left = point(s, "LeftSpawn", {-(halfWidth - kSpawnInset), kSpawnHeight, 0.f});
  spawner->spacing = kSpawnSpacing;
  spawner->spawnReach = kSpawnReach;
  manager->spawner = spawner;

  hud.wire(*manager);
}

Sprite makeSnakeEatButton() {
  FieldPicture button = redBites();
  button.blueLunge = 0.4f;
  button.badges = {{"+2", {1.4f, -0.8f}, true, true}};
  return art::paintSprite("snakeeat:button", 400, 400, [&button](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), Vec2(198.f), 56.f), kInk);
    paintPicture(p, p.centre(), Vec2(190.f), 400.f * kPictureScale, button);
  });
}

CatalogueArt makeSnakeEatArt() {
  CatalogueArt a;
  a.button = makeSnakeEatButton();

  a.title = MatchArt::titleCard("snakeeat", "SNAKE EAT", 100, [](art::Painter& p, const Shape& card) {
    const ClipPainter cp{p, card};
    paintSnake(cp, {120.f, 150.f}, 110.f, 1.f, colors::red, 2.f, 0.6f);
    paintSnake(cp, {980.f, 110.f}, 110.f, -1.f, colors::blue, 2.f, 0.6f);
  });

  a.info = art::paintSprite("snakeeat:info", 800, 1100, [](art::Painter& p) {
    Image& img = p.image();
    const ClipPainter cp{p, {}};
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), art::palette::paper);
    p.fill(shapes::roundedBox({400.f, 1035.f}, {380.f, 50.f}, 40.f), colors::red);
    stampWords(img, "TAP YOUR HALF TO LUNGE", 40, {400.f, 1035.f}, colors::white);
    FieldPicture bite = redBites();
    bite.taps = {{1.6f, -3.4f}};
    bite.badges = {{"+2", {1.5f, -0.9f}, true, true}};
    paintPicture(p, {400.f, 690.f}, {370.f, 280.f}, 70.f, bite);
    // The rules, each beside the ball it is about.
    paintBall(cp, {110.f, 330.f}, 34.f, colors::red);
    stampWords(img, "YOUR COLOUR", 40, {330.f, 330.f}, kInk);
    paintBadge(p, "+2", {630.f, 330.f}, {70.f, 38.f}, colors::red, true);
    paintBall(cp, {110.f, 230.f}, 34.f, colors::blue);
    stampWords(img, "OTHER COLOUR", 40, {330.f, 230.f}, kInk);
    paintBadge(p, "\u22121", {630.f, 230.f}, {70.f, 38.f}, colors::red, false);
    stampWords(img, "FAST BALLS PASS THEIR SPEED ON", 34, {400.f, 140.f}, kInk);
    stampWords(img, "FIRST TO " + std::to_string(kMaxScore) + " POINTS WINS", 40, {400.f, 65.f}, kInk);
  });

  a.background = art::gradientBox(540, 960, kBlueFieldEdge, kRedFieldEdge);

  FieldPicture ready = redWaits();
  ready.taps = {{1.6f, -3.4f}};
  ready.caption = "RED: TAP TO LUNGE";
  FieldPicture bite = redBites();
  bite.caption = "GULP!";
  FieldPicture scored = redScores();
  scored.caption = "OWN COLOUR: +2";
  FieldPicture wrong = blueBitesWrong();
  wrong.caption = "OTHER COLOUR: \u22121";
  FieldPicture race = redWaits();
  race.badges = {{std::to_string(kMaxScore), {1.6f, -1.4f}, true, true}};
  race.caption = "FIRST TO " + std::to_string(kMaxScore) + " WINS";
  a.tutorial = {picture("tutorial1", 400, ready), picture("tutorial2", 400, bite), picture("tutorial3", 400, scored),
                picture("tutorial4", 400, wrong), picture("tutorial5", 400, race)};
  return a;
}

namespace {
[[maybe_unused]] const bool registered =
    GameRegistry::add({"SnakeEat", "Snake Eat", "arena", buildSnakeEatScene, makeSnakeEatArt, makeSnakeEatButton,
                        "Tap your half to make your snake lunge and swallow the balls in its mouth. "
                        "A ball of your colour gives 2 points, one of the other colour takes 1 away. "
                        "First to " + std::to_string(kMaxScore) + " points wins."});
}  // namespace

}  // namespace duel
