// The paint fight scene: a canvas across the middle of the screen on an
// easel, red's roller starting in its lower half and blue's (a player's or
// the bot's) in the upper one, a fixed joystick in each player's strip at
// the edge, and a clock beside each player's back corner.
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/StockSound.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiFactory.h"
#include "games/arena/paintfight/Drawable.h"
#include "games/arena/paintfight/PaintFightManager.h"
#include "games/arena/paintfight/PaintFightPictures.h"
#include "games/arena/paintfight/PaintFightRollerBot.h"
#include "games/arena/paintfight/PaintFightRollerControl.h"
#include "shell/GameRegistry.h"
#include "shell/MatchHud.h"
#include "shell/SideHalves.h"

namespace duel::paintfight {

namespace {

// ---- the canvas --------------------------------------------------------------

constexpr float kCameraSize = 5.f;  // the usual 10-unit-high world
// The canvas takes the middle 6.4 units; the 1.8 units left at each end are
// the players' own strips for the joystick, score, clock and back button.
constexpr float kCanvasHalfHeight = 3.2f;
constexpr float kCanvasInset = 0.12f;  // a sliver of easel shows at the sides
// 50 canvas pixels to a unit: a dab of 41 pixels is a stripe 0.82 units
// broad, about the roller's drum, and a canvas is some 80 000 pixels, which
// is quick to count.
constexpr float kCanvasPixelsPerUnit = 50.f;
constexpr float kEaselRim = 0.1f;
// A round of one minute: long enough to take ground back, short enough to
// stay frantic; the clocks show it.
constexpr float kRoundSeconds = 60.f;

// ---- the rollers ------------------------------------------------------------

constexpr float kRollerRadius = 0.42f;  // the body the rollers bump with: about the drum's width
constexpr float kStartY = 2.f;          // each roller starts in the middle of its own half
// A full push crosses the canvas in a second and a half: quick, and a
// stripe still goes where it is aimed.
constexpr float kMoveSpeed = 4.f;
constexpr float kRotationSpeed = 400.f;  // the drum swings round in under half a second
// The drum's centre stays this far inside the canvas, so its dab just
// reaches the canvas's edges and the roller never covers a player's strip.
constexpr float kEdgeReach = 0.3f;
// The bot wanders a little faster than a lazy hand, so a bot match stays
// close unless red really steers; every difficulty is the same bot.
constexpr float kBotSpeed = 2.5f;
constexpr float kBotMinTime = 1.f, kBotMaxTime = 5.f;
constexpr float kRollerMass = 1.f;  // equal: a bump shoves both

// ---- the joysticks ----------------------------------------------------------

// In the middle of each player's strip, between the clock and the score.
// The strip is some 260 reference units high on a 3:4 tablet (the widest
// screen scales the interface most), so everything in it stays below that.
constexpr Vec2 kJoystickArea{400.f, 250.f};
constexpr float kJoystickLift = 125.f;  // the area's centre above red's edge (below blue's)
constexpr float kJoystickBase = 220.f;
constexpr float kJoystickKnob = 110.f;
// The clock, beside the back button in red's corner and mirrored for blue.
constexpr Vec2 kClockAt{235.f, 84.f};
constexpr Vec2 kClockSize{170.f, 90.f};
constexpr float kClockFont = 66.f;
constexpr float kShareFont = 88.f;

// Layers: the canvas is found by a point query only and meets nothing.
constexpr int kCanvasLayer = 9;

// Drawing order, back to front.
enum Order { kFloorOrder = -10, kEaselOrder = -8, kCanvasOrder = -6, kRollerOrder = 2, kSplashOrder = 5 };

constexpr Color kRedStrip = Color::hex(0x5D1A1D);
constexpr Color kRedStripMiddle = Color::hex(0x8E2A2E);
constexpr Color kBlueStrip = Color::hex(0x15294A);
constexpr Color kBlueStripMiddle = Color::hex(0x22467A);

// ---- sounds ------------------------------------------------------------------

// A wet hiss of a roller on paper, looped while it paints; red's a little
// lower than blue's.
ClipPtr rollSound(bool red) {
  const float pitch = red ? 1.f : 1.25f;
  return SoundBank::get().make(red ? "paintfight:roll-red" : "paintfight:roll-blue", [pitch] {
    Tone hiss{.wave = Wave::Noise, .hz = 900.f * pitch, .length = 0.6f, .gain = 0.5f,
              .envelope = {.attack = 0.f, .decay = 0.f, .sustain = 1.f, .release = 0.f}, .lowPassHz = 700.f * pitch};
    Tone hum{.wave = Wave::Sine, .hz = 90.f * pitch, .length = 0.6f, .gain = 0.25f,
             .envelope = {.attack = 0.f, .decay = 0.f, .sustain = 1.f, .release = 0.f}};
    return Synth::render("paintfight-roll", {hiss, hum}, 0.5f);
  });
}

// ---- building -----------------------------------------------------------------

Entity* point(Scene& s, const std::string& name, Vec2 at) {
  Entity* e = s.create(name);
  e->transform().setPosition({at, 0.f});
  return e;
}

Entity* roller(Scene& s, const std::string& name, Color paint, Vec2 at, float facing, bool forBot) {
  Entity* e = s.create(name);
  e->transform().setPosition({at, 0.f});
  e->transform().setAngleZ(facing);
  Entity* look = s.create(name + "Look", e);
  // The bot faces its heading at its angle + 90 degrees, a human at the
  // angle - 90: the bot's picture is turned half round to match.
  if (forBot) look->transform().setLocalEuler({0.f, 0.f, 180.f});
  auto* r = look->add<SpriteRenderer>(pictures::roller(paint));
  r->drawSize = pictures::rollerSize();
  r->orderInLayer = kRollerOrder;
  auto* body = e->add<Rigidbody>(BodyType::Dynamic);
  body->setGravityScale(0.f);
  body->setMass(kRollerMass);
  body->setFreezeRotation(true);  // the game turns the roller towards its heading
  auto* shape = e->add<CircleCollider>(kRollerRadius);
  shape->setFriction(0.f);
  shape->setBounciness(0.2f);
  return e;
}

PaintFightRollerControl* control(Entity* e, PaintFightManager* m, Joystick* stick, Camera* cam, float halfWidth,
                                 float halfHeight) {
  auto* c = e->add<PaintFightRollerControl>();
  c->_paintFightManager = m;
  c->Joystick = stick;
  c->moveSpeed = kMoveSpeed;
  c->rotationSpeed = kRotationSpeed;
  c->rb = e->get<Rigidbody>();
  c->mainCamera = cam;
  c->halfWidth = halfWidth;
  c->halfHeight = halfHeight;
  return c;
}

Joystick* joystick(Entity* canvas, const std::string& name, bool red) {
  Joystick* j = UiFactory::joystick(*canvas, name, JoystickType::Fixed);
  j->baseSize = kJoystickBase;
  j->knobSize = kJoystickKnob;
  j->entity().get<RectLayout>()->anchorAt({0.5f, red ? 0.f : 1.f}, kJoystickArea,
                                          {0.f, red ? kJoystickLift : -kJoystickLift});
  if (!red) j->entity().transform().setLocalEuler({0.f, 0.f, 180.f});
  const Color c = red ? pictures::kRedPaint : pictures::kBluePaint;
  j->baseImage()->color = art::shade(c, 0.45f).withAlpha(0.85f);
  j->knobImage()->color = c;
  j->refresh();
  return j;
}

UiText* clock(Entity* canvas, const std::string& name, bool red) {
  UiText* t = UiFactory::text(*canvas, name, "1:00", kClockFont);
  t->color = PaintFightManager::kClockColor;
  t->outlineWidth = 5.f;
  t->outlineColor = art::palette::ink;
  t->raycastTarget = false;
  t->entity().get<RectLayout>()->anchorAt(red ? Vec2(0.f, 0.f) : Vec2(1.f, 1.f), kClockSize, red ? kClockAt : -kClockAt);
  if (!red) t->entity().transform().setLocalEuler({0.f, 0.f, 180.f});
  return t;
}

ParticleSystem* splash(Scene& s) {
  auto* p = s.create("BumpSplash")->add<ParticleSystem>();
  p->looping = false;
  p->playOnStart = false;
  p->duration = 0.05f;
  p->rate = 0.f;
  p->bursts = {{0.f, 18}};
  p->lifetime = {0.25f, 0.5f};
  p->speed = {1.5f, 3.5f};
  p->startSize = {0.1f, 0.22f};
  p->startColor = {pictures::kRedPaint, pictures::kBluePaint};
  p->sizeOverLife = {1.f, 0.4f};
  p->alphaOverLife = {1.f, 0.f};
  p->sprite = art::circle(48, colors::white);
  p->orderInLayer = kSplashOrder;
  return p;
}

Drawable* painter(Entity* canvas, PaintFightManager* m, const std::shared_ptr<PixelTexture>& texture, Color paint,
                  Entity* roller, Joystick* stick, ClipPtr sound) {
  auto* d = canvas->add<Drawable>();
  d->_paintFightManager = m;
  d->Pen_Colour = paint;
  d->Drawing_Layers = layerBit(kCanvasLayer);
  d->spriteRenderer = canvas->get<SpriteRenderer>();
  d->drawable_texture = texture;
  d->targetPos = roller;
  d->joystick = stick;
  d->brushSound = canvas->add<AudioSource>(std::move(sound), 0.f, true);
  return d;
}

}  // namespace

void buildPaintFightScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kBlueStrip, kCameraSize);
  const float halfWidth = cam->halfWidth();

  PhysicsWorld& world = s.system<PhysicsWorld>();
  world.setGravity({0.f, 0.f});  // seen from above
  for (int layer = 0; layer < kLayerCount; ++layer) world.setLayersCollide(kCanvasLayer, layer, false);

  const SideHalves floor{.redEdge = kRedStrip, .redMiddle = kRedStripMiddle, .blueEdge = kBlueStrip,
                         .blueMiddle = kBlueStripMiddle, .lineWidth = 0.f, .order = kFloorOrder};
  floor.build(s, "Floor", 2.f * halfWidth + 2.f, kCameraSize);

  // The canvas: as wide as the screen allows, a pixel texture both painters share.
  const Vec2 canvasSize{2.f * (halfWidth - kCanvasInset), 2.f * kCanvasHalfHeight};
  const int px = static_cast<int>(canvasSize.x * kCanvasPixelsPerUnit + 0.5f);
  const int py = static_cast<int>(canvasSize.y * kCanvasPixelsPerUnit + 0.5f);
  auto texture = std::make_shared<PixelTexture>(px, py, colors::clear, "paintfight:canvas");
  Entity* easel = s.create("Easel");
  auto* easelLook = easel->add<SpriteRenderer>(pictures::easel(canvasSize, kEaselRim));
  easelLook->drawSize = canvasSize + Vec2(2.f * kEaselRim);
  easelLook->orderInLayer = kEaselOrder;
  Entity* canvas = s.create("Canvas");
  auto* canvasLook = canvas->add<SpriteRenderer>(texture->sprite(kCanvasPixelsPerUnit));
  canvasLook->drawSize = canvasSize;
  canvasLook->orderInLayer = kCanvasOrder;
  canvas->layer = kCanvasLayer;
  canvas->add<BoxCollider>(canvasSize)->setSensor(true);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  auto* manager = s.create("PaintFightManager")->add<PaintFightManager>();
  hud.wire(*manager);
  // A thumb may rest on its joystick while the count-down shows.
  if (hud.countDownPanel)
    if (auto* veil = hud.countDownPanel->get<UiImage>()) veil->raycastTarget = false;
  if (hud.countDownImg) hud.countDownImg->raycastTarget = false;
  // The scores are shares of the canvas, up to "100%": a size that keeps them on one line.
  for (const Ref<UiText>& score : {hud.redScore, hud.blueScore}) {
    score->fontSize = kShareFont;
    score->wrap = false;
  }
  manager->roundSeconds = kRoundSeconds;

  Entity* ui = s.create("PaintFightCanvas");
  ui->add<Canvas>()->sortOrder = 5;  // under the match's panels
  Joystick* redStick = joystick(ui, "RedJoystick", true);
  Joystick* blueStick = joystick(ui, "BlueJoystick", false);
  manager->BlueJoystick = &blueStick->entity();
  manager->clockTexts = {clock(ui, "RedClock", true), clock(ui, "BlueClock", false)};

  // Rollers stay kEdgeReach inside the canvas: margins from the view's edges.
  const float marginX = kCanvasInset + kEdgeReach;
  const float marginY = kCameraSize - kCanvasHalfHeight + kEdgeReach;
  Entity* red = roller(s, "RedRoller", pictures::kRedPaint, {0.f, -kStartY}, 0.f, false);
  auto* redControl = control(red, manager, redStick, cam, marginX, marginY);
  redControl->bumpSound = s.create("BumpAudio")->add<AudioSource>(SoundBank::get().stock(StockSound::Splash));
  redControl->bumpSplash = splash(s);
  Entity* blue = roller(s, "BlueRoller", pictures::kBluePaint, {0.f, kStartY}, 180.f, false);
  manager->_blueRollerController = control(blue, manager, blueStick, cam, marginX, marginY);

  Entity* bot = roller(s, "BotRoller", pictures::kBluePaint, {0.f, kStartY}, 0.f, true);
  auto* botRoller = bot->add<PaintFightRollerBot>();
  botRoller->_paintFightManager = manager;
  botRoller->speed = kBotSpeed;
  botRoller->minTime = kBotMinTime;
  botRoller->maxTime = kBotMaxTime;
  botRoller->rb = bot->get<Rigidbody>();
  const float reachX = canvasSize.x * 0.5f - kEdgeReach, reachY = kCanvasHalfHeight - kEdgeReach;
  botRoller->leftBound = point(s, "LeftBound", {-reachX, 0.f});
  botRoller->rightBound = point(s, "RightBound", {reachX, 0.f});
  botRoller->topBound = point(s, "TopBound", {0.f, reachY});
  botRoller->bottomBound = point(s, "BottomBound", {0.f, -reachY});
  manager->_paintFightRollerBot = botRoller;

  manager->painters = {painter(canvas, manager, texture, pictures::kRedPaint, red, redStick, rollSound(true)),
                       painter(canvas, manager, texture, pictures::kBluePaint, blue, blueStick, rollSound(false))};
}

namespace {
[[maybe_unused]] const bool registered = GameRegistry::add(
    {"PaintFight", "Paint Fight", "arena", buildPaintFightScene, pictures::catalogue, pictures::button,
     "Steer your paint roller with your joystick and paint the canvas in your colour, over the other colour too. "
     "When the clock runs out after a minute, the side with more of the canvas painted wins."});
}  // namespace

}  // namespace duel::paintfight
