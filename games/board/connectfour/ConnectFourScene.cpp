// The connect four scene: a 6 x 7 board standing in the middle of the table,
// the ball waiting above it, the column areas, the turn banners, the match
// panels, and the catalogue pictures.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiImage.h"
#include "games/board/connectfour/Connect4Ball.h"
#include "games/board/connectfour/Connect4Bot.h"
#include "games/board/connectfour/Connect4Controller.h"
#include "games/board/connectfour/Connect4Manager.h"
#include "games/board/connectfour/Connect4Trigger.h"
#include "shell/GameRegistry.h"
#include "shell/MatchArt.h"
#include "shell/MatchHud.h"

namespace duel::connectfour {

namespace {

using namespace art::shapes;

// ---- the board, in board units (the board is scaled to fit the screen) --------
// Column centres 1.075 apart put the outer ones at ±3.225, the ball's drag limit.
constexpr float kColumnSpacing = Connect4Ball::kDragLimit / 3.f;
constexpr float kBallRadius = 0.45f;                  // leaves a slot's play on either side of a ball
constexpr float kRowSpacing = 2.f * kBallRadius;      // balls stack touching, so a slot is one ball high
constexpr float kRowZeroY = -2.5f * kRowSpacing;      // the six rows centred on the board
constexpr float kDividerWidth = 0.1f;                 // the walls between the slots
constexpr float kFloorThickness = 0.3f;               // the plate's frame below the bottom row
constexpr float kFloorTop = kRowZeroY - kBallRadius;  // a ball on it rests at row 0's centre
// The walls stand a little above the top row, so a falling ball is in its slot from the start.
constexpr float kDividerTop = kRowZeroY + 5.f * kRowSpacing + kBallRadius + 0.3f;
constexpr float kPlateMargin = 0.2f;                  // frame round the outer slots
constexpr float kPlateHalfWidth = 3.5f * kColumnSpacing + kDividerWidth / 2.f + kPlateMargin;
constexpr float kPlateBottom = kFloorTop - kFloorThickness;
constexpr float kPlateTop = kRowZeroY + 5.f * kRowSpacing + kBallRadius + kPlateMargin;
constexpr float kHoleRadius = 0.41f;                  // the plate's rim shows round each ball
constexpr float kBallWaitY = kDividerTop + kBallRadius + 0.15f;  // the new ball hangs just clear of the slots
constexpr float kContentTop = kBallWaitY + kBallRadius;
constexpr float kContentMiddle = (kContentTop + kPlateBottom) / 2.f;
constexpr float kContentHalfHeight = (kContentTop - kPlateBottom) / 2.f;
constexpr float kHighlightWidth = 0.98f;              // a column's light, just inside its walls
constexpr float kLineWidth = 0.24f;           // the win line through the balls: gold, neither side's colour
constexpr float kLineOutline = 0.12f;         // its dark edge, so it reads on red, on blue and on the plate
constexpr float kGlowWidth = 2.3f * kBallRadius;      // the soft band behind the win line covers the balls

// ---- fitting it to the screen (world units) ----
constexpr float kMaxBoardScale = 1.f;         // on tablets the board grows until the banners stop it
constexpr float kMinBoardScale = 0.05f;       // a screen with no room at all still gets a board
constexpr float kSideGap = 0.08f;             // between the board and the screen edge
constexpr float kVerticalRoom = 3.3f;         // half the height the board may take: the banners need the rest

// ---- physics ----
constexpr float kGravity = 30.f;              // board units per second²: a ball reaches the bottom in about 0.6 s
constexpr int kBallLayer = 8;
constexpr int kColumnLayer = 9;               // the column areas, looked up by a release

// ---- art ----
constexpr float kArtPixelsPerUnit = 150.f;    // board art a little denser than usual: it is drawn large on tablets
constexpr Color kPlateColor = Color::hex(0x5E35B1);   // purple: neither side's colour
constexpr Color kPlateDark = Color::hex(0x4527A0);
constexpr Color kInk = Color::hex(0x263238);
constexpr Color kBgDefault = Color::hex(0xD1C4E9);     // no one's turn: the board's own lavender
constexpr Color kBgRed = Color::hex(0xF5A3A1);         // red's turn
constexpr Color kBgBlue = Color::hex(0x90C4F2);        // blue's turn

// ---- interface (reference units of the 1080 x 1920 design) ----
constexpr Vec2 kBannerSize{620.f, 140.f};
constexpr float kBannerY = 0.14f;             // clear of the board and of the score in the corner
constexpr int kDrawFont = 150;                // "DRAW" reads from across the table
constexpr int kDrawGap = 880;                 // each side's "DRAW" in its own half, off the board

enum Order { kBackground = -100, kHighlight = -50, kBalls = 0, kPlate = 10, kGlow = 15, kLineEdge = 20, kLineCore = 21 };

int px(float boardUnits) { return std::max(1, static_cast<int>(std::lround(boardUnits * kArtPixelsPerUnit))); }

float columnX(int col) { return (static_cast<float>(col) - 3.f) * kColumnSpacing; }
float rowY(int row) { return kRowZeroY + static_cast<float>(row) * kRowSpacing; }

// ---- pictures ----

// A ball as seen in a slot: a darker rim, the colour, a soft highlight.
void paintBall(art::Painter& p, Vec2 c, float r, Color color) {
  p.fill(circle(c, r), art::shade(color, -0.3f));
  p.fill(circle(c, r * 0.86f), art::radialGradient(c + Vec2(-r * 0.3f, r * 0.3f), r * 1.2f, art::shade(color, 0.25f),
                                                   color));
  p.fill(circle(c + Vec2(-r * 0.35f, r * 0.38f), r * 0.2f), colors::white.withAlpha(0.55f));
}

Sprite ballSprite(Color color) {
  int d = px(2.f * kBallRadius);
  return art::paintSprite(art::SpriteKey("c4ball", d, color), d, d, [&](art::Painter& p) {
    paintBall(p, p.centre(), d * 0.5f - art::kEdgeMargin, color);
  });
}

Sprite plateSprite() {
  int w = px(2.f * kPlateHalfWidth), h = px(kPlateTop - kPlateBottom);
  return art::paintSprite(art::SpriteKey("c4plate", w, h), w, h, [&](art::Painter& p) {
    auto at = [&](float x, float y) {
      return Vec2((x + kPlateHalfWidth) * kArtPixelsPerUnit, (y - kPlateBottom) * kArtPixelsPerUnit);
    };
    art::Paint face = art::linearGradient({0.f, p.size().y}, art::shade(kPlateColor, 0.12f), {0.f, 0.f}, kPlateDark);
    art::Shape plate = roundedBox(p.centre(), p.size() * 0.5f - Vec2(2.f), 0.3f * kArtPixelsPerUnit);
    // The frame, then one slot at a time (each slot's square overlaps its
    // neighbours by a pixel, so no seam shows between them).
    Vec2 gridMin = at(columnX(0) - kColumnSpacing / 2.f, rowY(0) - kRowSpacing / 2.f);
    Vec2 gridMax = at(columnX(kColumns - 1) + kColumnSpacing / 2.f, rowY(kRows - 1) + kRowSpacing / 2.f);
    p.fill(subtract(plate, roundedBox((gridMin + gridMax) * 0.5f, (gridMax - gridMin) * 0.5f - Vec2(1.f))), face);
    const Vec2 slotHalf = Vec2(kColumnSpacing, kRowSpacing) * (kArtPixelsPerUnit / 2.f) + Vec2(1.f);
    const float hole = kHoleRadius * kArtPixelsPerUnit, rim = (kHoleRadius + 0.05f) * kArtPixelsPerUnit;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        Vec2 centre = at(columnX(c), rowY(r));
        p.fill(subtract(roundedBox(centre, slotHalf), circle(centre, hole)), face);
        p.fill(ring(centre, rim, hole), kPlateDark);
      }
    p.fill(plate.outline(8.f, art::StrokeAlign::Inside), art::shade(kPlateColor, 0.3f));
  });
}

Sprite highlightSprite() {
  int w = px(kHighlightWidth), h = px(kPlateTop - kPlateBottom);
  return art::paintSprite(art::SpriteKey("c4highlight", w, h), w, h, [&](art::Painter& p) {
    p.fill(roundedBox(p.centre(), p.size() * 0.5f - Vec2(2.f), w * 0.4f), colors::white.withAlpha(0.8f));
  });
}

// Across a band: clear at its edges, a soft white in its middle.
Sprite glowSprite() {
  return art::paintSprite(art::SpriteKey("c4glow"), 4, 64, [](art::Painter& p) {
    p.fill(roundedBox(p.centre(), p.size() * 0.5f), [](Vec2 at) {
      float across = std::abs(at.y - 32.f) / 32.f;
      return colors::white.withAlpha(0.35f * (1.f - across * across));  // the balls keep their colour under it
    });
  });
}

// Flat white, tinted with the colour of whose turn it is.
Sprite backgroundSprite() { return art::roundedBox(16, 16, 0.f, colors::white); }

Sprite banner(const std::string& key, Color side, const std::string& words) {
  Sprite plate = art::roundedBox(static_cast<int>(kBannerSize.x), static_cast<int>(kBannerSize.y), kBannerSize.y / 2.f,
                                 side, colors::white, 10.f);
  return MatchArt::labelled(key, plate, words, 72, colors::white);
}

// ---- the ball templates ----

void addLinePiece(Entity& ballEntity, int axis, float length, float degrees) {
  Entity* line = ballEntity.scene().create("Line " + std::to_string(axis), &ballEntity);
  line->transform().setLocalEuler({0.f, 0.f, degrees});
  const float edge = kLineWidth + kLineOutline;
  auto piece = [&](float width, Color color, int order) {
    auto* sr = line->add<SpriteRenderer>(art::capsule(px(length + width), px(width), color));
    sr->drawSize = Vec2(length + width, width);
    sr->orderInLayer = order;
  };
  piece(edge, kInk, kLineEdge);
  piece(kLineWidth, art::palette::gold, kLineCore);
  line->setActive(false);
}

Recipe ballTemplate(Color color) {
  return [color](Entity& e) {
    e.layer = kBallLayer;
    auto* sr = e.add<SpriteRenderer>(ballSprite(color));
    sr->drawSize = Vec2(2.f * kBallRadius);
    sr->orderInLayer = kBalls;
    auto* body = e.add<Rigidbody>(BodyType::Kinematic);  // it waits until it is dropped
    body->setFreezeRotation(true);                       // its line pieces keep their angles
    auto* collider = e.add<CircleCollider>(kBallRadius);
    collider->setFriction(0.f);
    collider->setBounciness(0.f);
    auto* ball = e.add<Connect4Ball>();
    ball->layerMask = layerBit(kColumnLayer);
    // The pieces reach the neighbouring balls' centres, so the pieces of a run join up.
    const float diagonal = std::hypot(kColumnSpacing, kRowSpacing);
    const float rising = glm::degrees(std::atan2(kRowSpacing, kColumnSpacing));
    addLinePiece(e, 0, kColumnSpacing, 0.f);
    addLinePiece(e, 1, kRowSpacing, 90.f);
    addLinePiece(e, 2, diagonal, rising);
    addLinePiece(e, 3, diagonal, 180.f - rising);
  };
}

// ---- sounds ----

ClipPtr dropSound() {
  return SoundBank::get().make("c4.drop", [] {
    Tone knock{.wave = Wave::Triangle, .hz = 700.f, .endHz = 380.f, .length = 0.05f,
               .envelope = {.attack = 0.002f, .decay = 0.06f, .sustain = 0.f, .release = 0.05f}};
    Tone click{.wave = Wave::Noise, .hz = 5000.f, .length = 0.015f, .gain = 0.35f,
               .envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0.f, .release = 0.02f}};
    return Synth::render("c4.drop", {knock, click}, 0.6f);
  });
}

