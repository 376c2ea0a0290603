// The Ludo scene: the board in the middle of the table with its two yards
// (red's at red's left hand, blue's at blue's), a tray with a die at each
// player's edge, the turn colours, the sounds, and the catalogue pictures.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/Sprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextStamp.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "games/board/ludo/LudoAI.h"
#include "games/board/ludo/LudoBoard.h"
#include "games/board/ludo/LudoDice.h"
#include "games/board/ludo/LudoManager.h"
#include "games/board/ludo/LudoPictures.h"
#include "games/board/ludo/LudoPlayer.h"
#include "games/board/ludo/LudoToken.h"
#include "games/board/ludo/LudoWayPoint.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"
#include "shell/MatchArt.h"
#include "shell/MatchHud.h"
#include "shell/MultiRez.h"

namespace duel::ludo {

namespace {

namespace shapes = art::shapes;
using namespace LudoPictures;

// ---- the table, in world units (the camera shows 10 of height) ------------------

constexpr float kCameraSize = 5.f;
// The board keeps this far from the back button and from the right edge.
constexpr float kBackButtonGap = 0.12f;
constexpr float kEdgeGap = 0.08f;
// Each player's edge keeps at least this much height for its tray, so a
// tablet's board leaves room for the dice.
constexpr float kTrayBand = 1.9f;
// Below this the squares get smaller than a fingertip can pick; the board
// then takes the whole width and may reach under the back button.
constexpr float kMinBoardSide = 3.6f;
// The tray: as wide as the board allows, the die big enough for a thumb.
constexpr float kTrayMaxWidth = 4.6f;
constexpr float kTrayHeight = 1.4f;
constexpr float kDieSize = 1.05f;
// Across the tray: the side's name on the left, the die in the middle,
// "ROLL!" or "MOVE!" on the right, as shares of the tray's width.
constexpr float kNameX = -0.3f;
constexpr float kRollWordX = 0.3f;
constexpr float kWordHeight = 0.42f;

// ---- the board, in squares ---------------------------------------------------------

// A token fills most of its square; its touch area is larger than the token
// (only tokens that may move take touches, so neighbours rarely compete).
constexpr float kTokenSize = 0.8f;
constexpr float kTokenTouchRadius = 0.75f;
constexpr float kRingSize = 1.12f;
constexpr float kRingPulse = 1.18f;
constexpr float kRingPulseSeconds = 0.45f;
constexpr float kGoalMarkSize = 0.9f;
constexpr float kMarkSize = 0.72f;  // stars and start arrows
// Slots of tokens sharing a square: two side by side, three in a triangle,
// four in a square, up to eight on a 3 × 3 grid; smaller as they crowd.
struct SlotLayout {
  float scale;
  std::vector<Vec2> spots;
};
const std::array<SlotLayout, 8>& slotLayouts() {
  static const std::array<SlotLayout, 8> layouts = [] {
    std::array<SlotLayout, 8> out;
    out[0] = {1.f, {{0.f, 0.f}}};
    out[1] = {0.62f, {{-0.22f, 0.f}, {0.22f, 0.f}}};
    out[2] = {0.55f, {{-0.22f, 0.14f}, {0.22f, 0.14f}, {0.f, -0.2f}}};
    out[3] = {0.5f, {{-0.22f, 0.22f}, {0.22f, 0.22f}, {-0.22f, -0.22f}, {0.22f, -0.22f}}};
    const std::array<Vec2, 8> grid{{{-0.3f, 0.3f}, {0.f, 0.3f}, {0.3f, 0.3f}, {-0.3f, 0.f}, {0.3f, 0.f},
                                    {-0.3f, -0.3f}, {0.f, -0.3f}, {0.3f, -0.3f}}};
    for (int k = 5; k <= 8; ++k) out[k - 1] = {0.38f, std::vector<Vec2>(grid.begin(), grid.begin() + k)};
    return out;
  }();
  return layouts;
}

// ---- colours -------------------------------------------------------------------

// The table takes the colour of the side to roll: soft enough for the board
// and the dice to stand out.
constexpr Color kBgDefault = Color::hex(0xB0BEC5);
constexpr Color kBgRed = Color::hex(0xEF9A9A);
constexpr Color kBgBlue = Color::hex(0x90CAF9);

// ---- texture pixels --------------------------------------------------------------

// The board is flat colour; 1024 px stay sharp on a tablet's 1500-px board.
constexpr int kBoardPx = 1024;
constexpr int kDiePx = 200;
constexpr int kTrayPx = 120;  // per world unit of tray
constexpr int kWordPx = 90;

constexpr int kCanvasOrder = 5;  // under the shared match panels (10)

// Drawing order inside the world.
constexpr int kOrderBackground = -20;
constexpr int kOrderBoard = -5;
constexpr int kOrderSquare = 0;
constexpr int kOrderMark = 1;
constexpr int kOrderRing = 5;
constexpr int kOrderToken = 6;
constexpr int kOrderTray = 8;
constexpr int kOrderDie = 12;
constexpr int kOrderEffect = 20;

// ---- sounds ---------------------------------------------------------------------

// A die shaken and thrown: clicks of a hard cube on wood, thinning out.
ClipPtr rollClip(bool red) {
  return SoundBank::get().make(red ? "ludo-roll-red" : "ludo-roll-blue", [red] {
    std::vector<Tone> t;
    const float times[] = {0.f, 0.07f, 0.15f, 0.22f, 0.33f, 0.45f, 0.6f, 0.78f};
    for (int i = 0; i < 8; ++i) {
      float hz = (red ? 1500.f : 1250.f) + 180.f * static_cast<float>((i * 5) % 3);
      t.push_back({.wave = Wave::Noise, .hz = hz * 2.f, .at = times[i], .length = 0.012f, .gain = 0.7f - i * 0.05f,
                   .envelope = {0.001f, 0.03f, 0.f, 0.02f}, .seed = static_cast<std::uint32_t>(i + 3)});
      t.push_back({.wave = Wave::Triangle, .hz = hz, .endHz = hz * 0.7f, .at = times[i], .length = 0.02f,
                   .gain = 0.45f - i * 0.03f, .envelope = {0.001f, 0.03f, 0.f, 0.02f}});
    }
    return Synth::render(red ? "ludo-roll-red" : "ludo-roll-blue", t, 0.6f);
  });
}

ClipPtr notes(const std::string& name, std::vector<int> pitches, float gap, Wave wave, float length, float peak) {
  return SoundBank::get().make(name, [=] {
    std::vector<Tone> t;
    for (std::size_t i = 0; i < pitches.size(); ++i)
      t.push_back({.wave = wave, .hz = Synth::noteHz(pitches[i]), .at = gap * static_cast<float>(i), .length = length,
                   .gain = 0.8f, .envelope = {0.005f, 0.1f, 0.5f, 0.12f}});
    return Synth::render(name, t, peak);
  });
}

ClipPtr sixClip() { return notes("ludo-six", {76, 83, 88}, 0.06f, Wave::Triangle, 0.1f, 0.6f); }
ClipPtr goalClip() { return notes("ludo-goal", {72, 76, 79, 84, 88}, 0.09f, Wave::Square, 0.14f, 0.5f); }
ClipPtr myTurnClip() { return notes("ludo-my-turn", {67, 74}, 0.1f, Wave::Sine, 0.09f, 0.5f); }
ClipPtr opponentTurnClip() { return notes("ludo-opponent-turn", {74, 67}, 0.1f, Wave::Sine, 0.09f, 0.5f); }

ClipPtr moveClip() {
  return SoundBank::get().make("ludo-move", [] {
    // A light wooden tap as a token lands.
    Tone tap{.wave = Wave::Sine, .hz = 620.f, .endHz = 900.f, .length = 0.04f, .gain = 1.f,
             .envelope = {0.002f, 0.05f, 0.f, 0.04f}};
    return Synth::render("ludo-move", {tap}, 0.45f);
  });
}

ClipPtr firstTimeMoveClip() {
  return SoundBank::get().make("ludo-come-out", [] {
    // Out of the yard: a quick rising slide.
    Tone slide{.wave = Wave::Triangle, .hz = 330.f, .endHz = 990.f, .length = 0.22f, .gain = 1.f,
               .envelope = {0.01f, 0.1f, 0.6f, 0.08f}};
    return Synth::render("ludo-come-out", {slide}, 0.55f);
  });
}

ClipPtr killClip() {
  return SoundBank::get().make("ludo-kill", [] {
    // A knock and a falling whistle: a token sent home.
    Tone knock{.wave = Wave::Noise, .hz = 900.f, .length = 0.05f, .gain = 0.8f, .envelope = {0.001f, 0.08f, 0.f, 0.05f}};
    Tone fall{.wave = Wave::Square, .hz = 520.f, .endHz = 130.f, .at = 0.03f, .length = 0.32f, .gain = 0.6f,
              .envelope = {0.005f, 0.1f, 0.7f, 0.1f}, .lowPassHz = 2400.f};
    return Synth::render("ludo-kill", {knock, fall}, 0.6f);
  });
}

// ---- pictures of the scene -------------------------------------------------------------

Sprite rollButtonSprite(bool red) {
  return art::paintSprite(std::string("ludo:roll:") + (red ? "red" : "blue"), 256, 256, [red](art::Painter& p) {
    art::Shape box = shapes::roundedBox(p.centre(), Vec2(122.f), 40.f);
    p.shadow(box, {0.f, -6.f}, 8.f, kInk.withAlpha(0.4f));
    p.fill(box, colors::white);
    p.fill(shapes::roundedBox(p.centre(), Vec2(112.f), 34.f), red ? kRed : kBlue);
    blit(p.image(), art::dice(190, 5).texture->image(), p.centre());
  });
}

// ---- building blocks ----------------------------------------------------------------

SpriteRenderer* picture(Scene& s, Entity* parent, const std::string& name, const Sprite& sprite, Vec2 size, int order,
                        Vec3 at = Vec3(0.f)) {
  Entity* e = s.create(name, parent);
  e->transform().setLocalPosition(at);
  auto* r = e->add<SpriteRenderer>(sprite);
  r->drawSize = size;
  r->orderInLayer = order;
  return r;
}

// The room the table gives, in world units: where the back button is, so
// that nothing of the game lies under it.
struct Room {
  float left, right;  // the view's edges, less a margin
  Vec4 back;          // the back button: min x, min y, max x, max y
  // The leftmost x for something spanning yMin … yMax: right of the back
  // button when they share a height, else the view's edge.
  float leftFor(float yMin, float yMax) const {
    bool beside = yMax > back.y && yMin < back.w;
    return beside ? std::max(left, back.z + kBackButtonGap) : left;
  }
};

Room roomOf(const Camera& cam, const MatchHud& hud) {
  Room r{-cam.halfWidth() + kEdgeGap, cam.halfWidth() - kEdgeGap, Vec4(-1e6f, -1e6f, -1e6f, -1e6f)};
  if (hud.back)
    if (auto* layout = hud.back->entity().get<RectLayout>()) {
      Vec4 b = layout->screenRect();
      Vec3 lo = cam.screenToWorld(Vec2(b.x, b.y)), hi = cam.screenToWorld(Vec2(b.x + b.z, b.y + b.w));
      r.back = {lo.x, lo.y, hi.x, hi.y};
    }
  return r;
}

// A span of `wanted` width between `left` and `right`, as near x = `at` as it fits.
struct Span {
  float width, x;
};
Span fit(float wanted, float left, float right, float at) {
  float width = std::min(wanted, right - left);
  return {width, std::clamp(at, left + width * 0.5f, right - width * 0.5f)};
}

// The side of the board and its centre's x: as big as the room allows,
// leaving each player's tray its band.
struct BoardPlace {
  float side;
  float x;
};
BoardPlace placeBoard(const Camera& cam, const Room& room) {
  const float tallest = 2.f * (cam.size - kTrayBand);
  // The picture, shadow and all, fits the room; the board is its share of it.
  float picture = std::min(room.right - room.left, tallest);
  const float left = room.leftFor(-picture * 0.5f, picture * 0.5f);
  Span span = fit(picture, left, room.right, 0.f);
  if (span.width * kBoardShare < kMinBoardSide) {
    span = fit(picture, room.left, room.right, 0.f);
    DebugLog::write("Ludo: the screen is too narrow for the board beside the back button; the board is " +
                    std::to_string(span.width * kBoardShare) + " units wide");
  }
  return {span.width * kBoardShare, span.x};
}

ParticleSystem* effect(Scene& s, const std::string& name, int count, FloatRange speed, FloatRange life, FloatRange size,
                       ColorRange colours, Vec2 gravity) {
  Entity* e = s.create(name);
  auto* p = e->add<ParticleSystem>();
  p->looping = false;
  p->playOnStart = false;
  p->duration = 0.2f;
  p->rate = 0.f;
  p->bursts = {{0.f, count}};
  p->speed = speed;
  p->lifetime = life;
  p->startSize = size;
  p->startColor = colours;
  p->gravity = gravity;
  p->alphaOverLife = {1.f, 0.f};
  p->sizeOverLife = {1.f, 0.4f};
  p->orderInLayer = kOrderEffect;
  return p;
}

struct Side {
  bool red;
  LudoPlayer* player;
  LudoDice* die;
};

// A side's tray at its edge of the table, turned to face its player, with
// its die, its roll control and its turn glow.
void buildTray(Scene& s, Entity* canvas, LudoManager& manager, Side side, Vec2 centre, float width, bool bot) {
  const std::string name = side.red ? "Red" : "Blue";
  Entity* tray = s.create(name + "Tray");
  tray->transform().setPosition(Vec3(centre, 0.f));
  if (!side.red) tray->transform().setLocalEuler({0.f, 0.f, 180.f});  // reads from blue's end
  const int w = static_cast<int>(width * kTrayPx), h = static_cast<int>(kTrayHeight * kTrayPx);
  picture(s, tray, "TrayBase", LudoPictures::tray(w, h, side.red), {width, kTrayHeight}, kOrderTray);
  SpriteRenderer* glow =
      picture(s, tray, "TurnGlow", trayGlow(w, h, side.red), {width, kTrayHeight}, kOrderTray + 1);
  glow->entity().setActive(false);

  const Color ink = side.red ? kRed : kBlue;
  auto word = [&](const std::string& entity, const std::string& text, float x) {
    Sprite sprite = MatchArt::word(text, kWordPx);
    float height = kWordHeight, wide = height * sprite.pixelSize().x / std::max(1.f, sprite.pixelSize().y);
    wide = std::min(wide, width * 0.3f);
    SpriteRenderer* r = picture(s, tray, entity, sprite, {wide, wide * sprite.pixelSize().y / std::max(1.f, sprite.pixelSize().x)},
                                kOrderTray + 2, Vec3(x * width, 0.f, 0.f));
    r->setTint(ink);
    return r;
  };
  word("Name", side.red ? "RED" : (bot ? "BOT" : "BLUE"), kNameX);
  SpriteRenderer* rollWord = word("RollWord", "ROLL!", kRollWordX);
  rollWord->entity().setActive(false);
  SpriteRenderer* moveWord = word("MoveWord", "MOVE!", kRollWordX);
  moveWord->entity().setActive(false);

  Entity* dieEntity = s.create(name + "Dice", tray);
  auto* face = dieEntity->add<SpriteRenderer>();
  face->drawSize = Vec2(kDieSize);
  face->orderInLayer = kOrderDie;
  side.die = dieEntity->add<LudoDice>();
  for (int v = 1; v <= 6; ++v) side.die->faces[static_cast<std::size_t>(v - 1)] = art::dice(kDiePx, v);
  side.die->face = face;
  side.die->ShowFace(6);
  // A thrown die rests a little askew, differently for each value.
  side.die->rotsValWise = {Vec3(0.f, 0.f, -6.f), Vec3(0.f, 0.f, 4.f), Vec3(0.f, 0.f, -3.f),
                           Vec3(0.f, 0.f, 7.f), Vec3(0.f, 0.f, -5.f), Vec3(0.f, 0.f, 3.f)};
  side.die->myPlayer = side.player;
  side.die->soundAudioSource = manager.soundAudioSource;
  dieEntity->setActive(false);

  // The roll control lies over the die's place, on the interface.
  const Camera* cam = Camera::main(s);
  const Vec2 screen = s.engine().screenSize;
  Entity* button = s.create(name + "RollButton", canvas);
  auto* layout = button->add<RectLayout>();
  const Vec2 at = cam->worldToScreen(Vec3(centre, 0.f));
  const float px = kDieSize * screen.y / (2.f * cam->size);
  layout->anchorAt(at / screen, Vec2(px / layout->canvasScale()));
  if (!side.red) button->transform().setLocalEuler({0.f, 0.f, 180.f});
  auto* img = button->add<UiImage>();
  img->sprite = rollButtonSprite(side.red);
  auto* control = button->add<UiButton>();
  Ref<LudoDice> die(side.die);
  control->onClick.add([die] {
    if (die) die->RollDice();
  });
  tween::resize(*button, Vec3(1.08f, 1.08f, 1.f), 0.5f).loop(-1, LoopKind::OutAndBack).ease(Ease::SineInOut);
  button->setActive(false);

  side.player->_myDice = side.die;
  side.player->_onDice = {Ref<Entity>(button)};
  if (!bot) {
    side.player->_onDice.push_back(Ref<Entity>(&rollWord->entity()));
    side.player->chooseCue = &moveWord->entity();
  }
  side.player->_offDice = {Ref<Entity>(&glow->entity())};
  if (!side.red) manager.blueButton = img;
}

}  // namespace

void buildLudoScene(Scene& s) {
  const bool bot = !GameManager::Instance().IsPlayerVsPlayer;

  Camera* cam = Camera::addMain(s, kBgDefault, kCameraSize);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  // A race, not a score: the first token home wins, and no score is shown,
  // not even on the win panel.
  hud.hideScores();
  for (const Ref<UiText>& score : {hud.redScore, hud.blueScore})
    if (score) score->text.clear();
  // The count-down plays over the board without holding red's first roll back.
  if (hud.countDownPanel)
    if (auto* cover = hud.countDownPanel->get<UiImage>()) cover->raycastTarget = false;
  const Room room = roomOf(*cam, hud);
  const BoardPlace place = placeBoard(*cam, room);
  const float square = place.side / kBoardSquares;

  Entity* bg = s.create("Background");
  auto* bgSprite = bg->add<SpriteRenderer>(art::roundedBox(64, 64, 0.f, colors::white), kBgDefault);
  bgSprite->drawSize = Vec2(2.f * cam->halfWidth() + 2.f, 2.f * cam->size + 2.f);
  bgSprite->orderInLayer = kOrderBackground;

  // The board is built in squares: one unit of its children is one square.
  Entity* board = s.create("Board");
  board->transform().setPosition({place.x, 0.f, 0.f});
  board->transform().setLocalScale(Vec3(square, square, 1.f));
  picture(s, board, "BoardPicture", boardBase(kBoardPx), Vec2(kBoardSquares / kBoardShare), kOrderBoard);

  Entity* layouts = s.create("SlotLayouts");
  for (std::size_t k = 0; k < slotLayouts().size(); ++k) {
    Entity* layout = s.create("Layout_" + std::to_string(k + 1), layouts);
    for (std::size_t i = 0; i < slotLayouts()[k].spots.size(); ++i) {
      Entity* slot = s.create("Slot_" + std::to_string(i), layout);
      slot->transform().setLocalPosition(Vec3(slotLayouts()[k].spots[i], 0.f));
      slot->transform().setLocalScale(Vec3(slotLayouts()[k].scale, slotLayouts()[k].scale, 1.f));
    }
  }
  layouts->setActive(false);

  auto makeSquare = [&](const std::string& name, Vec2 grid, const Sprite& sprite, float size, Color tint) {
    Entity* e = s.create(name, board);
    e->transform().setLocalPosition(Vec3(LudoBoard::toBoard(grid), 0.f));
    auto* w = e->add<LudoWayPoint>();
    w->renderer = picture(s, e, "Tile", sprite, Vec2(size), kOrderSquare);
    w->renderer->setTint(tint);
    w->piecesParent = layouts;
    w->tokenParent = s.create("Tokens", e);
    return w;
  };

  std::array<LudoWayPoint*, LudoBoard::kLoopLength> loop{};
  for (int i = 0; i < LudoBoard::kLoopLength; ++i) {
    glm::ivec2 g = LudoBoard::loop()[static_cast<std::size_t>(i)];
    LudoWayPoint* w = makeSquare("Square_" + std::to_string(i), Vec2(g), LudoPictures::square(), 1.f, colors::white);
    w->isSafePlace = LudoBoard::isSafeLoopSquare(i);
    if (i == LudoBoard::kRedStart || i == LudoBoard::kBlueStart) {
      bool red = i == LudoBoard::kRedStart;
      SpriteRenderer* arrow =
          picture(s, &w->entity(), "StartArrow", startArrow(red), Vec2(kMarkSize), kOrderMark);
      if (!red) arrow->entity().transform().setLocalEuler({0.f, 0.f, 180.f});  // blue sets off downwards
    } else if (w->isSafePlace) {
      picture(s, &w->entity(), "Star", LudoPictures::star(), Vec2(kMarkSize), kOrderMark);
    }
    loop[static_cast<std::size_t>(i)] = w;
  }

  Entity* managerEntity = s.create("LudoManager");
  auto* manager = managerEntity->add<LudoManager>();
  manager->soundAudioSource = managerEntity->add<AudioSource>();
  auto* ai = s.create("LudoAI")->add<LudoAI>();
  ai->level = manager;

  std::array<Side, 2> sides{};
  for (bool red : {true, false}) {
    const std::string name = red ? "Red" : "Blue";
    auto* player = s.create(name + "Player")->add<LudoPlayer>();
    player->isRed = red;
    player->level = manager;
    player->soundAudioSource = manager->soundAudioSource;
    for (int i = 0; i < LudoBoard::kLoopSquaresOnPath; ++i)
      player->myWayPoints.push_back(loop[static_cast<std::size_t>(LudoBoard::loopIndexOnPath(red, i))]);
    const auto home = LudoBoard::homeColumn(red);
    for (int i = 0; i < LudoBoard::kHomeSquares; ++i)
      player->myWayPoints.push_back(makeSquare(name + "Home_" + std::to_string(i), Vec2(home[static_cast<std::size_t>(i)]),
                                               LudoPictures::square(), 1.f, red ? kPaleRed : kPaleBlue));
    LudoWayPoint* goal = makeSquare(name + "Goal", LudoBoard::goal(red), goalMark(), kGoalMarkSize, colors::white);
    goal->isWinPlace = true;
    player->myWayPoints.push_back(goal);

    Entity* yard = s.create(name + "Yard", board);
    const auto spots = LudoBoard::yardSpots(red);
    for (int i = 0; i < LudoBoard::kTokensPerSide; ++i) {
      Entity* e = s.create(name + "Token_" + std::to_string(i), yard);
      e->transform().setLocalPosition(Vec3(LudoBoard::toBoard(spots[static_cast<std::size_t>(i)]), 0.f));
      auto* look = e->add<SpriteRenderer>(LudoPictures::token(red));
      look->drawSize = Vec2(kTokenSize);
      look->orderInLayer = kOrderToken;
      e->add<CircleCollider>(kTokenTouchRadius)->setEnabled(false);
      auto* t = e->add<LudoToken>();
      t->player = player;
      t->soundAudioSource = manager->soundAudioSource;
      SpriteRenderer* ringLook = picture(s, e, "Ring", ring(), Vec2(kRingSize), kOrderRing);
      tween::resize(ringLook->entity(), Vec3(kRingPulse, kRingPulse, 1.f), kRingPulseSeconds)
          .loop(-1, LoopKind::OutAndBack)
          .ease(Ease::SineInOut);
      ringLook->entity().setActive(false);
      t->availableToUnlockObj = &ringLook->entity();
      player->myTokens.push_back(t);
    }
    sides[red ? 0 : 1] = {red, player, nullptr};
  }

  Entity* ui = s.create("LudoCanvas");
  auto* canvas = ui->add<Canvas>();
  canvas->sortOrder = kCanvasOrder;
  ui->add<MultiRez>(Ref<Canvas>(canvas));
  ui->add<MultiRez2>(Ref<Canvas>(canvas));

  // Each tray sits in the middle of its player's band between the board and the edge.
  const float trayY = place.side * 0.25f + cam->size * 0.5f;
  for (bool red : {true, false}) {
    const float y = red ? -trayY : trayY;
    const float left = room.leftFor(y - kTrayHeight * 0.5f, y + kTrayHeight * 0.5f);
    const Span tray = fit(std::min(kTrayMaxWidth, place.side), left, room.right, place.x);
    buildTray(s, ui, *manager, sides[red ? 0 : 1], {tray.x, y}, tray.width, red ? false : bot);
  }

  hud.wire(*manager);
  manager->aiController = ai;
  manager->bgSprite = bgSprite;
  manager->bgColorDefault = kBgDefault;
  manager->bgColorPlayer_1 = kBgRed;
  manager->bgColorPlayer_2 = kBgBlue;
  manager->redPlayer = sides[0].player;
  manager->bluePlayer = sides[1].player;
  manager->killEffect = effect(s, "KillEffect", 26, {1.2f, 3.f}, {0.35f, 0.7f}, {0.1f, 0.22f},
                               {kInk, Color::hex(0x78909C)}, {0.f, 0.f});
  manager->redWinEffect = effect(s, "RedWinEffect", 70, {2.f, 5.f}, {1.f, 1.8f}, {0.1f, 0.2f}, {kRed, kGold}, {0.f, -4.f});
  manager->blueWinEffect =
      effect(s, "BlueWinEffect", 70, {2.f, 5.f}, {1.f, 1.8f}, {0.1f, 0.2f}, {kBlue, kGold}, {0.f, -4.f});
  manager->diceRollRedClip = rollClip(true);
  manager->diceRollBlueClip = rollClip(false);
  manager->goalClip = goalClip();
  manager->killClip = killClip();
  manager->moveClip = moveClip();
  manager->myTurnClip = myTurnClip();
  manager->opponentTurnClip = opponentTurnClip();
  manager->firstTimeMoveClip = firstTimeMoveClip();
  manager->sixClip = sixClip();
}

// ---- the catalogue ---------------------------------------------------------------------

Sprite makeLudoButton() {
  return art::paintSprite("ludo:button", 400, 400, [](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), Vec2(196.f), 56.f),
           art::linearGradient({0.f, 0.f}, kRed, {400.f, 400.f}, kBlue));
    const float side = 300.f, q = side / kBoardSquares;
    paintBoard(p, p.centre(), side, true);
    auto at = [&](Vec2 g) { return p.centre() + LudoBoard::toBoard(g) * q; };
    for (Vec2 g : {Vec2(6.f, 4.f), Vec2(1.4f, 3.6f), Vec2(3.6f, 1.4f)}) paintToken(p, at(g), q * 1.1f, true);
    for (Vec2 g : {Vec2(8.f, 10.f), Vec2(13.6f, 10.4f), Vec2(10.4f, 12.6f)}) paintToken(p, at(g), q * 1.1f, false);
    blit(p.image(), art::dice(110, 6).texture->image(), {310.f, 90.f});
  });
}

