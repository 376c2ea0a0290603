// The beach ball scene: a pool seen from above between two decks, the red
// thrower on the lower deck and the blue one on the upper, the beach ball
// floating in the middle, a scoring line at each end of the water, and the
// match panels of the count-down flow.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/KeyframeClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/Sprites.h"
#include "games/sports/beachball/BeachBallArt.h"
#include "games/sports/beachball/BeachBallBall.h"
#include "games/sports/beachball/BeachBallController.h"
#include "games/sports/beachball/BeachBallDestroyWithWait.h"
#include "games/sports/beachball/BeachBallManager.h"
#include "games/sports/beachball/BeachBallProjectile.h"
#include "games/sports/beachball/BeachBallWallsCollision.h"
#include "shell/GameRegistry.h"
#include "shell/MatchHud.h"

namespace duel {

namespace {

using art::Painter;
using namespace beachball;

// ---- The pool ----------------------------------------------------------------------

constexpr float kCameraSize = 5.f;          // ten units from red's edge to blue's
constexpr float kPoolHalfLength = 2.8f;     // the water; the decks behind each end hold the throwers
constexpr float kMaxPoolHalfWidth = 3.2f;   // on a wide tablet the pool stays a pool, not a lake
constexpr float kRimWidth = 0.45f;          // the tiled edge between the water and the screen's side
constexpr float kWallThickness = 0.6f;      // thick enough that no thrown ball passes through in a step
constexpr float kWallOverhang = 0.7f;       // the walls (and rim) run past the water's ends to the decks
constexpr float kWallBounciness = 0.6f;     // the beach ball comes off a wall lively
constexpr float kLineTriggerThickness = 0.1f;
constexpr float kLineWidth = 0.1f;          // the painted line: plain to see from either end

// ---- The beach ball -----------------------------------------------------------------

constexpr float kBallRadius = 0.7f;         // as seen in play: about a third of the pool's width
constexpr float kBallScale = BeachBallController::kBallReturnScale;  // the scale it plays at
constexpr float kBallMass = 4.f;            // a hit moves it about three units: a few good hits score
constexpr float kBallDamping = 1.f;         // the water slows it within a couple of seconds
constexpr float kBallAngularDamping = 1.5f; // a glancing hit sets it spinning for a moment
constexpr float kBallBounciness = 0.5f;
constexpr float kBallFriction = 0.3f;       // enough grip for glancing hits to spin it
// A line's trigger lies one ball radius past the line: the ball scores when
// its middle crosses, not when its edge first touches.
constexpr float kLineDepth = kBallRadius;

// ---- The throwers and their balls -----------------------------------------------------

constexpr float kThrowerY = 4.2f;           // on the deck, clear of the scores in the corners
constexpr float kThrowerRadius = 0.55f;
constexpr float kHolderAhead = 0.3f;        // the arms, from the thrower's middle
constexpr float kHandBallAhead = 0.32f;     // the ball in the hands, from the arms
constexpr float kShootAhead = 0.4f;         // thrown balls appear just in front of the hands
constexpr float kLungeDistance = 0.6f;      // a lunge stays on the deck
constexpr float kAimGuideLength = 1.4f;     // dots ahead of the hands: enough to read the aim, not to aim for you
constexpr float kAimPeriod = 3.2f;          // one swing left, right and back: fast enough to need timing
constexpr float kSwingPastPool = 8.f;       // degrees: each swing ends a little past the pool's corner,
constexpr float kMaxSwing = 82.f;           // where the aim misses the water and the hands are empty
constexpr int kAimKeys = 32;                // keys of the swing, enough for it to read as smooth
constexpr float kThrowForce = 10.f;
constexpr float kProjectileRadius = 0.16f;
constexpr float kProjectileMass = 1.f;      // the throw's impulse of 10 sends it at 10 units a second
constexpr float kProjectileDamping = 0.3f;  // barely slowed in the air
constexpr float kProjectileBounciness = 0.3f;

// Physics layers. The aim lines see the water, the beach ball and the walls;
// the bot's sight line only the beach ball and the walls (the water lies
// under everything and would always come first).
constexpr int kPoolLayer = 8;
constexpr int kBallLayer = 9;
constexpr int kWallLayer = 10;
constexpr int kThrownLayer = 11;
constexpr int kLineLayer = 12;
constexpr unsigned kAimMask = layerBit(kPoolLayer) | layerBit(kBallLayer) | layerBit(kWallLayer);
constexpr unsigned kBotSightMask = layerBit(kBallLayer) | layerBit(kWallLayer);

// Drawing order, back to front.
enum Order { kDeckOrder = -10, kPoolOrder = -8, kLineOrder = -6, kRopeOrder = -5, kBallOrder = 0, kThrownOrder = 2,
             kArmsOrder = 3, kBodyOrder = 4, kHandBallOrder = 5, kEffectOrder = 8 };

constexpr Color kBlueDeck = Color::hex(0x1F3B66);
constexpr Color kSplash = Color::hex(0xE1F5FE);

// ---- sounds ----------------------------------------------------------------------------

// A hollow rubbery thump: a small ball striking the big one.
ClipPtr ballHitSound() {
  return SoundBank::get().make("beachball:hit", [] {
    Tone body{.wave = Wave::Sine, .hz = 210.f, .endHz = 120.f, .length = 0.06f,
              .envelope = {.attack = 0.002f, .decay = 0.12f, .sustain = 0.f, .release = 0.08f}};
    Tone skin{.wave = Wave::Triangle, .hz = 420.f, .endHz = 300.f, .length = 0.03f, .gain = 0.35f,
              .envelope = {.attack = 0.001f, .decay = 0.06f, .sustain = 0.f, .release = 0.04f}};
    return Synth::render("beachball-hit", {body, skin}, 0.7f);
  });
}

// A springy boing off the pool's wall.
ClipPtr boingSound() {
  return SoundBank::get().make("beachball:boing", [] {
    Tone spring{.wave = Wave::Sine, .hz = 180.f, .endHz = 420.f, .length = 0.18f,
                .envelope = {.attack = 0.004f, .decay = 0.1f, .sustain = 0.5f, .release = 0.1f},
                .vibratoHz = 18.f, .vibratoDepth = 0.06f};
    return Synth::render("beachball-boing", {spring}, 0.55f);
  });
}

// The final whistle: two short blasts and a long one, unlike the start signal.
ClipPtr finalWhistle() {
  return SoundBank::get().make("beachball:final-whistle", [] {
    const Envelope blow{.attack = 0.02f, .decay = 0.05f, .sustain = 0.85f, .release = 0.06f};
    std::vector<Tone> layers;
    const float starts[] = {0.f, 0.3f, 0.6f};
    const float lengths[] = {0.16f, 0.16f, 0.7f};
    for (int i = 0; i < 3; ++i) {
      layers.push_back({.hz = 2300.f, .at = starts[i], .length = lengths[i], .envelope = blow, .vibratoHz = 30.f,
                        .vibratoDepth = 0.04f});
      layers.push_back({.wave = Wave::Noise, .hz = 7000.f, .at = starts[i], .length = lengths[i], .gain = 0.1f,
                        .envelope = blow, .seed = 11});
    }
    return Synth::render("beachball-final-whistle", layers, 0.6f);
  });
}

// ---- building blocks ----------------------------------------------------------------------

SpriteRenderer* addSprite(Entity* e, const Sprite& s, int order, std::optional<Vec2> size = {}) {
  auto* r = e->add<SpriteRenderer>(s);
  r->orderInLayer = order;
  r->drawSize = size;
  return r;
}

int px(float units) { return std::max(4, static_cast<int>(std::lround(units * art::kPixelsPerUnit))); }

ParticleSystem* burstOf(Entity* e, int count, FloatRange speed, FloatRange size, ColorRange colour, float life,
                        bool playNow) {
  auto* p = e->add<ParticleSystem>();
  p->looping = false;
  p->playOnStart = playNow;
  p->duration = life;
  p->rate = 0.f;
  p->bursts = {{0.f, count}};
  p->lifetime = {life * 0.6f, life};
  p->speed = speed;
  p->startSize = size;
  p->startColor = colour;
  p->sizeOverLife = {1.f, 0.4f};
  p->alphaOverLife = {1.f, 0.f};
  p->orderInLayer = kEffectOrder;
  return p;
}

// A splash where a ball hits, with a child burst of sparks that the beach
// ball tints in the thrower's colour.
Recipe hitParticle(bool withSparks) {
  return [withSparks](Entity& e) {
    burstOf(&e, 10, {0.8f, 2.f}, {0.08f, 0.18f}, ColorRange(colors::white, kSplash), 0.45f, true);
    if (withSparks) {
      Entity* sparks = e.scene().create("Effect", &e);
      burstOf(sparks, 8, {1.5f, 3.f}, {0.1f, 0.2f}, ColorRange(colors::white), 0.4f, true)->sprite = art::star(24, colors::white);
    }
    e.add<BeachBallDestroyWithWait>();
  };
}

Recipe projectile(bool red) {
  const Sprite look = art::paintSprite(red ? "beachball:thrown:red" : "beachball:thrown:blue", px(2.f * kProjectileRadius) + 4,
                                       px(2.f * kProjectileRadius) + 4, [red](Painter& p) {
                                         paintSmallBall(p, p.centre(), kProjectileRadius * art::kPixelsPerUnit, red);
                                       });
  return [red, look](Entity& e) {
    e.tag = red ? "redBall" : "blueBall";
    e.layer = kThrownLayer;
    addSprite(&e, look, kThrownOrder);
    auto* rb = e.add<Rigidbody>(BodyType::Dynamic);
    rb->setGravityScale(0.f);
    rb->setMass(kProjectileMass);
    rb->setLinearDamping(kProjectileDamping);
    rb->setFreezeRotation(true);  // its right stays the thrower's right, for the wall banks
    rb->setBullet(true);
    auto* col = e.add<CircleCollider>(kProjectileRadius);
    col->setBounciness(kProjectileBounciness);
    col->setFriction(0.f);  // it skims off a wall without losing its run along it
    auto* ball = e.add<BeachBallProjectile>();
    ball->projectileType = red ? ProjectileType::Red : ProjectileType::Blue;
    ball->force = kThrowForce;
    ball->rb = rb;
  };
}

// The swing to and fro, a smooth sine from straight ahead.
KeyframeClip aimClip(float swing) {
  KeyframeClip clip(BeachBallController::kAimClip, true);
  for (int i = 0; i <= kAimKeys; ++i) {
    const float t = kAimPeriod * static_cast<float>(i) / kAimKeys;
    clip.rotationZ(t, swing * std::sin(6.2831853f * static_cast<float>(i) / kAimKeys));
  }
  return clip;
}

struct Thrower {
  Entity* player;
  Entity* holder;
  Entity* handBall;
  Entity* shootPoint;
  ParticleSystem* shootParticles;
};

Thrower buildThrower(Scene& s, bool red, float swing) {
  const std::string name = red ? "Red" : "Blue";
  const float ahead = red ? 1.f : -1.f;  // blue faces down the screen on an unturned body
  Thrower t{};
  t.player = s.create(name + "Player");
  t.player->transform().setPosition({0.f, -ahead * kThrowerY, 0.f});
  const int bodyPx = px(2.f * kThrowerRadius) + 8;
  auto* body = addSprite(t.player, art::paintSprite("beachball:thrower:" + name, bodyPx, bodyPx, [red](Painter& p) {
                           paintThrower(p, p.centre(), kThrowerRadius * art::kPixelsPerUnit, red);
                         }), kBodyOrder);
  body->flipY = !red;
  t.player->add<AnimationPlayer>()->addClip(aimClip(swing));

  t.holder = s.create(name + "MegazineHolder", t.player);
  t.holder->transform().setLocalPosition({0.f, ahead * kHolderAhead, 0.f});
  const int armsPx = px(2.f * kThrowerRadius) + 8;
  auto* arms = addSprite(t.holder, art::paintSprite("beachball:arms", armsPx, armsPx, [](Painter& p) {
                           paintArms(p, p.centre(), kThrowerRadius * art::kPixelsPerUnit);
                         }), kArmsOrder);
  arms->flipY = !red;

  t.handBall = s.create(name + "MegazineSprite", t.holder);
  t.handBall->transform().setLocalPosition({0.f, ahead * kHandBallAhead, 0.f});
  addSprite(t.handBall, art::paintSprite("beachball:hand:" + name, px(2.f * kProjectileRadius) + 4,
                                         px(2.f * kProjectileRadius) + 4, [red](Painter& p) {
                                           paintSmallBall(p, p.centre(), kProjectileRadius * art::kPixelsPerUnit, red);
                                         }), kHandBallOrder);

  // A dotted guide ahead of the ball in the hands: it turns with the swing
  // and goes with the ball when the aim misses the pool.
  Entity* guide = s.create(name + "AimGuide", t.handBall);
  guide->transform().setLocalPosition({0.f, ahead * 0.5f * kAimGuideLength, 0.f});
  auto* dots = addSprite(guide, art::paintSprite("beachball:aim:" + name, 40, px(kAimGuideLength), [red](Painter& p) {
                           for (int i = 0; i < 6; ++i) {
                             const float y = p.size().y * (0.08f + 0.16f * static_cast<float>(i));
                             p.fill(art::shapes::circle({p.size().x * 0.5f, y}, 7.f - 0.7f * static_cast<float>(i)),
                                    (red ? colors::red : colors::blue).withAlpha(0.9f - 0.13f * static_cast<float>(i)));
                           }
                         }), kThrownOrder - 1);
  dots->flipY = !red;

  t.shootPoint = s.create(name + "ProjectileShootPoint", t.player);
  t.shootPoint->transform().setLocalPosition({0.f, ahead * (kHolderAhead + kShootAhead), 0.f});
  Entity* puff = s.create(name + "ShootParticles", t.shootPoint);
  t.shootParticles = burstOf(puff, 8, {0.6f, 1.4f}, {0.08f, 0.16f}, ColorRange(colors::white), 0.3f, false);
  return t;
}

Entity* buildWall(Scene& s, const std::string& name, const std::string& tag, float x, BeachBallManager* manager) {
  Entity* wall = s.create(name);
  wall->tag = tag;
  wall->layer = kWallLayer;
  wall->transform().setPosition({x, 0.f, 0.f});
  wall->add<BoxCollider>(Vec2(kWallThickness, 2.f * (kPoolHalfLength + kWallOverhang)))->setBounciness(kWallBounciness);
  auto* hits = wall->add<BeachBallWallsCollision>();
  hits->_beachBallManager = manager;
  hits->HitParticle = hitParticle(false);
  return wall;
}

// A scoring line: red's lies at blue's end of the water, blue's at red's.
Entity* buildLine(Scene& s, bool red, float poolHalfWidth) {
  const float end = red ? 1.f : -1.f;
  Entity* line = s.create(red ? "RedWinLine" : "BlueWinLine");
  line->layer = kLineLayer;
  line->transform().setPosition({0.f, end * kPoolHalfLength, 0.f});
  auto* trigger = line->add<BoxCollider>(Vec2(2.f * poolHalfWidth, kLineTriggerThickness));
  trigger->setSensor(true);
  trigger->setOffset({0.f, end * kLineDepth});
  addSprite(line, art::roundedBox(px(2.f * poolHalfWidth), px(kLineWidth), px(kLineWidth) * 0.5f, colors::white.withAlpha(0.85f)),
            kLineOrder);
  Entity* light = s.create("Light", line);
  auto* glow = addSprite(light, art::paintSprite(std::string("beachball:glow:") + (red ? "red" : "blue"), 400, 40,
                                                 [red](Painter& p) { paintLineGlow(p, red); }),
                         kLineOrder + 1, Vec2(2.f * poolHalfWidth, 0.4f));
  glow->setAlpha(0.f);  // lit when the line is crossed
  return line;
}

ParticleSystem* buildStars(Scene& s, bool red) {
  Entity* e = s.create(red ? "RedWinStarParticles" : "BlueWinStarParticles");
  e->transform().setPosition({0.f, (red ? 1.f : -1.f) * kPoolHalfLength, 0.f});
  auto* stars = burstOf(e, 24, {1.5f, 3.5f}, {0.2f, 0.38f}, ColorRange(red ? colors::red : colors::blue, Color::hex(0xFFC107)),
                        0.9f, false);
  stars->sprite = art::star(48, colors::white);
  stars->emitRadius = 1.f;
  stars->rotationSpeed = {-180.f, 180.f};
  return stars;
}

// A rope of floats across the middle of the pool: where red's half ends.
Entity* buildRope(Scene& s, float poolHalfWidth) {
  Entity* rope = s.create("CenterPartitionLine");
  const int w = px(2.f * poolHalfWidth), h = 24;
  addSprite(rope, art::paintSprite("beachball:rope:" + std::to_string(w), w, h, [](Painter& p) {
              const float d = p.size().y;
              for (int i = 0; (i + 0.5f) * d < p.size().x; ++i)
                p.fill(art::shapes::circle({(i + 0.5f) * d, d * 0.5f}, d * 0.42f),
                       (i % 2 == 0 ? colors::white : Color::hex(0xFFCA28)).withAlpha(0.75f));
            }), kRopeOrder);
  return rope;
}

void buildBeachBallScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kBlueDeck, kCameraSize);
  const float halfWidth = cam->halfWidth();
  const float poolHalfWidth = std::min(halfWidth - kRimWidth, kMaxPoolHalfWidth);
  // Each swing ends past the pool's near corner as seen from the shoot point.
  const float nearEdgeGap = kThrowerY - kHolderAhead - kShootAhead - kPoolHalfLength;
  const float swing = std::min(glm::degrees(std::atan2(poolHalfWidth, nearEdgeGap)) + kSwingPastPool, kMaxSwing);

