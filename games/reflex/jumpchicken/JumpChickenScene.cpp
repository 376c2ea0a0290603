// The jump-chicken scene: two towers far apart in one world, red's at
// x = -50 and blue's at x = 50, each seen by its own camera in its half of
// the screen above the banner's strip. Crates slide in from either side; a
// chicken on top of each tower jumps them. Also the catalogue pictures.
#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextStamp.h"
#include "engine/ui/UiFactory.h"
#include "games/reflex/jumpchicken/JumpBlock.h"
#include "games/reflex/jumpchicken/JumpBlockSpawner.h"
#include "games/reflex/jumpchicken/JumpBotTrigger.h"
#include "games/reflex/jumpchicken/JumpCamera.h"
#include "games/reflex/jumpchicken/JumpChickenBot.h"
#include "games/reflex/jumpchicken/JumpChickenManager.h"
#include "games/reflex/jumpchicken/JumpChickenPlayer.h"
#include "games/reflex/jumpchicken/JumpInput.h"
#include "games/reflex/jumpchicken/JumpTapArea.h"
#include "shell/GameRegistry.h"
#include "shell/MatchArt.h"
#include "shell/MatchHud.h"
#include "shell/StartPanel.h"

namespace duel {

namespace {

namespace shapes = art::shapes;
using art::Shape;

// ---- the match ----------------------------------------------------------------

// First to 10 points: eight or so crates climbed, a match of a minute or two.
constexpr int kMaxScore = 10;

// ---- the views ------------------------------------------------------------------

// Each camera shows 10 units of its tower's height in its half of the screen:
// room for the chicken, the crate coming at it and a few below.
constexpr float kViewSize = 5.f;
// The camera lags a little behind the chicken, easing up as the tower grows.
constexpr float kCameraSmoothing = 0.35f;
// The advertising strip along the bottom: a standard 320 × 50 banner drawn
// across the 1080-wide reference screen. Red's score and the back button
// sit on it, out of the play views.
constexpr float kBannerHeight = 1080.f / 320.f * 50.f;

// ---- the towers -------------------------------------------------------------------

// The ground's top: the chicken starts standing on it, 3.5 units under the
// middle of its view, with the whole climb above it in sight.
constexpr float kGroundTop = -3.5f;
constexpr Vec2 kGroundSize{40.f, 6.f};
// Crates are spaced 0.75 of each one's height apart (the spawner's rule),
// which leaves a gap of a quarter of each between two colliders; the
// pictures are drawn that much taller so the tower looks solid.
constexpr float kPictureTall = 1.5f;
// A plain crate: worth a point, slow enough to read from the edge.
constexpr Vec2 kPlainSize{2.f, 1.f};
constexpr float kPlainSpeed = 3.f;
constexpr int kPlainScore = 1;
// A gold crate (three in ten): narrower, a little quicker, worth two.
constexpr Vec2 kGoldSize{1.6f, 0.8f};
constexpr float kGoldSpeed = 3.5f;
constexpr int kGoldScore = 2;
// The first crate comes in just above the ground, as if the ground were a crate.
constexpr float kFirstY = kGroundTop + 0.25f * kPlainSize.y + 0.5f * kPlainSize.y;
// New crates start beyond the edge of the widest view (3:4 shows about 8
// units either side) and are never more than two on the way.
constexpr float kSpawnOffset = 9.5f;
// A new crate every 1.5 s: a moment to land before the next is on its way.
constexpr float kTimeToSpawn = 1.5f;

// ---- the chickens ------------------------------------------------------------------

constexpr Vec2 kChickenSize{0.8f, 0.9f};
constexpr float kChickenMass = 1.f;
// 7 units a second up: the feet clear a plain crate (1.5 above the ground
// they stand on) for about 0.9 s of the jump. A tap from 1.2 to 0.65 s
// before a plain crate is in place scores it (measured in the timing test):
// a window of about half a second, forgiving but never automatic.
constexpr float kJumpForce = 7.f;
// The feet sensor: a thin strip across the soles.
constexpr Vec2 kDownColSize{0.6f, 0.2f};
constexpr Vec2 kDownColAt{0.f, -0.45f};
// The side sensor: wider than the chicken, from 0.3 above the soles up, so
// a crate landed on from above never touches it but one sliding in does.
constexpr Vec2 kSideColSize{1.f, 0.5f};
constexpr Vec2 kSideColAt{0.f, 0.1f};
// A knocked-off chicken reappears just above the top of its view.
constexpr Vec3 kCameraOffset{0.f, kViewSize + 1.f, 10.f};
// The picture stands its feet on the crate's drawn top, a quarter crate above its collider.
constexpr Vec2 kPictureSize{1.3f, 1.3f};
constexpr float kPictureLift = 0.25f + 0.15f;
constexpr float kFlapSeconds = 0.16f;

// ---- the bot -------------------------------------------------------------------------

// Its sensor sits at the height of a crate sliding in at its side and
// reaches 2.3 units either way: a plain crate takes 1.1 s from there to its
// place, so Hard's jumps (0 … 0.3 s after it is seen) land in the window,
// while Easy's and Medium's slower ones (up to 0.5 s) are sometimes late.
constexpr Vec2 kBotSensorSize{4.6f, 0.4f};
constexpr Vec2 kBotSensorAt{0.f, 0.55f};

// ---- drawing order and colours -----------------------------------------------------------

constexpr int kCloudOrder = -5;
constexpr int kGroundOrder = 0;
constexpr int kBlockOrder = 1;
constexpr int kChickenOrder = 3;
constexpr int kSparkOrder = 5;

constexpr Color kSky = Color::hex(0x9FD8F5);
constexpr Color kSkyHigh = Color::hex(0x6FB7E8);
constexpr Color kGrass = Color::hex(0x7CB342);
constexpr Color kSoil = Color::hex(0x8D6E63);
constexpr Color kWood = Color::hex(0xC8904F);
constexpr Color kGoldCrate = Color::hex(0xFFCA28);
constexpr Color kInk = art::palette::ink;
constexpr Color kFeather = Color::hex(0xFFFDF5);
constexpr Color kBeak = Color::hex(0xFFA726);
constexpr Color kComb = Color::hex(0xE53935);
// A crate scored by a side takes a light tint of its colour.
constexpr Color kRedCrate = Color::hex(0xEF5350);
constexpr Color kBlueCrate = Color::hex(0x42A5F5);

constexpr float kPx = 96.f;  // texture pixels per world unit

// ---- painting ---------------------------------------------------------------------------

enum class Pose { WingsDown, WingsUp, Dizzy };

// A chicken in painter pixels, `unit` pixels per world unit, with a scarf
// in its side's colour so the two read apart at a glance.
void paintChicken(art::Painter& p, Vec2 c, float unit, Color scarf, Pose pose) {
  auto at = [&](float x, float y) { return c + Vec2(x, y) * unit; };
  // Legs and feet.
  p.fill(shapes::polyline({at(-0.14f, -0.3f), at(-0.16f, -0.58f), at(-0.3f, -0.6f)}, 0.06f * unit), kBeak);
  p.fill(shapes::polyline({at(0.1f, -0.3f), at(0.12f, -0.58f), at(0.26f, -0.6f)}, 0.06f * unit), kBeak);
  // Body and head with an ink rim.
  Shape body = art::unite(shapes::circle(at(0.f, -0.08f), 0.36f * unit), shapes::circle(at(0.12f, 0.3f), 0.22f * unit));
  p.fill(body.offset(0.035f * unit), kInk);
  p.fill(body, kFeather);
  // Tail feathers.
  p.fill(shapes::polygon({at(-0.3f, 0.05f), at(-0.52f, 0.3f), at(-0.42f, -0.05f)}), kFeather);
  // Comb, beak and wattle.
  p.fill(shapes::circle(at(0.08f, 0.54f), 0.07f * unit), kComb);
  p.fill(shapes::circle(at(0.18f, 0.55f), 0.06f * unit), kComb);
  p.fill(shapes::polygon({at(0.3f, 0.35f), at(0.46f, 0.29f), at(0.3f, 0.23f)}), kBeak);
  p.fill(shapes::circle(at(0.3f, 0.17f), 0.045f * unit), kComb);
  // The eye: a dot, or crossed while dizzy.
  if (pose == Pose::Dizzy) {
    p.fill(shapes::polyline({at(0.13f, 0.31f), at(0.23f, 0.41f)}, 0.035f * unit), kInk);
    p.fill(shapes::polyline({at(0.13f, 0.41f), at(0.23f, 0.31f)}, 0.035f * unit), kInk);
  } else {
    p.fill(shapes::circle(at(0.18f, 0.36f), 0.045f * unit), kInk);
  }
  // The scarf round the neck.
  p.fill(shapes::roundedBox(at(0.06f, 0.1f), Vec2(0.24f, 0.05f) * unit, 0.04f * unit), scarf);
  p.fill(shapes::polygon({at(-0.12f, 0.1f), at(-0.3f, -0.08f), at(-0.16f, -0.1f)}), scarf);
  // The wing: folded, or raised in a flap.
  const Shape wing = pose == Pose::WingsUp
                         ? shapes::polygon({at(-0.2f, -0.05f), at(-0.02f, 0.02f), at(-0.34f, 0.42f)})
                         : shapes::roundedBox(at(-0.05f, -0.14f), Vec2(0.2f, 0.11f) * unit, 0.1f * unit);
  p.fill(wing.offset(0.025f * unit), art::shade(kFeather, -0.25f));
  p.fill(wing, art::shade(kFeather, -0.06f));
}

// A crate: planks in `face`, a darker frame and a cross brace.
void paintCrate(art::Painter& p, Vec2 c, Vec2 half, Color face) {
  const float rim = std::min(half.x, half.y) * 0.16f;
  p.fill(shapes::roundedBox(c, half, rim), art::shade(face, -0.35f));
  p.fill(shapes::roundedBox(c, half - Vec2(rim), rim * 0.5f), face);
  const Vec2 in = half - Vec2(rim);
  p.fill(shapes::polyline({c - in, c + in}, rim * 0.9f), art::shade(face, -0.2f));
  p.fill(shapes::polyline({c + Vec2(-in.x, in.y), c + Vec2(in.x, -in.y)}, rim * 0.9f), art::shade(face, -0.2f));
}

Sprite chickenSprite(Color scarf, Pose pose) {
  const int px = static_cast<int>(kPictureSize.x * kPx);
  return art::paintSprite(art::SpriteKey("jumpchicken:chicken" + std::to_string(static_cast<int>(pose)), scarf), px,
                          px, [scarf, pose, px](art::Painter& p) {
                            paintChicken(p, p.centre() + Vec2(0.f, 0.02f * px), px / 1.4f, scarf, pose);
                          });
}

Sprite crateSprite(Vec2 size, Color face) {
  const int w = static_cast<int>(size.x * kPx), h = static_cast<int>(size.y * kPictureTall * kPx);
  return art::paintSprite(art::SpriteKey("jumpchicken:crate" + std::to_string(w), face), w, h,
                          [face](art::Painter& p) { paintCrate(p, p.centre(), p.centre() - Vec2(1.f), face); });
}

// The ground under a tower: soil with grass on top, its top edge drawn a
// quarter crate above its collider, as the crates are.
Sprite groundSprite() {
  const int w = static_cast<int>(kGroundSize.x * 24.f), h = static_cast<int>(kGroundSize.y * 24.f);
  return art::paintSprite("jumpchicken:ground", w, h, [w, h](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), p.centre()), kSoil);
    const float grass = 0.5f * 24.f;
    p.fill(shapes::roundedBox({w * 0.5f, h - grass * 0.5f}, {w * 0.5f, grass * 0.5f}), kGrass);
  });
}

