// The ping-pong scene: a table seen from above, red's paddle below it and
// blue's (a second player or the bot) above it, one ball, and scoring zones
// all round just off the screen. Also the catalogue pictures.
#include <algorithm>
#include <string>
#include <vector>

#include "common/input/MultiTouchRayInput.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextStamp.h"
#include "games/sports/pingpong/PingPongBall.h"
#include "games/sports/pingpong/PingPongBallTrigger.h"
#include "games/sports/pingpong/PingPongBot.h"
#include "games/sports/pingpong/PingPongManager.h"
#include "games/sports/pingpong/PingPongPlayer.h"
#include "games/sports/pingpong/PingPongTable.h"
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

// Seven points: with serves changing every three, both sides serve at
// least twice in a match of two or three minutes.
constexpr int kMaxScore = 7;

// The table fills the width it is given, less a rim that keeps its edge and
// the net clear of the back button at the left middle; it stops well short
// of each end so the paddles have room behind it.
constexpr float kTableRim = 0.8f;
// Never wider than this, so the corners stay within a thumb's reach on a tablet.
constexpr float kTableMaxHalfWidth = 3.2f;
constexpr float kTableHalfLength = 3.6f;

// A soft shot crosses the table in about a second and a half; the hardest
// (factor 2) in under one, and even then moves only 0.22 units in a physics
// step, far less than a paddle's reach (kPaddleRadius + kBallRadius), so no
// hit is lost between two sensor checks.
constexpr float kBallSpeed = 5.5f;
constexpr float kBallRadius = 0.26f;  // at the swollen scale of a bounce
constexpr float kBallRestScale = 0.72f;  // the ball's resting size; it swells to 1 on a bounce

// The paddle: big enough to meet the ball without pixel hunting.
constexpr float kPaddleRadius = 0.5f;
// The follow rate: a tenth of the way to the finger each frame at 60 fps,
// five times that in the first tenth of a second of a touch.
constexpr float kPaddleSpeed = 8.f;

// Where the paddles wait, the serves rest, and the bot steps in.
constexpr float kPaddleRestY = 4.2f;
constexpr float kSpawnY = 3.f;          // a step in front of the server's paddle
constexpr float kBallTipY = 2.2f;       // the bot steps forward once the ball is past this
// Hard shots aimed this close to the sidelines land at once.
constexpr float kXRangeShare = 0.9f;

// Scoring zones: just off every edge of the screen, thick enough that no
// step of the ball jumps them.
constexpr float kZoneThickness = 2.f;

// Touch areas live on a layer that meets nothing: the ball crossing them raises no notices.
constexpr int kTouchLayer = 8;

// Drawing order: floor, table, net, shadows, paddles, ball, sparks.
constexpr int kFloorOrder = -10;
constexpr int kTableOrder = -5;
constexpr int kNetOrder = -4;
constexpr int kPaddleOrder = 2;
constexpr int kBallOrder = 3;
constexpr int kSparkOrder = 4;

// ---- the look -----------------------------------------------------------------

constexpr float kArtPx = 128.f;  // texture pixels per world unit
constexpr Color kTableTop = Color::hex(0x1E6F5C);
constexpr Color kTableEdge = Color::hex(0x124A3D);
constexpr Color kLine = colors::white;
constexpr Color kBallColor = Color::hex(0xFFF3E0);
constexpr Color kRedFloor = Color::hex(0xFFEBEE);
constexpr Color kRedFloorEdge = Color::hex(0xEF9A9A);
constexpr Color kBlueFloor = Color::hex(0xE3F2FD);
constexpr Color kBlueFloorEdge = Color::hex(0x90CAF9);
constexpr Color kInk = art::palette::ink;

