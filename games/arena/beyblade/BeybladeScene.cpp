// The beyblade scene: a round steel dish in the middle of the table seen
// from above, the red top below its centre and the blue one above, each
// player's stick on the floor at their own edge, and the match panels of
// the count-down flow.
#include <algorithm>
#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "games/arena/beyblade/BeybladeArt.h"
#include "games/arena/beyblade/BeybladeController.h"
#include "games/arena/beyblade/BeybladeManager.h"
#include "games/arena/beyblade/BeybladePlayer.h"
#include "games/arena/beyblade/BeybladeStage.h"
#include "shell/GameRegistry.h"
#include "shell/MatchHud.h"
#include "shell/MultiRez.h"
#include "shell/SideHalves.h"

namespace duel {

namespace {

// ---- The arena ----------------------------------------------------------------

// The dish fills the width of a 9:16 phone with a little floor either side,
// and leaves a quarter of the height at each end for the players' sticks.
constexpr beyblade::ArenaLook kLook{.radius = 2.4f, .rimWidth = 0.2f, .topRadius = 0.42f};
constexpr float kCameraSize = 5.f;
// Floor kept beside the rim; a narrower screen shows more height instead.
constexpr float kSideMargin = 0.15f;
// The trigger ends a top's radius inside the rim, so a top is out once its
// centre passes the rim: half over the edge, as a player sees a fall.
constexpr float kStageRadius = kLook.radius - kLook.topRadius;

// ---- The tops -------------------------------------------------------------------

// The tops' regular size is the one they come back at.
constexpr float kTopScale = BeybladePlayer::kRegeneratedScale;
constexpr float kTopBodyRadius = kLook.topRadius / kTopScale;  // the collider before the scale
constexpr float kStartY = 1.2f;  // half way between the centre and the rim: a short run to the first clash
// A knock of 500 for one 0.02 s step starts a top at 500 × 0.02 / 2 = 5 units a
// second, 1000 at 10: in the 0.3 s before control returns a rammed top slides
// about 2.4 units, from the centre nearly to the rim, the steering rammer half
// of that. Heavier tops made every clash a shove that rarely decided anything.
constexpr float kTopMass = 2.f;
// Drag on a knocked or fallen top: slows a knock within its 0.3 s without killing it.
constexpr float kTopDamping = 1.5f;
constexpr float kTopAngularDamping = 0.f;  // they spin the whole match
constexpr float kTopFriction = 0.f;        // a glancing clash neither grips nor spins the other
constexpr float kTopBounciness = 0.2f;     // the knock does the work; the touch itself barely bounces
// Full stick: 175 × 0.02 = 3.5 units a second, the dish crossed in under a
// second and a half. Faster than the Medium bot's chase, slower than Hard's:
// a quick player beats Hard about half the time (bench/BeybladeBench.cpp).
constexpr float kMoveSpeed = 175.f;
// An untouched top drifts back to the middle at 40 × 0.02 = 0.8 units a second:
// letting go is safe but slow. The bot's chase (its difficulty table) runs
// at 2, 3 and 6 units a second.
constexpr float kCenterMovementSpeed = 40.f;
// A short ribbon in the side's colour behind each top: where it has been
// and how hard a knock threw it, at a glance.
constexpr float kTrailSeconds = 0.25f;
constexpr float kTrailWidth = 1.2f * kLook.topRadius;
constexpr float kTrailAlpha = 0.45f;
constexpr float kRedSpin = 1000.f;   // degrees a second
constexpr float kBlueSpin = -1000.f; // the other way round, so the two read apart at a glance

// ---- The sticks -------------------------------------------------------------------

// Each stick's touch area is the floor between the player's edge and the dish.
constexpr float kStickBand = 0.24f;     // of the screen's height
constexpr float kStickBase = 300.f;     // reference units across: a thumb's comfortable swing
constexpr float kStickKnob = 140.f;
constexpr float kStickDeadZone = 0.08f; // a resting thumb is not a push

// ---- Drawing order, back to front ----------------------------------------------------

enum Order { kFloorOrder = -10, kArenaOrder = -6, kTrailOrder = 1, kTopOrder = 2, kSparkOrder = 5 };

constexpr Color kRedFloorEdge = Color::hex(0x3A0F16);
constexpr Color kRedFloorMiddle = Color::hex(0x6B2630);
constexpr Color kBlueFloorEdge = Color::hex(0x0F1C3A);
constexpr Color kBlueFloorMiddle = Color::hex(0x26406B);
constexpr Color kGold = Color::hex(0xFFC107);

// ---- Sounds ----------------------------------------------------------------------------

// Three metal clangs a little apart in pitch, so a run of clashes does not drone.
ClipPtr clangSound(int i) {
  const float pitch = 1.f + 0.18f * static_cast<float>(i);
  return SoundBank::get().make("beyblade:clang" + std::to_string(i), [pitch, i] {
    Tone ring{.wave = Wave::Triangle, .hz = 1320.f * pitch, .endHz = 1180.f * pitch, .length = 0.04f, .gain = 0.7f,
              .envelope = {.attack = 0.001f, .decay = 0.18f, .sustain = 0.f, .release = 0.12f}};
    Tone overtone{.wave = Wave::Sine, .hz = 2970.f * pitch, .length = 0.02f, .gain = 0.35f,
                  .envelope = {.attack = 0.001f, .decay = 0.1f, .sustain = 0.f, .release = 0.06f}};
    Tone scrape{.wave = Wave::Noise, .hz = 6000.f, .endHz = 2500.f, .length = 0.02f, .gain = 0.5f,
                .envelope = {.attack = 0.001f, .decay = 0.05f, .sustain = 0.f, .release = 0.03f},
                .seed = static_cast<std::uint32_t>(11 + i)};
    return Synth::render("beyblade-clang", {ring, overtone, scrape}, 0.6f);
  });
}

// ---- Building ----------------------------------------------------------------------------

ParticleSystem* buildSparks(Scene& s) {
  auto* sparks = s.create("HitParticle")->add<ParticleSystem>();
  sparks->looping = false;
  sparks->playOnStart = false;
  sparks->duration = 0.3f;
  sparks->rate = 0.f;
  sparks->bursts = {{0.f, 18}};
  sparks->lifetime = {0.2f, 0.4f};
  sparks->speed = {2.f, 4.5f};
  sparks->startSize = {0.08f, 0.2f};
  sparks->startColor = {colors::white, kGold};
  sparks->sizeOverLife = {1.f, 0.2f};
  sparks->alphaOverLife = {1.f, 0.f};
  sparks->orderInLayer = kSparkOrder;
  return sparks;
}

Entity* buildArena(Scene& s) {
  Entity* arena = s.create("Arena");
  arena->add<SpriteRenderer>(beyblade::arenaSprite(art::kPixelsPerUnit, kLook))->orderInLayer = kArenaOrder;
  arena->add<CircleCollider>(kStageRadius)->setSensor(true);
  arena->add<BeybladeStage>();
  return arena;
}

BeybladePlayer* buildTop(Scene& s, bool red) {
  Entity* top = s.create(red ? "RedBeyblade" : "BlueBeyblade");
  top->transform().setPosition({0.f, red ? -kStartY : kStartY, 0.f});
  top->transform().setLocalScale(Vec3(kTopScale));
  const Sprite look = beyblade::topSprite(red ? "red" : "blue", red ? colors::red : colors::blue, kTopBodyRadius);
  top->add<SpriteRenderer>(look)->orderInLayer = kTopOrder;
  auto* trail = top->add<TrailRenderer>();
  trail->time = kTrailSeconds;
  trail->startWidth = kTrailWidth;
  trail->startColor = (red ? colors::red : colors::blue).withAlpha(kTrailAlpha);
  trail->endColor = trail->startColor.withAlpha(0.f);
  trail->orderInLayer = kTrailOrder;
  auto* rb = top->add<Rigidbody>(BodyType::Dynamic);
  rb->setGravityScale(0.f);  // seen from above: nothing falls
  rb->setMass(kTopMass);
  rb->setLinearDamping(kTopDamping);
  rb->setAngularDamping(kTopAngularDamping);
  auto* body = top->add<CircleCollider>(kTopBodyRadius);
  body->setFriction(kTopFriction);
  body->setBounciness(kTopBounciness);
  auto* player = top->add<BeybladePlayer>();
  player->rb = rb;
  player->isRedBeyblade = red;
  player->spinSpeed = red ? kRedSpin : kBlueSpin;
  player->moveSpeed = kMoveSpeed;
  player->centerMovementSpeed = kCenterMovementSpeed;
  return player;
}

// A stick on the floor at one player's edge, turned to face them.
Joystick* buildStick(Entity& canvas, bool red) {
  Joystick* stick = UiFactory::joystick(canvas, red ? "RedJoystick" : "BlueJoystick", JoystickType::Variable);
  RectLayout* area = stick->rect();
  area->anchorMin = {0.f, red ? 0.f : 1.f - kStickBand};
  area->anchorMax = {1.f, red ? kStickBand : 1.f};
  area->sizeDelta = {0.f, 0.f};
  if (!red) stick->transform().setLocalEuler({0.f, 0.f, 180.f});
  stick->baseSize = kStickBase;
  stick->knobSize = kStickKnob;
  stick->deadZone = kStickDeadZone;
  const Color side = red ? colors::red : colors::blue;
  stick->baseImage()->color = side.withAlpha(0.85f);
  stick->knobImage()->color = art::shade(side, 0.45f);
  stick->refresh();
  return stick;
}

void buildBeybladeScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kBlueFloorEdge, kCameraSize);
  // A screen too narrow for the dish shows more height instead of cutting its sides.
  if (cam->aspect() > 0.f) cam->size = std::max(kCameraSize, (kLook.radius + kLook.rimWidth + kSideMargin) / cam->aspect());
  s.system<PhysicsWorld>().setGravity({0.f, 0.f});