ClipPtr lineSound() {
  return SoundBank::get().make("c4.line", [] {
    std::vector<Tone> notes;
    const int pitches[] = {72, 76, 79, 84};  // a rising major chord: four in a row
    for (int i = 0; i < 4; ++i)
      notes.push_back(Tone{.wave = Wave::Triangle, .hz = Synth::noteHz(pitches[i]), .at = 0.09f * i, .length = 0.14f,
                           .envelope = {.attack = 0.004f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f}});
    return Synth::render("c4.line", notes, 0.65f);
  });
}

// ---- interface helpers ----

Entity* uiChild(Scene& s, Entity* parent, const std::string& name) {
  Entity* e = s.create(name, parent);
  e->add<RectLayout>();
  return e;
}

UiImage* bannerImage(Scene& s, Entity* canvas, const std::string& name, const Sprite& sprite, float y, bool far) {
  Entity* e = uiChild(s, canvas, name);
  e->get<RectLayout>()->anchorAt({0.5f, y}, kBannerSize);
  if (far) e->transform().setLocalEuler({0.f, 0.f, 180.f});
  e->transform().setLocalScale(Vec3(0.f, 0.f, 1.f));
  auto* img = e->add<UiImage>();
  img->sprite = sprite;
  img->raycastTarget = false;
  img->setAlpha(0.f);
  return img;
}

