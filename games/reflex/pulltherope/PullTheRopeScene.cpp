// The tug-of-war scene: a mown field with a mud pit in the middle, red's
// line below it and blue's above, one rope down the middle with a bow tied
// at its centre, two pullers a side holding it, their feet planted on the
// grass, and the match panels of the count-down flow.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Sprites.h"
#include "games/reflex/pulltherope/PullTheRopeArt.h"
#include "games/reflex/pulltherope/PullTheRopeBlueController.h"
#include "games/reflex/pulltherope/PullTheRopeBotController.h"
#include "games/reflex/pulltherope/PullTheRopeField.h"
#include "games/reflex/pulltherope/PullTheRopeHeave.h"
#include "games/reflex/pulltherope/PullTheRopeLegsFollowing.h"
#include "games/reflex/pulltherope/PullTheRopeManager.h"
#include "games/reflex/pulltherope/PullTheRopeRedController.h"
#include "games/reflex/pulltherope/PullTheRopeTrigger.h"
#include "shell/GameRegistry.h"
#include "shell/MatchHud.h"

namespace duel {

using namespace pulltherope;
using art::Painter;

namespace {

// ---- pulling ---------------------------------------------------------------------------

// A person's tap pulls 0.3 units, the bot's beat 0.2 (its own default). Each
// bot pull stops red's movement while red's never stop the bot's, so at the
// bot's 0.2 a steady tapper needed twelve taps a second even against Easy and
// most rounds stuck in the middle. At 0.3 (measured over seeded rounds, see
// bench/): about five taps a second beat Easy, eight Medium, twelve Hard. Red's
// step points down, towards red's line.
constexpr float kRedPullDistance = -0.3f;
constexpr float kBluePullDistance = 0.3f;
// The rope eases towards a target at 5 of the remaining way a second for a
// person (most of a step is done in a third of a second), 4 for the bot.
constexpr float kHumanSpeed = 5.f;
constexpr float kBotSpeed = 4.f;
// The feet step after the rope once it is this far ahead: a shuffle every
// couple of pulls, often enough to read as walking backwards.
constexpr float kFeetStep = 0.35f;
// A heave throws a team back this far along the rope: a visible jerk, well
// short of a step.
constexpr float kHeave = 0.09f;

// ---- detection ----------------------------------------------------------------------------

// The bow's trigger and the lines' colliders are thin bands: the round is
// decided when the bow's centre is on the line, not when its loops brush it.
constexpr Vec2 kBowTriggerSize{0.5f, 0.04f};
constexpr float kLineColliderThickness = 0.04f;

// ---- drawing ------------------------------------------------------------------------------

constexpr float kPixelsPerUnit = 100.f;
constexpr float kFieldPixelsPerUnit = 50.f;  // the grass is soft: half the detail is plenty
constexpr Vec2 kFieldHalfSize{kFieldHalfWidth, 5.2f};  // past every screen's edge
constexpr int kFadeCanvasOrder = 5;
// Each half's "TAP!" hint, out to the side of the pullers and above red's
// score (blue's below blue's score), faint so it reads as part of the grass.
constexpr Vec2 kRedHintAt{1.45f, -2.9f};
constexpr float kHintAlpha = 0.7f;  // over the field, under the scores and the count-down

enum Order { kFieldOrder = -10, kHintOrder = -9, kLineOrder = -8, kLitOrder = -7, kFeetOrder = -5, kRopeOrder = -3, kPullerOrder = -1,
             kBowOrder = 2, kDustOrder = 3, kSparkOrder = 4 };

constexpr Color kGrassEdge = Color::hex(0x4E8F31);
constexpr Color kDust = Color::hex(0xB08A5A);
constexpr Color kGold = Color::hex(0xFFC107);

// ---- sounds -------------------------------------------------------------------------------

// A yank on the rope: a dull thump of the heave and the creak of the fibres.
// Red's a little lower than blue's so the two sides sound apart.
ClipPtr tapSound(bool red) {
  const float pitch = red ? 1.f : 1.3f;
  return SoundBank::get().make(red ? "pulltherope:red-pull" : "pulltherope:blue-pull", [pitch] {
    Tone heave{.wave = Wave::Sine, .hz = 130.f * pitch, .endHz = 70.f * pitch, .length = 0.05f,
               .envelope = {.attack = 0.002f, .decay = 0.07f, .sustain = 0.f, .release = 0.05f}};
    Tone creak{.wave = Wave::Saw, .hz = 260.f * pitch, .endHz = 200.f * pitch, .length = 0.06f, .gain = 0.35f,
               .envelope = {.attack = 0.004f, .decay = 0.05f, .sustain = 0.2f, .release = 0.04f},
               .vibratoHz = 38.f, .vibratoDepth = 0.08f, .lowPassHz = 1800.f};
    return Synth::render("pulltherope-pull", {heave, creak}, 0.7f);
  });
}

// ---- pieces of the scene ---------------------------------------------------------------------

SpriteRenderer* addSprite(Entity* e, const Sprite& s, int order) {
  auto* r = e->add<SpriteRenderer>(s);
  r->orderInLayer = order;
  return r;
}

// A sprite of `w` × `h` world units painted around its middle.
Sprite pieceSprite(const std::string& key, Vec2 size, const std::function<void(Painter&, Vec2, float)>& paint) {
  return art::paintSprite(key, static_cast<int>(size.x * kPixelsPerUnit), static_cast<int>(size.y * kPixelsPerUnit),
                          [&](Painter& p) { paint(p, p.centre(), kPixelsPerUnit); });
}

// A line across the field with its collider and its lit picture (hidden).
Entity* buildLine(Scene& s, const std::string& name, bool red, Ref<Entity>& light) {
  Entity* line = s.create(name);
  line->transform().setLocalPosition({0.f, red ? -kLineY : kLineY, 0.f});
  const std::string side = red ? "red" : "blue";
  addSprite(line, pieceSprite("pulltherope:line:" + side, {2.f * kFieldHalfWidth, kLineThickness + 0.04f},
                              [red](Painter& p, Vec2 c, float u) { paintLine(p, c, u, kFieldHalfWidth - 0.1f, red, false); }),
            kLineOrder);
  line->add<BoxCollider>(Vec2(2.f * kFieldHalfWidth, kLineColliderThickness));
  Entity* lit = s.create(name + "Light", line);
  addSprite(lit, pieceSprite("pulltherope:line-lit:" + side, {2.f * kFieldHalfWidth, 0.7f},
                             [red](Painter& p, Vec2 c, float u) { paintLine(p, c, u, kFieldHalfWidth - 0.4f, red, true); }),
            kLitOrder);
  lit->setActive(false);
  light = lit;
  return line;
}

// Where each puller stands on the rope, from the bow.
Vec2 pullerAt(bool red, std::size_t i) {
  const float dir = red ? -1.f : 1.f;
  return {kPullerX[i] * dir, dir * kPullerY[i]};
}

ParticleSystem* burst(Entity* e, int count, FloatRange speed, FloatRange size, ColorRange color, int order) {
  auto* ps = e->add<ParticleSystem>();
  ps->looping = false;
  ps->playOnStart = false;
  ps->duration = 0.2f;
  ps->rate = 0.f;
  ps->bursts = {{0.f, count}};
  ps->lifetime = {0.25f, 0.45f};
  ps->speed = speed;
  ps->startSize = size;
  ps->startColor = color;
  ps->sizeOverLife = {1.f, 0.3f};
  ps->alphaOverLife = {1.f, 0.f};
  ps->orderInLayer = order;
  return ps;
}

// The rope with the bow, the pullers holding it and a burst of sparks at
// each side's front hands for every pull.
Entity* buildRope(Scene& s, PullTheRopeManager& manager) {
  Entity* rope = s.create("MovingPart");
  rope->add<Rigidbody>(BodyType::Kinematic);
  rope->add<BoxCollider>(kBowTriggerSize)->setSensor(true);
  addSprite(s.create("Rope", rope), pieceSprite("pulltherope:rope", {kRopeThickness + 0.06f, 2.f * kRopeHalfLength},
                                               [](Painter& p, Vec2 c, float u) { paintRope(p, c, u, kRopeHalfLength - 0.1f); }),
            kRopeOrder);
  addSprite(s.create("Bow", rope), pieceSprite("pulltherope:bow", {0.8f, 0.75f}, paintMarker), kBowOrder);
  for (bool red : {true, false}) {
    Entity* team = s.create(red ? "RedTeam" : "BlueTeam", rope);
    auto* heave = team->add<PullTheRopeHeave>();
    heave->lean = Vec3(0.f, red ? -kHeave : kHeave, 0.f);
    (red ? manager.RedHeave : manager.BlueHeave) = heave;
    for (std::size_t i = 0; i < kPullerY.size(); ++i) {
      Entity* puller = s.create(std::string(red ? "Red" : "Blue") + "Puller" + std::to_string(i + 1), team);
      puller->transform().setLocalPosition(Vec3(pullerAt(red, i), 0.f));
      const float ropeX = -pullerAt(red, i).x;
      addSprite(puller, pieceSprite("pulltherope:puller:" + std::string(red ? "red" : "blue") + std::to_string(i),
                                    {1.1f, 1.2f},
                                    [red, ropeX](Painter& p, Vec2 c, float u) { paintPuller(p, c, u, red, ropeX); }),
                kPullerOrder);
    }
  }
  for (bool red : {true, false}) {
    Entity* hands = s.create(red ? "RedTapParticles" : "BlueTapParticles", rope);
    hands->transform().setLocalPosition({0.f, red ? -(kPullerY[0] - 0.3f) : kPullerY[0] - 0.3f, 0.f});
    ParticleSystem* sparks = burst(hands, 8, {1.f, 2.5f}, {0.06f, 0.14f},
                                   {colors::white, red ? colors::red : colors::blue}, kSparkOrder);
    (red ? manager.RedTapParticles : manager.BlueTapParticles) = sparks;
  }
  return rope;
}

// The feet of every puller, planted on the grass, with a puff of dust
// under each pair for when they step.
PullTheRopeLegsFollowing* buildLegs(Scene& s) {
  Entity* legs = s.create("Legs");
  auto* follow = legs->add<PullTheRopeLegsFollowing>();
  follow->pullDistance = kFeetStep;
  for (bool red : {true, false})
    for (std::size_t i = 0; i < kPullerY.size(); ++i) {
      Entity* feet = s.create(std::string(red ? "Red" : "Blue") + "Feet" + std::to_string(i + 1), legs);
      feet->transform().setLocalPosition(Vec3(pullerAt(red, i), 0.f));
      addSprite(feet, pieceSprite(std::string("pulltherope:feet:") + (red ? "red" : "blue"), {0.6f, 1.5f},
                                  [red](Painter& p, Vec2 c, float u) { paintFeet(p, c, u, red); }),
                kFeetOrder);
      Entity* puff = s.create("Dust", feet);
      puff->transform().setLocalPosition({0.f, (red ? 1.f : -1.f) * kFeetAhead, 0.f});
      ParticleSystem* dust = burst(puff, 5, {0.3f, 0.8f}, {0.08f, 0.16f}, {kDust, kDust.withAlpha(0.6f)}, kDustOrder);
      follow->stepDust.push_back(dust);
    }
  return follow;
}

Entity* buildHint(Scene& s, bool red) {
  Entity* hint = s.create(red ? "RedTapHint" : "BlueTapHint");
  hint->transform().setLocalPosition(Vec3(red ? kRedHintAt : -kRedHintAt, 0.f));
  // The rings' middle sits a third of a unit off the picture's, so rings,
  // hand and word fill it evenly.
  addSprite(hint, pieceSprite(std::string("pulltherope:hint:") + (red ? "red" : "blue"), {1.2f, 1.8f},
                              [red](Painter& p, Vec2 c, float u) {
                                paintTapHint(p, c + Vec2(0.f, red ? 0.33f : -0.33f) * u, u, red);
                              }),
            kHintOrder)
      ->setTint(colors::white.withAlpha(kHintAlpha));
  return hint;
}

void buildPullTheRopeScene(Scene& s) {
  Camera::addMain(s, kGrassEdge);
  addSprite(s.create("Field"),
            art::paintSprite("pulltherope:field", static_cast<int>(2.f * kFieldHalfSize.x * kFieldPixelsPerUnit),
                             static_cast<int>(2.f * kFieldHalfSize.y * kFieldPixelsPerUnit),
                             [](Painter& p) { paintGround(p, p.centre(), kFieldPixelsPerUnit, kFieldHalfSize); }),
            kFieldOrder)
      ->drawSize = 2.f * kFieldHalfSize;

  buildHint(s, true);
  Entity* blueHint = buildHint(s, false);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  auto* manager = s.create("PullTheRopeManager")->add<PullTheRopeManager>();
  hud.wire(*manager);

  manager->BlueTapHint = blueHint;
  Entity* centre = s.create("CenterPoint");
  manager->MovingPartPos = s.create("MovingPartPos");
  manager->TopTargetLine = buildLine(s, "TopTargetLine", false, manager->TopTargetLineLight);
  manager->BottomTargetLine = buildLine(s, "BottomTargetLine", true, manager->BottomTargetLineLight);

  Entity* rope = buildRope(s, *manager);
  manager->MovingPart = rope;
  auto* red = rope->add<PullTheRopeRedController>();
  auto* blue = rope->add<PullTheRopeBlueController>();
  auto* bot = rope->add<PullTheRopeBotController>();
  red->pullDistance = kRedPullDistance;
  blue->pullDistance = kBluePullDistance;
  red->speed = blue->speed = kHumanSpeed;
  bot->speed = kBotSpeed;
  for (PullTheRopeMover* m : {static_cast<PullTheRopeMover*>(red), static_cast<PullTheRopeMover*>(blue),
                              static_cast<PullTheRopeMover*>(bot)}) {
    m->_pullTheRopeManager = manager;
    m->CenterPoint = centre;
  }
  red->_blueController = blue;
  blue->_redController = red;
  bot->_pullTheRopeRedController = red;
  manager->_redController = red;
  manager->_blueController = blue;
  manager->_botController = bot;

  auto* trigger = rope->add<PullTheRopeTrigger>();
  trigger->_pullTheRopeManager = manager;
  trigger->TopTargetLine = manager->TopTargetLine;
  trigger->BottomTargetLine = manager->BottomTargetLine;

  PullTheRopeLegsFollowing* legs = buildLegs(s);
  legs->_pullTheRopeManager = manager;
  legs->targetTransform = rope;
  manager->_pullTheRopeLegsFollowing = legs;

  manager->FadePanel = Level::addFadePanel(s, kFadeCanvasOrder);

  Entity* audio = s.create("PullTheRopeAudio");
  manager->RedTapSound = audio->add<AudioSource>(tapSound(true));
  manager->BlueTapSound = audio->add<AudioSource>(tapSound(false));
}

const bool registered = GameRegistry::add(
    {"PullTheRope", "Pull the Rope", "reflex", buildPullTheRopeScene, catalogueArt, buttonPicture,
     "Tap your half of the screen as fast as you can: every tap pulls the rope towards you. Drag the bow onto your "
     "line to win the round. All three rounds are played: most rounds wins."});

}  // namespace

}  // namespace duel
