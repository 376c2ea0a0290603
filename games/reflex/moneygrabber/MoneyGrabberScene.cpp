// The money-grabber scene: coins and bank notes appear in the middle of the
// table; red's money tray sits at the lower edge and blue's at the upper
// one. A finger on a piece grabs it with a stretchy arm and drags it home;
// two arms on one note stretch it until it tears. Also the catalogue
// pictures.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/screen/ScreenBordersBox.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteStrip.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextStamp.h"
#include "games/reflex/moneygrabber/Money.h"
#include "games/reflex/moneygrabber/MoneyGrabber.h"
#include "games/reflex/moneygrabber/MoneyGrabberBot.h"
#include "games/reflex/moneygrabber/MoneyGrabberInput.h"
#include "games/reflex/moneygrabber/MoneyGrabberManager.h"
#include "games/reflex/moneygrabber/MoneyGrabberTarget.h"
#include "games/reflex/moneygrabber/MoneySpawner.h"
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
// The grid of places with a note on its outer column and the trays need this
// much of the world's width beside the middle: narrower screens see more of
// the world's height instead.
constexpr float kMinHalfWidth = 2.45f;

// Coins are worth one, notes three: a note is worth fighting over (and
// tearing), and first to fifteen is ten pieces or so a side, about a minute.
constexpr int kCoinValue = 1;
constexpr int kNoteValue = 3;
constexpr int kMaxScore = 15;

// ---- the money ----
// A coin a little smaller than a place of the grid (one unit apart), big
// enough for a fingertip; a note a bit wider than a place, so neighbours
// jostle when one is dragged past.
constexpr float kCoinRadius = 0.42f;
constexpr Vec2 kNoteSize{1.3f, 0.62f};
// A note held by two starts to stretch when their fingers are three units
// apart and tears at six and a half: each player pulling a few centimetres
// towards their own side tears it, so a contested note is a real tug.
constexpr float kNoteStretchFrom = 3.f;
constexpr float kNoteTearAt = 6.5f;
// Pieces slide a little when a dragged one bumps them and soon lie still.
constexpr float kMoneyDamping = 8.f;
// The fingers' layer: only money answers a touch.
constexpr int kMoneyLayer = 9;
// The grid of places is laid around the spawner: the grid runs from -2 to 1
// and is lifted by 0.9, so the spawner sits half a place right and 0.4 down
// to put its middle in the middle of the table, as near one tray as the other.
constexpr Vec3 kSpawnerAt{0.5f, -0.4f, 0.f};

// ---- the trays ----
// Each side's tray sits in the middle of its own edge, between the corner
// score and the back button; the scoring area is a little smaller than the
// picture so a piece has to be well in to count.
constexpr Vec2 kTraySize{2.5f, 1.25f};
constexpr Vec2 kTrayArea{2.3f, 1.05f};
constexpr float kTrayInset = 1.f;  // its centre, from the screen's edge

// ---- the arms ----
// Two hands for each human (two players in a two-player match) and two for
// the bot, so the bot can haul one piece while it keeps a contested one.
constexpr int kHumanArms = 4;
constexpr int kBotArms = 2;
constexpr float kArmWidth = 0.26f;
constexpr float kHandSize = 0.8f;
constexpr float kCuffSize = 0.42f;

// A pale mat under the grid of places shows where money comes: the grid's
// four places each way, with room for a note on its outer places.
constexpr Vec2 kMatSize{4.8f, 4.4f};

// Drawing order: table, mat, trays, torn halves, money, arms, hands, sparkles.
constexpr int kMatOrder = -5;
constexpr int kTrayOrder = 0;
constexpr int kHalvesOrder = 1;
constexpr int kMoneyOrder = 2;
constexpr int kArmOrder = 4;
constexpr int kHandOrder = 5;
constexpr int kSparkOrder = 6;

