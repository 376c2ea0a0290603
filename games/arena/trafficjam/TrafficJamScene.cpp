// The traffic-jam scene: a road seen from above, red's half below the dashed
// middle line and blue's above it, streaming to the right while the two cars
// weave through slower traffic. Each side steers with a stick in its own
// corner; the hearts on each verge show what its car has left. Also the
// catalogue pictures.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextStamp.h"
#include "engine/ui/UiFactory.h"
#include "games/arena/trafficjam/TrafficCar.h"
#include "games/arena/trafficjam/TrafficHealthBar.h"
#include "games/arena/trafficjam/TrafficHitTrigger.h"
#include "games/arena/trafficjam/TrafficJamArt.h"
#include "games/arena/trafficjam/TrafficJamBot.h"
#include "games/arena/trafficjam/TrafficJamManager.h"
#include "games/arena/trafficjam/TrafficJamPlayer.h"
#include "games/arena/trafficjam/TrafficJamRoad.h"
#include "games/arena/trafficjam/TrafficSpawner.h"
#include "shell/GameRegistry.h"
#include "shell/MatchArt.h"
#include "shell/MatchHud.h"
#include "shell/MultiRez.h"
#include "shell/StartPanel.h"

namespace duel {

namespace {

namespace shapes = art::shapes;
using art::Shape;
using trafficjam::CarKind;
using trafficjam::CarLook;

// ---- the road ----------------------------------------------------------------

constexpr float kCameraSize = 5.f;  // the usual 10-unit-high world; the road's middle line is y = 0

// Both cars share one box: the whole road but the verges. Its half-height
// leaves a car whole on the tarmac at the edge, and room for the bot's
// Medium band up to 3.9.
constexpr float kYRange = 4.f;
constexpr float kAsphaltTo = 4.42f;  // the tarmac's edge from the middle line; kerb and grass beyond

// Three lanes of traffic in each half, mirrored through the middle line. The
// inner lane leaves a strip along the middle line clear of traffic (a car
// at y 0.4 is clear of the widest truck in it) where the two cars jostle:
// a bump from below pushes the other car up into a passing truck.
constexpr float kLanes[] = {1.3f, 2.4f, 3.45f};
const std::vector<float> kLaneEdges = {1.85f, 2.925f};  // dashes between the lanes

// The road streams to the right at the speed the players drive; the
// traffic crawls along more slowly, so it drifts right on the screen.
constexpr float kRoadSpeed = 4.f;       // the middle line's lineSpeed, units a second
constexpr float kPatternUnits = 12.f;   // the road halves' pattern repeats this often
constexpr float kRoadPx = 64.f;         // texture pixels per unit of the road halves
constexpr float kMiddleLineWidth = 0.12f;
constexpr float kMiddleLineLength = 48.f;  // covers the widest screens with a period to spare

// ---- the cars ---------------------------------------------------------------

// Full stick crosses a half of the road in a little over a second: quick
// enough to get out of a lane, slow enough that a late dodge fails.
constexpr float kCarSpeed = 3.2f;
constexpr Vec2 kCarSize{1.1f, 0.6f};
constexpr Vec2 kCarHitBox{1.0f, 0.54f};  // a hair inside the paint, so a graze that looks clear is
// Each starts in the clear strip by the middle line, on its own side, apart.
constexpr Vec3 kRedStart{0.9f, -0.55f, 0.f};
constexpr Vec3 kBlueStart{-0.9f, 0.55f, 0.f};
// The tint at 0, 1, 2 and 3 health: full paint, then darker with each hit, charred when out.
const std::vector<Color> kHealthTints = {Color::hex(0x3A3A3A), Color::hex(0x8C8C8C), Color::hex(0xCFCFCF),
                                         colors::white};
// The bot's probes sit just ahead of its nose (a ray from inside its own box
// would see nothing of it anyway): one at each front corner, one in the middle.
constexpr float kProbeAhead = 0.05f;
constexpr float kProbeSide = 0.24f;

// ---- the traffic ---------------------------------------------------------------

struct TrafficKind {
  CarLook look;
  float speed;  // units a second to the right on the screen
  int damage;
};
// Small cars are quick and sting once; the truck is slow and long, in a lane
// for a good while, and costs two hearts.
const TrafficKind kTraffic[] = {
    {{CarKind::Hatch, Color::hex(0xFDD835), {1.0f, 0.56f}}, 2.8f, 1},
    {{CarKind::Sedan, Color::hex(0x26A69A), {1.2f, 0.6f}}, 2.4f, 1},
    {{CarKind::Van, Color::hex(0xFB8C00), {1.35f, 0.64f}}, 2.0f, 1},
    {{CarKind::Truck, Color::hex(0x8E24AA), {2.2f, 0.72f}}, 1.6f, 2},
};
// Traffic appears this far beyond the left edge and is gone as far beyond the right.
constexpr float kOffscreen = 1.6f;
// The first car of each half soon after the start, blue's a little later;
// then one every 10 to 13 s (the spawner's rule).
constexpr float kFirstRedTraffic = 1.f;
constexpr float kFirstBlueTraffic = 2.5f;

// ---- the sticks --------------------------------------------------------------------

// In reference units: each stick in its own corner, red's bottom right,
// blue's top left (turned to face blue); the back control keeps red's
// bottom left. The area a thumb lands in is twice the ring.
constexpr float kStickArea = 600.f;
constexpr float kStickBase = 300.f;
constexpr float kStickKnob = 140.f;
constexpr float kStickFromCorner = 300.f;

// ---- the hearts ------------------------------------------------------------------

constexpr float kHeartSize = 0.4f;
constexpr float kHeartGap = 0.5f;
constexpr float kHeartY = 4.76f;  // on the verge, clear of the cars' box

// ---- drawing order -------------------------------------------------------------

constexpr int kRoadOrder = -20;
constexpr int kLineOrder = -19;
constexpr int kHeartOrder = -18;
constexpr int kSmokeOrder = 1;
constexpr int kTrafficOrder = 2;
constexpr int kCarOrder = 3;
constexpr int kBoomOrder = 5;

constexpr Color kGrass = Color::hex(0x66BB6A);
constexpr Color kInk = art::palette::ink;

// ---- sounds ------------------------------------------------------------------------

// The engines: a low growl that loops for the whole match.
ClipPtr engineClip() {
  return SoundBank::get().make("trafficjam:engine", [] {
    Tone growl{.wave = Wave::Saw, .hz = 58.f, .length = 1.f, .gain = 0.7f,
               .envelope = {0.01f, 0.f, 1.f, 0.01f}, .vibratoHz = 7.f, .vibratoDepth = 0.04f, .lowPassHz = 420.f};
    Tone hum{.wave = Wave::Square, .hz = 116.f, .length = 1.f, .gain = 0.18f,
             .envelope = {0.01f, 0.f, 1.f, 0.01f}, .vibratoHz = 7.f, .vibratoDepth = 0.04f, .lowPassHz = 600.f};
    return Synth::render("trafficjam:engine", {growl, hum}, 0.3f);
  });
}

// A knock: a crunch of noise over a short thud.
ClipPtr knockClip() {
  return SoundBank::get().make("trafficjam:knock", [] {
    Tone crunch{.wave = Wave::Noise, .hz = 3000.f, .length = 0.12f, .gain = 0.8f,
                .envelope = {0.002f, 0.1f, 0.1f, 0.08f}, .lowPassHz = 2200.f};
    Tone thud{.wave = Wave::Sine, .hz = 160.f, .endHz = 55.f, .length = 0.12f, .gain = 1.f,
              .envelope = {0.002f, 0.1f, 0.2f, 0.06f}};
    return Synth::render("trafficjam:knock", {crunch, thud}, 0.7f);
  });
}

// A wreck: a long rumbling blast with a crackle on top.
ClipPtr blastClip() {
  return SoundBank::get().make("trafficjam:blast", [] {
    Tone rumble{.wave = Wave::Noise, .hz = 1200.f, .length = 0.5f, .gain = 1.f,
                .envelope = {0.004f, 0.3f, 0.4f, 0.6f}, .lowPassHz = 700.f};
    Tone boom{.wave = Wave::Sine, .hz = 110.f, .endHz = 32.f, .length = 0.5f, .gain = 1.f,
              .envelope = {0.003f, 0.4f, 0.3f, 0.4f}};
    Tone crackle{.wave = Wave::Noise, .hz = 6000.f, .at = 0.05f, .length = 0.3f, .gain = 0.35f,
                 .envelope = {0.01f, 0.2f, 0.2f, 0.3f}, .seed = 7};
    return Synth::render("trafficjam:blast", {rumble, boom, crackle}, 0.85f);
  });
}

// ---- effects -------------------------------------------------------------------------

void exhaust(ParticleSystem& p) {
  p.playOnStart = false;  // the start of play lights them
  p.looping = true;
  p.rate = 16.f;
  p.lifetime = {0.45f, 0.7f};
  p.speed = {1.2f, 2.f};
  p.direction = 0.f;  // out of the tail, backwards along the car
  p.spread = 30.f;
  p.startSize = {0.12f, 0.2f};
  p.sizeOverLife = {1.f, 2.6f};
  p.alphaOverLife = {0.55f, 0.f};
  p.startColor = {Color::hex(0xBDBDBD), Color::hex(0x9E9E9E)};
  p.orderInLayer = kSmokeOrder;
}

void burst(ParticleSystem& p, int count, FloatRange life, FloatRange speed, FloatRange size, ColorRange colour,
           int order) {
  p.looping = false;
  p.duration = 0.05f;
  p.rate = 0.f;
  p.bursts = {{0.f, count}};
  p.lifetime = life;
  p.speed = speed;
  p.startSize = size;
  p.sizeOverLife = {1.f, 0.4f};
  p.alphaOverLife = {1.f, 0.f};
  p.startColor = colour;
  p.orderInLayer = order;
}

// A knock's puff: a spray of sparks and a little smoke.
void smallHit(Entity& e) {
  e.name = "SmallHit";
  burst(*e.add<ParticleSystem>(), 16, {0.2f, 0.4f}, {1.5f, 3.5f}, {0.1f, 0.2f},
        {art::palette::gold, colors::white}, kBoomOrder);
  e.get<ParticleSystem>()->sprite = art::star(48, colors::white);
  Entity* puff = e.scene().create("Smoke", &e);
  auto* smoke = puff->add<ParticleSystem>();
  burst(*smoke, 6, {0.4f, 0.7f}, {0.3f, 0.8f}, {0.25f, 0.4f}, {Color::hex(0x9E9E9E), Color::hex(0x757575)},
        kBoomOrder - 1);
  smoke->sizeOverLife = {1.f, 2.f};
}

// A wreck's explosion: a fireball, flying sparks and a cloud of black smoke.
void deathHit(Entity& e) {
  e.name = "DeathHit";
  burst(*e.add<ParticleSystem>(), 44, {0.4f, 0.9f}, {1.f, 4.5f}, {0.45f, 0.9f},
        {Color::hex(0xFF6F00), Color::hex(0xFFD54F)}, kBoomOrder + 1);
  Entity* sparks = e.scene().create("Sparks", &e);
  auto* s = sparks->add<ParticleSystem>();
  burst(*s, 20, {0.3f, 0.6f}, {3.f, 6.f}, {0.1f, 0.18f}, {colors::white, art::palette::gold}, kBoomOrder + 2);
  s->sprite = art::star(48, colors::white);
  Entity* cloud = e.scene().create("Smoke", &e);
  auto* smoke = cloud->add<ParticleSystem>();
  burst(*smoke, 18, {1.f, 1.8f}, {0.3f, 1.2f}, {0.5f, 0.8f}, {Color::hex(0x424242), Color::hex(0x616161)},
        kBoomOrder);
  smoke->sizeOverLife = {1.f, 2.2f};
}

// ---- building --------------------------------------------------------------------

Recipe trafficRecipe(const TrafficKind& kind, float xRange) {
  return [kind, xRange](Entity& e) {
    e.name = "Traffic";
    auto* look = e.add<SpriteRenderer>(trafficjam::carSprite(kind.look));
    look->orderInLayer = kTrafficOrder;
    look->drawSize = kind.look.size + Vec2(2.f * trafficjam::kCarMargin);
    e.add<Rigidbody>(BodyType::Kinematic);
    e.add<BoxCollider>(kind.look.size * Vec2(0.94f, 0.9f));
    e.add<TrafficHitTrigger>()->damage = kind.damage;
    auto* car = e.add<TrafficCar>();
    car->speed = kind.speed;
    car->XRange = xRange;
  };
}

Entity* point(Scene& s, const std::string& name, Vec3 at, Entity* parent = nullptr) {
  Entity* e = s.create(name, parent);
  if (parent) e->transform().setLocalPosition(at);
  else e->transform().setPosition(at);
  return e;
}

// One car: the painted body with its tint, the hit box that is its trigger,
// and the exhaust at its tail.
template <class CarClass>
CarClass* buildCar(Scene& s, const std::string& name, Color paint, Vec3 at, TrafficJamManager* manager) {
  Entity* e = s.create(name);
  e->transform().setPosition(at);
  auto* look = e->add<SpriteRenderer>(trafficjam::carSprite({CarKind::Racer, paint, kCarSize}));
  look->drawSize = kCarSize + Vec2(2.f * trafficjam::kCarMargin);
  look->orderInLayer = kCarOrder;
  e->add<Rigidbody>(BodyType::Kinematic);
  e->add<BoxCollider>(kCarHitBox)->setSensor(true);
  Entity* tail = point(s, name + "Exhaust", {kCarSize.x * 0.5f, -0.15f, 0.f}, e);
  auto* smoke = tail->add<ParticleSystem>();
  exhaust(*smoke);
  auto* car = e->add<CarClass>();
  car->manager = manager;
  car->body = look;
  car->smoke = smoke;
  car->speed = kCarSpeed;
  car->YRange = kYRange;
  car->colors = kHealthTints;
  return car;
}

Joystick* buildStick(Entity& canvas, const std::string& name, Color side, bool blue) {
  Joystick* stick = UiFactory::joystick(canvas, name);
  stick->baseSize = kStickBase;
  stick->knobSize = kStickKnob;
  stick->baseImage()->color = side.withAlpha(0.55f);
  stick->knobImage()->color = art::shade(side, 0.2f).withAlpha(0.9f);
  const Vec2 corner = blue ? Vec2(0.f, 1.f) : Vec2(1.f, 0.f);
  const Vec2 inset = blue ? Vec2(kStickFromCorner, -kStickFromCorner) : Vec2(-kStickFromCorner, kStickFromCorner);
  stick->rect()->anchorAt(corner, Vec2(kStickArea), inset);
  if (blue) stick->entity().transform().setLocalEuler({0.f, 0.f, 180.f});
  stick->refresh();
  return stick;
}

void buildHearts(Scene& s, const std::string& name, Color side, bool blue, std::vector<Ref<TrafficJamCar>> cars) {
  Entity* row = s.create(name);
  row->transform().setPosition({0.f, blue ? kHeartY : -kHeartY, 0.f});
  if (blue) row->transform().setLocalEuler({0.f, 0.f, 180.f});  // reads from blue's side, the first heart on blue's left
  auto* bar = row->add<TrafficHealthBar>();
  bar->cars = std::move(cars);
  bar->full = trafficjam::heartSprite(side, true);
  bar->empty = trafficjam::heartSprite(side, false);
  for (int i = 0; i < TrafficJamCar::kMaxHealth; ++i) {
    Entity* h = point(s, name + std::to_string(i), {(i - 1) * kHeartGap, 0.f, 0.f}, row);
    auto* look = h->add<SpriteRenderer>(bar->full);
    look->drawSize = Vec2(kHeartSize);
    look->orderInLayer = kHeartOrder;
    bar->hearts.emplace_back(look);
  }
}

TrafficJamRoad* buildRoad(Scene& s, float halfWidth) {
  Entity* roadRoot = s.create("Road");
  auto* road = roadRoot->add<TrafficJamRoad>();
  road->lineSpeed = kRoadSpeed;
  road->grassSpeed = kRoadSpeed / kPatternUnits;  // the lane dashes keep pace with the middle line
  const float drawWidth = 2.f * halfWidth + 1.f;
  const Sprite texture = trafficjam::roadHalfTexture(kPatternUnits, kCameraSize, kRoadPx, kLaneEdges, kAsphaltTo);
  for (bool blue : {false, true}) {
    auto sprite = std::make_shared<Sprite>(texture);
    sprite->region.z = std::min(drawWidth, kPatternUnits) * kRoadPx;  // a window on the first copy
    Entity* half = point(s, blue ? "BlueHalf" : "RedHalf", {0.f, (blue ? 0.5f : -0.5f) * kCameraSize, 0.f}, roadRoot);
    if (blue) half->transform().setLocalEuler({0.f, 0.f, 180.f});
    auto* look = half->add<SpriteRenderer>();
    look->setSprite(sprite);
    look->drawSize = Vec2(drawWidth, kCameraSize);
    look->orderInLayer = kRoadOrder;
    ScrollingPicture& picture = blue ? road->grassUp : road->grassDown;
    picture.sprite = sprite;
    picture.patternPx = kPatternUnits * kRoadPx;
  }
  Entity* line = s.create("RoadLine", roadRoot);
  auto* lineLook = line->add<SpriteRenderer>(
      trafficjam::middleLine(kMiddleLineLength, TrafficJamRoad::kLinePeriod, kMiddleLineWidth));
  lineLook->drawSize = Vec2(kMiddleLineLength, kMiddleLineWidth + 0.06f);
  lineLook->orderInLayer = kLineOrder;
  road->roadLine = line;
  return road;
}

TrafficSpawner* buildSpawner(Scene& s, float halfWidth) {
  auto* spawner = s.create("TrafficSpawner")->add<TrafficSpawner>();
  const float from = -(halfWidth + kOffscreen), gone = halfWidth + kOffscreen;
  int n = 0;
  for (float lane : kLanes) {
    spawner->spawnPoints1.emplace_back(point(s, "RedLane" + std::to_string(n), {from, -lane, 0.f}));
    spawner->spawnPoints2.emplace_back(point(s, "BlueLane" + std::to_string(n), {from, lane, 0.f}));
    ++n;
  }
  for (const TrafficKind& kind : kTraffic) spawner->carPrefabs.push_back(trafficRecipe(kind, gone));
  spawner->timeToSpawnP1 = kFirstRedTraffic;
  spawner->timeToSpawnP2 = kFirstBlueTraffic;
  spawner->isActive = false;  // until the start panel closes
  return spawner;
}

}  // namespace

void buildTrafficJamScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kGrass, kCameraSize);
  const float halfWidth = cam->halfWidth();
  s.system<PhysicsWorld>().setGravity({0.f, 0.f});  // seen from above

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::StartPanel);
  hud.hideScores();  // health, not points: the hearts on the verges show it

  auto* manager = s.create("TrafficJamManager")->add<TrafficJamManager>();
  manager->carSound = engineClip();
  manager->smallExplosion = knockClip();
  manager->deathExplosion = blastClip();
  manager->smallHit = smallHit;
  manager->deathHit = deathHit;

  TrafficJamRoad* road = buildRoad(s, halfWidth);
  manager->roadControl = road;
  manager->gamePanel = &road->entity();
  manager->spawner = buildSpawner(s, halfWidth);

  // The sticks on a canvas of their own, under the match's panels: the start
  // panel takes the fingers until it closes.
  Canvas* sticks = UiFactory::canvas(s, "SticksCanvas");
  sticks->entity().add<MultiRez>(Ref<Canvas>(sticks));
  sticks->entity().add<MultiRez2>(Ref<Canvas>(sticks));
  Joystick* redStick = buildStick(sticks->entity(), "RedStick", colors::red, false);
  Joystick* blueStick = buildStick(sticks->entity(), "BlueStick", colors::blue, true);
  manager->input1 = redStick;
  manager->input2 = blueStick;

  auto* red = buildCar<TrafficJamPlayer>(s, "RedCar", colors::red, kRedStart, manager);
  red->player = Player::Player1;
  red->joystick = redStick;
  auto* blue = buildCar<TrafficJamPlayer>(s, "BlueCar", colors::blue, kBlueStart, manager);
  blue->player = Player::Player2;
  blue->joystick = blueStick;
  auto* bot = buildCar<TrafficJamBot>(s, "BotCar", colors::blue, kBlueStart, manager);
  bot->player = Player::Bot;
  const float nose = -(kCarSize.x * 0.5f + kProbeAhead);
  bot->upper = point(s, "BotUpper", {nose, kProbeSide, 0.f}, &bot->entity());
  bot->center = point(s, "BotCenter", {nose, 0.f, 0.f}, &bot->entity());
  bot->lower = point(s, "BotLower", {nose, -kProbeSide, 0.f}, &bot->entity());
  manager->player1 = &red->entity();
  manager->player2 = &blue->entity();
  manager->bot = &bot->entity();
  blue->entity().setActive(false);  // the mode decides which blue car drives
  bot->entity().setActive(false);

  buildHearts(s, "RedHearts", colors::red, false, {Ref<TrafficJamCar>(red)});
  buildHearts(s, "BlueHearts", colors::blue, true, {Ref<TrafficJamCar>(blue), Ref<TrafficJamCar>(bot)});

  hud.wire(*manager);
  Ref<TrafficJamManager> ref(manager);
  if (hud.startPanel) hud.startPanel->startEvent.add([ref] {
      if (ref) ref->StartGame();
    });
}

