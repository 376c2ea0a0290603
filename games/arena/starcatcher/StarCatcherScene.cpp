// The star catcher scene: an open field of space that wraps at the screen's
// edges, red's rocket below the middle and blue's above, a floating stick on
// each player's half, one star at a time to catch and, now and then, a black
// hole that holds the rockets it catches. Also the catalogue registration.
#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/StockSound.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiFactory.h"
#include "games/arena/starcatcher/StarCatcherArt.h"
#include "games/arena/starcatcher/StarCatcherBlackhole.h"
#include "games/arena/starcatcher/StarCatcherBlackholeManager.h"
#include "games/arena/starcatcher/StarCatcherBlackholePull.h"
#include "games/arena/starcatcher/StarCatcherController.h"
#include "games/arena/starcatcher/StarCatcherManager.h"
#include "games/arena/starcatcher/StarCatcherRocketController.h"
#include "games/arena/starcatcher/StarCatcherSpin.h"
#include "games/arena/starcatcher/StarCatcherStarID.h"
#include "games/arena/starcatcher/StarCatcherStarSpawner.h"
#include "shell/GameRegistry.h"
#include "shell/MatchHud.h"

namespace duel {

namespace {

using namespace starcatcher;

// ---- the field -------------------------------------------------------------------

constexpr float kCameraSize = 5.f;  // the usual 10-unit-high world; the width is the screen's
// Seen from above, nothing falls.
constexpr Vec2 kNoGravity{0.f, 0.f};

// ---- the rockets -----------------------------------------------------------------

// Each rocket starts in its own half, nose towards the middle.
constexpr float kStartY = 2.5f;
// The body a bump and a catch are measured by: the rocket's hull from nozzle
// to nose, round-ended, so rockets touch when their pictures do.
constexpr Vec2 kHullCore{0.7f, 0.16f};
constexpr float kHullRounding = 0.14f;  // adds this much all round: 0.98 × 0.44 in all
// A bump's impulse of 5 gives the other rocket 2.5 units a second: a clear
// shove that a coasting rocket loses again within a unit or so.
constexpr float kRocketMass = 2.f;
// The rockets' own damping does the slowing (only with the stick let go),
// so the physics adds none; a bump springs them apart a little.
constexpr float kRocketDrag = 0.f;
constexpr float kRocketBounciness = 0.4f;
constexpr float kRocketFriction = 0.f;
// While no star is out the bot drifts after red at a gentle pace: it stays
// near enough to race for the next star, never fast enough to hound red.
constexpr float kRocketFollowSpeed = 1.f;
// A caught rocket turns a bruised violet, so both players see who is held.
constexpr Color kCaughtTint = Color::hex(0xB39DDB);

// The flame: a short warm plume out of the nozzle, left behind in space.
constexpr float kNozzleX = -0.48f;
constexpr float kFlameRate = 70.f;
constexpr float kFlameSpread = 26.f;

// ---- the star and the black hole -----------------------------------------------------

// A catch is counted when the star's glow meets a rocket's hull.
constexpr float kStarRadius = 0.33f;
constexpr float kStarSpin = 40.f;    // degrees a second: a slow twinkle
constexpr float kStarPulse = 0.08f;  // it breathes, so the eye finds it
constexpr float kStarGrow = 0.3f;    // it pops in where it appears
// The hole catches a rocket that reaches its bright disc, not its faint glow.
constexpr float kHoleRadius = 0.75f;
constexpr float kHoleSpin = -120.f;  // the swirl winds in
constexpr float kHoleGrow = 0.4f;    // it opens out from a point
// The pull: a caught rocket circles in towards the middle over a few seconds.
// The grip is firm enough that a rocket flying in fast is turned into the
// spiral within a few frames instead of sailing out of the disc.
constexpr float kHoleSwirlSpeed = 1.5f;
constexpr float kHoleInward = 1.2f;
constexpr float kHoleGrip = 8.f;

// ---- the sticks ------------------------------------------------------------------

// Reference units of the 1080 × 1920 design: a thumb's reach.
constexpr float kStickBase = 300.f;
constexpr float kStickKnob = 140.f;
// Under the match's own canvas, so the back button and panels stay on top.
constexpr int kStickCanvasOrder = 5;

// ---- drawing order, back to front ------------------------------------------------------

enum Order { kSpaceOrder = -10, kHoleOrder = -5, kStarOrder = 0, kFlameOrder = 1, kRocketOrder = 2, kSparkOrder = 4 };

// ---- sounds ----------------------------------------------------------------------

// An engine's rumble, a loop: filtered noise with a low hum under it. Blue's
// sits a little higher, so the two engines tell apart.
ClipPtr engineClip(bool red) {
  const float pitch = red ? 1.f : 1.3f;
  const std::string name = red ? "starcatcher:engine-red" : "starcatcher:engine-blue";
  return SoundBank::get().make(name, [name, pitch] {
    Song s;
    s.bpm = 120.f;
    s.gate = 1.f;
    s.instruments = {
        Tone{.wave = Wave::Noise, .hz = 900.f * pitch, .length = 1.f, .gain = 0.6f, .envelope = {0.02f, 0.1f, 1.f, 0.05f}},
        Tone{.wave = Wave::Saw, .hz = 70.f * pitch, .length = 1.f, .gain = 0.35f, .envelope = {0.02f, 0.1f, 1.f, 0.05f},
             .vibratoHz = 7.f, .vibratoDepth = 0.03f, .lowPassHz = 400.f}};
    s.tracks = {{{Note::kOwnPitch, 2.f, 0}}, {{Note::kOwnPitch, 2.f, 1}}};
    return Synth::renderLoop(name, s, 0.35f);
  });
}

// The black hole's hum: a deep wavering tone and a slow wind.
ClipPtr holeClip() {
  return SoundBank::get().make("starcatcher:hole", [] {
    Song s;
    s.bpm = 60.f;
    s.gate = 1.f;
    s.instruments = {
        Tone{.wave = Wave::Sine, .hz = 55.f, .length = 2.f, .gain = 0.8f, .envelope = {0.2f, 0.2f, 1.f, 0.3f},
             .vibratoHz = 0.8f, .vibratoDepth = 0.08f},
        Tone{.wave = Wave::Noise, .hz = 500.f, .endHz = 1500.f, .length = 1.f, .gain = 0.3f,
             .envelope = {0.5f, 0.2f, 0.7f, 0.5f}}};
    s.tracks = {{{Note::kOwnPitch, 2.f, 0}}, {{Note::kOwnPitch, 1.f, 1}, {Note::kOwnPitch, 1.f, 1}}};
    return Synth::renderLoop("starcatcher:hole", s, 0.5f);
  });
}

// A caught star: two bright rising notes with a sparkle over them.
ClipPtr starClip() {
  return SoundBank::get().make("starcatcher:star", [] {
    Tone low{.wave = Wave::Triangle, .hz = Synth::noteHz(88), .length = 0.07f, .gain = 0.8f,
             .envelope = {0.002f, 0.08f, 0.3f, 0.1f}};
    Tone high{.wave = Wave::Triangle, .hz = Synth::noteHz(95), .at = 0.07f, .length = 0.12f, .gain = 0.8f,
              .envelope = {0.002f, 0.1f, 0.3f, 0.2f}};
    Tone shine{.wave = Wave::Sine, .hz = 4200.f, .endHz = 6000.f, .at = 0.05f, .length = 0.15f, .gain = 0.15f,
               .envelope = {0.01f, 0.1f, 0.2f, 0.1f}};
    return Synth::render("starcatcher:star", {low, high, shine}, 0.6f);
  });
}

// ---- building --------------------------------------------------------------------

SpriteRenderer* addSprite(Entity* e, const Sprite& s, Vec2 size, int order) {
  auto* r = e->add<SpriteRenderer>(s);
  r->drawSize = size;
  r->orderInLayer = order;
  return r;
}

Joystick* buildStick(Entity& canvas, bool red) {
  Joystick* stick = UiFactory::joystick(canvas, red ? "RedJoystick" : "BlueJoystick", JoystickType::Floating);
  RectLayout* area = stick->rect();
  area->anchorMin = {0.f, red ? 0.f : 0.5f};
  area->anchorMax = {1.f, red ? 0.5f : 1.f};
  area->sizeDelta = {0.f, 0.f};
  area->anchoredPosition = {0.f, 0.f};
  if (!red) stick->entity().transform().setLocalEuler({0.f, 0.f, 180.f});  // its base faces blue
  stick->baseSize = kStickBase;
  stick->knobSize = kStickKnob;
  const Color side = red ? colors::red : colors::blue;
  stick->baseImage()->color = art::mix(colors::white, side, 0.35f).withAlpha(0.7f);
  stick->knobImage()->color = art::mix(colors::white, side, 0.5f).withAlpha(0.9f);
  stick->refresh();
  return stick;
}

ParticleSystem* buildFlame(Scene& s, Entity* rocket) {
  Entity* e = s.create("RocketParticle", rocket);
  e->transform().setLocalPosition({kNozzleX, 0.f, 0.f});
  auto* flame = e->add<ParticleSystem>();
  flame->playOnStart = false;
  flame->looping = true;
  flame->rate = kFlameRate;
  flame->direction = 180.f;  // out of the back, whichever way the rocket faces
  flame->spread = kFlameSpread;
  flame->lifetime = {0.18f, 0.32f};
  flame->speed = {1.5f, 2.6f};
  flame->startSize = {0.16f, 0.28f};
  flame->sizeOverLife = {1.f, 0.2f};
  flame->alphaOverLife = {1.f, 0.f};
  flame->startColor = {Color::hex(0xFFF59D), Color::hex(0xFF7043)};
  flame->orderInLayer = kFlameOrder;
  return flame;
}

StarCatcherRocketController* buildRocket(Scene& s, bool red) {
  Entity* e = s.create(red ? "RedRocket" : "BlueRocket");
  e->transform().setPosition({0.f, red ? -kStartY : kStartY, 0.f});
  e->transform().setAngleZ(red ? 90.f : -90.f);
  auto* body = e->add<Rigidbody>(BodyType::Dynamic);
  body->setGravityScale(0.f);
  body->setMass(kRocketMass);
  body->setLinearDamping(kRocketDrag);
  body->setFreezeRotation(true);  // the rocket turns to its stick, never from a bump
  auto* hull = e->add<BoxCollider>(kHullCore, kHullRounding);
  hull->setBounciness(kRocketBounciness);
  hull->setFriction(kRocketFriction);
  auto* rocket = e->add<StarCatcherRocketController>();
  rocket->rb = body;
  rocket->look = addSprite(s.create("Look", e), rocketSprite(red ? colors::red : colors::blue), kRocketPicture,
                           kRocketOrder);
  rocket->rocketParticle = buildFlame(s, e);
  rocket->caughtTint = kCaughtTint;
  rocket->isAI = !red;
  rocket->rocketFollowSpeed = kRocketFollowSpeed;
  return rocket;
}

Recipe starRecipe() {
  return [](Entity& e) {
    e.name = "Star";
    e.add<CircleCollider>(kStarRadius)->setSensor(true);
    e.add<StarCatcherStarID>();
    Entity* glow = e.scene().create("Glow", &e);
    addSprite(glow, starSprite(), Vec2(kStarPicture), kStarOrder);
    auto* spin = glow->add<StarCatcherSpin>();
    spin->degreesPerSecond = kStarSpin;
    spin->pulse = kStarPulse;
    spin->growSeconds = kStarGrow;
  };
}

Entity* buildBlackhole(Scene& s, StarCatcherRocketController* red, StarCatcherRocketController* blue) {
  Entity* e = s.create("Blackhole");
  e->add<CircleCollider>(kHoleRadius)->setSensor(true);
  e->add<StarCatcherBlackhole>();
  auto* pull = e->add<StarCatcherBlackholePull>();
  pull->rockets = {red, blue};
  pull->radius = kHoleRadius;
  pull->swirlSpeed = kHoleSwirlSpeed;
  pull->inward = kHoleInward;
  pull->grip = kHoleGrip;
  Entity* swirl = s.create("Swirl", e);
  addSprite(swirl, blackholeSprite(), Vec2(kBlackholePicture), kHoleOrder);
  auto* spin = swirl->add<StarCatcherSpin>();
  spin->degreesPerSecond = kHoleSpin;
  spin->growSeconds = kHoleGrow;
  e->setActive(false);  // closed until the manager opens it
  return e;
}

ParticleSystem* buildCatchBurst(Scene& s) {
  auto* p = s.create("CatchBurst")->add<ParticleSystem>();
  p->playOnStart = false;
  p->looping = false;
  p->duration = 0.05f;
  p->rate = 0.f;
  p->bursts = {{0.f, 18}};
  p->lifetime = {0.3f, 0.55f};
  p->speed = {1.5f, 3.5f};
  p->startSize = {0.14f, 0.26f};
  p->sizeOverLife = {1.f, 0.3f};
  p->alphaOverLife = {1.f, 0.f};
  p->rotationSpeed = {-180.f, 180.f};
  p->sprite = art::star(48, colors::white);
  p->orderInLayer = kSparkOrder;
  return p;
}

void buildStarCatcherScene(Scene& s) {
  Camera* cam = Camera::addMain(s, Color::hex(0x0B1026), kCameraSize);
  s.system<PhysicsWorld>().setGravity(kNoGravity);

  Entity* space = s.create("Space");
  const float width = std::max(kSpacePicture.x, 2.f * cam->halfWidth() + 0.5f);
  addSprite(space, spaceSprite(), {width, kSpacePicture.y}, kSpaceOrder);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  // A player may take hold of the stick while the count-down shows: its veil lets fingers through.
  if (hud.countDownPanel)
    if (auto* veil = hud.countDownPanel->get<UiImage>()) veil->raycastTarget = false;

  auto* manager = s.create("StarCatcherManager")->add<StarCatcherManager>();
  hud.wire(*manager);
  manager->_spaceFightController = s.create("StarCatcherController")->add<StarCatcherController>();

  Entity* sticks = s.create("StickCanvas");
  sticks->add<Canvas>()->sortOrder = kStickCanvasOrder;
  Joystick* redStick = buildStick(*sticks, true);
  Joystick* blueStick = buildStick(*sticks, false);
  manager->BlueJoystick = &blueStick->entity();

  Entity* audio = s.create("StarCatcherAudio");
  manager->HitSound = audio->add<AudioSource>(SoundBank::get().stock(StockSound::Hit));
  manager->StarSound = audio->add<AudioSource>(starClip());
  manager->RocketSound = audio->add<AudioSource>(engineClip(true), 0.5f, true);
  manager->AiRocketSound = audio->add<AudioSource>(engineClip(false), 0.5f, true);
  manager->BlackholeSound = audio->add<AudioSource>(holeClip(), 0.8f, true);

  StarCatcherRocketController* red = buildRocket(s, true);
  StarCatcherRocketController* blue = buildRocket(s, false);
  red->_redJoystick = redStick;
  blue->_redJoystick = blueStick;
  red->rocketSound = manager->RocketSound;
  // Blue's one engine, whoever flies it: the bot's loop and the second player's are the same sound.
  blue->rocketSound = manager->AiRocketSound;
  blue->aiRocketSound = manager->AiRocketSound;
  blue->RedRocket = &red->entity();

  auto* spawner = s.create("StarSpawner")->add<StarCatcherStarSpawner>();
  spawner->_starCatcherManager = manager;
  spawner->_aiRocket = blue;
  spawner->starPrefab = starRecipe();
  spawner->mainCamera = cam;
  spawner->catchBurst = buildCatchBurst(s);

  for (StarCatcherRocketController* r : {red, blue}) {
    r->_starCatcherManager = manager;
    r->_starCatcherStarSpawner = spawner;
    r->mainCamera = cam;
  }

  auto* holes = s.create("BlackholeManager")->add<StarCatcherBlackholeManager>();
  holes->_starCatcherManager = manager;
  holes->blackholeObj = buildBlackhole(s, red, blue);
  holes->mainCamera = cam;
  holes->_rockets = {red, blue};
  holes->BlackholeSound = manager->BlackholeSound;
}

CatalogueArt makeStarCatcherArt() { return catalogueArt(StarCatcherManager::kWinPoints); }

[[maybe_unused]] const bool registered = GameRegistry::add(
    {"StarCatcher", "Star Catcher", "arena", buildStarCatcherScene, makeStarCatcherArt, buttonPicture,
     "Push your stick to fly: the further, the faster. Catch the star for a point and bump the other "
     "rocket away. A black hole holds you until it closes. First to " +
         std::to_string(StarCatcherManager::kWinPoints) + " stars wins."});

}  // namespace

}  // namespace duel