Sprite cloudSprite() {
  return art::paintSprite("jumpchicken:cloud", 300, 150, [](art::Painter& p) {
    Shape c = art::unite(art::unite(shapes::circle({100.f, 60.f}, 50.f), shapes::circle({170.f, 80.f}, 62.f)),
                         shapes::circle({230.f, 58.f}, 44.f));
    p.fill(c, colors::white.withAlpha(0.85f));
  });
}

// ---- sounds ------------------------------------------------------------------------------

ClipPtr stock(StockSound s) { return SoundBank::get().stock(s); }

// ---- building -------------------------------------------------------------------------------

ParticleSystem* burst(Scene& s, const std::string& name, Entity* parent, int count, Color a, Color b) {
  Entity* e = s.create(name, parent);
  auto* p = e->add<ParticleSystem>();
  p->playOnStart = false;
  p->looping = false;
  p->rate = 0.f;
  p->bursts = {{0.f, count}};
  p->lifetime = {0.4f, 0.8f};
  p->speed = {2.f, 4.5f};
  p->emitRadius = 0.3f;
  p->startSize = {0.15f, 0.35f};
  p->sizeOverLife = {1.f, 0.3f};
  p->alphaOverLife = {1.f, 0.f};
  p->startColor = {a, b};
  p->rotationSpeed = {-360.f, 360.f};
  p->sprite = art::star(64, colors::white);
  p->orderInLayer = kSparkOrder;
  e->setActive(false);
  return p;
}