// Colours.
constexpr Color kRedTable = Color::hex(0xFFCDD2);
constexpr Color kRedTableEdge = Color::hex(0xEF9A9A);
constexpr Color kBlueTable = Color::hex(0xBBDEFB);
constexpr Color kBlueTableEdge = Color::hex(0x90CAF9);
constexpr Color kGold = art::palette::gold;
constexpr Color kGoldEdge = Color::hex(0xB8860B);
constexpr Color kNoteGreen = Color::hex(0x81C784);
constexpr Color kNoteDark = Color::hex(0x2E7D32);
constexpr Color kInk = art::palette::ink;

constexpr float kPx = 120.f;  // texture pixels per world unit

// ---- painting ---------------------------------------------------------------

void paintCoin(art::Painter &p, Vec2 c, float r) {
  p.fill(shapes::circle(c, r), kGoldEdge);
  p.fill(shapes::circle(c, r * 0.9f), kGold);
  p.fill(shapes::ring(c, r * 0.74f, r * 0.66f), kGoldEdge);
  stampWords(p.image(), std::to_string(kCoinValue), static_cast<int>(r * 1.0f), c, kGoldEdge);
}

// A note `half` pixels from its centre to its corner; `part` 0 whole, 1 the
// upper half and -1 the lower one, torn along a zigzag.
void paintNote(art::Painter &p, Vec2 c, Vec2 half, int part = 0) {
  Shape note = shapes::roundedBox(c, half, half.y * 0.12f);
  if (part != 0) {
    std::vector<Vec2> cut;
    const int teeth = 7;
    const float step = 2.f * half.x / teeth;
    const float far = part > 0 ? half.y * 2.f : -half.y * 2.f;
    cut.push_back(c + Vec2(-half.x * 1.1f, far));
    for (int i = 0; i <= teeth; ++i)
      cut.push_back(c + Vec2(-half.x + step * i, (i % 2 ? 0.12f : -0.12f) * half.y));
    cut.push_back(c + Vec2(half.x * 1.1f, far));
    note = art::intersect(note, shapes::polygon(cut));
  }
  p.fill(note, kNoteDark);
  p.fill(art::intersect(note, shapes::roundedBox(c, half * 0.92f, half.y * 0.1f)), kNoteGreen);
  p.fill(art::intersect(note, shapes::ring(c, half.y * 0.6f, half.y * 0.48f)), kNoteDark);
  const std::string v = std::to_string(kNoteValue);
  if (part >= 0) stampWords(p.image(), v, static_cast<int>(half.y * 0.5f), c + Vec2(-half.x * 0.72f, half.y * 0.5f), kNoteDark);
  if (part <= 0) stampWords(p.image(), v, static_cast<int>(half.y * 0.5f), c + Vec2(half.x * 0.72f, -half.y * 0.5f), kNoteDark);
  if (part == 0) stampWords(p.image(), v, static_cast<int>(half.y * 0.7f), c, kNoteDark);
}

// A side's money tray: a box in the side's colour with a heap of gold in it.
void paintTray(art::Painter &p, Vec2 c, Vec2 half, Color side) {
  p.fill(shapes::roundedBox(c, half, half.y * 0.3f), art::shade(side, -0.35f));
  p.fill(shapes::roundedBox(c, half * Vec2(0.94f, 0.88f), half.y * 0.26f), side);
  p.fill(shapes::roundedBox(c, half * Vec2(0.8f, 0.6f), half.y * 0.2f), art::shade(side, -0.5f));
  const float r = half.y * 0.22f;
  for (int i = -2; i <= 2; ++i) {
    const Vec2 at = c + Vec2(i * r * 1.5f, (i % 2 ? -0.1f : 0.15f) * half.y);
    p.fill(shapes::circle(at, r), kGoldEdge);
    p.fill(shapes::circle(at, r * 0.8f), kGold);
  }
}

