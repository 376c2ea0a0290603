// The billiard scene: a top-down table with six pockets, seven red and seven
// blue balls racked round the black one, the shared white ball, the touch
// cue and the blue bot.
#include <cmath>
#include <string>

#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Paint.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "games/sports/billiard/BilliardAI.h"
#include "games/sports/billiard/BilliardArt.h"
#include "games/sports/billiard/BilliardBall.h"
#include "games/sports/billiard/BilliardCue.h"
#include "games/sports/billiard/BilliardCueBall.h"
#include "games/sports/billiard/BilliardManager.h"
#include "games/sports/billiard/BilliardPocket.h"
#include "games/sports/billiard/BilliardBallMotion.h"
#include "games/sports/billiard/BilliardTable.h"
#include "games/sports/billiard/BilliardTurnManager.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"
#include "shell/MatchHud.h"

namespace duel {

namespace {

// ---- The table ---------------------------------------------------------------
// A cloth of 1 : 2 whose rails stay inside ±2.1 units, so the whole table
// shows on a 9:19.5 screen at the resting view (4.8) and leaves room above
// and below it for the two scores and the back control.
constexpr Vec2 kFieldHalf{1.72f, 3.44f};
constexpr float kCushionDepth = 0.12f;
constexpr float kRailWidth = 0.24f;
// Corner and side mouths about two balls wide: pots are possible with the
// bot's straight shots and still need aiming.
constexpr float kCornerCut = 0.36f;
constexpr float kSideHalfMouth = 0.27f;
// Side jaws close in a little towards the rail, as real ones do.
constexpr float kSideJawNarrowing = 0.03f;
// Pocket centres just outside the cloth, so the round back of each pocket
// meets its jaws and a ball past them has nowhere to go but down.
constexpr float kCornerInset = 0.03f;
constexpr float kSideInset = 0.1f;
// Triggers small enough that a ball must be past the jaws, not grazing them.
constexpr float kCornerTriggerRadius = 0.1f;
constexpr float kSideTriggerRadius = 0.08f;
// Lively cushions with a little grip, so banks run true but lose some pace.
constexpr float kCushionBounciness = 0.85f;
constexpr float kCushionFriction = 0.2f;
// The head spot a quarter of the way up the table, the foot spot (rack apex) a quarter from the top.
constexpr Vec2 kCueSpot{0.f, -kFieldHalf.y * 0.5f};
constexpr Vec2 kRackApex{0.f, kFieldHalf.y * 0.5f};

// ---- The balls ---------------------------------------------------------------
// Seven a side, as the black-ball rule and the bot's threshold expect.
constexpr int kBallsPerSide = 7;
// Big enough to see across the table and to hit with a finger's aim: about
// thirteen balls fit across the cloth.
constexpr float kBallRadius = 0.13f;
// A real ball's mass; with cueForce below only the ratio matters.
constexpr float kBallMass = 0.17f;
// Nearly elastic between balls, so the struck ball takes almost all the pace.
constexpr float kBallBounciness = 0.9f;
// Almost no grip between balls: no throw, clean angles.
constexpr float kBallFriction = 0.05f;
// Soft shots bounce too, off balls and cushions alike: left to the physics'
// default, contacts closing slower than a unit a second would stick.
constexpr float kBounceThreshold = 0.f;
// Damping and the cloth's steady drag together: a gentle shot still rolls
// a couple of units, the bot's shots cross the table, and even the hardest
// break is still within a few seconds.
constexpr float kBallDamping = 0.35f;
constexpr float kRollingDeceleration = 0.5f;
constexpr float kRestSpeed = 0.05f;
// A hair between racked balls, so the break is not a pile of touching contacts.
constexpr float kRackGap = 0.004f;
// Red and blue alternate through the rack with the black in the middle of
// the third row and one of each colour in the back corners.
constexpr BilliardBall::BallType kRackOrder[15] = {
    BilliardBall::BallType::RedBall,  BilliardBall::BallType::BlueBall,  BilliardBall::BallType::RedBall,
    BilliardBall::BallType::RedBall,  BilliardBall::BallType::BlackBall, BilliardBall::BallType::BlueBall,
    BilliardBall::BallType::BlueBall, BilliardBall::BallType::RedBall,   BilliardBall::BallType::BlueBall,
    BilliardBall::BallType::RedBall,  BilliardBall::BallType::BlueBall,  BilliardBall::BallType::RedBall,
    BilliardBall::BallType::BlueBall, BilliardBall::BallType::BlueBall,  BilliardBall::BallType::RedBall};

// ---- The cue -----------------------------------------------------------------
// The fastest shot (a full pull) leaves the cue ball at 12 units a second.
constexpr float kMaxShotSpeed = 12.f;
constexpr float kMaxPower = 10.f;
constexpr float kCueForce = kMaxShotSpeed * kBallMass / kMaxPower;
// A full-power pull is about a quarter of the screen's height at the resting
// view, within a thumb's reach from the cue ball anywhere on the table; power
// grows evenly with the pull, so a third of it already sends the white ball
// well over a third of the table and the gentlest pull still rolls it a little.
constexpr float kFullPull = 2.4f;
// With the stick's reference point in its middle and the cue's rest offset
// of 1.8 units, this length leaves the tip just short of the ball.
constexpr Vec2 kStickSize{3.2f, 0.16f};
// A fingertip's reach around the cue ball: a touch that lands this near
// takes the cue, a smaller ball would be hard to hit with a thumb.
constexpr float kGripRadius = 0.42f;
constexpr float kOutlineDiameter = 0.42f;
constexpr Color kAimColor = Color(1.f, 1.f, 1.f, 0.55f);

// ---- Turns and look ----------------------------------------------------------
// The floor round the table in the colour of the side to move, dark enough
// that the table and the balls stand out on it.
constexpr Color kRedColor = Color::hex(0xB71C1C);
constexpr Color kBlueColor = Color::hex(0x0D47A1);
constexpr Color kCameraBackground = Color::hex(0x15171C);
constexpr Vec2 kFloorSize{24.f, 24.f};  // covers the view even fully zoomed out on a 3:4 screen
// The banners sit either side of the middle of the table, clear of the
// white ball on its spot, of the rack and of the scores.
constexpr Vec2 kBannerSize{620.f, 150.f};
constexpr float kRedBannerHeight = 0.42f;
constexpr float kBlueBannerHeight = 0.58f;
// Against the bot nobody sits on blue's side: its banner faces red and says whose turn it is.
constexpr const char* kBlueBannerText = "BLUE'S TURN";
constexpr const char* kBotBannerText = "BOT'S TURN";

// ---- Physics layers ----------------------------------------------------------
constexpr int kBallLayer = 8;
constexpr int kTableLayer = 9;
// The cue ball's touch area meets nothing; only the cue's touch query sees it.
constexpr int kGripLayer = 10;

// Draw order: floor, table, aim line, balls, the ring round the cue ball, the stick.
constexpr int kFloorSorting = -1;
constexpr int kTableSorting = 0;
constexpr int kBallSorting = 1;
constexpr int kStickSorting = 2;

BilliardTable tableShape() {
  BilliardTable t;
  t.fieldHalf = kFieldHalf;
  t.cushionDepth = kCushionDepth;
  t.railWidth = kRailWidth;
  t.cornerCut = kCornerCut;
  t.sideHalfMouth = kSideHalfMouth;
  t.sideJawNarrowing = kSideJawNarrowing;
  t.cornerInset = kCornerInset;
  t.sideInset = kSideInset;
  return t;
}

ClipPtr stickClip() {
  return SoundBank::get().make("billiard:stick", [] {
    Tone knock{.wave = Wave::Triangle,
               .hz = 820.f,
               .endHz = 420.f,
               .length = 0.02f,
               .gain = 0.8f,
               .envelope = {0.001f, 0.06f, 0.f, 0.04f}};
    Tone tap{
        .wave = Wave::Noise, .hz = 3200.f, .length = 0.012f, .gain = 0.45f, .envelope = {0.001f, 0.02f, 0.f, 0.02f}};
    return Synth::render("billiard:stick", {knock, tap}, 0.7f);
  });
}

ClipPtr ballHitClip() {
  return SoundBank::get().make("billiard:click", [] {
    Tone click{.wave = Wave::Sine,
               .hz = 2700.f,
               .endHz = 2300.f,
               .length = 0.008f,
               .gain = 1.f,
               .envelope = {0.0005f, 0.035f, 0.f, 0.02f}};
    Tone ring{
        .wave = Wave::Sine, .hz = 4300.f, .length = 0.005f, .gain = 0.35f, .envelope = {0.0005f, 0.02f, 0.f, 0.015f}};
    Tone grit{
        .wave = Wave::Noise, .hz = 6000.f, .length = 0.004f, .gain = 0.25f, .envelope = {0.0005f, 0.01f, 0.f, 0.01f}};
    return Synth::render("billiard:click", {click, ring, grit}, 0.6f);
  });
}

ClipPtr pocketClip() {
  return SoundBank::get().make("billiard:pocket", [] {
    Tone thud{.wave = Wave::Sine,
              .hz = 190.f,
              .endHz = 85.f,
              .length = 0.1f,
              .gain = 1.f,
              .envelope = {0.002f, 0.18f, 0.f, 0.08f}};
    Tone body{.wave = Wave::Noise,
              .hz = 900.f,
              .at = 0.01f,
              .length = 0.08f,
              .gain = 0.3f,
              .envelope = {0.002f, 0.1f, 0.f, 0.05f}};
    std::vector<Tone> layers{thud, body};
    // The ball rattles down the pocket.
    for (float at : {0.09f, 0.15f, 0.2f}) {
      Tone rattle{.wave = Wave::Sine,
                  .hz = 1500.f,
                  .at = at,
                  .length = 0.005f,
                  .gain = 0.3f,
                  .envelope = {0.0005f, 0.03f, 0.f, 0.02f}};
      layers.push_back(rattle);
    }
    return Synth::render("billiard:pocket", layers, 0.7f);
  });
}

Rigidbody* addBallBody(Entity& e) {
  auto* rb = e.add<Rigidbody>(BodyType::Dynamic);
  rb->setGravityScale(0.f);
  rb->setLinearDamping(kBallDamping);
  rb->setFreezeRotation(true);  // the highlight stays where the light is
  rb->setBullet(true);          // fast balls never pass through one another
  auto* c = e.add<CircleCollider>(kBallRadius);
  c->setBounciness(kBallBounciness);
  c->setFriction(kBallFriction);
  c->setBounceThreshold(kBounceThreshold);
  rb->setMass(kBallMass);
  auto* roll = e.add<BilliardBallMotion>();
  roll->rollingDeceleration = kRollingDeceleration;
  roll->restSpeed = kRestSpeed;
  e.layer = kBallLayer;
  return rb;
}

Entity* addBall(Scene& s, Entity& table, const std::string& name, BilliardArt::BallLook look, Vec2 at) {
  Entity* e = s.create(name, &table);
  e->transform().setLocalPosition(Vec3(at, 0.f));
  auto* sprite = e->add<SpriteRenderer>(BilliardArt::ball(look, kBallRadius));
  sprite->sortingLayer = kBallSorting;
  addBallBody(*e);
  return e;
}

UiImage* addBanner(Scene& s, Entity& canvas, const std::string& name, const std::string& text, Color side, float height,
                   bool facesFarSide) {
  Entity* e = s.create(name, &canvas);
  e->add<RectLayout>()->anchorAt({0.5f, height}, kBannerSize);
  if (facesFarSide) e->transform().setLocalEuler({0.f, 0.f, 180.f});
  auto* img = e->add<UiImage>();
  img->sprite = BilliardArt::banner(text, side);
  img->raycastTarget = false;  // it never takes a touch from the cue
  img->color = colors::white.withAlpha(0.f);
  return img;
}

void buildBilliardScene(Scene& s) {
  auto& physics = s.system<PhysicsWorld>();
  physics.setGravity({0.f, 0.f});  // seen from above
  for (int layer = 0; layer < kLayerCount; ++layer) physics.setLayersCollide(kGripLayer, layer, false);

  Camera* camera = Camera::addMain(s, kCameraBackground);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);