// A crate template: its collider, its kinematic body, its looks in red and
// blue, the sparkle it gives off when it scores.
JumpBlockTemplate crate(Vec2 size, float speed, int points, Color face) {
  JumpBlockTemplate t;
  t.height = size.y;
  const Sprite plain = crateSprite(size, face);
  const Sprite red = crateSprite(size, kRedCrate), blue = crateSprite(size, kBlueCrate);
  t.recipe = [=](Entity& e) {
    auto* picture = e.add<SpriteRenderer>(plain);
    picture->drawSize = Vec2(size.x, size.y * kPictureTall);
    picture->orderInLayer = kBlockOrder;
    e.add<Rigidbody>(BodyType::Kinematic);
    e.add<BoxCollider>(size);
    auto* block = e.add<JumpBlock>();
    block->rb = e.get<Rigidbody>();
    block->speed = speed;
    block->scoreToGive = points;
    block->player1Sprite = red;
    block->player2Sprite = blue;
    block->renderers = {Ref<SpriteRenderer>(picture)};
    block->particles = {
        Ref<ParticleSystem>(burst(e.scene(), "Sparkle", &e, 16, art::palette::gold, colors::white))};
  };
  return t;
}

Entity* sensorBox(Scene& s, const std::string& name, Entity* parent, Vec2 at, Vec2 size) {
  Entity* e = s.create(name, parent);
  e->transform().setLocalPosition(Vec3(at, 0.f));
  e->add<BoxCollider>(size)->setSensor(true);
  return e;
}