// ---- catalogue pictures --------------------------------------------------------------

namespace {

// A moment of a match as a picture of the road, in world units like the scene.
struct RoadPicture {
  struct Vehicle {
    CarLook look;
    Vec2 at;
  };
  std::vector<Vehicle> cars;
  std::vector<Vec2> booms;
  int redHealth = 3, blueHealth = 3;
  std::string caption;
  bool stick = false;  // red's stick, pushed up
};

CarLook racer(Color c) { return {CarKind::Racer, c, kCarSize}; }
CarLook traffic(int i) { return kTraffic[i].look; }

void paintBoom(art::Painter& p, Vec2 at, float unit) {
  p.fill(shapes::star(at, 9, 0.55f * unit, 0.3f * unit, 10.f), Color::hex(0xFF6F00));
  p.fill(shapes::star(at, 9, 0.36f * unit, 0.2f * unit, 30.f), art::palette::gold);
  p.fill(shapes::circle(at, 0.12f * unit), colors::white);
}

void paintPicture(art::Painter& p, Vec2 centre, Vec2 half, float unit, const RoadPicture& r) {
  const Shape frame = shapes::roundedBox(centre, half, 0.06f * half.x);
  Image layer(p.image().width, p.image().height);
  art::Painter lp(layer);
  auto world = [&](Vec2 w) { return centre + w * unit; };
  const float top = half.y / unit;
  lp.fill(shapes::roundedBox(centre, half), kGrass);
  lp.fill(shapes::roundedBox(centre, {half.x, kAsphaltTo * unit}), Color::hex(0x4A4E54));
  for (float x = -half.x / unit; x < half.x / unit; x += 3.f) {
    lp.fill(shapes::roundedBox(world({x + 0.8f, 0.f}), {0.8f * unit, 0.06f * unit}), Color::hex(0xFFD54F));
    for (float edge : kLaneEdges)
      for (float sign : {-1.f, 1.f})
        lp.fill(shapes::roundedBox(world({x + 1.6f, sign * edge}), {0.8f * unit, 0.05f * unit}), Color::hex(0xECEFF1));
  }
  for (const RoadPicture::Vehicle& v : r.cars) {
    Image car(static_cast<int>((v.look.size.x + 0.4f) * unit), static_cast<int>((v.look.size.x + 0.4f) * unit));
    art::Painter cp(car);
    trafficjam::paintCar(cp, cp.centre(), unit, v.look);
    stampImage(layer, car, world(v.at));
  }
  for (Vec2 b : r.booms) paintBoom(lp, world(b), unit);
  for (int side = 0; side < 2; ++side) {
    const int left = side == 0 ? r.redHealth : r.blueHealth;
    const Color c = side == 0 ? colors::red : colors::blue;
    for (int i = 0; i < 3; ++i) {
      const Vec2 at = world({(i - 1) * 0.55f, (side == 0 ? -1.f : 1.f) * (top - 0.3f)});
      const Shape heart = shapes::heart(at, 0.42f * unit);
      lp.fill(heart.offset(0.04f * unit), colors::white);
      lp.fill(heart, i < left ? c : art::shade(c, 0.75f));
    }
  }
  if (r.stick) {
    const Vec2 base = world({half.x / unit - 1.2f, -top + 1.6f});
    lp.fill(shapes::ring(base, 0.8f * unit, 0.66f * unit), colors::red.withAlpha(0.8f));
    lp.fill(shapes::circle(base + Vec2(0.f, 0.45f * unit), 0.38f * unit), art::shade(colors::red, 0.2f));
    lp.fill(shapes::ring(base + Vec2(0.f, 0.45f * unit), 0.3f * unit, 0.22f * unit), colors::white);
  }
  if (!r.caption.empty()) {
    // Along the bottom of the road, clear of the cars by the middle line.
    const Vec2 at = world({0.f, -(top - 1.3f)});
    lp.fill(shapes::roundedBox(at, {half.x - 0.3f * unit, 0.42f * unit}, 0.42f * unit), kInk.withAlpha(0.85f));
    stampWords(layer, r.caption, static_cast<int>(0.4f * unit), at, colors::white);
  }
  // Only what lies in the frame shows.
  for (int y = 0; y < layer.height; ++y)
    for (int x = 0; x < layer.width; ++x)
      if (!frame.contains(p.pixelCentre(x, y))) layer.setPixel(x, y, colors::clear);
  stampImage(p.image(), layer, p.centre());
}

Sprite picture(const std::string& key, int px, const RoadPicture& r) {
  return art::paintSprite("trafficjam:" + key, px, px, [px, &r](art::Painter& p) {
    paintPicture(p, p.centre(), p.centre() - Vec2(2.f), px * 0.09f, r);
  });
}

// Red and blue in the middle strip, a truck coming along blue's inner lane.
RoadPicture cruising() {
  RoadPicture r;
  r.cars = {{racer(colors::red), {0.6f, -0.6f}}, {racer(colors::blue), {-0.9f, 0.5f}},
            {traffic(3), {-2.6f, 1.3f}}, {traffic(0), {1.2f, -2.4f}}, {traffic(1), {-1.4f, -3.45f}}};
  return r;
}

RoadPicture bump() {
  RoadPicture r = cruising();
  r.cars[0].at = {-0.9f, -0.2f};
  r.cars[1].at = {-0.9f, 0.9f};
  r.cars[2].at = {-1.4f, 1.3f};
  r.booms = {{-0.9f, 0.35f}};
  return r;
}

RoadPicture hit() {
  RoadPicture r = bump();
  r.cars[1].at = {-0.9f, 1.2f};
  r.cars[2].at = {-0.8f, 1.65f};
  r.booms = {{-0.9f, 1.5f}};
  r.blueHealth = 2;
  return r;
}

RoadPicture wreck() {
  RoadPicture r = cruising();
  r.cars.erase(r.cars.begin() + 1);
  r.booms = {{-0.9f, 1.4f}, {-1.3f, 1.1f}, {-0.5f, 1.2f}};
  r.blueHealth = 0;
  return r;
}

}  // namespace

