/*
 * Builds the interface of a match and hands references to its parts to a match manager. build
 * makes the canvas, the scores, the hidden win panels, one of two opening panels, the back button
 * and the sound sources; the fields of the flow not chosen stay unset. A wire overload has to
 * follow, since it fills the manager's fields and connects the back button. In the start-panel
 * flow, timed events of the animation play the sounds and close the panel, and closing raises the
 * event that wire ties to StartBot.
 */
#include "shell/MatchHud.h"

#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiFactory.h"
#include "shell/Level.h"
#include "shell/MatchArt.h"
#include "shell/MultiRez.h"
#include "shell/StartPanel.h"
#include "shell/StartPanelManager.h"
#include "shell/WinPanelScore.h"

namespace duel {

namespace {

// Reference units of the 1080 × 1920 design.
constexpr float kScoreFont = 120.f;           // big enough to read across the table
constexpr Vec2 kBackButtonSize{120.f, 120.f}; // a thumb's width
// The back control sits in the bottom-left corner in every game, on the row
// of red's score (which has the other corner): off the middle of the table,
// where boards and play areas are, and out of blue's reach across it.
constexpr Vec2 kBackButtonAt{84.f, 84.f};
constexpr float kBannerFont = 110.f;
constexpr float kFinalScoreFont = 80.f;
// Each side's lines, from its own edge: the banner, then the final score
// nearer the trophy in the middle.
constexpr float kBannerY = 0.2f;
constexpr float kFinalScoreY = 0.3f;
constexpr Vec2 kLineSize{1000.f, 200.f};

Entity* uiChild(Scene& s, Entity* parent, const std::string& name) {
  Entity* e = s.create(name, parent);
  e->add<RectLayout>();
  return e;
}

// Outlined words that show, never take, a touch.
UiText* addText(Scene&, Entity* parent, const std::string& name, const std::string& text, float size, Color c) {
  UiText* t = UiFactory::text(*parent, name, text, size);
  t->color = c;
  t->outlineWidth = 6.f;
  t->outlineColor = colors::white;
  t->raycastTarget = false;
  return t;
}

// The score texts must already be in hud when this runs, because WinPanelScore takes its
// references to them here. The panel is left inactive until a manager shows it.
Entity* winPanel(Scene& s, Entity* canvas, const std::string& name, Color side, const std::string& words,
                 const MatchHud& hud) {
  Entity* p = uiChild(s, canvas, name);
  p->get<RectLayout>()->stretch();
  auto* bg = p->add<UiImage>();
  bg->color = side.withAlpha(0.88f);
  Entity* cup = uiChild(s, p, "Trophy");
  cup->get<RectLayout>()->anchorAt({0.5f, 0.5f}, {420.f, 420.f});
  auto* cupImg = cup->add<UiImage>();
  cupImg->sprite = art::trophy(420);
  cupImg->raycastTarget = false;
  // textForBoth gives white words a white outline; the side's colour replaces that outline here.
  for (UiText* t : MatchHud::textForBoth(s, p, "Words", words, kBannerFont, kBannerY)) t->outlineColor = side;
  auto* score = p->add<WinPanelScore>();
  score->redScore = hud.redScore;
  score->blueScore = hud.blueScore;
  auto lines = MatchHud::textForBoth(s, p, "Score", "", kFinalScoreFont, kFinalScoreY);
  // lines[0] is the copy at red's edge and lines[1] the turned one at blue's, the order in which
  // textForBoth returns them.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i]->outlineColor = side;
    score->lines[i] = lines[i];
  }
  p->setActive(false);
  return p;
}

AudioSource* addSource(Entity* audio, StockSound s) {
  return audio->add<AudioSource>(SoundBank::get().stock(s));
}

// The picture grows from 0.3 to 1.15 of its size in 0.18 s and settles at 1 by 0.3 s. Its alpha
// holds until 0.45 s and reaches 0 at 0.6 s, so the clip ends with nothing visible.
KeyframeClip popClip() {
  KeyframeClip pop("Pop");
  pop.scale(0.f, Vec3(0.3f)).scale(0.18f, Vec3(1.15f)).scale(0.3f, Vec3(1.f));
  pop.alpha(0.f, 0.f).alpha(0.12f, 1.f).alpha(0.45f, 1.f).alpha(0.6f, 0.f);
  return pop;
}

}  // namespace