  auto* manager = s.create("BilliardManager")->add<BilliardManager>();
  hud.wire(*manager);
  Entity* audio = s.create("BilliardAudio");
  manager->StickSound = audio->add<AudioSource>(stickClip());
  manager->BallHitSound = audio->add<AudioSource>(ballHitClip(), 0.8f);
  manager->BallPocketSound = audio->add<AudioSource>(pocketClip());

  Entity* floor = s.create("Floor");
  auto* floorSprite = floor->add<SpriteRenderer>(BilliardArt::floor(), kRedColor);  // red breaks
  floorSprite->drawSize = kFloorSize;
  floorSprite->sortingLayer = kFloorSorting;

  // The table: its picture, the closed cushion line, the six pockets.
  const BilliardTable shape = tableShape();
  Entity* table = s.create("Table");
  table->layer = kTableLayer;
  table->add<SpriteRenderer>(BilliardArt::table(shape, kCueSpot, kRackApex))->sortingLayer = kTableSorting;
  auto* cushions = table->add<EdgeCollider>(shape.boundary());
  cushions->setBounciness(kCushionBounciness);
  cushions->setFriction(kCushionFriction);
  std::vector<Ref<Entity>> pockets;
  int n = 0;
  for (const BilliardTable::Pocket& p : shape.pockets()) {
    Entity* pocket = s.create("Pocket " + std::to_string(++n), table);
    pocket->layer = kTableLayer;
    pocket->transform().setLocalPosition(Vec3(p.centre, 0.f));
    pocket->add<CircleCollider>(p.corner ? kCornerTriggerRadius : kSideTriggerRadius)->setSensor(true);
    pocket->add<BilliardPocket>();
    pockets.push_back(pocket);
  }