  PhysicsWorld& world = s.system<PhysicsWorld>();
  world.setGravity({0.f, 0.f});  // seen from above: nothing falls
  world.setLayersCollide(kThrownLayer, kPoolLayer, false);
  world.setLayersCollide(kThrownLayer, kLineLayer, false);
  world.setLayersCollide(kBallLayer, kPoolLayer, false);
  world.setLayersCollide(kLineLayer, kPoolLayer, false);
  world.setLayersCollide(kLineLayer, kWallLayer, false);
  world.setLayersCollide(kWallLayer, kPoolLayer, false);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  auto* manager = s.create("BeachBallManager")->add<BeachBallManager>();
  hud.wire(*manager);
  auto* controller = s.create("BeachBallController")->add<BeachBallController>();
  manager->_beachBallController = controller;
  controller->_beachBallManager = manager;

  // The decks, the pool and its rim.
  const Vec2 deckSize{2.f * halfWidth + 1.f, kCameraSize + 0.5f};
  for (bool red : {true, false}) {
    Entity* deck = s.create(red ? "RedDeck" : "BlueDeck");
    deck->transform().setPosition({0.f, (red ? -0.5f : 0.5f) * deckSize.y, 0.f});
    addSprite(deck, art::paintSprite(std::string("beachball:deck:") + (red ? "red" : "blue"), 256, 320,
                                     [red](Painter& p) { paintDeck(p, red); }),
              kDeckOrder, deckSize);
  }
  Entity* pool = s.create("Pool");
  pool->tag = "pool";
  pool->layer = kPoolLayer;
  pool->add<BoxCollider>(Vec2(2.f * poolHalfWidth, 2.f * kPoolHalfLength))->setSensor(true);
  const Vec2 rimHalf{poolHalfWidth + kRimWidth, kPoolHalfLength + kWallOverhang};
  addSprite(pool, art::paintSprite("beachball:pool:" + std::to_string(px(poolHalfWidth)), px(2.f * rimHalf.x),
                                   px(2.f * rimHalf.y), [poolHalfWidth, rimHalf](Painter& p) {
                                     const float u = art::kPixelsPerUnit;
                                     paintPool(p, p.centre(), Vec2(poolHalfWidth, kPoolHalfLength) * u, rimHalf * u, u);
                                   }), kPoolOrder, rimHalf * 2.f);
  buildWall(s, "PoolWallLeft", "poolWallLeft", -(poolHalfWidth + 0.5f * kWallThickness), manager);
  buildWall(s, "PoolWallRight", "poolWallRight", poolHalfWidth + 0.5f * kWallThickness, manager);
  controller->CenterPartitionLine = buildRope(s, poolHalfWidth);
  controller->RedWinLine = buildLine(s, true, poolHalfWidth);
  controller->BlueWinLine = buildLine(s, false, poolHalfWidth);
  controller->RedWinStarParticles = buildStars(s, true);
  controller->BlueWinStarParticles = buildStars(s, false);

