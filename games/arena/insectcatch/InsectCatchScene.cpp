// The insect catch scene: a pond split into red's half below and blue's
// above, a frog on a lily pad deep in each half turning on the spot, the
// insects that fly in from outside the screen, each half of the screen a
// tap area, and the match panels of the count-down flow.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/arena/insectcatch/InsectCatchArt.h"
#include "games/arena/insectcatch/InsectCatchBeeMovement.h"
#include "games/arena/insectcatch/InsectCatchBeeSpawner.h"
#include "games/arena/insectcatch/InsectCatchController.h"
#include "games/arena/insectcatch/InsectCatchManager.h"
#include "games/arena/insectcatch/InsectCatchTongueTrigger.h"
#include "shell/GameRegistry.h"
#include "shell/MatchHud.h"
#include "shell/SideHalves.h"

namespace duel::insectcatch {

namespace {

// ---- the frogs --------------------------------------------------------------------

// Each frog sits on the middle of its own edge, 3.6 units from the middle
// line: its tongue, 3.6 long, just reaches the line, so the far half is the
// other frog's, and the pad clears the score and the back button in the
// corners on every screen.
constexpr float kFrogY = 3.6f;
// The frog's body stops insects like a stone: a little inside the painted
// outline, so a bug seems to brush its skin.
constexpr float kFrogBodyRadius = kFrogRadius * 0.8f;
// The tongue catches a little wider than it is painted: a bug whose wing
// touches the pink counts, as a player sees it.
constexpr float kTongueCatchWidth = 0.4f;

// ---- the insects --------------------------------------------------------------------

// An insect's body against the tongue and the frogs: its middle, not its
// wings, so a near miss looks like one.
constexpr float kInsectRadius = kInsectSize * 0.35f;
constexpr float kWingBeatSeconds = 0.04f;  // a buzz the eye reads, not a blur
constexpr float kWingFolded = 0.35f;       // how far the wings close on a beat

// Three kinds with their own flight. Slower than a thrown ball: a frog
// turns a whole circle in 3.6 s, so a bug must stay on its line for the
// moment the flick takes. The bee potters, the fly darts and hovers
// briefly, the moth drifts and stops often.
struct Flight {
  Insect kind;
  float speed;
  float turnMin, turnMax;    // seconds on one heading
  float pauseMin, pauseMax;  // seconds of a hover
};
constexpr Flight kFlights[] = {
    {Insect::Bee, 1.8f, 1.f, 3.f, 1.f, 3.f},
    {Insect::Fly, 2.6f, 0.6f, 1.6f, 0.4f, 1.2f},
    {Insect::Moth, 1.3f, 1.5f, 3.5f, 1.f, 2.5f},
};

// Physics layers: the insects pass over one another but bump off the
// frogs; the tongues meet only the insects.
constexpr int kInsectLayer = 8;
constexpr int kTongueLayer = 9;
constexpr int kFrogLayer = 10;

// Drawing order, back to front.
enum Order { kFloorOrder = -10, kPondOrder = -8, kPadOrder = -5, kTongueOrder = -2, kFrogOrder = 0, kInsectOrder = 4,
             kWingOrder = 5 };

constexpr Color kRedEdge = Color::hex(0xB71C1C), kRedMiddle = Color::hex(0xEF9A9A);
constexpr Color kBlueEdge = Color::hex(0x0D47A1), kBlueMiddle = Color::hex(0x90CAF9);

SpriteRenderer* addSprite(Entity* e, const Sprite& s, int order) {
  auto* r = e->add<SpriteRenderer>(s);
  r->orderInLayer = order;
  return r;
}

struct BuiltFrog {
  Entity* holder;
  Entity* body;
  Entity* tongue;
  Entity* mouth;
};

// A frog: the holder turns; the body (mirrored upside down for red, so it
// faces the middle) carries the tongue and the mouth.
BuiltFrog buildFrog(Scene& s, bool red, InsectCatchManager* manager, InsectCatchBeeSpawner* spawner) {
  const std::string name = red ? "Red" : "Blue";
  Entity* holder = s.create(name + "Player");
  holder->transform().setLocalPosition({0.f, red ? -kFrogY : kFrogY, 0.f});
  addSprite(s.create(name + "Pad", holder), lilyPad(red), kPadOrder);

  Entity* body = s.create(name + "PlayerFrog", holder);
  body->transform().setLocalScale({1.f, red ? -1.f : 1.f, 1.f});
  addSprite(body, frogSprite(red), kFrogOrder);
  body->layer = kFrogLayer;
  body->add<CircleCollider>(kFrogBodyRadius);

  Entity* mouth = s.create(name + "Mouth", body);
  mouth->transform().setLocalPosition({kMouth.x, kMouth.y, 0.f});

  Entity* tongue = s.create(name + "PlayerTounge", body);
  tongue->transform().setLocalScale({1.f, 0.f, 1.f});  // in, until a flick
  addSprite(tongue, tongueSprite(), kTongueOrder);
  tongue->layer = kTongueLayer;
  auto* catchArea = tongue->add<BoxCollider>(Vec2(kTongueCatchWidth, kTongueLength));
  catchArea->setOffset({0.f, kTongueLength * 0.5f});
  catchArea->setSensor(true);
  auto* trigger = tongue->add<InsectCatchTongueTrigger>();
  trigger->frogType = red ? InsectCatchTongueTrigger::FrogType::Red : InsectCatchTongueTrigger::FrogType::Blue;
  trigger->_insectCatchManager = manager;
  trigger->_insectCatchBeeSpawner = spawner;
  trigger->frag = mouth;
  return {holder, body, tongue, mouth};
}

// One insect of a kind at a world point: a body that flies by its
// velocity, wings that beat.
InsectCatchBeeMovement* buildInsect(Scene& s, const Flight& f, Vec2 at) {
  Entity* e = s.create("Insect");
  e->transform().setLocalPosition({at.x, at.y, 0.f});
  e->layer = kInsectLayer;
  auto* rb = e->add<Rigidbody>(BodyType::Dynamic);
  rb->setGravityScale(0.f);
  rb->setFreezeRotation(true);
  e->add<CircleCollider>(kInsectRadius);
  addSprite(e, insectBody(f.kind), kInsectOrder);
  Entity* wings = s.create("Wings", e);
  addSprite(wings, insectWings(f.kind), kWingOrder);
  tween::resize(*wings, Vec3(1.f, kWingFolded, 1.f), kWingBeatSeconds).ease(Ease::SineInOut).loop(-1, LoopKind::OutAndBack);
  auto* flight = e->add<InsectCatchBeeMovement>();
  flight->speed = f.speed;
  flight->changeDirectionIntervalMin = f.turnMin;
  flight->changeDirectionIntervalMax = f.turnMax;
  flight->pauseTimeMin = f.pauseMin;
  flight->pauseTimeMax = f.pauseMax;
  return flight;
}

void buildInsectCatchScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kBlueEdge);
  const SideHalves floor{.redEdge = kRedEdge, .redMiddle = kRedMiddle, .blueEdge = kBlueEdge, .blueMiddle = kBlueMiddle,
                         .order = kFloorOrder};
  Entity* halves = floor.build(s, "Halves", 2.f * cam->halfWidth() + 2.f, cam->size);
  for (bool red : {true, false}) {
    Entity* pond = s.create(red ? "RedPond" : "BluePond");
    pond->transform().setLocalPosition({0.f, (red ? -0.5f : 0.5f) * cam->size, 0.f});
    addSprite(pond, pondDecor(red, cam->halfWidth(), cam->size), kPondOrder);
  }