Sprite makeTrafficJamButton() {
  RoadPicture button = bump();
  return art::paintSprite("trafficjam:button", 400, 400, [&button](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), Vec2(198.f), 56.f), kInk);
    paintPicture(p, p.centre(), Vec2(190.f), 62.f, button);  // close in on the bump by the middle line
  });
}

CatalogueArt makeTrafficJamArt() {
  CatalogueArt a;
  a.button = makeTrafficJamButton();
  a.title = MatchArt::titleCard("trafficjam", "TRAFFIC JAM", 100, [](art::Painter& p, const Shape&) {
    for (bool blue : {false, true}) {
      Image car(170, 110);
      art::Painter cp(car);
      trafficjam::paintCar(cp, cp.centre(), 115.f, racer(blue ? colors::blue : colors::red));
      stampImage(p.image(), car, {blue ? 1010.f : 90.f, 130.f});
    }
  });

  a.info = art::paintSprite("trafficjam:info", 800, 1100, [](art::Painter& p) {
    Image& img = p.image();
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), art::palette::paper);
    p.fill(shapes::roundedBox({400.f, 1035.f}, {380.f, 50.f}, 40.f), colors::red);
    stampWords(img, "STEER WITH YOUR STICK", 40, {400.f, 1035.f}, colors::white);
    RoadPicture r = hit();
    r.stick = true;
    paintPicture(p, {400.f, 680.f}, {370.f, 290.f}, 58.f, r);
    stampWords(img, "DODGE THE TRAFFIC", 40, {400.f, 330.f}, kInk);
    stampWords(img, "CAR: 1 HEART   TRUCK: 2", 36, {400.f, 260.f}, kInk);
    stampWords(img, "BUMP YOUR RIVAL INTO IT", 36, {400.f, 190.f}, kInk);
    stampWords(img, "LAST CAR RUNNING WINS", 40, {400.f, 90.f}, kInk);
  });

  a.background = art::gradientBox(540, 960, Color::hex(0x4A4E54), kGrass);

  RoadPicture steer = cruising();
  steer.stick = true;
  steer.caption = "RED: STEER WITH THE STICK";
  RoadPicture dodge = cruising();
  dodge.caption = "DODGE THE TRAFFIC";
  RoadPicture knock = bump();
  knock.caption = "BUMP!";
  RoadPicture crash = hit();
  crash.caption = "A HIT COSTS A HEART";
  RoadPicture out = wreck();
  out.caption = "LAST CAR RUNNING WINS";
  a.tutorial = {picture("tutorial1", 400, steer), picture("tutorial2", 400, dodge), picture("tutorial3", 400, knock),
                picture("tutorial4", 400, crash), picture("tutorial5", 400, out)};
  return a;
}

namespace {
[[maybe_unused]] const bool registered =
    GameRegistry::add({"TrafficJam", "Traffic Jam", "arena", buildTrafficJamScene, makeTrafficJamArt,
                        makeTrafficJamButton,
                        "Steer your car with the stick in your corner and weave through the slow traffic. "
                        "A car costs you a heart, a truck two; bumping your rival pushes it aside, "
                        "maybe into a truck. The last car running wins."});
}  // namespace

}  // namespace duel