// The table top: a rim, white edge lines and the centre line along it.
void paintTable(art::Painter& p, Vec2 centre, Vec2 half, float unit) {
  p.fill(shapes::roundedBox(centre, half, 0.12f * unit), kTableEdge);
  const Vec2 inner = half - Vec2(0.08f * unit);
  p.fill(shapes::roundedBox(centre, inner, 0.08f * unit), kTableTop);
  const float line = 0.05f * unit;
  p.fill(shapes::roundedBox(centre + Vec2(0.f, inner.y - line), {inner.x, line}), kLine);
  p.fill(shapes::roundedBox(centre - Vec2(0.f, inner.y - line), {inner.x, line}), kLine);
  p.fill(shapes::roundedBox(centre + Vec2(inner.x - line, 0.f), {line, inner.y}), kLine);
  p.fill(shapes::roundedBox(centre - Vec2(inner.x - line, 0.f), {line, inner.y}), kLine);
  p.fill(shapes::roundedBox(centre, {line * 0.5f, inner.y}), kLine.withAlpha(0.8f));
}

// The net across the middle, a little wider than the table.
void paintNet(art::Painter& p, Vec2 centre, float halfWidth, float unit) {
  p.fill(shapes::roundedBox(centre, {halfWidth, 0.07f * unit}, 0.03f * unit), kInk.withAlpha(0.85f));
  p.fill(shapes::roundedBox(centre, {halfWidth, 0.025f * unit}), colors::white);
}

// A round paddle in the side's colour, its handle pointing to its own player.
void paintPaddle(art::Painter& p, Vec2 centre, float radius, Color side, float facing) {
  const Vec2 handleEnd = centre - Vec2(0.f, radius * 1.55f * facing);
  p.fill(shapes::capsule(centre, handleEnd, radius * 0.22f), Color::hex(0x8D6E63));
  p.fill(shapes::circle(centre, radius), art::shade(side, -0.35f));
  p.fill(shapes::circle(centre, radius * 0.86f), side);
  p.fill(shapes::circle(centre + Vec2(-0.3f, 0.3f) * radius, radius * 0.25f), art::shade(side, 0.35f));
}

void paintBall(art::Painter& p, Vec2 centre, float radius) {
  p.fill(shapes::circle(centre, radius), art::shade(kBallColor, -0.25f));
  p.fill(shapes::circle(centre, radius * 0.85f), kBallColor);
  p.fill(shapes::circle(centre + Vec2(-0.3f, 0.3f) * radius, radius * 0.3f), colors::white);
}

Sprite tableSprite(Vec2 half) {
  const int w = static_cast<int>(2.f * half.x * kArtPx), h = static_cast<int>(2.f * half.y * kArtPx);
  return art::paintSprite("pingpong:table" + std::to_string(w), w, h,
                          [half](art::Painter& p) { paintTable(p, p.centre(), half * kArtPx - Vec2(1.f), kArtPx); });
}

Sprite netSprite(float halfWidth) {
  const int w = static_cast<int>(2.f * halfWidth * kArtPx), h = static_cast<int>(0.2f * kArtPx);
  return art::paintSprite("pingpong:net" + std::to_string(w), w, h,
                          [halfWidth](art::Painter& p) { paintNet(p, p.centre(), halfWidth * kArtPx - 1.f, kArtPx); });
}

Sprite paddleSprite(Color side) {
  const int px = static_cast<int>(2.f * kPaddleRadius * kArtPx);
  return art::paintSprite(art::SpriteKey("pingpong:paddle", side), px, px * 2, [side, px](art::Painter& p) {
    paintPaddle(p, {px * 0.5f, px * 1.5f}, px * 0.5f - 2.f, side, 1.f);
  });
}

Sprite ballSprite() {
  const int px = static_cast<int>(2.f * kBallRadius * kArtPx);
  return art::paintSprite("pingpong:ball", px, px, [px](art::Painter& p) { paintBall(p, p.centre(), px * 0.5f - 1.f); });
}

// ---- sounds -----------------------------------------------------------------------