// How big the board may be drawn: the screen's whole width, and the height
// the banners leave (the back button sits in a corner, below red's banner).
float boardScale(Scene& s, const Camera& cam) {
  float scale = std::min((cam.halfWidth() - kSideGap) / kPlateHalfWidth, kVerticalRoom / kContentHalfHeight);
  scale = std::min(scale, kMaxBoardScale);
  if (!(scale >= kMinBoardScale)) {
    Vec2 screen = s.engine().screenSize;
    DebugLog::write("Connect four: a " + std::to_string(static_cast<int>(screen.x)) + " x " +
                    std::to_string(static_cast<int>(screen.y)) +
                    " screen has no room for the board; it is drawn at its smallest");
    scale = kMinBoardScale;
  }
  return scale;
}

}  // namespace

void buildConnectFourScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kBgDefault);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);

  const float scale = boardScale(s, *cam);
  auto& physics = s.system<PhysicsWorld>();
  physics.setGravity({0.f, -kGravity * scale});
  physics.setLayersCollide(kBallLayer, kColumnLayer, false);

  Entity* bg = s.create("Background");
  bg->transform().setPosition({0.f, 0.f, 5.f});
  auto* bgSprite = bg->add<SpriteRenderer>(backgroundSprite(), kBgDefault);
  bgSprite->drawSize = Vec2(60.f, 60.f);  // wider than any screen
  bgSprite->orderInLayer = kBackground;

  Entity* board = s.create("Board");
  board->transform().setPosition({0.f, -kContentMiddle * scale, 0.f});
  board->transform().setLocalScale(Vec3(scale, scale, 1.f));

  Entity* floor = s.create("BoardFloor", board);
  floor->transform().setLocalPosition({0.f, kFloorTop - kFloorThickness / 2.f, 0.f});
  floor->add<BoxCollider>(Vec2(2.f * kPlateHalfWidth, kFloorThickness))->setFriction(0.f);
  for (int i = 0; i <= kColumns; ++i) {
    Entity* wall = s.create("Divider " + std::to_string(i), board);
    float height = kDividerTop - kFloorTop;
    wall->transform().setLocalPosition({(i - 3.5f) * kColumnSpacing, kFloorTop + height / 2.f, 0.f});
    wall->add<BoxCollider>(Vec2(kDividerWidth, height))->setFriction(0.f);
  }

  Entity* plate = s.create("Plate", board);
  plate->transform().setLocalPosition({0.f, (kPlateTop + kPlateBottom) / 2.f, 0.f});
  auto* plateSr = plate->add<SpriteRenderer>(plateSprite());
  plateSr->drawSize = Vec2(2.f * kPlateHalfWidth, kPlateTop - kPlateBottom);
  plateSr->orderInLayer = kPlate;

  Entity* ctrlEntity = s.create("Connect4Controller");
  auto* ctrl = ctrlEntity->add<Connect4Controller>();
  ctrl->redBall = ballTemplate(colors::red);
  ctrl->yellowBall = ballTemplate(colors::blue);
  ctrl->bgSprite = bgSprite;
  ctrl->bgColorDefault = kBgDefault;
  ctrl->bgColorPlayer_1 = kBgRed;
  ctrl->bgColorPlayer_2 = kBgBlue;

  // Each column's area runs the whole height of the screen, so either side
  // can let go from its own half.
  const float areaHeight = 10.f / scale + 2.f;
  for (int c = 0; c < kColumns; ++c) {
    Entity* glow = s.create("Highlight " + std::to_string(c), board);
    glow->transform().setLocalPosition({columnX(c), (kPlateTop + kPlateBottom) / 2.f, 0.f});
    auto* h = glow->add<SpriteRenderer>(highlightSprite());
    h->drawSize = Vec2(kHighlightWidth, kPlateTop - kPlateBottom);
    h->orderInLayer = kHighlight;
    h->setAlpha(0.f);
    ctrl->highlighter[c] = h;

    Entity* area = s.create("Column " + std::to_string(c), board);
    area->layer = kColumnLayer;
    area->transform().setLocalPosition({columnX(c), kContentMiddle, 0.f});
    auto* box = area->add<BoxCollider>(Vec2(kColumnSpacing, areaHeight));
    box->setSensor(true);
    box->setEnabled(false);  // until the round starts
    auto* trigger = area->add<Connect4Trigger>();
    trigger->col = c;
    ctrl->Triggers[c] = trigger;
  }

  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      Entity* slot = s.create("Slot " + std::to_string(r) + " " + std::to_string(c), board);
      slot->transform().setLocalPosition({columnX(c), rowY(r), 0.f});
      ctrl->slots[r][c] = slot;
    }

  Entity* parent = s.create("BallParent", board);
  parent->transform().setLocalPosition({0.f, kBallWaitY, 0.f});
  ctrl->ballParent = parent;

  Entity* glowLine = s.create("WinLine", board);
  auto* line = glowLine->add<LineRenderer>();
  line->setWidth(kGlowWidth * scale);
  line->texture = glowSprite().texture;
  line->orderInLayer = kGlow;
  glowLine->setActive(false);
  ctrl->winLine = line;

  auto* bot = s.create("Connect4Bot")->add<Connect4Bot>();
  bot->_connect4Controller = ctrl;
  ctrl->_Connect4Bot = bot;

  // Turn banners: red's faces the near side, blue's the far side.
  Entity* ui = s.create("Connect4Canvas");
  auto* canvas = ui->add<Canvas>();
  canvas->sortOrder = 5;  // under the match panels
  ctrl->RedTurnImg = bannerImage(s, ui, "RedTurnImg", banner("c4.redTurn", colors::red, "RED'S TURN"), kBannerY, false);
  ctrl->BlueTurnImg =
      bannerImage(s, ui, "BlueTurnImg", banner("c4.blueTurn", colors::blue, "BLUE'S TURN"), 1.f - kBannerY, true);
  // The bot reads nothing: its banner faces red.
  ctrl->BotTurnImg = bannerImage(s, ui, "BotTurnImg", banner("c4.botTurn", colors::blue, "BOT'S TURN"), 1.f - kBannerY, false);

  Entity* fadeRoot = s.create("FadeCanvas");
  fadeRoot->add<Canvas>()->sortOrder = 20;  // over everything, the match panels too
  Entity* fade = uiChild(s, fadeRoot, "FadePanel");
  fade->get<RectLayout>()->stretch();
  auto* fadeImg = fade->add<UiImage>();
  fadeImg->color = kInk.withAlpha(0.f);
  fadeImg->raycastTarget = false;
  Entity* words = uiChild(s, fade, "DrawWords");
  const Sprite draw = MatchArt::facingBoth("c4.draw", MatchArt::word("DRAW", kDrawFont), kDrawGap);
  words->get<RectLayout>()->anchorAt({0.5f, 0.5f}, draw.pixelSize());
  auto* drawImg = words->add<UiImage>();
  drawImg->sprite = draw;
  drawImg->raycastTarget = false;
  words->setActive(false);
  fade->setActive(false);

  Entity* managerEntity = s.create("Connect4Manager");
  auto* manager = managerEntity->add<Connect4Manager>();
  hud.wire(*manager);
  manager->_connect4Controller = ctrl;
  manager->_connect4Bot = bot;
  manager->FadePanel = fadeImg;
  manager->DrawWords = words;
  manager->CellSound = managerEntity->add<AudioSource>(dropSound());
  manager->LineMatchSound = managerEntity->add<AudioSource>(lineSound());
  manager->RefuseSound = managerEntity->add<AudioSource>(SoundBank::get().stock(StockSound::Miss));
  ctrl->_connect4Manager = manager;
}

