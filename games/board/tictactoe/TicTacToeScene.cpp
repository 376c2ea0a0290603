// The tic-tac-toe scene: one board in the middle of the table that both
// sides reach, red crosses against blue noughts, and the catalogue pictures.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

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
#include "engine/ui/TextRenderer.h"
#include "engine/ui/TextStamp.h"
#include "engine/ui/UiImage.h"
#include "games/board/tictactoe/TicTacToeBot.h"
#include "games/board/tictactoe/TicTacToeCell.h"
#include "games/board/tictactoe/TicTacToeController.h"
#include "games/board/tictactoe/TicTacToeManager.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"
#include "shell/MatchArt.h"
#include "shell/MatchHud.h"
#include "shell/MultiRez.h"

namespace duel::tictactoe {

namespace {

namespace shapes = art::shapes;

// ---- scene values ---------------------------------------------------------

// World units (the camera shows 10 of height).
constexpr float kCameraSize = 5.f;
// The paper takes the whole width but for a margin at each edge; on tablets
// and wide screens the turn banners above and below set the limit instead.
constexpr float kScreenFill = 0.96f;
// The paper around the cells, as a share of the cells' side, and the
// picture holding it with room for its shadow.
constexpr float kPaperScale = 1.08f;
constexpr float kPaperPictureScale = 1.16f;
// Space between the paper's edge and a turn banner.
constexpr float kBannerGap = 0.15f;
// A mark fills most of its cell but keeps clear of the grid lines.
constexpr float kMarkShare = 0.7f;
// The empty square: a pad a little smaller than the cell, so the grid shows.
constexpr float kPadShare = 0.84f;
// Win lines run across three cells and a bit beyond the outer marks.
constexpr float kWinLineCells = 2.7f;
constexpr float kWinLineWidth = 0.18f;

// Colours: the background says whose turn it is; light enough that the
// marks, the scores and the banners stay readable on it.
constexpr Color kBgDefault = Color::hex(0xB0BEC5);  // nobody's turn: the round is over
constexpr Color kBgRed = Color::hex(0xE57373);
constexpr Color kBgBlue = Color::hex(0x64B5F6);
constexpr Color kPaper = Color::hex(0xFAFAFA);
constexpr Color kGrid = Color::hex(0x90A4AE);
constexpr Color kPad = Color::hex(0xECEFF1);
constexpr Color kInk = Color::hex(0x263238);
constexpr Color kGold = Color::hex(0xFFC107);

// Interface, in reference units of the 1080 × 1920 design. The banners sit
// between the board and each player's edge, blue's turned to face across.
constexpr Vec2 kBannerSize{720.f, 170.f};
// Near each player's edge, just clear of the scores and the back button in
// the corners, so the board between them can be large.
constexpr float kRedBannerY = 0.14f;
constexpr float kBlueBannerY = 0.86f;
constexpr Vec2 kDrawNoticeSize{720.f, 170.f};  // one side's notice
constexpr int kDrawNoticeGap = 20;
constexpr int kCanvasOrder = 5;  // under the shared match panels (10)

// Texture pixels.
constexpr int kMarkPx = 256;   // painted larger than shown, so they stay crisp on big screens
// The paper is flat colour, so 512 px stay sharp even on a tablet; pictures
// much larger than that, drawn this large, come out torn in the offscreen
// (software) renderer.
constexpr int kBoardPx = 512;
constexpr int kLinePx = 56;

// ---- painting helpers ---------------------------------------------------------

// Blends `src` into `dst` centred on a painter point (origin bottom-left, y up).
void blit(Image& dst, const Image& src, Vec2 centre) {
  int left = static_cast<int>(std::lround(centre.x - src.width * 0.5f));
  int top = static_cast<int>(std::lround(dst.height - centre.y - src.height * 0.5f));
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) dst.blendPixel(left + x, top + y, src.pixel(x, y));
}


art::Shape crossShape(Vec2 c, float size) {
  float k = size * 0.27f, w = size * 0.07f;
  return art::unite(shapes::capsule(c + Vec2(-k, -k), c + Vec2(k, k), w), shapes::capsule(c + Vec2(-k, k), c + Vec2(k, -k), w));
}

art::Shape noughtShape(Vec2 c, float size) { return shapes::ring(c, size * 0.34f, size * 0.22f); }

// A board as the catalogue shows it. `rows` are three strings from the top
// row down, 'X' red, 'O' blue, anything else empty; `winLine` is a win-line
// index (-1: none); `tapAt` puts a tapping hand on a cell (x, y; -1: none).
struct BoardPicture {
  std::array<const char*, 3> rows{"...", "...", "..."};
  int winLine = -1;
  glm::ivec2 tapAt{-1, -1};
};

Vec2 cellCentre(Vec2 centre, float cell, int x, int y) { return centre + Vec2((x - 1) * cell, (y - 1) * cell); }

void paintBoard(art::Painter& p, Vec2 centre, float side, const BoardPicture& b) {
  const float cell = side / 3.f;
  art::Shape paper = shapes::roundedBox(centre, Vec2(side * kPaperScale * 0.5f), side * 0.07f);
  p.shadow(paper, {0.f, -side * 0.02f}, side * 0.03f, kInk.withAlpha(0.35f));
  p.fill(paper, kPaper);
  const float reach = side * 0.46f, width = std::max(2.f, side * 0.012f);
  for (float d : {-cell * 0.5f, cell * 0.5f}) {
    p.fill(shapes::capsule(centre + Vec2(d, -reach), centre + Vec2(d, reach), width), kGrid);
    p.fill(shapes::capsule(centre + Vec2(-reach, d), centre + Vec2(reach, d), width), kGrid);
  }
  for (int r = 0; r < 3; ++r)
    for (int x = 0; x < 3; ++x) {
      Vec2 c = cellCentre(centre, cell, x, 2 - r);
      char m = b.rows[static_cast<std::size_t>(r)][x];
      if (m == 'X') p.fill(crossShape(c, cell), colors::red);
      if (m == 'O') p.fill(noughtShape(c, cell), colors::blue);
    }
  if (b.winLine >= 0) {
    static constexpr std::array<std::array<int, 4>, 8> ends{{{0, 0, 2, 0}, {0, 1, 2, 1}, {0, 2, 2, 2}, {0, 0, 0, 2},
                                                             {1, 0, 1, 2}, {2, 0, 2, 2}, {0, 0, 2, 2}, {0, 2, 2, 0}}};
    const auto& e = ends[static_cast<std::size_t>(b.winLine)];
    Vec2 a = cellCentre(centre, cell, e[0], e[1]), z = cellCentre(centre, cell, e[2], e[3]);
    Vec2 out = glm::normalize(z - a) * cell * 0.3f;
    art::Shape line = shapes::capsule(a - out, z + out, cell * 0.07f);
    p.fill(line.offset(cell * 0.03f), kInk);
    p.fill(line, kGold);
  }
  if (b.tapAt.x >= 0) {
    Vec2 at = cellCentre(centre, cell, b.tapAt.x, b.tapAt.y);
    p.fill(shapes::ring(at, cell * 0.36f, cell * 0.28f), kInk.withAlpha(0.5f));
    int handPx = static_cast<int>(cell * 1.2f);
    blit(p.image(), art::hand(handPx).texture->image(), at + Vec2(cell * 0.15f, -cell * 0.5f));
  }
}

Sprite boardPicture(const std::string& key, int px, const BoardPicture& b) {
  return art::paintSprite("tictactoe:" + key, px, px, [&](art::Painter& p) {
    paintBoard(p, p.centre(), px / kPaperScale * 0.92f, b);
  });
}

// ---- the scene's own pictures ---------------------------------------------------

Sprite paperSprite() {
  return art::paintSprite("tictactoe:paper", kBoardPx, kBoardPx, [](art::Painter& p) {
    float side = kBoardPx / kPaperPictureScale;
    BoardPicture empty;
    paintBoard(p, p.centre(), side, empty);
  });
}

// Gold with a dark edge, so it reads over red, blue and the white paper.
Sprite winLineSprite(int lengthPx) {
  return art::paintSprite(art::SpriteKey("tictactoe:line", lengthPx), lengthPx, kLinePx, [lengthPx](art::Painter& p) {
    float r = kLinePx * 0.5f - 2.f;
    Vec2 a{r + 2.f, p.centre().y}, b{lengthPx - r - 2.f, p.centre().y};
    p.fill(shapes::capsule(a, b, r), kInk);
    p.fill(shapes::capsule(a, b, r * 0.62f), kGold);
  });
}

Sprite bannerSprite(const std::string& key, Color side, const std::string& text) {
  return MatchArt::labelled("tictactoe:banner:" + key,
                            art::roundedBox(static_cast<int>(kBannerSize.x), static_cast<int>(kBannerSize.y), 85.f,
                                            side, colors::white, 10.f),
                            text, 84, colors::white);
}

// "DRAW!" for each side of the table, over the middle of the full board.
Sprite drawNoticeSprite() {
  const int w = static_cast<int>(kDrawNoticeSize.x), h = static_cast<int>(kDrawNoticeSize.y);
  Sprite plate = art::roundedBox(w, h, 60.f, kInk.withAlpha(0.88f));
  return MatchArt::facingBoth("tictactoe:draw", MatchArt::labelled("tictactoe:drawplate", plate, "DRAW!", 120, colors::white),
                              kDrawNoticeGap);
}

ClipPtr markClip() {
  return SoundBank::get().make("tictactoe-mark", [] {
    // A short wooden knock with a click on top.
    Tone knock{.wave = Wave::Triangle, .hz = 720.f, .endHz = 420.f, .length = 0.05f, .gain = 1.f,
               .envelope = {0.002f, 0.06f, 0.f, 0.05f}};
    Tone click{.wave = Wave::Noise, .hz = 4000.f, .length = 0.01f, .gain = 0.3f,
               .envelope = {0.001f, 0.02f, 0.f, 0.02f}};
    return Synth::render("tictactoe-mark", {knock, click}, 0.6f);
  });
}

ClipPtr lineClip() {
  return SoundBank::get().make("tictactoe-line", [] {
    std::vector<Tone> notes;
    const int pitches[3] = {72, 76, 79};  // a bright major chord, one note after the other
    for (int i = 0; i < 3; ++i) {
      notes.push_back({.wave = Wave::Triangle, .hz = Synth::noteHz(pitches[i]), .at = i * 0.07f, .length = 0.12f,
                       .gain = 0.8f, .envelope = {0.005f, 0.1f, 0.5f, 0.15f}});
    }
    return Synth::render("tictactoe-line", notes, 0.65f);
  });
}

// ---- layout -----------------------------------------------------------------

// The side of the cells' square: as wide as the screen allows and as tall
// as the turn banners leave room for (the back button sits in a corner,
// below the red banner's row).
float boardSide(const Camera& cam, const UiImage& redBanner, const UiImage& blueBanner) {
  const float byWidth = 2.f * cam.halfWidth() * kScreenFill / kPaperPictureScale;
  Vec4 red = redBanner.entity().get<RectLayout>()->screenRect();
  Vec4 blue = blueBanner.entity().get<RectLayout>()->screenRect();
  const float room = std::min(-cam.screenToWorld(Vec2(red.x, red.y + red.w)).y, cam.screenToWorld(Vec2(blue.x, blue.y)).y);
  const float byHeight = 2.f * (room - kBannerGap) / kPaperScale;
  return std::max(0.1f, std::min(byWidth, byHeight));
}

Entity* picture(Scene& s, Entity* parent, const std::string& name, const Sprite& sprite, float size, int order) {
  Entity* e = s.create(name, parent);
  auto* r = e->add<SpriteRenderer>(sprite);
  r->drawSize = Vec2(size);
  r->orderInLayer = order;
  e->transform().setLocalScale(Vec3(0.f));
  e->setActive(false);
  return e;
}

UiImage* uiImage(Scene& s, Entity* parent, const std::string& name, const Sprite& sprite, Vec2 anchor, Vec2 size) {
  Entity* e = s.create(name, parent);
  e->add<RectLayout>()->anchorAt(anchor, size);
  auto* img = e->add<UiImage>();
  img->sprite = sprite;
  img->raycastTarget = false;  // the board under it keeps its touches
  return img;
}

}  // namespace

void buildTicTacToeScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kBgDefault, kCameraSize);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  Entity* ui = s.create("TicTacToeCanvas");
  auto* canvas = ui->add<Canvas>();
  canvas->sortOrder = kCanvasOrder;
  ui->add<MultiRez>(Ref<Canvas>(canvas));
  ui->add<MultiRez2>(Ref<Canvas>(canvas));
  UiImage* redTurn = uiImage(s, ui, "RedTurnObj", bannerSprite("red", colors::red, "RED'S TURN"), {0.5f, kRedBannerY},
                             kBannerSize);
  // Blue's banner faces blue across the table; the bot's faces red, who is
  // the one waiting for it.
  const bool againstBot = !GameManager::Instance().IsPlayerVsPlayer;
  UiImage* blueTurn =
      uiImage(s, ui, "BlueTurnObj",
              againstBot ? bannerSprite("bot", colors::blue, "BOT'S TURN") : bannerSprite("blue", colors::blue, "BLUE'S TURN"),
              {0.5f, kBlueBannerY}, kBannerSize);
  if (!againstBot) blueTurn->entity().transform().setLocalEuler({0.f, 0.f, 180.f});
  for (UiImage* banner : {redTurn, blueTurn}) banner->setAlpha(0.f);  // shown by the first turn's pop
  const Sprite drawSprite = drawNoticeSprite();
  const float side = boardSide(*cam, *redTurn, *blueTurn);
  const float cell = side / 3.f;

  Entity* bg = s.create("Background");
  // Wider and taller than the view; the sprite's clear edge stays off screen.
  auto* bgSprite = bg->add<SpriteRenderer>(art::roundedBox(64, 64, 0.f, colors::white), kBgDefault);
  bgSprite->drawSize = Vec2(2.f * cam->halfWidth() + 2.f, 2.f * cam->size + 2.f);
  bgSprite->orderInLayer = -10;

  Entity* boardEntity = s.create("Board");
  auto* paper = boardEntity->add<SpriteRenderer>(paperSprite());
  paper->drawSize = Vec2(side * kPaperPictureScale);

  auto* manager = s.create("TicTacToeManager")->add<TicTacToeManager>();
  auto* controller = s.create("TicTacToeController")->add<TicTacToeController>();
  auto* bot = s.create("TicTacToeBot")->add<TicTacToeBot>();

  const Sprite redMark = art::cross(kMarkPx, colors::red);
  const Sprite blueMark = art::nought(kMarkPx, colors::blue);
  const Sprite pad = art::roundedBox(200, 200, 40.f, kPad);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) {
      Entity* e = s.create("Cell_" + std::to_string(x) + "_" + std::to_string(y), boardEntity);
      e->transform().setLocalPosition({(x - 1) * cell, (y - 1) * cell, 0.f});
      // The whole square takes the touch, so there is no dead gap between cells.
      e->add<BoxCollider>(Vec2(cell))->setEnabled(false);
      auto* c = e->add<TicTacToeCell>();
      c->x = x;
      c->y = y;
      c->_ticTacToeController = controller;
      c->defaultSprite = picture(s, e, "Empty", pad, cell * kPadShare, 1);
      c->player1Sprite = picture(s, e, "Red", redMark, cell * kMarkShare, 2);
      c->player2Sprite = picture(s, e, "Blue", blueMark, cell * kMarkShare, 2);
      controller->cells.push_back(e);
    }

  const float straight = cell * kWinLineCells;
  const float diagonal = straight * std::sqrt(2.f);
  for (int i = 0; i < 8; ++i) {
    bool isDiagonal = i >= 6;
    float length = isDiagonal ? diagonal : straight;
    Entity* e = s.create("WinLine_" + std::to_string(i), boardEntity);
    auto* r = e->add<SpriteRenderer>(winLineSprite(static_cast<int>(length / kWinLineWidth * kLinePx)));
    r->drawSize = Vec2(length, kWinLineWidth);
    r->orderInLayer = 3;
    if (i < 3) e->transform().setLocalPosition({0.f, (i - 1) * cell, 0.f});
    else if (i < 6) {
      e->transform().setLocalPosition({(i - 4) * cell, 0.f, 0.f});
      e->transform().setLocalEuler({0.f, 0.f, 90.f});
    } else {
      e->transform().setLocalEuler({0.f, 0.f, i == 6 ? 45.f : -45.f});
    }
    e->setActive(false);
    controller->winLines[static_cast<std::size_t>(i)] = e;
  }

  UiImage* drawNotice = uiImage(s, ui, "FadePanel", drawSprite, {0.5f, 0.5f}, drawSprite.pixelSize());
  drawNotice->entity().setActive(false);

  Entity* audio = s.create("TicTacToeAudio");
  auto* cellSound = audio->add<AudioSource>(markClip());
  auto* lineSound = audio->add<AudioSource>(lineClip());

  hud.wire(*manager);
  manager->_ticTacToeController = controller;
  manager->RedTurnObj = &redTurn->entity();
  manager->BlueTurnObj = &blueTurn->entity();
  manager->FadePanel = drawNotice;
  manager->CellSound = cellSound;
  manager->LineMatchSound = lineSound;

  controller->_ticTacToeManager = manager;
  controller->aiController = bot;
  controller->bgSprite = bgSprite;
  controller->bgColorDefault = kBgDefault;
  controller->bgColorPlayer_1 = kBgRed;
  controller->bgColorPlayer_2 = kBgBlue;
  controller->RedTurnImg = redTurn;
  controller->BlueTurnImg = blueTurn;

  bot->gameController = controller;
}