// The ball on a bat or the table: a short hollow tock, in three pitches.
std::vector<ClipPtr> hitClips() {
  std::vector<ClipPtr> clips;
  const float pitches[] = {1.f, 1.12f, 0.9f};
  for (int i = 0; i < 3; ++i) {
    const float f = pitches[i];
    const std::string name = "pingpong:hit" + std::to_string(i);
    clips.push_back(SoundBank::get().make(name, [name, f] {
      Tone knock{.wave = Wave::Sine, .hz = 1250.f * f, .endHz = 700.f * f, .length = 0.03f, .gain = 1.f,
                 .envelope = {0.001f, 0.03f, 0.f, 0.03f}};
      Tone click{.wave = Wave::Noise, .hz = 5000.f, .length = 0.01f, .gain = 0.35f,
                 .envelope = {0.001f, 0.01f, 0.f, 0.01f}};
      return Synth::render(name, {knock, click}, 0.6f);
    }));
  }
  return clips;
}

// ---- building ---------------------------------------------------------------------

Entity* point(Scene& s, const std::string& name, Vec3 at) {
  Entity* e = s.create(name);
  e->transform().setPosition(at);
  return e;
}

ParticleSystem* sparks(Scene& s, const std::string& name, Color c) {
  auto* p = s.create(name)->add<ParticleSystem>();
  p->playOnStart = false;
  p->looping = false;
  p->duration = 0.05f;
  p->rate = 0.f;
  p->bursts = {{0.f, 12}};
  p->lifetime = {0.15f, 0.3f};
  p->speed = {1.f, 2.5f};
  p->emitRadius = 0.15f;
  p->startSize = {0.08f, 0.16f};
  p->sizeOverLife = {1.f, 0.3f};
  p->alphaOverLife = {1.f, 0.f};
  p->startColor = {c, colors::white};
  p->sprite = art::circle(32, colors::white);
  p->orderInLayer = kSparkOrder;
  return p;
}

// One paddle at `restY`: the picture (its handle towards its player) and the reach.
template <class Paddle>
Paddle* buildPaddle(Scene& s, const std::string& name, float restY, Color side, PingPongManager* manager) {
  Entity* e = s.create(name);
  e->transform().setPosition({0.f, restY, 0.f});
  Entity* look = s.create(name + "Look", e);
  const bool blue = restY > 0.f;
  look->transform().setLocalPosition({0.f, (blue ? 0.5f : -0.5f) * 2.f * kPaddleRadius, 0.f});
  if (blue) look->transform().setLocalEuler({0.f, 0.f, 180.f});
  auto* r = look->add<SpriteRenderer>(paddleSprite(side));
  r->drawSize = Vec2(2.f * kPaddleRadius, 4.f * kPaddleRadius);
  r->orderInLayer = kPaddleOrder;
  e->add<CircleCollider>(kPaddleRadius)->setSensor(true);
  auto* paddle = e->add<Paddle>();
  paddle->manager = manager;
  paddle->impactPart = sparks(s, name + "Hit", side);
  return paddle;
}

// Scoring zones on all four sides, just off the screen.
void buildZones(Scene& s, PingPongManager* manager, float halfWidth) {
  const float outX = halfWidth + kZoneThickness * 0.5f, outY = kCameraSize + kZoneThickness * 0.5f;
  const Vec2 across(2.f * halfWidth + 2.f * kZoneThickness, kZoneThickness);
  const Vec2 along(kZoneThickness, 2.f * kCameraSize + 2.f * kZoneThickness);
  const struct {
    const char* name;
    Vec2 at, size;
  } zones[] = {{"TopZone", {0.f, outY}, across}, {"BottomZone", {0.f, -outY}, across},
               {"LeftZone", {-outX, 0.f}, along}, {"RightZone", {outX, 0.f}, along}};
  for (const auto& z : zones) {
    Entity* e = point(s, z.name, Vec3(z.at, 0.f));
    e->add<BoxCollider>(z.size)->setSensor(true);
    auto* t = e->add<PingPongBallTrigger>();
    t->manager = manager;
    if (!manager->trigger) manager->trigger = t;
  }
}

