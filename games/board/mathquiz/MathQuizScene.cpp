// The math quiz scene: the screen split in two halves, red's below and
// blue's above turned to face blue, each with the same question and the same
// row of answer buttons. Also the catalogue pictures.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextStamp.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "games/board/mathquiz/MathQuizController.h"
#include "games/board/mathquiz/MathQuizManager.h"
#include "shell/GameRegistry.h"
#include "shell/MatchArt.h"
#include "shell/MatchHud.h"
#include "shell/MultiRez.h"
#include "shell/SideHalves.h"

namespace duel::mathquiz {

namespace {

namespace shapes = art::shapes;

// ---- the halves (reference units of the 1080 x 1920 design; each half is
// laid out as red sees it, and blue's is the same turned half round) --------
// Four answers: enough that guessing rarely pays, few enough that each
// button is a thumb wide and holds a five-figure product.
constexpr int kAnswerButtons = 4;
constexpr Vec2 kButtonSize{240.f, 200.f};
// The row spreads across the half's width, so wider screens part the buttons more.
constexpr float kRowMargin = 15.f;
constexpr float kButtonPitch = 262.f;  // at the 1080 width: for the catalogue pictures
// Of the half: above the score and the back button in the corners on every shape.
constexpr float kRowY = 0.4f;
// The question sits nearer the middle of the table, where both rows of eyes meet.
constexpr Vec2 kQuestionSize{880.f, 260.f};
constexpr float kQuestionY = 0.7f;
constexpr float kQuestionFont = 140.f;
// The ring frames the chosen button with a little room to spare.
constexpr Vec2 kRingSize{284.f, 244.f};
constexpr Vec2 kStrikeSize{230.f, 34.f};
constexpr int kCanvasOrder = 5;  // under the shared match panels (10)

// ---- the world under the interface ----
constexpr float kHalfOverscan = 1.f;  // the halves reach past the screen's side edges, never short of them
constexpr int kHalfOrder = -10;
constexpr float kDividerWidth = 0.08f;  // world units: the line between the halves

// ---- colours ----
// Each half pales towards the middle, where the question cards face each other.
constexpr Color kRedHalfEdge = Color::hex(0xFFCDD2);
constexpr Color kRedHalf = Color::hex(0xFFEBEE);
constexpr Color kBlueHalfEdge = Color::hex(0xBBDEFB);
constexpr Color kBlueHalf = Color::hex(0xE3F2FD);
constexpr Color kFrame = Color::hex(0x37474F);  // round the catalogue pictures
constexpr Color kInk = Color::hex(0x263238);
constexpr Color kCorrect = Color::hex(0x43A047);
constexpr Color kWrong = Color::hex(0x546E7A);    // a wrong button goes grey, struck through
constexpr Color kWrongText = Color::hex(0xCFD8DC);
constexpr Color kStrike = Color::hex(0xFF5252);
constexpr Color kRingGreen = Color::hex(0x00E676);
constexpr Color kRingRed = Color::hex(0xFF1744);
constexpr float kGlowAlpha = 0.45f;

// ---- texture pixels ----
constexpr int kButtonCorner = 46;

Sprite buttonSprite(const std::string& key, Color fill) {
  return art::paintSprite(art::SpriteKey("mathquiz:button", key), static_cast<int>(kButtonSize.x),
                          static_cast<int>(kButtonSize.y), [fill](art::Painter& p) {
                            art::Shape box = shapes::roundedBox(p.centre(), p.centre() - Vec2(3.f), kButtonCorner);
                            p.fill(box, art::shade(fill, -0.3f));
                            p.fill(shapes::roundedBox(p.centre() + Vec2(0.f, 6.f), p.centre() - Vec2(3.f, 9.f),
                                                      kButtonCorner - 6.f),
                                   fill);
                          });
}

// White, tinted by the image to the ring's colour of the moment.
Sprite ringSprite(float thickness) {
  return art::paintSprite(art::SpriteKey("mathquiz:ring", thickness), static_cast<int>(kRingSize.x),
                          static_cast<int>(kRingSize.y), [thickness](art::Painter& p) {
                            art::Shape box = shapes::roundedBox(p.centre(), p.centre() - Vec2(thickness * 0.5f + 2.f),
                                                                kButtonCorner + 20.f);
                            p.fill(box.outline(thickness), colors::white);
                          });
}

Sprite questionCard() {
  return art::roundedBox(static_cast<int>(kQuestionSize.x), static_cast<int>(kQuestionSize.y), 70.f, colors::white,
                         kInk.withAlpha(0.25f), 8.f);
}

// ---- sounds ----
ClipPtr correctClip() {
  return SoundBank::get().make("mathquiz-correct", [] {
    std::vector<Tone> notes;
    const int pitches[3] = {72, 76, 84};  // up a bright chord: right!
    for (int i = 0; i < 3; ++i)
      notes.push_back({.wave = Wave::Triangle, .hz = Synth::noteHz(pitches[i]), .at = i * 0.06f, .length = 0.1f,
                       .gain = 0.8f, .envelope = {0.004f, 0.1f, 0.4f, 0.15f}});
    return Synth::render("mathquiz-correct", notes, 0.65f);
  });
}

ClipPtr wrongClip() {
  return SoundBank::get().make("mathquiz-wrong", [] {
    // A low buzz that sags: wrong.
    Tone buzz{.wave = Wave::Square, .hz = 180.f, .endHz = 120.f, .length = 0.3f, .gain = 0.7f,
              .envelope = {0.005f, 0.1f, 0.6f, 0.1f}, .lowPassHz = 1200.f};
    return Synth::render("mathquiz-wrong", {buzz}, 0.55f);
  });
}

// ---- building ----

Entity* uiChild(Scene& s, Entity* parent, const std::string& name) {
  Entity* e = s.create(name, parent);
  e->add<RectLayout>();
  return e;
}

UiImage* picture(Scene& s, Entity* parent, const std::string& name, const Sprite& sprite, Vec2 anchor, Vec2 size) {
  Entity* e = uiChild(s, parent, name);
  e->get<RectLayout>()->anchorAt(anchor, size);
  auto* img = e->add<UiImage>();
  img->sprite = sprite;
  img->raycastTarget = false;
  return img;
}

struct Half {
  Ref<UiText> question;
  Ref<UiImage> ring;
  std::vector<Ref<UiButton>> buttons;
};

// One side's half: its background, the question card, the row of buttons and the ring.
Half buildHalf(Scene& s, Entity* canvas, bool red, const Sprite& normal) {
  const std::string side = red ? "Red" : "Blue";
  Entity* half = uiChild(s, canvas, side + "Side");
  auto* rect = half->get<RectLayout>();
  rect->anchorMin = {0.f, red ? 0.f : 0.5f};
  rect->anchorMax = {1.f, red ? 0.5f : 1.f};
  rect->sizeDelta = {0.f, 0.f};
  if (!red) half->transform().setLocalEuler({0.f, 0.f, 180.f});

  Half h;
  picture(s, half, side + "QuestionCard", questionCard(), {0.5f, kQuestionY}, kQuestionSize);
  UiText* q = UiFactory::text(*half, side + "QuestionText", "", kQuestionFont);
  q->entity().get<RectLayout>()->anchorAt({0.5f, kQuestionY}, kQuestionSize);
  q->color = kInk;
  q->wrap = false;
  q->raycastTarget = false;
  h.question = q;

  Entity* row = uiChild(s, half, side + "AnswerRow");
  auto* rowRect = row->get<RectLayout>();
  rowRect->anchorMin = {0.f, kRowY};
  rowRect->anchorMax = {1.f, kRowY};
  rowRect->sizeDelta = {-2.f * kRowMargin, kRingSize.y};
  // The ring and its glow lie under the buttons: they frame the chosen one and never hide its value.
  UiImage* ring = picture(s, row, side + "Circle", ringSprite(16.f), {0.5f, 0.5f}, kRingSize);
  ring->entity().transform().setLocalScale(Vec3(0.f));
  UiImage* glow = picture(s, &ring->entity(), "Glow", ringSprite(40.f), {0.5f, 0.5f}, kRingSize);
  glow->color = colors::white.withAlpha(kGlowAlpha);
  glow->entity().transform().setLocalScale(Vec3(0.f));
  h.ring = ring;
  for (int i = 0; i < kAnswerButtons; ++i) {
    Entity* b = uiChild(s, row, side + "Answer_" + std::to_string(i));
    b->get<RectLayout>()->anchorAt({(i + 0.5f) / kAnswerButtons, 0.5f}, kButtonSize);
    auto* img = b->add<UiImage>();
    img->sprite = normal;
    auto* button = b->add<UiButton>();
    button->target = img;
    button->interactable = false;          // nothing to answer before the first question
    button->disabledColor = colors::white; // a closed question keeps its result's colours
    UiText* value = UiFactory::text(*b, "Value", "", 104.f);
    value->entity().get<RectLayout>()->stretch();
    value->wrap = false;
    value->raycastTarget = false;
    UiImage* strike = picture(s, b, "Strike", art::capsule(static_cast<int>(kStrikeSize.x),
                                                             static_cast<int>(kStrikeSize.y), kStrike),
                              {0.5f, 0.5f}, kStrikeSize);
    strike->entity().transform().setLocalEuler({0.f, 0.f, -12.f});
    strike->entity().transform().setLocalScale({0.f, 1.f, 1.f});
    h.buttons.push_back(button);
  }
  return h;
}

}  // namespace

void buildMathQuizScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kBlueHalfEdge);
  // The halves' colours are drawn in the world, under the interface, so the
  // key highlight (a world picture) shows round the answer it is on.
  const SideHalves floor{.redEdge = kRedHalfEdge, .redMiddle = kRedHalf, .blueEdge = kBlueHalfEdge,
                         .blueMiddle = kBlueHalf, .lineWidth = kDividerWidth, .order = kHalfOrder};
  floor.build(s, "Halves", 2.f * cam->halfWidth() + kHalfOverscan, cam->size);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  auto* manager = s.create("MathQuizManager")->add<MathQuizManager>();
  auto* controller = s.create("MathQuizController")->add<MathQuizController>();

  Entity* ui = s.create("MathQuizCanvas");
  auto* canvas = ui->add<Canvas>();
  canvas->sortOrder = kCanvasOrder;
  ui->add<MultiRez>(Ref<Canvas>(canvas));
  ui->add<MultiRez2>(Ref<Canvas>(canvas));
  const Sprite redButton = buttonSprite("red", colors::red);
  const Sprite blueButton = buttonSprite("blue", colors::blue);
  Half red = buildHalf(s, ui, true, redButton);
  Half blue = buildHalf(s, ui, false, blueButton);
  Ref<MathQuizController> ref(controller);
  for (int i = 0; i < kAnswerButtons; ++i) {
    red.buttons[static_cast<std::size_t>(i)]->onClick.add([ref, i] {
      if (ref) ref->OnAnswerSelectedRed(i);
    });
    blue.buttons[static_cast<std::size_t>(i)]->onClick.add([ref, i] {
      if (ref) ref->OnAnswerSelectedBlue(i);
    });
  }

  Entity* audio = s.create("MathQuizAudio");
  hud.wire(*manager);
  manager->_mathQuizController = controller;
  manager->CorrectAnswerSound = audio->add<AudioSource>(correctClip());
  manager->WrongAnswerSound = audio->add<AudioSource>(wrongClip());

  controller->_mathQuizManager = manager;
  controller->RedQuestionText = red.question;
  controller->RedBtnSprite = redButton;
  controller->RedTextColor = colors::white;
  controller->RedCircle = red.ring;
  controller->RedAnswerButtons = red.buttons;
  controller->BlueQuestionText = blue.question;
  controller->BlueBtnSprite = blueButton;
  controller->BlueTextColor = colors::white;
  controller->BlueCircle = blue.ring;
  controller->BlueAnswerButtons = blue.buttons;
  controller->CorrectAnswerBtnSprite = buttonSprite("correct", kCorrect);
  controller->WrongAnswerBtnSprite = buttonSprite("wrong", kWrong);
  controller->CorrectTextColor = colors::white;
  controller->WrongTextColor = kWrongText;
  controller->GreenColor = kRingGreen;
  controller->RedColor = kRingRed;
}