  // The white ball, its touch area and the ring shown while a shot is awaited.
  Entity* cueBallPos = s.create("CueBallPos", table);
  cueBallPos->transform().setLocalPosition(Vec3(kCueSpot, 0.f));
  Entity* cueBall = addBall(s, *table, "CueBall", BilliardArt::BallLook::Cue, kCueSpot);
  Entity* grip = s.create("CueGrip", cueBall);
  grip->layer = kGripLayer;
  auto* gripArea = grip->add<CircleCollider>(kGripRadius);
  gripArea->setSensor(true);
  gripArea->setDensity(0.f);  // adds no mass to the ball
  Entity* outline = s.create("CueBallYellowOutline", cueBall);
  outline->transform().setLocalScale(Vec3(0.f, 0.f, 1.f));  // shown when the first turn opens
  auto* ring = outline->add<SpriteRenderer>(BilliardArt::outline(kOutlineDiameter, art::palette::gold));
  ring->sortingLayer = kBallSorting;
  ring->orderInLayer = 1;
  auto* cueBallPart = cueBall->add<BilliardCueBall>();
  cueBallPart->cueBallPos = cueBallPos;
  cueBallPart->parent = table;
  // Only the white ball itself is stopped on its return: balls still rolling keep rolling.
  cueBallPart->balls = {cueBall->get<Rigidbody>()};

