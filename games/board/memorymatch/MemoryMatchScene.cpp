// The memory match scene: eighteen cards in two blocks of nine, one block
// towards each player, with the showcase for a found pair and the turn
// banners in the band between them; the table takes the colour of the side
// to play. Also the catalogue pictures.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextStamp.h"
#include "engine/ui/UiImage.h"
#include "games/board/memorymatch/MemoryMatchCard.h"
#include "games/board/memorymatch/MemoryMatchController.h"
#include "games/board/memorymatch/MemoryMatchManager.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"
#include "shell/MatchArt.h"
#include "shell/MatchHud.h"
#include "shell/MultiRez.h"

namespace duel::memorymatch {

namespace {

namespace shapes = art::shapes;

// ---- the table (world units; the camera shows 10 of height) -----------------
constexpr float kCameraSize = 5.f;
// Three columns; six rows of cards with an empty band in the middle, so
// nine cards lie towards each player and a found pair has a place to show.
constexpr int kColumns = 3;
constexpr int kBandRow = 3;
constexpr int kRows = 7;
// Kept free at the top and the bottom edge for the scores (and the back button in a corner).
constexpr float kEdgeRoom = 1.f;
// The grid never fills more of the width than this (room for the screen's rounded corners).
constexpr float kWidthFill = 0.94f;
// A card covers most of its place; the gap shows the table between them.
constexpr float kCardShare = 0.92f;
// Cards are square on narrow phones and grow wider with the screen, up to a
// playing card's shape on its side: bigger targets on wide screens.
constexpr float kMaxCardAspect = 1.4f;
// The pair on show sits apart in the band, a little larger than in the grid
// and still clear of the rows beside the band.
constexpr float kShowcaseX = 0.6f;      // of the pitch, either side of the middle
constexpr float kShowcaseScale = 0.75f;
// The cards are dealt from a pile in the middle of the band.
constexpr Vec3 kDeckPoint{0.f, 0.f, 0.f};

// ---- colours ----
// The table in the colour of the side to play: light enough for the cards,
// the scores and the banners to read on it.
constexpr Color kRedTable = Color::hex(0xEF9A9A);
constexpr Color kBlueTable = Color::hex(0x90CAF9);
constexpr Color kMat = Color(1.f, 1.f, 1.f, 0.28f);  // frosted: the turn colour shows through
constexpr Color kBackColor = Color::hex(0x37474F);   // neither side's colour
constexpr Color kBackLattice = Color::hex(0x546E7A);
constexpr Color kGold = Color::hex(0xFFC107);
constexpr Color kPaper = Color::hex(0xFAFAFA);
constexpr Color kPaperEdge = Color::hex(0xB0BEC5);
constexpr Color kInk = Color::hex(0x263238);

// The mat under the grid reaches a little beyond the outer cards, with soft corners.
constexpr float kMatMargin = 0.3f;          // of the pitch
constexpr float kMatCorner = 0.3f;          // world units
constexpr float kMatPixelsPerUnit = 40.f;   // flat colour: a coarse picture is enough

// ---- drawing order ----
constexpr int kMatOrder = -20;  // under a matched pair (-8) and the cards in play (0)

// ---- interface (reference units of the 1080 x 1920 design) ----
constexpr Vec2 kBannerSize{560.f, 150.f};
constexpr int kCanvasOrder = 5;  // under the shared match panels (10)

// ---- texture pixels ----
constexpr int kCardPx = 256;  // sharp at the size the cards are drawn on a tablet

// ---- the faces ------------------------------------------------------------
// Nine faces that differ in shape and in colour, none red or blue, each
// readable from either side of the table.
struct Part {
  art::Shape shape;
  Color color;
};

std::vector<Part> faceParts(int face, Vec2 c, float r) {
  auto at = [&](float x, float y) { return c + Vec2(x, y) * r; };
  switch (face) {
    case 0:
      return {{shapes::star(c, 5, r, r * 0.45f), Color::hex(0xFDD835)}};
    case 1:
      return {{shapes::heart(c, 2.f * r), Color::hex(0xE91E63)}};
    case 2:
      return {{art::subtract(shapes::circle(c, r * 0.9f), shapes::circle(at(0.42f, 0.25f), r * 0.75f)),
               Color::hex(0x3949AB)}};
    case 3: {
      std::vector<art::Shape> leaves;
      for (float deg : {90.f, 210.f, 330.f}) {
        float a = glm::radians(deg);
        leaves.push_back(shapes::circle(at(0.48f * std::cos(a), 0.48f * std::sin(a) + 0.1f), r * 0.46f));
      }
      leaves.push_back(shapes::capsule(at(0.f, 0.f), at(0.25f, -0.95f), r * 0.1f));
      return {{art::unite(leaves), Color::hex(0x43A047)}};
    }
    case 4:
      return {{art::unite(shapes::circle(at(0.f, -0.3f), r * 0.62f),
                          shapes::polygon({at(0.f, 1.f), at(-0.58f, -0.12f), at(0.58f, -0.12f)})),
               Color::hex(0x00ACC1)}};
    case 5:
      return {{shapes::polygon({at(0.f, 1.f), at(0.72f, 0.f), at(0.f, -1.f), at(-0.72f, 0.f)}), Color::hex(0xF4511E)}};
    case 6: {
      std::vector<art::Shape> petals;
      for (int i = 0; i < 6; ++i) {
        float a = glm::radians(60.f * i + 90.f);
        petals.push_back(shapes::circle(at(0.55f * std::cos(a), 0.55f * std::sin(a)), r * 0.42f));
      }
      return {{art::unite(petals), Color::hex(0x8E24AA)}, {shapes::circle(c, r * 0.34f), Color::hex(0xFFCA28)}};
    }
    case 7:
      return {{art::unite({shapes::circle(at(-0.3f, -0.6f), r * 0.34f), shapes::circle(at(0.55f, -0.4f), r * 0.34f),
                           shapes::capsule(at(0.f, -0.6f), at(0.f, 0.75f), r * 0.09f),
                           shapes::capsule(at(0.85f, -0.4f), at(0.85f, 0.95f), r * 0.09f),
                           shapes::capsule(at(0.f, 0.75f), at(0.85f, 0.95f), r * 0.14f)})
                   .translate(Vec2(-0.12f * r, 0.f)),
               Color::hex(0x455A64)}};
    default:
      return {{shapes::polygon({at(0.2f, 1.f), at(-0.55f, -0.1f), at(-0.02f, -0.1f), at(-0.25f, -1.f), at(0.6f, 0.2f),
                                at(0.06f, 0.2f), at(0.35f, 1.f)}),
               Color::hex(0xFF8F00)}};
  }
}
constexpr int kFaces = 9;

void paintFace(art::Painter& p, int face, Vec2 c, float r) {
  std::vector<Part> parts = faceParts(face, c, r);
  std::vector<art::Shape> all;
  for (const Part& part : parts) all.push_back(part.shape);
  // A darker rim round the whole symbol, so light colours hold on white.
  p.fill(art::unite(all).offset(r * 0.07f), art::shade(parts.front().color, -0.35f));
  for (const Part& part : parts) p.fill(part.shape, part.color);
}

// A card's face up side: white paper with the symbol. `size` is the
// card's width and height (wider than tall where the screen has room).
void paintFront(art::Painter& p, Vec2 c, Vec2 size, int face) {
  art::Shape card = shapes::roundedBox(c, size * 0.5f, size.y * 0.12f);
  p.fill(card.offset(size.y * 0.015f), kPaperEdge);
  p.fill(card, kPaper);
  paintFace(p, face, c, size.y * 0.3f);
}

// A card's back: the same for every card and the same either way up.
void paintBack(art::Painter& p, Vec2 c, Vec2 size) {
  const float h = size.y;
  art::Shape card = shapes::roundedBox(c, size * 0.5f, h * 0.12f);
  p.fill(card.offset(h * 0.015f), kInk);
  p.fill(card, kBackColor);
  art::Shape inner = shapes::roundedBox(c, size * 0.5f - Vec2(h * 0.12f), h * 0.07f);
  std::vector<art::Shape> lattice;
  const int lines = static_cast<int>(std::ceil(size.x / h * 4.f));
  const float reach = 0.5f * (size.x + h);
  for (int i = -lines; i <= lines; ++i) {
    float d = i * h * 0.14f;
    lattice.push_back(shapes::capsule(c + Vec2(d - reach, -reach), c + Vec2(d + reach, reach), h * 0.012f));
    lattice.push_back(shapes::capsule(c + Vec2(d + reach, -reach), c + Vec2(d - reach, reach), h * 0.012f));
  }
  p.fill(art::intersect(art::unite(lattice), inner), kBackLattice);
  p.fill(inner.outline(h * 0.03f), kGold);
  const float k = h * 0.13f;
  p.fill(shapes::polygon({c + Vec2(0.f, k), c + Vec2(k * 0.7f, 0.f), c + Vec2(0.f, -k), c + Vec2(-k * 0.7f, 0.f)}),
         kGold);
}

// Card pictures at the card's shape: kCardPx high.
Vec2 cardPixels(float aspect) { return {std::round(kCardPx * aspect), static_cast<float>(kCardPx)}; }

Sprite frontSprite(int face, float aspect) {
  const Vec2 px = cardPixels(aspect);
  return art::paintSprite(art::SpriteKey("memorymatch:front", face, px.x), static_cast<int>(px.x), kCardPx,
                          [face, px](art::Painter& p) { paintFront(p, p.centre(), px - Vec2(8.f), face); });
}

Sprite backSprite(float aspect) {
  const Vec2 px = cardPixels(aspect);
  return art::paintSprite(art::SpriteKey("memorymatch:back", px.x), static_cast<int>(px.x), kCardPx,
                          [px](art::Painter& p) { paintBack(p, p.centre(), px - Vec2(8.f)); });
}

Sprite bannerSprite(const std::string& key, Color side, const std::string& text) {
  return MatchArt::labelled("memorymatch:banner:" + key,
                            art::roundedBox(static_cast<int>(kBannerSize.x), static_cast<int>(kBannerSize.y), 75.f,
                                            side, colors::white, 10.f),
                            text, 76, colors::white);
}

// ---- sounds ----
ClipPtr flipClip() {
  return SoundBank::get().make("memorymatch-flip", [] {
    // The flick of a card: a short brushed noise and a soft snap.
    Tone brush{.wave = Wave::Noise, .hz = 3200.f, .endHz = 1500.f, .length = 0.06f, .gain = 0.6f,
               .envelope = {0.004f, 0.05f, 0.f, 0.04f}};
    Tone snap{.wave = Wave::Triangle, .hz = 900.f, .endHz = 600.f, .at = 0.05f, .length = 0.03f, .gain = 0.5f,
              .envelope = {0.002f, 0.03f, 0.f, 0.03f}};
    return Synth::render("memorymatch-flip", {brush, snap}, 0.5f);
  });
}

ClipPtr matchedClip() {
  return SoundBank::get().make("memorymatch-matched", [] {
    // Two bright bell notes going up: a pair.
    std::vector<Tone> notes;
    const int pitches[2] = {79, 84};
    for (int i = 0; i < 2; ++i)
      notes.push_back({.wave = Wave::Sine, .hz = Synth::noteHz(pitches[i]), .at = i * 0.1f, .length = 0.18f,
                       .gain = 0.9f, .envelope = {0.003f, 0.25f, 0.2f, 0.25f}});
    return Synth::render("memorymatch-matched", notes, 0.65f);
  });
}

// ---- layout ----

// The distances between neighbouring card centres, across and up: as large
// as the height allows, held back on a screen too narrow for three columns
// of square cards; where the width has room to spare the cards grow wider.
Vec2 pitchFor(const Camera& cam) {
  const float byHeight = (2.f * cam.size - 2.f * kEdgeRoom) / kRows;
  const float byWidth = 2.f * cam.halfWidth() * kWidthFill / (kColumns - 1 + kCardShare);
  const float up = std::min(byHeight, byWidth);
  return {std::clamp(byWidth, up, up * kMaxCardAspect), up};
}

UiImage* banner(Scene& s, Entity* canvas, const std::string& name, const Sprite& sprite, bool turned) {
  Entity* e = s.create(name, canvas);
  e->add<RectLayout>()->anchorAt({0.5f, 0.5f}, kBannerSize);
  if (turned) e->transform().setLocalEuler({0.f, 0.f, 180.f});
  auto* img = e->add<UiImage>();
  img->sprite = sprite;
  img->raycastTarget = false;  // the cards under it keep their touches
  img->setAlpha(0.f);          // shown by its pop
  return img;
}

}  // namespace

void buildMemoryMatchScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kRedTable, kCameraSize);  // red plays first

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  const Vec2 pitch = pitchFor(*cam);
  const Vec2 cardSize = pitch * kCardShare;
  const Vec2 cardDraw = cardSize / MemoryMatchCard::kRestScale.x;  // the sprite before the card's own scale
  const float aspect = cardSize.x / cardSize.y;

  Entity* board = s.create("Board");
  Entity* mat = s.create("Mat", board);
  const Vec2 matSize((kColumns - 1) * pitch.x + cardSize.x + kMatMargin * pitch.y, kRows * pitch.y);
  const Vec2 matPx = matSize * kMatPixelsPerUnit;
  auto* matSprite = mat->add<SpriteRenderer>(
      art::roundedBox(static_cast<int>(matPx.x), static_cast<int>(matPx.y), kMatCorner * kMatPixelsPerUnit, colors::white),
      kMat);
  matSprite->drawSize = matSize;
  matSprite->orderInLayer = kMatOrder;

  // The controller comes first: its deck is made before the manager deals it.
  auto* controller = s.create("MemoryMatchController")->add<MemoryMatchController>();
  auto* manager = s.create("MemoryMatchManager")->add<MemoryMatchManager>();

  for (int face = 0; face < kFaces; ++face) controller->cardFronts.push_back(frontSprite(face, aspect));
  const Sprite back = backSprite(aspect);
  int index = 0;
  for (int row = 0; row < kRows; ++row) {
    if (row == kBandRow) continue;
    for (int col = 0; col < kColumns; ++col) {
      Entity* e = s.create("Card_" + std::to_string(index++), board);
      e->transform().setLocalPosition(kDeckPoint);
      e->transform().setLocalScale(MemoryMatchCard::kRestScale);
      auto* r = e->add<SpriteRenderer>(back);
      r->drawSize = cardDraw;
      e->add<BoxCollider>(cardDraw);
      auto* card = e->add<MemoryMatchCard>();
      card->_memoryMatchController = controller;
      card->_memoryMatchManager = manager;
      card->cardBack = back;
      card->_spriteRenderer = r;
      controller->cardObjects.push_back(e);
      controller->cardObjectsPos.push_back({(col - 1) * pitch.x, (row - kBandRow) * pitch.y, 0.f});
    }
  }

  Entity* first = s.create("FirstCardMatchedPos", board);
  first->transform().setLocalPosition({-kShowcaseX * pitch.x, 0.f, 0.f});
  first->transform().setLocalScale(Vec3(kShowcaseScale));
  Entity* second = s.create("SecondCardMatchedPos", board);
  second->transform().setLocalPosition({kShowcaseX * pitch.x, 0.f, 0.f});
  second->transform().setLocalScale(Vec3(kShowcaseScale));

  Entity* ui = s.create("MemoryMatchCanvas");
  auto* canvas = ui->add<Canvas>();
  canvas->sortOrder = kCanvasOrder;
  ui->add<MultiRez>(Ref<Canvas>(canvas));
  ui->add<MultiRez2>(Ref<Canvas>(canvas));
  UiImage* redTurn = banner(s, ui, "RedTurnImg", bannerSprite("red", colors::red, "RED'S TURN"), false);
  // Against the bot the only player is red: blue's banner says so and faces red.
  const bool againstBot = !GameManager::Instance().IsPlayerVsPlayer;
  UiImage* blueTurn = banner(s, ui, "BlueTurnImg",
                             againstBot ? bannerSprite("bot", colors::blue, "BOT'S TURN")
                                        : bannerSprite("blue", colors::blue, "BLUE'S TURN"),
                             !againstBot);

  Entity* audio = s.create("MemoryMatchAudio");
  hud.wire(*manager);
  manager->_memoryMatchController = controller;
  manager->FlipSound = audio->add<AudioSource>(flipClip());
  manager->MatchedSound = audio->add<AudioSource>(matchedClip());

  controller->_memoryMatchManager = manager;
  controller->firstCardMatchecPos = first;
  controller->secondCardMatchedPos = second;
  controller->_camera = cam;
  controller->redColor = kRedTable;
  controller->blueColor = kBlueTable;
  controller->RedTurnImg = redTurn;
  controller->BlueTurnImg = blueTurn;
}