template <class Chicken>
Chicken* buildChicken(Scene& s, const std::string& name, float towerX, Color scarf, JumpChickenManager* manager,
                      JumpBlockSpawner* spawner, JumpCamera* cam) {
  Entity* e = s.create(name);
  e->setActive(false);  // the mode decides which of blue's chickens plays
  e->transform().setPosition({towerX, kGroundTop + kChickenSize.y * 0.5f, 0.f});
  auto* rb = e->add<Rigidbody>(BodyType::Dynamic);
  rb->setFreezeX(true);
  rb->setFreezeRotation(true);
  e->add<BoxCollider>(kChickenSize)->setFriction(0.f);
  rb->setMass(kChickenMass);

  Entity* picture = s.create(name + "Picture", e);
  picture->transform().setLocalPosition({0.f, kPictureLift, 0.f});
  auto* look = picture->add<SpriteRenderer>(chickenSprite(scarf, Pose::WingsDown));
  look->drawSize = kPictureSize;
  look->orderInLayer = kChickenOrder;
  KeyframeClip flap(JumpChicken::kFlapClip, true);
  flap.frame(0.f, chickenSprite(scarf, Pose::WingsDown)).frame(kFlapSeconds * 0.5f, chickenSprite(scarf, Pose::WingsUp));
  flap.setLength(kFlapSeconds);
  auto* animator = picture->add<AnimationPlayer>();
  animator->addClip(std::move(flap));
  animator->setEnabled(false);

  Entity* falling = s.create(name + "Falling", e);
  falling->transform().setLocalPosition({0.f, kPictureLift, 0.f});
  auto* dizzy = falling->add<SpriteRenderer>(chickenSprite(scarf, Pose::Dizzy));
  dizzy->drawSize = kPictureSize;
  dizzy->orderInLayer = kChickenOrder;
  KeyframeClip spin("Spin", true);
  spin.rotationZ(0.f, 0.f).rotationZ(0.6f, 360.f);
  auto* spinner = falling->add<AnimationPlayer>();
  spinner->addClip(std::move(spin));
  spinner->playOnStart = "Spin";
  falling->setActive(false);

  // Feathers trail the chicken while it tumbles.
  ParticleSystem* trail = burst(s, name + "Trail", e, 0, kFeather, art::shade(kFeather, -0.15f));
  trail->looping = true;
  trail->playOnStart = true;
  trail->rate = 14.f;
  trail->speed = {0.3f, 1.f};

  auto* c = e->add<Chicken>();
  c->manager = manager;
  c->spawner = spawner;
  c->jumpCamera = cam;
  c->animator = animator;
  c->trail = &trail->entity();
  c->falling = falling;
  c->sideCol = sensorBox(s, name + "Side", e, kSideColAt, kSideColSize)->get<BoxCollider>();
  c->downCol = sensorBox(s, name + "Feet", e, kDownColAt, kDownColSize)->get<BoxCollider>();
  c->force = kJumpForce;
  c->cameraOffset = kCameraOffset;
  c->hitParticle = burst(s, name + "Feathers", nullptr, 24, kFeather, kComb);
  return c;
}