// ---- catalogue pictures ---------------------------------------------------------

namespace {

// Rows top first: 'R' red, 'Y' blue, '.' empty.
using BoardPicture = std::array<const char*, kRows>;

void stampImage(Image& dst, const Image& src, Vec2 centre, Color tint, bool tintOnly) {
  int x0 = static_cast<int>(std::lround(centre.x - src.width / 2.f));
  int y0 = static_cast<int>(std::lround(dst.height - centre.y - src.height / 2.f));
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      Color c = src.pixel(x, y);
      if (c.a <= 0.f) continue;
      if (tintOnly) dst.blendPixel(x0 + x, y0 + y, tint, c.a);
      else dst.blendPixel(x0 + x, y0 + y, c);
    }
}

void words(art::Painter& p, const std::string& text, int size, Vec2 centre, Color color, int wrap = 0) {
  if (TexturePtr t = TextRenderer::render(text, size, TextRenderer::kBoldFont, wrap, AlignX::Centre))
    stampImage(p.image(), t->image(), centre, color, true);
}

void hand(art::Painter& p, int size, Vec2 centre) {
  Sprite s = art::hand(size);
  if (s.texture) stampImage(p.image(), s.texture->image(), centre, colors::white, false);
}

Vec2 cellCentre(Vec2 boardCentre, float cell, int row, int col) {
  return boardCentre + Vec2((col - 3.f) * cell, (row - 2.5f) * cell);
}