PingPongTable* buildTable(Scene& s, float tableHalfWidth, float fieldWidth) {
  Entity* e = s.create("Table");
  auto* look = e->add<SpriteRenderer>(tableSprite({tableHalfWidth, kTableHalfLength}));
  look->drawSize = Vec2(2.f * tableHalfWidth, 2.f * kTableHalfLength);
  look->orderInLayer = kTableOrder;
  Entity* net = s.create("Net", e);
  auto* netLook = net->add<SpriteRenderer>(netSprite(tableHalfWidth));
  netLook->drawSize = Vec2(2.f * tableHalfWidth, 0.2f);
  netLook->orderInLayer = kNetOrder;
  auto* table = e->add<PingPongTable>();
  // The surface sensor spans the field's whole width, so a shot from a
  // paddle off to the side still counts as over the table until its far end.
  auto* surface = e->add<BoxCollider>(Vec2(fieldWidth, 2.f * kTableHalfLength));
  surface->setSensor(true);
  table->edgeCol = surface;
  for (bool blueHalf : {true, false}) {
    Entity* half = s.create(blueHalf ? "Player1Col" : "Player2Col", e);
    half->transform().setLocalPosition({0.f, (blueHalf ? 0.5f : -0.5f) * kTableHalfLength, 0.f});
    auto* box = half->add<BoxCollider>(Vec2(2.f * tableHalfWidth, kTableHalfLength));
    box->setSensor(true);
    (blueHalf ? table->player1Col : table->player2Col) = box;
  }
  return table;
}

}  // namespace

void buildPingPongScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kBlueFloor, kCameraSize);
  const float halfWidth = cam->halfWidth();
  const float fieldWidth = 2.f * halfWidth + 2.f;
  const float tableHalfWidth = std::min(halfWidth - kTableRim, kTableMaxHalfWidth);

  PhysicsWorld& world = s.system<PhysicsWorld>();
  world.setGravity({0.f, 0.f});
  for (int layer = 0; layer < kLayerCount; ++layer) world.setLayersCollide(kTouchLayer, layer, false);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::StartPanel);

  auto* manager = s.create("PingPongManager")->add<PingPongManager>();
  manager->maxScore = kMaxScore;
  manager->ballHit = hitClips();

  const SideHalves floor{.redEdge = kRedFloorEdge, .redMiddle = kRedFloor, .blueEdge = kBlueFloorEdge,
                         .blueMiddle = kBlueFloor, .lineWidth = 0.f, .order = kFloorOrder};
  manager->gamePanel = floor.build(s, "Floor", fieldWidth, kCameraSize);
  PingPongTable* table = buildTable(s, tableHalfWidth, fieldWidth);
  manager->table = table;

  auto* input = s.create("TouchInput")->add<MultiTouchRayInput>();
  input->addHalfAreas(fieldWidth, kCameraSize, kTouchLayer);
  manager->input = input;

  // The far corners of each side's target half; point1 is the one at the smaller angle.
  Entity* blueRight = point(s, "BlueHalfRightCorner", {tableHalfWidth, kTableHalfLength, 0.f});
  Entity* blueLeft = point(s, "BlueHalfLeftCorner", {-tableHalfWidth, kTableHalfLength, 0.f});
  Entity* redRight = point(s, "RedHalfRightCorner", {tableHalfWidth, -kTableHalfLength, 0.f});
  Entity* redLeft = point(s, "RedHalfLeftCorner", {-tableHalfWidth, -kTableHalfLength, 0.f});

  auto* red = buildPaddle<PingPongPlayer>(s, "RedPaddle", -kPaddleRestY, colors::red, manager);
  red->player = Player::Player1;
  red->moveSpeed = kPaddleSpeed;
  red->point1 = blueRight;
  red->point2 = blueLeft;
  auto* blue = buildPaddle<PingPongPlayer>(s, "BluePaddle", kPaddleRestY, colors::blue, manager);
  blue->player = Player::Player2;
  blue->moveSpeed = kPaddleSpeed;
  blue->point1 = redRight;
  blue->point2 = redLeft;
  auto* bot = buildPaddle<PingPongBot>(s, "BotPaddle", kPaddleRestY, colors::blue, manager);
  bot->point1 = redRight;
  bot->point2 = redLeft;
  bot->ballTipPoint = point(s, "BallTipPoint", {0.f, kBallTipY, 0.f});
  bot->stayPoint = point(s, "StayPoint", {0.f, kPaddleRestY, 0.f});
  manager->player1 = &red->entity();
  manager->player2 = &blue->entity();
  manager->bot = &bot->entity();
  blue->entity().setActive(false);  // the mode decides which blue paddle plays
  bot->entity().setActive(false);

  manager->redSpawn = point(s, "RedSpawn", {0.f, -kSpawnY, 0.f});
  manager->blueSpawn = point(s, "BlueSpawn", {0.f, kSpawnY, 0.f});

  Entity* ballEntity = s.create("Ball");
  ballEntity->transform().setLocalScale(Vec3(kBallRestScale));
  auto* ballLook = ballEntity->add<SpriteRenderer>(ballSprite());
  ballLook->drawSize = Vec2(2.f * kBallRadius);
  ballLook->orderInLayer = kBallOrder;
  ballEntity->add<CircleCollider>(kBallRadius)->setSensor(true);
  auto* ball = ballEntity->add<PingPongBall>();
  ball->manager = manager;
  ball->table = table;
  ball->speed = kBallSpeed;
  ball->xRange = kXRangeShare * tableHalfWidth;
  ball->impactHit = sparks(s, "BallBounce", colors::white);
  ballEntity->setActive(false);  // the first serve shows it
  manager->ball = ball;
  bot->ball = ball;

  buildZones(s, manager, halfWidth);

  hud.wire(*manager);
  manager->SetSettings();  // the mode and the bot's strength, before the scene starts
}