// ---- catalogue pictures ------------------------------------------------------

namespace {

// A small table of cards as the catalogue shows it: `cells` from the top row
// down, '#' a card face down, '0' … '8' a face up, '.' no card; `tapAt` puts
// a tapping hand on a cell (column, row from the top; -1: none).
struct TablePicture {
  std::vector<std::string> cells;
  glm::ivec2 tapAt{-1, -1};
};

void paintTable(art::Painter& p, Vec2 centre, float pitch, const TablePicture& t) {
  const int rows = static_cast<int>(t.cells.size());
  const int cols = rows ? static_cast<int>(t.cells[0].size()) : 0;
  auto cellCentre = [&](int col, int row) {
    return centre + Vec2((col - (cols - 1) * 0.5f) * pitch, ((rows - 1) * 0.5f - row) * pitch);
  };
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      char m = t.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      Vec2 c = cellCentre(col, row);
      if (m == '#') paintBack(p, c, Vec2(pitch * kCardShare));
      if (m >= '0' && m <= '8') paintFront(p, c, Vec2(pitch * kCardShare), m - '0');
    }
  if (t.tapAt.x >= 0) {
    Vec2 at = cellCentre(t.tapAt.x, t.tapAt.y);
    p.fill(shapes::ring(at, pitch * 0.4f, pitch * 0.32f), kInk.withAlpha(0.5f));
    stampImage(p.image(), art::hand(static_cast<int>(pitch * 1.1f)).texture->image(),
               at + Vec2(pitch * 0.15f, -pitch * 0.45f));
  }
}