// A small board with its balls; `line` joins two cells (row, col) of a win.
void paintBoard(art::Painter& p, Vec2 centre, float cell, const BoardPicture& rows,
                std::optional<std::array<int, 4>> line = std::nullopt) {
  Vec2 half(3.5f * cell + cell * 0.22f, 3.f * cell + cell * 0.22f);
  art::Shape plate = roundedBox(centre, half, cell * 0.3f);
  p.shadow(plate, {0.f, -cell * 0.08f}, cell * 0.1f, Color(0.f, 0.f, 0.f, 0.3f));
  p.fill(plate, art::linearGradient(centre + Vec2(0.f, half.y), art::shade(kPlateColor, 0.12f), centre - Vec2(0.f, half.y),
                                    kPlateDark));
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      Vec2 at = cellCentre(centre, cell, r, c);
      char mark = rows[kRows - 1 - r][c];
      float radius = cell * 0.4f;
      if (mark == 'R') paintBall(p, at, radius, colors::red);
      else if (mark == 'Y') paintBall(p, at, radius, colors::blue);
      else p.fill(circle(at, radius), Color::hex(0xEDE7F6));
    }
  if (line) {
    Vec2 a = cellCentre(centre, cell, (*line)[0], (*line)[1]), b = cellCentre(centre, cell, (*line)[2], (*line)[3]);
    p.fill(capsule(a, b, cell * 0.13f), kInk);
    p.fill(capsule(a, b, cell * 0.08f), colors::white);
  }
}