JumpCamera* playCamera(Scene& s, const std::string& name, Player side, int depth) {
  const float x = side == Player::Player1 ? JumpCamera::kRedX : JumpCamera::kBlueX;
  Entity* e = s.create(name);
  e->transform().setPosition({x, 0.f, JumpCamera::kDepth});
  auto* cam = e->add<Camera>();
  cam->size = kViewSize;
  cam->background = kSky;
  cam->isMain = false;  // the main camera stays for the keys and the interface
  cam->depth = depth;
  auto* follow = e->add<JumpCamera>();
  follow->player = side;
  follow->speed = kCameraSmoothing;
  follow->cam = cam;
  return follow;
}

JumpBlockSpawner* tower(Scene& s, const std::string& name, float x, JumpChickenManager* manager) {
  Entity* ground = s.create(name + "Ground");
  ground->transform().setPosition({x, kGroundTop - kGroundSize.y * 0.5f, 0.f});
  ground->add<BoxCollider>(kGroundSize);
  Entity* grass = s.create(name + "GroundPicture", ground);
  grass->transform().setLocalPosition({0.f, 0.25f * kPlainSize.y, 0.f});
  auto* g = grass->add<SpriteRenderer>(groundSprite());
  g->drawSize = kGroundSize;
  g->orderInLayer = kGroundOrder;
  // Clouds up the sky show the climb.
  for (int i = 0; i < 12; ++i) {
    Entity* cloud = s.create(name + "Cloud");
    cloud->transform().setPosition({x + ((i % 3) - 1) * 3.2f, 1.f + i * 4.5f, 0.f});
    auto* r = cloud->add<SpriteRenderer>(cloudSprite());
    r->drawSize = Vec2(3.f, 1.5f);
    r->orderInLayer = kCloudOrder;
  }

  Entity* target = s.create(name + "FirstTarget");
  target->transform().setPosition({x, kFirstY, 0.f});
  auto* spawner = s.create(name + "Spawner")->add<JumpBlockSpawner>();
  spawner->manager = manager;
  spawner->blockPrefab1 = crate(kPlainSize, kPlainSpeed, kPlainScore, kWood);
  spawner->blockPrefab2 = crate(kGoldSize, kGoldSpeed, kGoldScore, kGoldCrate);
  spawner->firstBlockPos = {x - kSpawnOffset, kFirstY, 0.f};
  spawner->firstTarget = target;
  spawner->timeToSpawn = kTimeToSpawn;
  spawner->xValue = x;
  spawner->spawnPosX = {x - kSpawnOffset, x + kSpawnOffset};
  spawner->entity().setActive(false);  // on when play opens
  return spawner;
}

// A side's tap area: its half of the screen, under the match's own
// interface (back button, panels), which takes its fingers first.
void tapArea(Entity* canvas, const std::string& name, JumpInput* input, bool red) {
  UiImage* area = UiFactory::image(*canvas, name, colors::white.withAlpha(0.f));
  area->entity().get<RectLayout>()->anchorMin = {0.f, red ? 0.f : 0.5f};
  area->entity().get<RectLayout>()->anchorMax = {1.f, red ? 0.5f : 1.f};
  area->entity().get<RectLayout>()->sizeDelta = {0.f, 0.f};
  auto* tap = area->entity().add<JumpTapArea>();
  tap->input = input;
  tap->red = red;
}

}  // namespace