CatalogueArt makeLudoArt() {
  CatalogueArt a;
  a.button = makeLudoButton();

  a.title = MatchArt::titleCard("ludo", "LUDO", 120, [](art::Painter& p, const art::Shape&) {
    paintToken(p, {120.f, 130.f}, 150.f, true);
    paintToken(p, {980.f, 130.f}, 150.f, false);
  });

  a.info = art::paintSprite("ludo:info", 800, 1100, [](art::Painter& p) {
    Image& img = p.image();
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), colors::white);
    p.fill(shapes::roundedBox({400.f, 1030.f}, {380.f, 56.f}, 40.f), kBlue);
    stampWords(img, "FIRST TOKEN HOME WINS", 50, {400.f, 1030.f}, colors::white);
    stampWords(img, "TAP THE DIE TO ROLL.\nA SIX BRINGS A TOKEN OUT\nAND ROLLS AGAIN", 40, {400.f, 890.f}, kInk);
    const std::vector<TokenMark> tokens{{{6.f, 4.f}, true}, {{1.4f, 3.6f}, true}, {{6.f, 9.f}, false}, {{13.6f, 10.4f}, false}};
    blit(img, boardWith("info-board", 470, tokens, {6.f, 4.f}, 4).texture->image(), {400.f, 540.f});
    stampWords(img, "TAP A RINGED TOKEN TO MOVE.\nLAND ON BLUE TO SEND IT HOME!", 38, {400.f, 215.f}, kInk);
    p.fill(shapes::roundedBox({400.f, 80.f}, {380.f, 56.f}, 40.f), kRed);
    stampWords(img, "STARS ARE SAFE", 52, {400.f, 80.f}, colors::white);
  });

  a.background = art::gradientBox(540, 960, kBgBlue, kBgRed);

  // A match in five moments: a six brings red out, red walks, red captures
  // blue, and red's token reaches the centre.
  a.tutorial = {
      boardWith("tutorial1", 400, {{{1.4f, 3.6f}, true}, {{8.f, 12.f}, false}}, {1.4f, 3.6f}, 6),
      boardWith("tutorial2", 400, {{{6.f, 1.f}, true}, {{8.f, 12.f}, false}}, {6.f, 1.f}, 4),
      boardWith("tutorial3", 400, {{{6.f, 5.f}, true}, {{4.f, 6.f}, false}}, {6.f, 5.f}, 2),
      boardWith("tutorial4", 400, {{{4.f, 6.f}, true}, {{10.4f, 12.6f}, false}}),
      boardWith("tutorial5", 400, {{{7.f, 6.25f}, true}, {{10.f, 8.f}, false}}, Vec2(-1.f), 1),
  };
  return a;
}

namespace {
[[maybe_unused]] const bool registered =
    GameRegistry::add({"Ludo", "Ludo", "board", buildLudoScene, makeLudoArt, makeLudoButton,
                       "Tap your die to roll; a six brings a token out and rolls again. Tap a ringed token to "
                       "move it. Land on the other colour to send it home; stars are safe. First token home wins."});
}  // namespace

}  // namespace duel::ludo