// A glove with the fingers up, in the side's colour.
void paintHand(art::Painter &p, Vec2 c, float r, Color side) {
  std::vector<Shape> parts{shapes::circle(c + Vec2(0.f, -0.1f * r), 0.5f * r)};
  const float xs[] = {-0.36f, -0.12f, 0.12f, 0.36f};
  const float tops[] = {0.62f, 0.8f, 0.78f, 0.6f};
  for (int i = 0; i < 4; ++i)
    parts.push_back(shapes::capsule(c + Vec2(xs[i] * r, 0.1f * r), c + Vec2(xs[i] * r, tops[i] * r), 0.12f * r));
  parts.push_back(shapes::capsule(c + Vec2(0.35f * r, -0.25f * r), c + Vec2(0.68f * r, 0.1f * r), 0.12f * r));
  const Shape glove = art::unite(parts);
  p.fill(glove.offset(0.07f * r), colors::white);
  p.fill(glove, side);
  p.fill(shapes::roundedBox(c + Vec2(0.f, -0.62f * r), Vec2(0.42f * r, 0.12f * r), 0.08f * r), colors::white);
}

Sprite coinSprite() {
  const int px = static_cast<int>(2.f * kCoinRadius * kPx);
  return art::paintSprite("moneygrabber:coin", px, px, [px](art::Painter &p) { paintCoin(p, p.centre(), px * 0.5f - 1.f); });
}

Sprite noteSprite(int part) {
  const int w = static_cast<int>(kNoteSize.x * kPx), h = static_cast<int>(kNoteSize.y * kPx);
  const std::string key = part == 0 ? "moneygrabber:note" : part > 0 ? "moneygrabber:note-top" : "moneygrabber:note-bottom";
  return art::paintSprite(key, w, h, [w, h, part](art::Painter &p) {
    paintNote(p, p.centre(), Vec2(w, h) * 0.5f - Vec2(1.f), part);
  });
}

Sprite traySprite(Color side) {
  const int w = static_cast<int>(kTraySize.x * kPx), h = static_cast<int>(kTraySize.y * kPx);
  return art::paintSprite(art::SpriteKey("moneygrabber:tray", side), w, h,
                          [w, h, side](art::Painter &p) { paintTray(p, p.centre(), Vec2(w, h) * 0.5f - Vec2(2.f), side); });
}

Sprite handSprite(Color side) {
  const int px = static_cast<int>(kHandSize * kPx);
  return art::paintSprite(art::SpriteKey("moneygrabber:hand", side), px, px,
                          [px, side](art::Painter &p) { paintHand(p, p.centre(), px * 0.45f, side); });
}

// The arm: a white band with a soft rim, tinted by the side that reaches.
Sprite armSprite() {
  return art::paintSprite("moneygrabber:arm", 64, 32, [](art::Painter &p) {
    p.fill(shapes::roundedBox(p.centre(), {32.f, 15.f}), Color::hex(0xB0BEC5));
    p.fill(shapes::roundedBox(p.centre(), {32.f, 11.f}), colors::white);
  });
}

// ---- sounds -----------------------------------------------------------------

// Paper tearing: a rough burst of noise falling in pitch.
ClipPtr tearClip() {
  return SoundBank::get().make("moneygrabber-tear", [] {
    return Synth::render("moneygrabber-tear",
                         {Tone{.wave = Wave::Noise,
                               .hz = 5000.f,
                               .endHz = 1200.f,
                               .length = 0.22f,
                               .gain = 0.8f,
                               .envelope = {0.005f, 0.05f, 0.6f, 0.08f},
                               .vibratoHz = 40.f,
                               .vibratoDepth = 0.5f}},
                         0.7f);
  });
}

// ---- building ---------------------------------------------------------------