void buildJumpChickenScene(Scene& s) {
  // The main camera draws the banner's strip (ground colour) and reads the keys' taps.
  Camera::addMain(s, kSoil, kViewSize)->depth = -1;
  MatchHud hud = MatchHud::build(s, MatchHud::Flow::StartPanel);

  auto* manager = s.create("JumpChickenManager")->add<JumpChickenManager>();
  manager->maxScore = kMaxScore;
  manager->camDown = playCamera(s, "CamDown", Player::Player1, 0);
  manager->camUp = playCamera(s, "CamUp", Player::Player2, 1);
  manager->blockSpawner1 = tower(s, "Red", JumpCamera::kRedX, manager);
  manager->blockSpawner2 = tower(s, "Blue", JumpCamera::kBlueX, manager);

  auto* red = buildChicken<JumpChickenPlayer>(s, "RedChicken", JumpCamera::kRedX, colors::red, manager,
                                              manager->blockSpawner1.get(), manager->camDown.get());
  red->player = Player::Player1;
  auto* blue = buildChicken<JumpChickenPlayer>(s, "BlueChicken", JumpCamera::kBlueX, colors::blue, manager,
                                               manager->blockSpawner2.get(), manager->camUp.get());
  blue->player = Player::Player2;
  auto* bot = buildChicken<JumpChickenBot>(s, "BotChicken", JumpCamera::kBlueX, colors::blue, manager,
                                           manager->blockSpawner2.get(), manager->camUp.get());
  auto* eye = sensorBox(s, "BotTrigger", &bot->entity(), kBotSensorAt, kBotSensorSize)->add<JumpBotTrigger>();
  eye->bot = bot;
  manager->player1 = &red->entity();
  manager->player2 = &blue->entity();
  manager->bot = &bot->entity();
  manager->camDown->target = &red->entity();
  manager->camUp->target = &blue->entity();

  // The game's own interface, under the match's.
  Canvas* ui = UiFactory::canvas(s, "JumpCanvas", 0);
  manager->scaler = ui;
  UiImage* banner = UiFactory::image(ui->entity(), "Banner", colors::white.withAlpha(0.f));
  banner->raycastTarget = false;
  RectLayout* bannerRect = banner->entity().get<RectLayout>();
  bannerRect->anchorMin = {0.f, 0.f};
  bannerRect->anchorMax = {1.f, 0.f};
  bannerRect->pivot = {0.5f, 0.f};
  bannerRect->sizeDelta = {0.f, kBannerHeight};
  manager->banner = bannerRect;
  auto* input1 = s.create("Input1")->add<JumpInput>();
  auto* input2 = s.create("Input2")->add<JumpInput>();
  manager->input1 = input1;
  manager->input2 = input2;
  tapArea(&ui->entity(), "RedTapArea", input1, true);
  tapArea(&ui->entity(), "BlueTapArea", input2, false);

  manager->jump = stock(StockSound::Whoosh);
  manager->hit = stock(StockSound::Thud);
  manager->score = stock(StockSound::Coin);
  hud.wire(*manager);
  Ref<JumpChickenManager> ref(manager);
  if (hud.startPanel) hud.startPanel->startEvent.add([ref] {
      if (ref) ref->StartPlay();
    });
}

// ---- catalogue pictures -------------------------------------------------------------------