  auto* turns = s.create("BilliardTurnManager")->add<BilliardTurnManager>();
  std::vector<Ref<Entity>> blueBalls;
  Entity* blackBall = nullptr;
  turns->balls.push_back(cueBall);
  const float spacing = kBallRadius + kRackGap * 0.5f;
  for (int row = 0, i = 0, red = 0, blue = 0; row < 5; ++row)
    for (int j = 0; j <= row; ++j, ++i) {
      const BilliardBall::BallType type = kRackOrder[i];
      const Vec2 at = kRackApex + Vec2((j - row * 0.5f) * 2.f * spacing, row * std::sqrt(3.f) * spacing);
      std::string name = type == BilliardBall::BallType::RedBall    ? "RedBall " + std::to_string(++red)
                         : type == BilliardBall::BallType::BlueBall ? "BlueBall " + std::to_string(++blue)
                                                                    : "BlackBall";
      BilliardArt::BallLook look = type == BilliardBall::BallType::RedBall    ? BilliardArt::BallLook::Red
                                   : type == BilliardBall::BallType::BlueBall ? BilliardArt::BallLook::Blue
                                                                              : BilliardArt::BallLook::Black;
      Entity* e = addBall(s, *table, name, look, at);
      auto* ball = e->add<BilliardBall>();
      ball->_billiardManager = manager;
      ball->_billiardTurnManager = turns;
      ball->ballType = type;
      turns->balls.push_back(e);
      if (type == BilliardBall::BallType::BlueBall) blueBalls.push_back(e);
      if (type == BilliardBall::BallType::BlackBall) blackBall = e;
    }
  static_assert(sizeof(kRackOrder) / sizeof(kRackOrder[0]) == 2 * kBallsPerSide + 1);