Sprite makeTicTacToeButton() {
  return art::paintSprite("tictactoe:button", 400, 400, [](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), Vec2(196.f), 56.f),
           art::linearGradient({0.f, 0.f}, colors::red, {400.f, 400.f}, colors::blue));
    BoardPicture b{{"X.O", "OX.", "..X"}, 7};
    paintBoard(p, p.centre(), 280.f, b);
  });
}

CatalogueArt makeTicTacToeArt() {
  CatalogueArt a;
  a.button = makeTicTacToeButton();

  a.title = MatchArt::titleCard("tictactoe", "TIC TAC TOE", 92, [](art::Painter& p, const art::Shape&) {
    p.fill(crossShape({110.f, 130.f}, 190.f), colors::red);
    p.fill(noughtShape({990.f, 130.f}, 190.f), colors::blue);
  });

  a.info = art::paintSprite("tictactoe:info", 800, 1100, [](art::Painter& p) {
    Image& img = p.image();
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), kPaper);
    p.fill(shapes::roundedBox({400.f, 1020.f}, {380.f, 62.f}, 40.f), colors::blue);
    stampWords(img, "BLUE PLAYS O", 60, {400.f, 1020.f}, colors::white);
    stampWords(img, "TAKE TURNS:\nTAP AN EMPTY SQUARE", 46, {400.f, 880.f}, kInk);
    BoardPicture b{{".OO", ".X.", "X.."}, -1, {2, 0}};
    paintBoard(p, {400.f, 540.f}, 440.f, b);
    stampWords(img, "3 IN A ROW WINS!", 58, {400.f, 230.f}, kInk);
    p.fill(shapes::roundedBox({400.f, 80.f}, {380.f, 62.f}, 40.f), colors::red);
    stampWords(img, "RED PLAYS X, FIRST", 56, {400.f, 80.f}, colors::white);
  });

  a.background = art::gradientBox(540, 960, kBgBlue, kBgRed);

  // A round: red takes the centre, sets up two threats and completes the diagonal.
  a.tutorial = {
      boardPicture("tutorial1", 400, {{"...", "...", "..."}, -1, {1, 1}}),
      boardPicture("tutorial2", 400, {{".O.", ".X.", "..."}, -1, {0, 0}}),
      boardPicture("tutorial3", 400, {{".OO", ".X.", "X.."}, -1, {2, 0}}),
      boardPicture("tutorial4", 400, {{".OO", ".X.", "XOX"}, -1, {0, 2}}),
      boardPicture("tutorial5", 400, {{"XOO", ".X.", "XOX"}, 7}),
  };
  return a;
}

namespace {
[[maybe_unused]] const bool registered =
    GameRegistry::add({"TicTacToe", "Tic Tac Toe", "board", buildTicTacToeScene, makeTicTacToeArt, makeTicTacToeButton,
                        "Take turns tapping an empty square: red plays X and goes first, blue plays O. "
                        "Three of your marks in a row, across, down or corner to corner, win."});
}  // namespace

}  // namespace duel::tictactoe