  // The beach ball.
  Entity* spawn = s.create("BeachBallSpawnPosition");
  controller->BeachBallSpawnPosition = spawn;
  Entity* ballEntity = s.create("BeachBall");
  ballEntity->tag = "ball";
  ballEntity->layer = kBallLayer;
  ballEntity->transform().setLocalScale(Vec3(kBallScale));
  const float bodyRadius = kBallRadius / kBallScale;
  const int ballPx = px(2.4f * bodyRadius);  // room for its shadow on the water
  addSprite(ballEntity, art::paintSprite("beachball:ball", ballPx, ballPx,
                                         [bodyRadius](Painter& p) {
                                           paintBeachBall(p, p.centre(), bodyRadius * art::kPixelsPerUnit);
                                         }), kBallOrder);
  auto* rb = ballEntity->add<Rigidbody>(BodyType::Dynamic);
  rb->setGravityScale(0.f);
  rb->setMass(kBallMass);
  rb->setLinearDamping(kBallDamping);
  rb->setAngularDamping(kBallAngularDamping);
  auto* ballShape = ballEntity->add<CircleCollider>(bodyRadius);
  ballShape->setBounciness(kBallBounciness);
  ballShape->setFriction(kBallFriction);
  auto* ball = ballEntity->add<BeachBallBall>();
  ball->_beachBallController = controller;
  ball->RedWinLine = controller->RedWinLine;
  ball->BlueWinLine = controller->BlueWinLine;
  ball->HitParticle = hitParticle(true);
  controller->BeachBall = ballEntity;
  Entity* ring = s.create("BeachBallRingParticles");
  auto* ripple = burstOf(ring, 20, {1.2f, 1.6f}, {0.1f, 0.16f}, ColorRange(colors::white), 0.45f, false);
  ripple->emitRadius = kBallRadius * 0.9f;
  controller->BeachBallRingParticles = ripple;