  // The stick (hidden until a pull) and the aim line.
  Entity* stick = s.create("CueStick");
  auto* stickSprite = stick->add<SpriteRenderer>(BilliardArt::stick(colors::red, kStickSize));
  stickSprite->sortingLayer = kStickSorting;
  stick->setActive(false);
  Entity* aim = s.create("AimLine");
  auto* aimLine = aim->add<LineRenderer>();
  aimLine->startColor = kAimColor;
  aimLine->endColor = kAimColor.withAlpha(0.15f);
  aimLine->sortingLayer = kBallSorting;
  aimLine->orderInLayer = -1;  // under the balls

  // The turn banners, on the game's own canvas under the match panels.
  Entity* ui = s.create("BilliardCanvas");
  ui->add<Canvas>();
  UiImage* redBanner = addBanner(s, *ui, "RedTurnImg", "RED'S TURN", colors::red, kRedBannerHeight, false);
  const bool botPlaysBlue = !GameManager::Instance().IsPlayerVsPlayer;
  UiImage* blueBanner = addBanner(s, *ui, "BlueTurnImg", botPlaysBlue ? kBotBannerText : kBlueBannerText,
                                  colors::blue, kBlueBannerHeight, !botPlaysBlue);

  auto* cue = s.create("BilliardCue")->add<BilliardCue>();
  cue->_billiardManager = manager;
  cue->_billiardTurnManager = turns;
  cue->_mainCamera = camera;
  cue->cueBall = cueBall;
  cue->cueStick = stick;
  cue->cueForce = kCueForce;
  cue->maxPower = kMaxPower;
  cue->fullPull = kFullPull;
  cue->railEdgeY = shape.outerHalf().y;
  cue->aimLine = aimLine;
  cue->cueBallYellowOutline = outline;

  auto* bot = s.create("BilliardAI")->add<BilliardAI>();
  bot->_billiardManager = manager;
  bot->cue = cue;
  bot->cueBall = cueBall;
  bot->blackBall = blackBall;
  bot->balls = blueBalls;  // the bot goes for its own colour
  bot->pockets = pockets;

  turns->aiPlayer = bot;
  turns->cueBallYellowOutline = outline;
  turns->cueStick = stickSprite;
  turns->cueStickRedSprite = BilliardArt::stick(colors::red, kStickSize);
  turns->cueStickBlueSprite = BilliardArt::stick(colors::blue, kStickSize);
  turns->BgSprite = floorSprite;
  turns->redColor = kRedColor;
  turns->blueColor = kBlueColor;
  turns->RedTurnImg = redBanner;
  turns->BlueTurnImg = blueBanner;
  turns->_billiardManager = manager;
}

CatalogueArt makeBilliardArt() { return BilliardArt::catalogue(tableShape(), kBallRadius); }
const bool registered = GameRegistry::add({"Billiard", "Billiard", "sports", buildBilliardScene, makeBilliardArt, BilliardArt::catalogueButton,
                        "Take turns, red first: touch the white ball, pull back to aim, let go to shoot. "
                        "Pot a ball of your colour to shoot again. Pot the black ball last: "
                        "potting it early loses."});
}  // namespace

}  // namespace duel