Sprite buttonPicture() {
  return art::paintSprite(art::SpriteKey("c4button"), 400, 400, [](art::Painter& p) {
    const BoardPicture rows = {".......", ".......", "...Y...", "..RYY..", ".RYRY..", "RRRRYY."};
    paintBoard(p, {200.f, 170.f}, 52.f, rows, std::array<int, 4>{0, 0, 0, 3});
    paintBall(p, {252.f, 355.f}, 22.f, colors::blue);
    p.fill(arrow({252.f, 330.f}, {252.f, 318.f}, 8.f, 12.f, 22.f), kInk);
  });
}

Sprite infoPicture() {
  return art::paintSprite(art::SpriteKey("c4info"), 800, 600, [](art::Painter& p) {
    const BoardPicture rows = {".......", ".......", ".......", ".......", "...Y...", "..RRY.."};
    Vec2 boardCentre{215.f, 235.f};
    const float cell = 54.f;
    paintBoard(p, boardCentre, cell, rows);
    // The ball over a column, dragged sideways by a finger, then let go.
    Vec2 ballAt = cellCentre(boardCentre, cell, 6, 4) + Vec2(0.f, 22.f);
    p.fill(arrow(ballAt + Vec2(-40.f, 0.f), ballAt + Vec2(-150.f, 0.f), 10.f, 22.f, 34.f), kInk);
    p.fill(arrow(ballAt + Vec2(40.f, 0.f), ballAt + Vec2(150.f, 0.f), 10.f, 22.f, 34.f), kInk);
    paintBall(p, ballAt, cell * 0.42f, colors::red);
    hand(p, 90, ballAt + Vec2(22.f, 58.f));
    p.fill(arrow(ballAt - Vec2(0.f, 30.f), ballAt - Vec2(0.f, 78.f), 10.f, 20.f, 32.f), colors::white);
    words(p, "Drag the ball over a column", 38, {600.f, 470.f}, kInk, 360);
    words(p, "Let go: it drops", 38, {600.f, 355.f}, kInk, 360);
    words(p, "Four in a row wins!", 44, {600.f, 250.f}, kPlateDark, 360);
    paintBall(p, {470.f, 120.f}, 26.f, colors::red);
    words(p, "Red starts", 34, {600.f, 120.f}, colors::red);
    paintBall(p, {470.f, 55.f}, 26.f, colors::blue);
    words(p, "Blue", 34, {575.f, 55.f}, colors::blue);
  });
}