// The parts coins and notes share: their look, a body that lies still on the
// table unless bumped, the fingers' layer and the money itself.
template <class ColliderType, class Size>
Money *moneyPiece(Entity &e, const Sprite &sprite, Vec2 drawSize, Size size, int value) {
  auto *look = e.add<SpriteRenderer>(sprite);
  look->drawSize = drawSize;
  look->orderInLayer = kMoneyOrder;
  auto *rb = e.add<Rigidbody>(BodyType::Dynamic);
  rb->setGravityScale(0.f);
  rb->setLinearDamping(kMoneyDamping);
  rb->setFreezeRotation(true);
  e.layer = kMoneyLayer;
  auto *col = e.add<ColliderType>(size);
  auto *m = e.add<Money>();
  m->value = value;
  m->look = look;
  m->collider = col;
  m->body = rb;
  return m;
}

Recipe coinRecipe() {
  return [](Entity &e) { moneyPiece<CircleCollider>(e, coinSprite(), Vec2(2.f * kCoinRadius), kCoinRadius, kCoinValue); };
}

Entity *noteHalf(Entity &note, const char *name, int part) {
  Entity *half = note.scene().create(name, &note);
  auto *look = half->add<SpriteRenderer>(noteSprite(part));
  look->drawSize = kNoteSize;
  look->orderInLayer = kHalvesOrder;
  half->setActive(false);
  return half;
}

Recipe noteRecipe() {
  return [](Entity &e) {
    Money *m = moneyPiece<BoxCollider>(e, noteSprite(0), kNoteSize, kNoteSize, kNoteValue);
    m->isCash = true;
    m->minDistance = kNoteStretchFrom;
    m->tearDistance = kNoteTearAt;
    m->note1 = noteHalf(e, "NoteTop", 1);
    m->note2 = noteHalf(e, "NoteBottom", -1);
  };
}

MoneyGrabberTarget *buildTray(Scene &s, const std::string &name, bool blue, float y, MoneyGrabberManager *manager) {
  Entity *e = s.create(name);
  e->transform().setPosition({0.f, y, 0.f});
  auto *area = e->add<BoxCollider>(kTrayArea);
  area->setSensor(true);
  Entity *lookEntity = s.create(name + "Look", e);
  auto *look = lookEntity->add<SpriteRenderer>(traySprite(blue ? colors::blue : colors::red));
  look->drawSize = kTraySize;
  look->orderInLayer = kTrayOrder;
  if (blue) lookEntity->transform().setLocalEuler({0.f, 0.f, 180.f});
  auto *t = e->add<MoneyGrabberTarget>();
  t->manager = manager;
  t->isPlayer1 = !blue;
  t->isPlayer2 = blue;
  t->look = lookEntity;
  return t;
}

MoneyGrabber *buildArm(Scene &s, const std::string &name, Entity *parent) {
  Entity *e = s.create(name, parent);
  auto *arm = e->add<MoneyGrabber>();
  arm->redHand = handSprite(colors::red);
  arm->blueHand = handSprite(colors::blue);
  auto *strip = e->add<SpriteStrip>();
  strip->sprite = armSprite();
  strip->width = kArmWidth;
  strip->orderInLayer = kArmOrder;
  arm->shape = strip;
  Entity *hand = s.create(name + "Hand", e);
  auto *handLook = hand->add<SpriteRenderer>(arm->redHand);
  handLook->drawSize = Vec2(kHandSize);
  handLook->orderInLayer = kHandOrder;
  arm->startPoint = hand;
  Entity *cuff = s.create(name + "Cuff", e);
  auto *cuffLook = cuff->add<SpriteRenderer>(art::circle(64, colors::white), colors::red);
  cuffLook->drawSize = Vec2(kCuffSize);
  cuffLook->orderInLayer = kHandOrder;
  arm->endPoint = cuff;
  e->setActive(false);
  return arm;
}