  auto& physics = s.system<PhysicsWorld>();
  physics.setGravity(Vec2(0.f));
  physics.setLayersCollide(kInsectLayer, kInsectLayer, false);
  physics.setLayersCollide(kTongueLayer, kTongueLayer, false);
  physics.setLayersCollide(kTongueLayer, kFrogLayer, false);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  auto* manager = s.create("InsectCatchManager")->add<InsectCatchManager>();
  hud.wire(*manager);
  auto* controller = s.create("InsectCatchController")->add<InsectCatchController>();
  auto* spawner = s.create("InsectCatchBeeSpawner")->add<InsectCatchBeeSpawner>();
  manager->_insectCatchController = controller;
  controller->_insectCatchManager = manager;
  controller->_insectCatchBeeSpawner = spawner;
  controller->CenterPartitionLine = halves->findChild("MiddleLine");
  controller->insectLayer = kInsectLayer;

  const BuiltFrog red = buildFrog(s, true, manager, spawner);
  controller->RedPlayer = red.holder;
  controller->RedPlayerFrog = red.body;
  controller->RedPlayerTounge = red.tongue;
  const BuiltFrog blue = buildFrog(s, false, manager, spawner);
  controller->BluePlayer = blue.holder;
  controller->BluePlayerFrog = blue.body;
  controller->BluePlayerTounge = blue.tongue;

  for (const Flight& f : kFlights)
    spawner->beePrefab.push_back([f](Scene& scene, Vec2 at) { return buildInsect(scene, f, at); });

  Entity* audio = s.create("InsectCatchAudio");
  manager->CatchSound_1 = audio->add<AudioSource>(gulpClip(true));
  manager->CatchSound_2 = audio->add<AudioSource>(gulpClip(false));
  controller->TongueSound = audio->add<AudioSource>(flickClip());
}

[[maybe_unused]] const bool registered = GameRegistry::add(
    {"InsectCatch", "Insect Catch", "arena", buildInsectCatchScene, makeArt, makeButton,
     "Your frog turns on its own. Tap your half to flick its tongue: each insect it touches is a point. "
     "Every flick turns your frog the other way. First to 30 wins."});

}  // namespace

}  // namespace duel::insectcatch