  const SideHalves floor{.redEdge = kRedFloorEdge, .redMiddle = kRedFloorMiddle, .blueEdge = kBlueFloorEdge,
                         .blueMiddle = kBlueFloorMiddle, .lineWidth = 0.06f, .order = kFloorOrder};
  floor.build(s, "Floor", 2.f * cam->halfWidth() + 2.f, cam->size);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  // The players may take hold of their sticks while the count-down runs:
  // its veil lets the fingers through (the tops wait for the start anyway).
  if (hud.countDownPanel)
    if (auto* veil = hud.countDownPanel->get<UiImage>()) veil->raycastTarget = false;
  auto* manager = s.create("BeybladeManager")->add<BeybladeManager>();
  hud.wire(*manager);
  auto* controller = s.create("BeybladeController")->add<BeybladeController>();
  manager->_beybladeController = controller;

  buildArena(s);
  Entity* centre = s.create("CenterPoint");
  ParticleSystem* sparks = buildSparks(s);

  Canvas* sticks = UiFactory::canvas(s, "JoystickCanvas", 0);
  sticks->entity().add<MultiRez>(Ref<Canvas>(sticks));
  sticks->entity().add<MultiRez2>(Ref<Canvas>(sticks));
  Joystick* redStick = buildStick(sticks->entity(), true);
  Joystick* blueStick = buildStick(sticks->entity(), false);
  manager->BlueJoystick = &blueStick->entity();