MatchHud MatchHud::build(Scene& s, Flow flow) {
  MatchHud hud;
  Entity* root = s.create("MatchCanvas");
  auto* canvas = root->add<Canvas>();
  canvas->sortOrder = 10;  // over the game's own interface
  root->add<MultiRez>(Ref<Canvas>(canvas));
  root->add<MultiRez2>(Ref<Canvas>(canvas));
  hud.canvas = canvas;

  UiText* red = addText(s, root, "RedPointsTxt", "0", kScoreFont, colors::red);
  red->entity().get<RectLayout>()->anchorAt({0.88f, 0.05f}, {220.f, 160.f});
  UiText* blue = addText(s, root, "BluePointsTxt", "0", kScoreFont, colors::blue);
  // Red's place mirrored through the centre of the canvas: (1 - 0.88, 1 - 0.05) = (0.12, 0.95).
  blue->entity().get<RectLayout>()->anchorAt({0.12f, 0.95f}, {220.f, 160.f});
  blue->entity().transform().setLocalEuler({0, 0, 180});
  hud.redScore = red;
  hud.blueScore = blue;

  hud.redWinPanel = winPanel(s, root, "RedWinPanel", colors::red, "RED WINS!", hud);
  hud.blueWinPanel = winPanel(s, root, "BlueWinPanel", colors::blue, "BLUE WINS!", hud);

  if (flow == Flow::CountDown) {
    Entity* panel = uiChild(s, root, "CountDownPanel");
    panel->get<RectLayout>()->stretch();
    panel->add<UiImage>()->color = Color(0.f, 0.f, 0.f, 0.45f);
    Entity* img = uiChild(s, panel, "CountDownImg");
    auto* image = img->add<UiImage>();
    image->raycastTarget = false;
    image->sprite = MatchArt::countDown()[0];
    img->get<RectLayout>()->anchorAt({0.5f, 0.5f}, image->sprite.pixelSize());
    img->add<AnimationPlayer>()->addClip(popClip());
    // Inactive at first, whereas the start panel below stays active and begins its own count
    // through playOnStart.
    panel->setActive(false);
    hud.countDownPanel = panel;
    hud.countDownImg = image;
  } else {
    Entity* panel = uiChild(s, root, "StartPanel");
    panel->get<RectLayout>()->stretch();
    panel->add<UiImage>()->color = Color(0.f, 0.f, 0.f, 0.45f);
    Entity* img = uiChild(s, panel, "StartText");
    auto* image = img->add<UiImage>();
    image->raycastTarget = false;
    image->sprite = MatchArt::countDown()[0];
    img->get<RectLayout>()->anchorAt({0.5f, 0.5f}, image->sprite.pixelSize());
    auto* sp = panel->add<StartPanel>();
    sp->textImage = image;
    sp->source = panel->add<AudioSource>();
    sp->timerClip = SoundBank::get().stock(StockSound::CountTick);
    sp->startClip = SoundBank::get().stock(StockSound::Whistle);
    // "3", "2", "1", "GO": each picture pops in with its sound; the panel closes after the last.
    KeyframeClip count(StartPanel::kClipName);
    const auto& pics = MatchArt::countDown();
    for (int i = 0; i < 4; ++i) {
      // With steps of 0.7 s the pictures start at 0, 0.7, 1.4 and 2.1 s and the closing event
      // comes at 2.8 s, so the start signal also gets a full step. Each pop takes 0.3 s and is
      // over before the next begins.
      float t = i * StartPanel::kStepSeconds;
      count.frame(t, std::make_shared<Sprite>(pics[i]));
      count.scale(t, Vec3(0.3f)).scale(t + 0.18f, Vec3(1.15f)).scale(t + 0.3f, Vec3(1.f));
      // The events run long after build has returned, so they hold Refs, tested before use, and
      // their own copy of the sprite.
      Ref<StartPanel> ref(sp);
      Ref<UiImage> pic(image);
      Sprite shown = pics[i];
      count.event(t, [ref, pic, shown, i] {
        if (pic) {
          pic->sprite = shown;
          // The start picture is painted 460 wide and the counts 320, so the layout size must
          // change with the sprite.
          if (auto* l = pic->entity().get<RectLayout>()) l->sizeDelta = shown.pixelSize();
        }
        if (!ref) return;
        // Pictures 0 to 2 are the counts and take the tick; picture 3 is the start signal and
        // takes the whistle.
        if (i < 3) ref->PlayTimerClip();
        else ref->PlayStartClip();
      });
    }
    Ref<StartPanel> ref(sp);
    // Without this last event nothing in the clip would close the panel or raise startEvent.
    count.event(StartPanel::kLength, [ref] {
      if (ref) ref->ClosePanel();
    });
    auto* player = img->add<AnimationPlayer>();
    // The clip is moved into the player here, so its keys and events have to be added before this
    // line.
    player->addClip(std::move(count));
    player->playOnStart = StartPanel::kClipName;
    // Set directly, so StartPanel::onFirstFrame has no need to search the children for a player.
    sp->animator = player;
    hud.startPanelEntity = panel;
    hud.startPanel = sp;
  }

  Entity* back = uiChild(s, root, "BackButton");
  back->get<RectLayout>()->anchorAt({0.f, 0.f}, kBackButtonSize, kBackButtonAt);
  auto* disc = back->add<UiImage>();
  disc->sprite = art::circle(120, Color(0.1f, 0.12f, 0.16f, 0.75f));
  Entity* arrow = uiChild(s, back, "Arrow");
  arrow->get<RectLayout>()->stretch({24.f, 24.f, 24.f, 24.f});
  auto* arrowImg = arrow->add<UiImage>();
  arrowImg->sprite = art::backArrow(72);
  // The arrow lies over the disc; since it takes no touches, they reach the button on the disc.
  arrowImg->raycastTarget = false;
  hud.back = back->add<UiButton>();
  // Has to be on the button's own entity, because BackKey looks for the UiButton there.
  back->add<BackKey>();

  Entity* audio = s.create("MatchAudio");
  hud.winSound = addSource(audio, StockSound::Fanfare);
  hud.countSound = addSource(audio, StockSound::CountTick);
  hud.whistleSound = addSource(audio, StockSound::Whistle);
  hud.clickSound = addSource(audio, StockSound::Click);
  return hud;
}