// ---- catalogue pictures ------------------------------------------------------

namespace {

// One half as the catalogue shows it, in painter pixels: the question, the
// four values, and optionally the chosen button marked right or wrong.
struct HalfPicture {
  std::string question;
  std::array<int, 4> values{};
  int chosen = -1;
  bool correct = true;
  bool tap = false;  // a finger on the chosen button
};

void paintHalf(art::Painter& p, Vec2 centre, float width, Color side, const HalfPicture& h, bool turned) {
  const float u = width / 1080.f;
  const float dir = turned ? -1.f : 1.f;
  auto at = [&](float x, float y) { return centre + Vec2(x, y) * u * dir; };
  Image& img = p.image();
  Vec2 q = at(0.f, 130.f);
  p.fill(shapes::roundedBox(q, Vec2(440.f, 130.f) * u, 60.f * u), colors::white);
  stampWords(img, h.question, static_cast<int>(130.f * u), q, kInk, turned);
  for (int i = 0; i < 4; ++i) {
    Vec2 c = at((i - 1.5f) * kButtonPitch, -170.f);
    bool chosen = i == h.chosen;
    Color fill = chosen ? (h.correct ? kCorrect : kWrong) : side;
    p.fill(shapes::roundedBox(c, kButtonSize * 0.5f * u, kButtonCorner * u), fill);
    stampWords(img, std::to_string(h.values[static_cast<std::size_t>(i)]), static_cast<int>(90.f * u), c,
               chosen && !h.correct ? kWrongText : colors::white, turned);
    if (!chosen) continue;
    if (!h.correct)
      p.fill(shapes::capsule(c - Vec2(100.f, -20.f) * u, c + Vec2(100.f, -20.f) * u, 16.f * u), kStrike);
    p.fill(shapes::roundedBox(c, kRingSize * 0.5f * u, (kButtonCorner + 20.f) * u).outline(16.f * u),
           h.correct ? kRingGreen : kRingRed);
    if (h.tap)
      stampImage(img, art::hand(static_cast<int>(200.f * u)).texture->image(), c + Vec2(40.f, -90.f) * u * dir, turned);
  }
}

// The whole table: blue's half above (turned), red's below.
Sprite tablePicture(const std::string& key, const HalfPicture& redHalf, const HalfPicture& blueHalf) {
  constexpr int kW = 400, kH = 712;
  return art::paintSprite("mathquiz:" + key, kW, kH, [&](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 30.f), kFrame);
    p.fill(shapes::roundedBox({kW * 0.5f, kH * 0.25f}, {kW * 0.5f - 6.f, kH * 0.25f - 6.f}, 24.f), kRedHalfEdge);
    p.fill(shapes::roundedBox({kW * 0.5f, kH * 0.75f}, {kW * 0.5f - 6.f, kH * 0.25f - 6.f}, 24.f), kBlueHalfEdge);
    paintHalf(p, {kW * 0.5f, kH * 0.25f}, kW - 20.f, colors::red, redHalf, false);
    paintHalf(p, {kW * 0.5f, kH * 0.75f}, kW - 20.f, colors::blue, blueHalf, true);
  });
}

}  // namespace