  BeybladePlayer* red = buildTop(s, true);
  BeybladePlayer* blue = buildTop(s, false);
  for (BeybladePlayer* p : {red, blue}) {
    p->_beybladeManager = manager;
    p->_beybladeController = controller;
    p->centerPoint = centre;
  }
  red->joystick = redStick;
  blue->joystick = blueStick;
  red->OpponentSpinner = &blue->entity();
  blue->OpponentSpinner = &red->entity();
  red->hitParticle = sparks;

  Entity* audio = s.create("BeybladeAudio");
  for (int i = 0; i < 3; ++i) manager->HitSound[static_cast<std::size_t>(i)] = audio->add<AudioSource>(clangSound(i));
}

CatalogueArt makeBeybladeArt() { return beyblade::catalogueArt(kLook); }
Sprite makeBeybladeButton() { return beyblade::buttonPicture(kLook); }

[[maybe_unused]] const bool registered =
    GameRegistry::add({"Beyblade", "Beyblade", "arena", buildBeybladeScene, makeBeybladeArt, makeBeybladeButton,
                       "Steer your spinning top with the stick at your edge of the table. "
                       "Ram the other top out of the ring: every fall gives you a point. "
                       "Let go and your top drifts back to the middle. First to 4 points wins."});

}  // namespace

}  // namespace duel