ParticleSystem *sparkle(Scene &s, const std::string &name) {
  Entity *e = s.create(name);
  auto *p = e->add<ParticleSystem>();
  p->playOnStart = false;
  p->looping = false;
  p->rate = 0.f;
  p->bursts = {{0.f, 16}};
  p->lifetime = {0.3f, 0.6f};
  p->speed = {1.2f, 3.f};
  p->emitRadius = 0.2f;
  p->startSize = {0.12f, 0.26f};
  p->sizeOverLife = {1.f, 0.3f};
  p->alphaOverLife = {1.f, 0.f};
  p->startColor = {kGold, colors::white};
  p->rotationSpeed = {-240.f, 240.f};
  p->sprite = art::star(48, colors::white);
  p->orderInLayer = kSparkOrder;
  e->setActive(false);
  return p;
}

}  // namespace

void buildMoneyGrabberScene(Scene &s) {
  Camera *cam = Camera::addMain(s, kBlueTable, kCameraSize);
  cam->size = std::max(kCameraSize, kMinHalfWidth / cam->aspect());
  const float halfWidth = cam->halfWidth();
  const float halfHeight = cam->size;

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::StartPanel);
  const SideHalves halves{.redEdge = kRedTableEdge,
                          .redMiddle = kRedTable,
                          .blueEdge = kBlueTableEdge,
                          .blueMiddle = kBlueTable,
                          .lineWidth = 0.06f,
                          .order = -10};
  Entity *table = halves.build(s, "Table", 2.f * halfWidth + 2.f, halfHeight);

  Entity *mat = s.create("MoneyMat", table);
  auto *matLook = mat->add<SpriteRenderer>(art::roundedBox(static_cast<int>(kMatSize.x * 50.f),
                                                           static_cast<int>(kMatSize.y * 50.f), 30.f,
                                                           colors::white.withAlpha(0.3f), colors::white.withAlpha(0.7f), 4.f));
  matLook->drawSize = kMatSize;
  matLook->orderInLayer = kMatOrder;

  // Walls just off the screen keep bumped pieces on the table; they take no touches.
  s.create("ScreenBorders")->add<ScreenBordersBox>()->AllColliders();

  auto *manager = s.create("MoneyGrabberManager")->add<MoneyGrabberManager>();
  manager->maxScore = kMaxScore;
  manager->gamePanel = table;
  manager->tear = tearClip();
  manager->moneyGet = SoundBank::get().stock(StockSound::Coin);

  MoneyGrabberTarget *red = buildTray(s, "RedTarget", false, -(halfHeight - kTrayInset), manager);
  MoneyGrabberTarget *blue = buildTray(s, "BlueTarget", true, halfHeight - kTrayInset, manager);
  manager->redTarget = &red->entity();
  manager->blueTarget = &blue->entity();

  auto *spawner = s.create("MoneySpawner")->add<MoneySpawner>();
  spawner->transform().setPosition(kSpawnerAt);
  spawner->manager = manager;
  spawner->moneyCoin = coinRecipe();
  spawner->moneyCash = noteRecipe();
  spawner->particles = {sparkle(s, "SpawnSparkle1"), sparkle(s, "SpawnSparkle2")};
  manager->spawner = spawner;

  auto *input = s.create("MoneyGrabberInput")->add<MoneyGrabberInput>();
  input->moneyLayer = kMoneyLayer;
  for (int i = 0; i < kHumanArms; ++i) input->grabbers.emplace_back(buildArm(s, "Arm" + std::to_string(i), nullptr));
  manager->input = input;

  Entity *botEntity = s.create("MoneyGrabberBot");
  auto *bot = botEntity->add<MoneyGrabberBot>();
  bot->manager = manager;
  bot->spawner = spawner;
  bot->target = &blue->entity();
  for (int i = 0; i < kBotArms; ++i) bot->grabbers.emplace_back(buildArm(s, "BotArm" + std::to_string(i), botEntity));
  manager->bot = botEntity;
  manager->botPlayer = bot;

  hud.wire(*manager);
}