namespace {

// A tower in a picture: `crates` crates, the chicken on top (or in the air
// by `hop`), and a crate sliding in from the right `slide` units out.
void paintTower(art::Painter& p, Vec2 base, float unit, int crates, float hop, float slide, Color scarf, Pose pose,
                Color topFace) {
  p.fill(shapes::roundedBox(base - Vec2(0.f, 0.5f * unit), Vec2(4.f, 0.5f) * unit), kGrass);
  Vec2 at = base + Vec2(0.f, 0.75f * unit);
  for (int i = 0; i < crates; ++i) {
    paintCrate(p, at, Vec2(1.f, 0.75f) * unit, i + 1 == crates ? topFace : kWood);
    at.y += 1.5f * unit;
  }
  if (slide > 0.f) paintCrate(p, at + Vec2(slide * unit, 0.f), Vec2(1.f, 0.75f) * unit, kWood);
  paintChicken(p, at + Vec2(0.f, (hop - 0.15f) * unit), unit, scarf, pose);
}

Sprite picture(const std::string& key, int crates, float hop, float slide, Pose pose, Color topFace,
               const std::string& caption) {
  return art::paintSprite("jumpchicken:" + key, 400, 400, [=](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 30.f),
           art::linearGradient({200.f, 400.f}, kSkyHigh, {200.f, 0.f}, kSky));
    paintTower(p, {200.f, 70.f}, 48.f, crates, hop, slide, colors::red, pose, topFace);
    if (!caption.empty()) {
      p.fill(shapes::roundedBox({200.f, 365.f}, {185.f, 26.f}, 20.f), kInk.withAlpha(0.85f));
      stampWords(p.image(), caption, 30, {200.f, 365.f}, colors::white);
    }
  });
}

}  // namespace

Sprite makeJumpChickenButton() {
  return art::paintSprite("jumpchicken:button", 400, 400, [](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), Vec2(198.f), 56.f), kInk);
    p.fill(shapes::roundedBox(p.centre(), Vec2(190.f), 50.f),
           art::linearGradient({200.f, 390.f}, kSkyHigh, {200.f, 10.f}, kSky));
    paintTower(p, {200.f, 60.f}, 52.f, 2, 1.3f, 1.4f, colors::red, Pose::WingsUp, kRedCrate);
  });
}

CatalogueArt makeJumpChickenArt() {
  CatalogueArt a;
  a.button = makeJumpChickenButton();
  a.title = MatchArt::titleCard("jumpchicken", "JUMP CHICKEN", 100, [](art::Painter& p, const Shape&) {
    paintChicken(p, {120.f, 100.f}, 110.f, colors::red, Pose::WingsUp);
    paintChicken(p, {980.f, 100.f}, 110.f, colors::blue, Pose::WingsDown);
  });
  a.info = art::paintSprite("jumpchicken:info", 800, 1100, [](art::Painter& p) {
    Image& img = p.image();
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), art::palette::paper);
    p.fill(shapes::roundedBox({400.f, 1035.f}, {380.f, 50.f}, 40.f), colors::red);
    stampWords(img, "TAP YOUR HALF TO JUMP", 44, {400.f, 1035.f}, colors::white);
    p.fill(shapes::roundedBox({400.f, 650.f}, {300.f, 300.f}, 30.f),
           art::linearGradient({400.f, 950.f}, kSkyHigh, {400.f, 350.f}, kSky));
    paintTower(p, {400.f, 420.f}, 70.f, 2, 1.4f, 1.2f, colors::red, Pose::WingsUp, kRedCrate);
    stampWords(img, "JUMP AS A CRATE SLIDES IN", 38, {400.f, 290.f}, kInk);
    stampWords(img, "LAND ON IT IN PLACE: +1", 38, {400.f, 225.f}, kInk);
    stampWords(img, "GOLD CRATES: +2", 38, {400.f, 160.f}, kInk);
    stampWords(img, "HIT FROM THE SIDE: YOU FALL", 38, {400.f, 95.f}, kInk);
  });
  a.background = art::gradientBox(540, 960, kSkyHigh, kGrass);
  a.tutorial = {picture("tutorial1", 1, 0.f, 3.f, Pose::WingsDown, kWood, "A CRATE COMES"),
                picture("tutorial2", 1, 1.4f, 1.2f, Pose::WingsUp, kWood, "TAP: JUMP!"),
                picture("tutorial3", 2, 0.f, 0.f, Pose::WingsDown, kRedCrate, "LANDED: +1"),
                picture("tutorial4", 2, 0.f, 0.6f, Pose::Dizzy, kRedCrate, "TOO LATE: KNOCKED OFF")};
  return a;
}

namespace {
[[maybe_unused]] const bool registered = GameRegistry::add(
    {"JumpChicken", "Jump Chicken", "reflex", buildJumpChickenScene, makeJumpChickenArt, makeJumpChickenButton,
     "Tap your half to jump over the crate sliding in, and land on it once it is in place: +1, gold +2. "
     "A crate that hits your side knocks you off. First to " +
         std::to_string(kMaxScore) + " wins."});
}  // namespace

}  // namespace duel