std::array<UiText*, 2> MatchHud::textForBoth(Scene& s, Entity* parent, const std::string& name,
                                              const std::string& text, float size, float fromEdge) {
  UiText* near = addText(s, parent, name, text, size, colors::white);
  near->entity().get<RectLayout>()->anchorAt({0.5f, fromEdge}, kLineSize);
  UiText* far = addText(s, parent, name + "Far", text, size, colors::white);
  // A fromEdge of 0.2 puts the near copy at 0.2 of the height and this one at 0.8, the same
  // distance from blue's edge.
  far->entity().get<RectLayout>()->anchorAt({0.5f, 1.f - fromEdge}, kLineSize);
  far->entity().transform().setLocalEuler({0, 0, 180});
  return {near, far};
}

void MatchHud::wire(Level& level) const {
  level.CountDownPanel = countDownPanel;
  level.CountDownImg = countDownImg;
  level.CountDownSprites = MatchArt::countDown();
  level.RedPointsTxt = redScore;
  level.BluePointsTxt = blueScore;
  level.RedWinPanel = redWinPanel;
  level.BlueWinPanel = blueWinPanel;
  level.WinSound = winSound;
  level.CountSound = countSound;
  level.WhistleSound = whistleSound;
  level.ClickSound = clickSound;
  Ref<Level> ref(&level);
  // Each call to wire adds another handler, so wiring one hud twice would run the back action
  // twice for a single press.
  if (back) back->onClick.add([ref] {
      if (ref) ref->BackBtnFunc();
    });
}

void MatchHud::wire(StartPanelManager& m) const {
  m.startPanel = startPanelEntity;
  m.completePanelRed = redWinPanel;
  m.completePanelBlue = blueWinPanel;
  m.scoreText1 = redScore;
  m.scoreText2 = blueScore;
  m.source = winSound;
  m.win = SoundBank::get().stock(StockSound::Fanfare);
  Ref<StartPanelManager> ref(&m);
  // The bot is held back until the count is over: ClosePanel raises this event, and StartBot then
  // acts only in bot mode.
  if (startPanel) startPanel->startEvent.add([ref] {
      if (ref) ref->StartBot();
    });
  if (back) back->onClick.add([ref] {
      if (!ref) return;
      // BackBtnFunc only reports the exit, so leaving the match takes the separate call to GoHome
      // after it.
      ref->BackBtnFunc();
      ref->GoHome();
    });
}

// Only the entities are switched off. The references stay, so a wired StartPanelManager goes on
// writing its scores into the hidden texts.
void MatchHud::hideScores() const {
  if (redScore) redScore->entity().setActive(false);
  if (blueScore) blueScore->entity().setActive(false);
}

void BackKey::onFrame() {
  if (!scene().engine().input.backPressedThisFrame()) return;
  if (auto* b = entity().get<UiButton>()) b->click();
}

}  // namespace duel