// ---- catalogue pictures -------------------------------------------------------

namespace {

// A moment of play as a picture: the two trays, a few coins, and maybe a
// note between two hands, stretched or torn.
struct TablePicture {
  std::vector<Vec2> coins;     // in table units: -1 … 1 across, -1 … 1 up
  Vec2 note{0.f, 0.f};
  bool hasNote = false;
  float stretch = 1.f;         // the note's height, times its own
  bool torn = false;
  Vec2 redFinger{-9.f}, blueFinger{-9.f};  // arms from the note (or the first coin) to these
  bool pulse = false;          // red's tray glows: money just scored
  std::string caption;
};

void paintArm(art::Painter &p, Vec2 from, Vec2 to, float unit, Color side) {
  p.fill(shapes::capsule(from, to, 0.16f * unit), art::shade(side, -0.3f));
  p.fill(shapes::capsule(from, to, 0.11f * unit), colors::white);
  p.fill(shapes::circle(to, 0.2f * unit), side);
  paintHand(p, from, 0.36f * unit, side);
}

void paintTable(art::Painter &p, Vec2 centre, Vec2 half, const TablePicture &t) {
  const Shape box = shapes::roundedBox(centre, half, 0.06f * half.x);
  p.fill(art::intersect(box, shapes::roundedBox(centre + Vec2(0.f, half.y * 0.5f), {half.x, half.y * 0.5f})), kBlueTable);
  p.fill(art::intersect(box, shapes::roundedBox(centre - Vec2(0.f, half.y * 0.5f), {half.x, half.y * 0.5f})), kRedTable);
  const float unit = half.x * 0.36f;
  auto at = [&](Vec2 v) { return centre + v * half * Vec2(0.8f, 0.6f); };
  const Vec2 tray = kTraySize * unit * 0.5f;
  if (t.pulse) p.fill(shapes::roundedBox(centre - Vec2(0.f, half.y * 0.8f), tray * 1.2f, tray.y * 0.4f), kGold.withAlpha(0.6f));
  paintTray(p, centre - Vec2(0.f, half.y * 0.8f), tray, colors::red);
  paintTray(p, centre + Vec2(0.f, half.y * 0.8f), tray, colors::blue);
  for (Vec2 c : t.coins) paintCoin(p, at(c), kCoinRadius * unit);
  const Vec2 noteAt = at(t.note);
  const Vec2 noteHalf = kNoteSize * unit * 0.5f;
  if (t.hasNote && !t.torn) paintNote(p, noteAt, noteHalf * Vec2(1.f, t.stretch));
  if (t.hasNote && t.torn) {
    paintNote(p, noteAt + Vec2(0.f, noteHalf.y * 2.2f), noteHalf, 1);
    paintNote(p, noteAt - Vec2(0.f, noteHalf.y * 2.2f), noteHalf, -1);
  }
  const Vec2 grip = t.hasNote ? noteAt : (t.coins.empty() ? centre : at(t.coins.front()));
  if (t.redFinger.x > -5.f) paintArm(p, grip - Vec2(0.f, noteHalf.y * 0.5f), at(t.redFinger), unit, colors::red);
  if (t.blueFinger.x > -5.f) paintArm(p, grip + Vec2(0.f, noteHalf.y * 0.5f), at(t.blueFinger), unit, colors::blue);
  if (!t.caption.empty()) {
    const Vec2 cap(centre.x, centre.y - half.y * 0.42f);
    p.fill(shapes::roundedBox(cap, {half.x * 0.92f, half.y * 0.09f}, half.y * 0.09f), kInk.withAlpha(0.85f));
    stampWords(p.image(), t.caption, static_cast<int>(half.y * 0.08f), cap, colors::white);
  }
}

Sprite tablePicture(const std::string &key, int px, const TablePicture &t) {
  return art::paintSprite("moneygrabber:" + key, px, px,
                          [&t](art::Painter &p) { paintTable(p, p.centre(), p.centre() - Vec2(2.f), t); });
}

TablePicture tugOfWar() {
  TablePicture t;
  t.coins = {{-0.7f, 0.3f}, {0.6f, -0.5f}, {0.75f, 0.55f}};
  t.hasNote = true;
  t.stretch = 1.6f;
  t.redFinger = {-0.2f, -0.9f};
  t.blueFinger = {0.2f, 0.9f};
  return t;
}

}  // namespace