Sprite backgroundPicture() {
  return art::paintSprite(art::SpriteKey("c4panel"), 940, 1500, [](art::Painter& p) {
    p.fill(roundedBox(p.centre(), p.size() * 0.5f, 0.f),
           art::linearGradient({0.f, 1500.f}, Color::hex(0xEDE7F6), {0.f, 0.f}, Color::hex(0xB39DDB)));
    for (int r = 0; r < 15; ++r)
      for (int c = 0; c < 9; ++c) {
        Color dot = ((r + c) % 3 == 0 ? colors::red : (r + c) % 3 == 1 ? colors::blue : kPlateColor).withAlpha(0.12f);
        p.fill(circle({55.f + c * 104.f + (r % 2) * 52.f, 50.f + r * 100.f}, 30.f), dot);
      }
  });
}

// One step of a round: a board, the ball above it and a caption.
Sprite tutorialFrame(int index, const BoardPicture& rows, Color turn, std::optional<Vec2> ball, Color ballColor,
                     bool drag, bool drop, const std::string& caption, std::optional<std::array<int, 4>> line) {
  return art::paintSprite(art::SpriteKey("c4tutorial", index), 800, 1120, [&](art::Painter& p) {
    p.fill(roundedBox(p.centre(), p.size() * 0.5f, 40.f), art::shade(turn, 0.55f));
    Vec2 boardCentre{400.f, 520.f};
    const float cell = 96.f;
    paintBoard(p, boardCentre, cell, rows, line);
    if (ball) {
      Vec2 at = cellCentre(boardCentre, cell, 6, 0) + Vec2(ball->x * cell, 40.f);
      if (drag) {
        p.fill(arrow(at + Vec2(-60.f, 0.f), at + Vec2(-180.f, 0.f), 14.f, 30.f, 44.f), kInk);
        p.fill(arrow(at + Vec2(60.f, 0.f), at + Vec2(180.f, 0.f), 14.f, 30.f, 44.f), kInk);
        hand(p, 130, at + Vec2(30.f, 80.f));
      }
      paintBall(p, at, cell * 0.42f, ballColor);
      if (drop) p.fill(arrow(at - Vec2(0.f, 50.f), at - Vec2(0.f, 130.f), 16.f, 32.f, 50.f), colors::white);
    }
    words(p, caption, 62, {400.f, 120.f}, kInk, 720);
  });
}

CatalogueArt makeConnectFourArt() {
  CatalogueArt art;
  art.button = buttonPicture();
  Sprite titlePlate = art::roundedBox(720, 220, 70.f, kPlateColor, colors::white, 10.f);
  art.title = MatchArt::labelled("c4.title", titlePlate, "Connect Four", 84, colors::white);
  art.info = infoPicture();
  art.background = backgroundPicture();
  const BoardPicture empty = {".......", ".......", ".......", ".......", ".......", "......."};
  const BoardPicture first = {".......", ".......", ".......", ".......", ".......", "...R..."};
  const BoardPicture middle = {".......", ".......", ".......", "...Y...", "...RY..", "..RRY.Y"};
  const BoardPicture won = {".......", ".......", ".......", "...Y...", "...RY..", ".RRRRYY"};
  art.tutorial = {
      tutorialFrame(0, empty, colors::red, Vec2(1.f, 0.f), colors::red, true, false, "Drag the ball", std::nullopt),
      tutorialFrame(1, empty, colors::red, Vec2(3.f, 0.f), colors::red, false, true, "Let go over a column",
                    std::nullopt),
      tutorialFrame(2, first, colors::blue, Vec2(4.f, 0.f), colors::blue, true, false, "Take turns", std::nullopt),
      tutorialFrame(3, middle, colors::red, Vec2(1.f, 0.f), colors::red, false, true, "Line them up", std::nullopt),
      tutorialFrame(4, won, colors::red, std::nullopt, colors::red, false, false, "Four in a row wins!",
                    std::array<int, 4>{0, 1, 0, 4}),
  };
  return art;
}

const bool registered =
    GameRegistry::add({"ConnectFour", "Connect Four", "board", buildConnectFourScene, makeConnectFourArt, buttonPicture,
                        "Take turns, red first: drag your ball over a column and let go to drop it. "
                        "Four of your balls in a row, across, down or corner to corner, win."});

}  // namespace

}  // namespace duel::connectfour