namespace {

// ---- catalogue pictures --------------------------------------------------------------

// A moment of a rally drawn as a picture of the table, in world units.
struct TablePicture {
  Vec2 red{0.f, -4.f}, blue{0.f, 4.f};  // the paddles
  Vec2 ball{0.f, -2.6f};
  std::vector<Vec2> trail;   // where the ball came from, faint
  bool bounce = false;       // a puff under the ball
  std::string caption;
};

void paintPicture(art::Painter& p, Vec2 centre, Vec2 half, float scale, const TablePicture& f) {
  p.fill(shapes::roundedBox(centre, half, 0.06f * half.x),
         art::linearGradient(centre + Vec2(0.f, half.y), kBlueFloorEdge, centre - Vec2(0.f, half.y), kRedFloorEdge));
  auto world = [&](Vec2 w) { return centre + w * scale; };
  paintTable(p, centre, Vec2(2.3f, kTableHalfLength) * scale, scale);
  paintNet(p, centre, 2.45f * scale, scale);
  for (std::size_t i = 0; i < f.trail.size(); ++i)
    p.fill(shapes::circle(world(f.trail[i]), kBallRadius * scale * 0.7f),
           colors::white.withAlpha(0.2f + 0.5f * static_cast<float>(i) / static_cast<float>(f.trail.size())));
  if (f.bounce) p.fill(shapes::ring(world(f.ball), 0.45f * scale, 0.36f * scale), colors::white.withAlpha(0.8f));
  paintPaddle(p, world(f.red), kPaddleRadius * scale, colors::red, 1.f);
  paintPaddle(p, world(f.blue), kPaddleRadius * scale, colors::blue, -1.f);
  paintBall(p, world(f.ball), kBallRadius * scale * (f.bounce ? 1.f : kBallRestScale));
  if (!f.caption.empty()) {
    p.fill(shapes::roundedBox(centre, {half.x - 0.3f * scale, 0.42f * scale}, 0.42f * scale), kInk.withAlpha(0.85f));
    stampWords(p.image(), f.caption, static_cast<int>(0.42f * scale), centre, colors::white);
  }
}

constexpr float kPictureScale = 0.095f;  // pixels per world unit, as a share of the picture's size

Sprite picture(const std::string& key, int px, const TablePicture& f) {
  return art::paintSprite("pingpong:" + key, px, px, [px, &f](art::Painter& p) {
    paintPicture(p, p.centre(), p.centre() - Vec2(2.f), px * kPictureScale, f);
  });
}

TablePicture redServes() {
  TablePicture f;
  f.red = {0.3f, -3.6f};
  f.ball = {0.3f, -3.f};
  f.caption = "RED SERVES";
  return f;
}

TablePicture bouncesOnBlue() {
  TablePicture f;
  f.red = {0.6f, -3.4f};
  f.ball = {-0.9f, 1.6f};
  f.trail = {{0.3f, -2.6f}, {0.f, -1.2f}, {-0.4f, 0.1f}};
  f.bounce = true;
  f.caption = "BOUNCE, THEN HIT";
  return f;
}

TablePicture blueReturns() {
  TablePicture f;
  f.red = {0.2f, -4.f};
  f.blue = {-1.3f, 3.7f};
  f.ball = {-0.8f, 2.6f};
  f.trail = {{-1.3f, 3.4f}, {-1.1f, 3.f}};
  f.caption = "SWIPE HARD = FAST";
  return f;
}

TablePicture blueMisses() {
  TablePicture f;
  f.blue = {1.6f, 4.f};
  f.ball = {-1.2f, 4.6f};
  f.trail = {{-0.4f, 2.2f}, {-0.7f, 3.2f}, {-1.f, 4.f}};
  f.caption = "MISS IT: RED SCORES";
  return f;
}

Sprite makePingPongButton() {
  TablePicture button = bouncesOnBlue();
  button.caption.clear();
  return art::paintSprite("pingpong:button", 400, 400, [&button](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), Vec2(198.f), 56.f), kInk);
    paintPicture(p, p.centre(), Vec2(190.f), 400.f * kPictureScale, button);
  });
}