  // The throwers.
  for (bool red : {true, false}) {
    const Thrower t = buildThrower(s, red, swing);
    (red ? controller->RedPlayer : controller->BluePlayer) = t.player;
    (red ? controller->RedMegazineHolder : controller->BlueMegazineHolder) = t.holder;
    (red ? controller->RedMegazineSprite : controller->BlueMegazineSprite) = t.handBall;
    (red ? controller->RedProjectileShootPoint : controller->BlueProjectileShootPoint) = t.shootPoint;
    (red ? controller->RedShootParticles : controller->BlueShootParticles) = t.shootParticles;
    (red ? controller->RedProjectile : controller->BlueProjectile) = projectile(red);
  }
  controller->redMoveDistance = kLungeDistance;
  // Blue's body is not turned (it faces down by its picture), so its lunge
  // towards the pool runs against its up.
  controller->blueMoveDistance = -kLungeDistance;
  controller->aimMask = kAimMask;
  controller->layerMask = kBotSightMask;

  Entity* audio = s.create("BeachBallAudio");
  manager->BallThrowSound = audio->add<AudioSource>(SoundBank::get().stock(StockSound::Whoosh));
  manager->BeachBallHitSound = audio->add<AudioSource>(ballHitSound());
  manager->BoingSound = audio->add<AudioSource>(boingSound());
  manager->WhistleSound2 = audio->add<AudioSource>(finalWhistle());
}

}  // namespace

[[maybe_unused]] const bool registered = GameRegistry::add(
    {"BeachBall", "Beach Ball", "sports", buildBeachBallScene, catalogueArt, buttonPicture,
     "Your thrower swings by itself: tap your half to throw the way it faces. Push the beach ball over the "
     "far line for a point; throws bank off the walls. First to " + std::to_string(BeachBallManager::kWinPoints) + " points wins."});

}  // namespace duel