Sprite makeMoneyGrabberButton() {
  const TablePicture t = tugOfWar();
  return art::paintSprite("moneygrabber:button", 400, 400, [&t](art::Painter &p) {
    p.fill(shapes::roundedBox(p.centre(), Vec2(198.f), 56.f), kInk);
    paintTable(p, p.centre(), Vec2(190.f), t);
  });
}

CatalogueArt makeMoneyGrabberArt() {
  CatalogueArt a;
  a.button = makeMoneyGrabberButton();
  a.title = MatchArt::titleCard("moneygrabber", "MONEY GRABBER", 92, [](art::Painter &p, const Shape &) {
    paintCoin(p, {110.f, 130.f}, 60.f);
    paintNote(p, {985.f, 130.f}, {80.f, 40.f});
  });
  a.info = art::paintSprite("moneygrabber:info", 800, 1100, [](art::Painter &p) {
    Image &img = p.image();
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), art::palette::paper);
    paintTable(p, {400.f, 700.f}, {360.f, 340.f}, tugOfWar());
    p.fill(shapes::roundedBox({400.f, 300.f}, {380.f, 50.f}, 40.f), colors::red);
    stampWords(img, "DRAG MONEY INTO YOUR TRAY", 40, {400.f, 300.f}, colors::white);
    stampWords(img, "COIN +1   NOTE +3", 40, {400.f, 200.f}, kInk);
    stampWords(img, "BOTH PULL A NOTE: IT TEARS", 38, {400.f, 130.f}, kInk);
    stampWords(img, "FIRST TO " + std::to_string(kMaxScore) + " WINS", 38, {400.f, 60.f}, kInk);
  });
  a.background = art::gradientBox(540, 960, kBlueTableEdge, kRedTableEdge);

  TablePicture grab;
  grab.coins = {{0.1f, 0.2f}, {-0.6f, -0.3f}};
  grab.redFinger = {0.2f, -0.3f};
  grab.caption = "TOUCH MONEY TO GRAB IT";
  TablePicture home;
  home.coins = {{0.1f, -1.05f}, {-0.6f, -0.3f}};
  home.redFinger = {0.1f, -1.3f};
  home.pulse = true;
  home.caption = "IN YOUR TRAY: POINTS";
  TablePicture tug = tugOfWar();
  tug.caption = "BOTH HOLD A NOTE: IT STRETCHES";
  TablePicture torn = tugOfWar();
  torn.torn = true;
  torn.redFinger = torn.blueFinger = Vec2(-9.f);
  torn.caption = "TOO FAR: TORN, NOBODY SCORES";
  a.tutorial = {tablePicture("tutorial1", 400, grab), tablePicture("tutorial2", 400, home),
                tablePicture("tutorial3", 400, tug), tablePicture("tutorial4", 400, torn)};
  return a;
}

namespace {
[[maybe_unused]] const bool registered = GameRegistry::add(
    {"MoneyGrabber", "Money Grabber", "reflex", buildMoneyGrabberScene, makeMoneyGrabberArt, makeMoneyGrabberButton,
     "Touch a coin or a note and drag it into your own tray. A coin is worth " + std::to_string(kCoinValue) +
         ", a note " + std::to_string(kNoteValue) +
         ". Two hands on one note stretch it, and too far tears it: then nobody scores. First to " +
         std::to_string(kMaxScore) + " wins."});
}  // namespace

}  // namespace duel