Sprite tablePicture(const std::string& key, int w, int h, Color table, const TablePicture& t) {
  return art::paintSprite("memorymatch:" + key, w, h, [&](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 40.f), table);
    const float pitch = std::min(w / static_cast<float>(t.cells[0].size()), h / static_cast<float>(t.cells.size()));
    paintTable(p, p.centre(), pitch * 0.96f, t);
  });
}

}  // namespace

Sprite makeMemoryMatchButton() {
  return art::paintSprite("memorymatch:button", 400, 400, [](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), Vec2(196.f), 56.f),
           art::linearGradient({0.f, 0.f}, colors::red, {400.f, 400.f}, colors::blue));
    TablePicture t{{"#0#", "5#0"}};
    paintTable(p, p.centre(), 118.f, t);
  });
}

CatalogueArt makeMemoryMatchArt() {
  CatalogueArt a;
  a.button = makeMemoryMatchButton();

  Sprite titleBase = art::paintSprite("memorymatch:titlebase", 1100, 260, [](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(4.f), 70.f), kInk);
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(14.f), 62.f), colors::white);
    paintFront(p, {110.f, 130.f}, Vec2(150.f), 0);
    paintBack(p, {990.f, 130.f}, Vec2(150.f));
  });
  a.title = MatchArt::labelled("memorymatch:title", titleBase, "MEMORY MATCH", 76, kInk);

  a.info = art::paintSprite("memorymatch:info", 800, 1100, [](art::Painter& p) {
    Image& img = p.image();
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), kPaper);
    stampWords(img, "TURN OVER TWO CARDS", 52, {400.f, 1020.f}, kInk);
    TablePicture miss{{"1#", "#6"}};
    paintTable(p, {230.f, 800.f}, 130.f, miss);
    stampWords(img, "NO PAIR:\nTHE TURN\nPASSES", 40, {590.f, 800.f}, kInk);
    TablePicture pair{{"4#", "#4"}};
    paintTable(p, {230.f, 480.f}, 130.f, pair);
    stampWords(img, "A PAIR:\nA POINT AND\nGO AGAIN", 40, {590.f, 480.f}, art::palette::green);
    stampWords(img, "MOST PAIRS WINS!", 58, {400.f, 240.f}, kInk);
    p.fill(shapes::roundedBox({400.f, 90.f}, {380.f, 62.f}, 40.f), colors::red);
    stampWords(img, "RED GOES FIRST", 56, {400.f, 90.f}, colors::white);
  });

  a.background = art::gradientBox(540, 960, kBlueTable, kRedTable);

  // Red turns a star, then finds its partner; the pair goes and red plays on.
  a.tutorial = {
      tablePicture("tutorial1", 400, 400, kRedTable, {{"###", "###", "###"}, {0, 2}}),
      tablePicture("tutorial2", 400, 400, kRedTable, {{"###", "###", "0##"}, {2, 0}}),
      tablePicture("tutorial3", 400, 400, kRedTable, {{"##0", "###", "0##"}}),
      tablePicture("tutorial4", 400, 400, kRedTable, {{"##.", "###", ".##"}, {1, 1}}),
      tablePicture("tutorial5", 400, 400, kBlueTable, {{"##.", "#3#", ".##"}}),
  };
  return a;
}

namespace {
[[maybe_unused]] const bool registered =
    GameRegistry::add({"MemoryMatch", "Memory Match", "board", buildMemoryMatchScene, makeMemoryMatchArt,
                       makeMemoryMatchButton,
                       "Take turns turning over two cards; red goes first. A pair scores a point and you go again; "
                       "no pair, and the cards turn back for the other side. Most pairs wins."});
}  // namespace

}  // namespace duel::memorymatch