Sprite makeMathQuizButton() {
  return art::paintSprite("mathquiz:catbutton", 400, 400, [](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), Vec2(196.f), 56.f),
           art::linearGradient({0.f, 0.f}, colors::red, {400.f, 400.f}, colors::blue));
    p.fill(shapes::roundedBox({200.f, 270.f}, {160.f, 70.f}, 36.f), colors::white);
    stampWords(p.image(), "7 + 5", 84, {200.f, 270.f}, kInk);
    const int values[3] = {11, 12, 13};
    for (int i = 0; i < 3; ++i) {
      Vec2 c{80.f + i * 120.f, 110.f};
      p.fill(shapes::roundedBox(c, {50.f, 44.f}, 16.f), i == 1 ? kCorrect : colors::white.withAlpha(0.9f));
      stampWords(p.image(), std::to_string(values[i]), 50, c, i == 1 ? colors::white : kInk);
    }
  });
}

CatalogueArt makeMathQuizArt() {
  CatalogueArt a;
  a.button = makeMathQuizButton();

  Sprite titleBase = art::paintSprite("mathquiz:titlebase", 1100, 260, [](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(4.f), 70.f), kInk);
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(14.f), 62.f), colors::white);
    p.fill(shapes::circle({120.f, 130.f}, 80.f), colors::red);
    stampWords(p.image(), "+", 120, {120.f, 136.f}, colors::white);
    p.fill(shapes::circle({980.f, 130.f}, 80.f), colors::blue);
    stampWords(p.image(), "-", 120, {980.f, 136.f}, colors::white);
  });
  a.title = MatchArt::labelled("mathquiz:title", titleBase, "MATH QUIZ", 96, kInk);

  a.info = art::paintSprite("mathquiz:info", 800, 1100, [](art::Painter& p) {
    Image& img = p.image();
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), colors::white);
    stampWords(img, "THE SAME SUM FOR BOTH", 50, {400.f, 1045.f}, kInk);
    p.fill(shapes::roundedBox({400.f, 840.f}, {380.f, 160.f}, 40.f), kRedHalfEdge);
    paintHalf(p, {400.f, 840.f}, 600.f, colors::red, {"6 * 7", {41, 42, 45, 38}, 1, true, true}, false);
    stampWords(img, "FIRST RIGHT ANSWER: +1", 46, {400.f, 640.f}, kCorrect);
    p.fill(shapes::roundedBox({400.f, 440.f}, {380.f, 160.f}, 40.f), kRedHalfEdge);
    paintHalf(p, {400.f, 440.f}, 600.f, colors::red, {"9 - 12", {-3, 3, -2, 1}, 1, false, true}, false);
    stampWords(img, "WRONG? BLUE GETS THE POINT", 42, {400.f, 232.f}, kInk);
    p.fill(shapes::roundedBox({400.f, 100.f}, {380.f, 62.f}, 40.f), colors::red);
    stampWords(img, "FIRST TO 10 WINS!", 56, {400.f, 100.f}, colors::white);
  });

  a.background = art::gradientBox(540, 960, kBlueHalfEdge, kRedHalfEdge);

  // A question, red taps the right answer; the next, red is wrong and blue scores.
  const std::array<int, 4> sum{13, 15, 12, 18};
  const std::array<int, 4> product{54, 48, 56, 58};
  a.tutorial = {
      tablePicture("tutorial1", {"8 + 7", sum}, {"8 + 7", sum}),
      tablePicture("tutorial2", {"8 + 7", sum, 1, true, true}, {"8 + 7", sum}),
      tablePicture("tutorial3", {"7 * 8", product}, {"7 * 8", product}),
      tablePicture("tutorial4", {"7 * 8", product, 3, false, true}, {"7 * 8", product}),
      tablePicture("tutorial5", {"7 * 8", product, 3, false}, {"7 * 8", product}),
  };
  return a;
}

namespace {
[[maybe_unused]] const bool registered =
    GameRegistry::add({"MathQuiz", "Math Quiz", "board", buildMathQuizScene, makeMathQuizArt, makeMathQuizButton,
                       "Both sides get the same sum. Tap the right answer on your side first to score; a wrong "
                       "answer gives the point to the other side. First to 10 points wins."});
}  // namespace

}  // namespace duel::mathquiz