CatalogueArt makePingPongArt() {
  CatalogueArt a;
  a.button = makePingPongButton();
  a.title = MatchArt::titleCard("pingpong", "PING PONG", 100, [](art::Painter& p, const Shape&) {
    paintPaddle(p, {120.f, 170.f}, 70.f, colors::red, 1.f);
    paintPaddle(p, {980.f, 110.f}, 70.f, colors::blue, -1.f);
    paintBall(p, {200.f, 80.f}, 24.f);
  });
  a.info = art::paintSprite("pingpong:info", 800, 1100, [](art::Painter& p) {
    Image& img = p.image();
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), art::palette::paper);
    p.fill(shapes::roundedBox({400.f, 1035.f}, {380.f, 50.f}, 40.f), colors::red);
    stampWords(img, "DRAG YOUR PADDLE", 44, {400.f, 1035.f}, colors::white);
    TablePicture rally = bouncesOnBlue();
    rally.caption.clear();
    paintPicture(p, {400.f, 660.f}, {300.f, 320.f}, 60.f, rally);
    stampWords(img, "HIT IT AFTER IT BOUNCES ON YOUR SIDE", 30, {400.f, 290.f}, kInk);
    stampWords(img, "FASTER SWIPES HIT HARDER", 34, {400.f, 230.f}, kInk);
    stampWords(img, "THREE SERVES EACH, THEN SWAP", 34, {400.f, 170.f}, kInk);
    stampWords(img, "FIRST TO " + std::to_string(kMaxScore) + " POINTS WINS", 40, {400.f, 90.f}, kInk);
  });
  a.background = art::gradientBox(540, 960, kBlueFloorEdge, kRedFloorEdge);
  TablePicture last = blueMisses();
  TablePicture win = redServes();
  win.caption = "FIRST TO " + std::to_string(kMaxScore) + " WINS";
  a.tutorial = {picture("tutorial1", 400, redServes()), picture("tutorial2", 400, bouncesOnBlue()),
                picture("tutorial3", 400, blueReturns()), picture("tutorial4", 400, last),
                picture("tutorial5", 400, win)};
  return a;
}

[[maybe_unused]] const bool registered =
    GameRegistry::add({"PingPong", "Ping Pong", "sports", buildPingPongScene, makePingPongArt, makePingPongButton,
                       "Drag your paddle into the ball. Return it only after it bounces on your side; "
                       "a faster swipe hits harder. Miss it and the other side scores. "
                       "Three serves each, then swap. First to " + std::to_string(kMaxScore) + " points wins."});
}  // namespace

}  // namespace duel
