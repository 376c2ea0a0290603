#include "shell/menu/MenuScene.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Scene.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiFactory.h"
#include "shell/GameRegistry.h"
#include "shell/LoadingFiller.h"
#include "shell/MatchArt.h"
#include "shell/MultiRez.h"
#include "shell/menu/CataloguePainter.h"
#include "shell/menu/MenuArt.h"
#include "shell/menu/MenuManager.h"

namespace duel {

namespace {

// A game's catalogue pictures; a game that leaves one out still gets a
// readable panel and tutorial.
CatalogueArt completeArt(const GameEntry& game) {
  CatalogueArt art = game.makeArt ? game.makeArt() : CatalogueArt{};
  if (!art.button.valid() && game.makeButton) art.button = game.makeButton();
  if (!art.title.valid()) art.title = MatchArt::word(game.title, 96);
  if (!art.info.valid()) art.info = art.button;
  if (art.tutorial.empty() && art.info.valid()) art.tutorial.push_back(art.info);
  return art;
}


// Reference units of the 1080 × 1920 design. Every screen shape gives the
// canvas at least about 1060 × 1860 of them (MultiRez), so the panels below
// fit everywhere and the catalogue takes what height is left.
constexpr float kHeaderHeight = 340.f;    // the title and the settings button above the catalogue
constexpr float kTitleFont = 130.f;       // the game's name, the first thing one reads
constexpr float kBottomInset = 30.f;
constexpr int kColumns = 3;               // three cards across an upright phone, each a thumb's target
constexpr Vec2 kCell{MenuArt::kCardWidth, MenuArt::kCardHeight};  // the cards' own pixels, drawn 1:1
constexpr Vec2 kCellSpacing{40.f, 34.f};
constexpr float kScrollbarWidth = 14.f;
// The grid and its scrollbar keep together in the middle of wide screens.
constexpr float kCatalogueWidth = 1060.f;
constexpr float kFillTime = 1.f;          // the loading bar on a return from a game
constexpr float kMusicVolume = 0.5f;      // the music sits under the clicks
constexpr float kButtonFont = 60.f;
constexpr float kHeadingFont = 76.f;
// The game's panel takes nearly the whole screen: its picture and its rules
// are what a new player reads before choosing.
constexpr Vec2 kGameCard{980.f, 1760.f};
constexpr float kRulesFont = 42.f;  // capitals of about 15 px on a 540 × 960 phone
constexpr Vec2 kCloseSize{120.f, 120.f};
constexpr Vec2 kCloseOffset{-30.f, -30.f};  // on the card's corner, clear of its heading
constexpr Color kOverlay{0.f, 0.f, 0.f, 0.55f};  // dims the catalogue behind an open panel
constexpr Color kTrackColor = Color::hex(0xCFD8DC);
constexpr Color kPlay = Color::hex(0x43A047);
// The bot's three strengths: their words, and the slider's track under them.
constexpr Color kEasy = kPlay;
constexpr Color kMedium = Color::hex(0xFB8C00);
constexpr Color kHard = colors::red;
constexpr Color kGold = Color::hex(0xFFB300);

using MenuCall = std::function<void(MenuManager&)>;

// A click handler that reaches the menu while it lives.
std::function<void()> call(Ref<MenuManager> menu, MenuCall fn) {
  return [menu, fn] {
    if (menu) fn(*menu);
  };
}

Entity* uiChild(Entity& parent, const std::string& name) {
  Entity* e = parent.scene().create(name, &parent);
  e->add<RectLayout>();
  return e;
}

UiImage* picture(Entity& parent, const std::string& name, const Sprite& sprite, Vec2 anchor, Vec2 size,
                 Vec2 position = {0.f, 0.f}) {
  Entity* e = uiChild(parent, name);
  e->get<RectLayout>()->anchorAt(anchor, size, position);
  auto* img = e->add<UiImage>();
  img->sprite = sprite;
  img->raycastTarget = false;
  return img;
}

UiText* label(Entity& parent, const std::string& name, const std::string& words, float size, Color color,
              Vec2 anchor, Vec2 box, Vec2 position = {0.f, 0.f}) {
  Entity* e = uiChild(parent, name);
  e->get<RectLayout>()->anchorAt(anchor, box, position);
  auto* t = e->add<UiText>();
  t->text = words;
  t->fontSize = size;
  t->color = color;
  return t;
}

// A pill button with a white, lightly shadowed word on it.
UiButton* wordButton(Entity& parent, const std::string& name, const std::string& words, Color fill, Vec2 size,
                     Vec2 anchor, Vec2 position, float font = kButtonFont) {
  UiImage* face = picture(parent, name, MenuArt::buttonFace(static_cast<int>(size.x), static_cast<int>(size.y), fill),
                          anchor, size, position);
  face->raycastTarget = true;
  UiText* t = label(face->entity(), "Label", words, font, colors::white, {0.5f, 0.5f}, size - Vec2(40.f, 10.f));
  t->shadowOffset = {0.f, -4.f};
  t->shadowColor = Color(0.f, 0.f, 0.f, 0.3f);
  return face->entity().add<UiButton>();
}

void closeControl(Entity& card, std::function<void()> onClose) {
  UiImage* x = picture(card, "Close", MenuArt::closeButton(static_cast<int>(kCloseSize.x)), {1.f, 1.f}, kCloseSize,
                       kCloseOffset);
  x->raycastTarget = true;
  x->entity().add<UiButton>()->onClick.add(std::move(onClose));
}

// A dimmed screen (it takes every touch, so nothing behind reacts) with a
// white card in the middle. Starts hidden.
Entity* modal(Entity& root, const std::string& name, Vec2 cardSize, Entity*& card) {
  Entity* panel = uiChild(root, name);
  panel->get<RectLayout>()->stretch();
  panel->add<UiImage>()->color = kOverlay;
  UiImage* face = picture(*panel, "Card",
                          art::roundedBox(static_cast<int>(cardSize.x), static_cast<int>(cardSize.y), 48.f,
                                          MenuArt::kPaper),
                          {0.5f, 0.5f}, cardSize);
  face->raycastTarget = true;
  card = &face->entity();
  panel->setActive(false);
  return panel;
}

// A continuous slider on a rounded track, coloured up to its knob.
UiSlider* volumeSlider(Entity& parent, const std::string& name, Color fill, float width, Vec2 position,
                       float value) {
  const int w = static_cast<int>(width), h = 36;
  UiSlider* s = UiFactory::slider(parent, name);
  s->rect()->anchorAt({0.5f, 1.f}, {width, float(h)}, position);
  s->entity().get<UiImage>()->sprite = art::roundedBox(w, h, h * 0.5f, kTrackColor);
  s->entity().get<UiImage>()->color = colors::white;
  UiImage* bar = s->fillRect->entity().get<UiImage>();
  s->fillRect->stretch();
  s->fillRect = {};  // the bar stays whole and shows the value through its fill
  bar->sprite = art::roundedBox(w, h, h * 0.5f, fill);
  bar->fillMethod = FillMethod::Horizontal;
  Ref<UiImage> barRef(bar);
  s->onValueChanged.add([barRef](float v) {
    if (barRef) barRef->fillAmount = v;
  });
  UiImage* knob = s->handleRect->entity().get<UiImage>();
  knob->sprite = MenuArt::knob(96, fill);
  knob->preserveAspect = true;
  s->handleRect->sizeDelta = {84.f, 48.f};
  s->setValue(value, false);
  bar->fillAmount = s->value();
  return s;
}

void background(Entity& root) {
  Entity* bg = uiChild(root, "Background");
  bg->get<RectLayout>()->stretch();
  bg->add<UiImage>()->sprite = MenuArt::backdrop();
  bg->get<UiImage>()->raycastTarget = false;
  // Red warms the top corner, blue the bottom one: the two sides of every duel.
  picture(*bg, "RedGlow", art::circle(512, colors::red.withAlpha(0.16f)), {0.f, 1.f}, {900.f, 900.f}, {60.f, -80.f});
  picture(*bg, "BlueGlow", art::circle(512, colors::blue.withAlpha(0.16f)), {1.f, 0.f}, {1000.f, 1000.f},
          {-40.f, 120.f});
  picture(*bg, "RedDot", art::circle(128, colors::red.withAlpha(0.35f)), {1.f, 1.f}, {70.f, 70.f}, {-60.f, -250.f});
  picture(*bg, "BlueDot", art::circle(128, colors::blue.withAlpha(0.35f)), {0.f, 0.f}, {120.f, 120.f}, {150.f, 260.f});
}

void header(Entity& root, Ref<MenuManager> menu) {
  Entity* top = uiChild(root, "Header");
  RectLayout* r = top->get<RectLayout>();
  r->anchorMin = {0.f, 1.f};
  r->anchorMax = {1.f, 1.f};
  r->pivot = {0.5f, 1.f};
  r->sizeDelta = {0.f, kHeaderHeight};
  // "DUEL" in red and "BOX" in blue, side by side and centred as one word.
  auto width = [](const char* w) {
    TexturePtr t = TextRenderer::render(w, static_cast<int>(kTitleFont), TextRenderer::kBoldFont, 0, AlignX::Left);
    return t ? static_cast<float>(t->width()) : kTitleFont * 2.f;
  };
  float duel = width("DUEL"), box = width("BOX"), whole = duel + box;
  const float titleY = -150.f;
  for (auto [name, words, color, w, x] : {std::tuple{"TitleRed", "DUEL", colors::red, duel, (duel - whole) * 0.5f},
                                          std::tuple{"TitleBlue", "BOX", colors::blue, box, whole * 0.5f - box * 0.5f}}) {
    UiText* t = label(*top, name, words, kTitleFont, color, {0.5f, 1.f}, {w + 4.f, kTitleFont * 1.3f}, {x, titleY});
    t->wrap = false;
    t->outlineWidth = 7.f;
    t->outlineColor = colors::white;
    t->shadowOffset = {0.f, -10.f};
    t->shadowColor = Color(0.f, 0.f, 0.f, 0.18f);
  }
  label(*top, "Tagline", "Two players, one screen", 46.f, MenuArt::kInk.withAlpha(0.75f), {0.5f, 1.f},
        {900.f, 70.f}, {0.f, -265.f});

  UiImage* gear = picture(*top, "SettingsButton", art::circle(128, MenuArt::kPaper), {1.f, 1.f}, {116.f, 116.f},
                          {-80.f, -78.f});
  gear->raycastTarget = true;
  picture(gear->entity(), "Gear", MenuArt::gear(96, MenuArt::kInk), {0.5f, 0.5f}, {80.f, 80.f});
  gear->entity().add<UiButton>()->onClick.add(call(menu, [](MenuManager& m) { m.SettingsPanel(true); }));
}

// The grid of games in a scroll view, its scrollbar, and one catalogue entry
// and one tutorial per registered game.
Entity* catalogue(Entity& root, MenuManager& menu, TutorialAnimator& tutorial) {
  ScrollView* view = UiFactory::scrollView(root, "Catalogue");
  RectLayout* vr = view->rect();
  vr->anchorMin = {0.5f, 0.f};
  vr->anchorMax = {0.5f, 1.f};
  vr->sizeDelta = {kCatalogueWidth, -(kHeaderHeight + kBottomInset)};
  vr->anchoredPosition = {0.f, (kBottomInset - kHeaderHeight) * 0.5f};
  Entity& content = view->content->entity();
  content.name = "ScrollContent";
  auto* grid = content.add<GridLayout>();
  grid->cellSize = kCell;
  grid->spacing = kCellSpacing;
  grid->columns = kColumns;
  grid->padding = {0.f, 60.f, 0.f, 10.f};

  UiScrollbar* bar = UiFactory::scrollbar(root, "CatalogueScrollbar");
  RectLayout* br = bar->rect();
  br->anchorMin = {0.5f, 0.f};
  br->anchorMax = {0.5f, 1.f};
  br->sizeDelta = {kScrollbarWidth, -(kHeaderHeight + kBottomInset + 40.f)};
  br->anchoredPosition = {kCatalogueWidth * 0.5f - 18.f, (kBottomInset - kHeaderHeight) * 0.5f};
  bar->entity().get<UiImage>()->color = MenuArt::kInk.withAlpha(0.1f);
  bar->handleRect->entity().get<UiImage>()->color = colors::blue.withAlpha(0.75f);
  view->setScrollbar(bar);
  menu._scrollbar = bar;

  // The cards pop in row after row on the first visit.
  KeyframeClip entry(LoadingFiller::kEntryClip);
  std::vector<const GameEntry*> games = GameRegistry::games();
  for (std::size_t i = 0; i < games.size(); ++i) {
    const GameEntry& game = *games[i];
    GameInfo info;
    info.gameName = game.name;
    info.buildIndex = game.buildIndex;
    info.rules = game.rules;
    AnimationGroup group{game.name, {}, {}};
    auto fullArt = [&game] { return completeArt(game); };
    std::function<Sprite()> picture;
    if (game.makeButton) {
      // Nothing is painted now: the button with its card, the rest when the game is picked.
      picture = game.makeButton;
      info.makeArt = fullArt;
      group.makeFrames = [fullArt] { return fullArt().tutorial; };
    } else {
      CatalogueArt art = fullArt();
      picture = [button = art.button] { return button; };
      info.titleSprite = art.title;
      info.infoSprite = art.info;
      info.bgSprite = art.background;
      group.frames = std::move(art.tutorial);
    }
    // The card shows its placeholder until the catalogue painter's turn comes.
    info.buttonSprite = MenuArt::catalogueCard(game.name, picture, game.title, MenuArt::groupColor(game.group));
    menu.gameInfos.push_back(std::move(info));
    tutorial.animationGroups.push_back(std::move(group));

    std::string name = "Game " + std::to_string(i);
    Entity* cell = uiChild(content, name);
    auto* img = cell->add<UiImage>();
    auto* object = cell->add<ObjectButton>();
    object->objectImg = img;
    object->index = static_cast<int>(i);
    Ref<ObjectButton> button(object);
    cell->add<UiButton>()->onClick.add([button] {
      if (button) button->SetSelected();
    });
    menu.objects.push_back(button);

    float t = std::min(static_cast<float>(i / kColumns), 6.f) * 0.07f + (i % kColumns) * 0.03f;
    entry.scale(t, Vec3(0.6f), name).scale(t + 0.18f, Vec3(1.06f), name).scale(t + 0.3f, Vec3(1.f), name);
    entry.alpha(t, 0.f, name).alpha(t + 0.15f, 1.f, name);
  }
  grid->apply();
  content.add<AnimationPlayer>()->addClip(std::move(entry));
  auto* painter = content.add<CataloguePainter>();
  painter->menu = &menu;
  painter->viewport = view->viewport();
  return &content;
}

void loadingBar(Entity& root, Entity& content, UiScrollbar& scrollbar) {
  const Vec2 plate{760.f, 170.f};
  UiImage* face = picture(root, "LoadingBar", art::roundedBox(760, 170, 50.f, MenuArt::kPaper.withAlpha(0.95f)),
                          {0.5f, 0.f}, plate, {0.f, 150.f});
  Entity& bar = face->entity();
  label(bar, "Loading", "Loading…", 46.f, MenuArt::kInk, {0.5f, 1.f}, {600.f, 70.f}, {0.f, -50.f});
  picture(bar, "Track", art::roundedBox(640, 36, 18.f, kTrackColor), {0.5f, 0.f}, {640.f, 36.f}, {0.f, 45.f});
  UiImage* fill = picture(bar, "Fill", MenuArt::duelGradient(640, 36), {0.5f, 0.f}, {640.f, 36.f}, {0.f, 45.f});
  fill->fillMethod = FillMethod::Horizontal;
  fill->fillAmount = 0.f;
  auto* filler = bar.add<LoadingFiller>();
  filler->fillTime = kFillTime;
  filler->fillImg = fill;
  filler->ScrollContent = &content;
  filler->_scrollbar = &scrollbar;
  Ref<Entity> self(&bar);
  filler->LoadingCompleteEvent.add([self] {
    if (self) self->setActive(false);
  });
}

void settingsPanel(Entity& root, MenuManager& menu) {
  Ref<MenuManager> ref(&menu);
  Entity* card = nullptr;
  Entity* panel = modal(root, "SettingPanel", {860.f, 900.f}, card);
  label(*card, "Heading", "Settings", kHeadingFont, MenuArt::kInk, {0.5f, 1.f}, {600.f, 110.f}, {0.f, -110.f});
  label(*card, "MusicLabel", "Music", 52.f, MenuArt::kInk, {0.5f, 1.f}, {660.f, 70.f}, {0.f, -260.f})->alignX =
      AlignX::Left;
  UiSlider* musicSlider = volumeSlider(*card, "MusicSlider", colors::red, 660.f, {0.f, -345.f}, kMusicVolume);
  musicSlider->onValueChanged.add([ref](float) {
    if (ref) ref->SetMusic();
  });
  label(*card, "VolumeLabel", "Sound", 52.f, MenuArt::kInk, {0.5f, 1.f}, {660.f, 70.f}, {0.f, -470.f})->alignX =
      AlignX::Left;
  // The global volume lasts for the whole run: the slider shows where it was left.
  UiSlider* soundSlider =
      volumeSlider(*card, "VolumeSlider", colors::blue, 660.f, {0.f, -555.f}, AudioMixer::get().volume());
  soundSlider->onValueChanged.add([ref](float) {
    if (ref) ref->SetVolume();
  });
  wordButton(*card, "PrivacyPolicyButton", "Privacy Policy", MenuArt::kInk, {620.f, 130.f}, {0.5f, 0.f},
             {0.f, 130.f}, 52.f)
      ->onClick.add(call(ref, [](MenuManager& m) { m.PrivacyPolicy(); }));
  closeControl(*card, call(ref, [](MenuManager& m) { m.SettingsPanel(false); }));
  menu.settingPanel = panel;
  menu.musicSlider = musicSlider;
  menu.volumeSlider = soundSlider;
}

void gamePanel(Entity& root, MenuManager& menu) {
  Ref<MenuManager> ref(&menu);
  Entity* card = nullptr;
  Entity* panel = modal(root, "GamePanel", kGameCard, card);
  UiImage* bg = picture(*card, "Bg", Sprite(), {0.5f, 0.5f}, kGameCard - Vec2(28.f));
  // A dark band under the game's title, so a white or a bright title reads alike.
  picture(*card, "TitlePlate", art::roundedBox(800, 200, 40.f, MenuArt::kInk.withAlpha(0.8f)), {0.5f, 1.f},
          {800.f, 200.f}, {0.f, -150.f});
  UiImage* title = picture(*card, "Title", Sprite(), {0.5f, 1.f}, {720.f, 170.f}, {0.f, -150.f});
  title->preserveAspect = true;
  // The instructions picture is its own card, as large as the panel allows;
  // the rules read under it on a plate of their own.
  UiImage* info = picture(*card, "Info", Sprite(), {0.5f, 1.f}, {900.f, 600.f}, {0.f, -570.f});
  info->preserveAspect = true;
  picture(*card, "RulesPlate", art::roundedBox(900, 360, 36.f, MenuArt::kPaper.withAlpha(0.92f)), {0.5f, 1.f},
          {900.f, 360.f}, {0.f, -1070.f});
  UiText* rules = label(*card, "Rules", "", kRulesFont, MenuArt::kInk, {0.5f, 1.f}, {860.f, 340.f}, {0.f, -1070.f});
  rules->raycastTarget = false;
  wordButton(*card, "PlayerVsPlayer", "Player vs Player", colors::red, {800.f, 140.f}, {0.5f, 0.f}, {0.f, 420.f})
      ->onClick.add(call(ref, [](MenuManager& m) { m.SetIsPlayers(true); }));
  wordButton(*card, "PlayerVsBot", "Player vs Bot", colors::blue, {800.f, 140.f}, {0.5f, 0.f}, {0.f, 255.f})
      ->onClick.add(call(ref, [](MenuManager& m) { m.SetIsPlayers(false); }));
  wordButton(*card, "HowToPlay", "How to play", kGold, {520.f, 104.f}, {0.5f, 0.f}, {0.f, 100.f}, 48.f)
      ->onClick.add(call(ref, [](MenuManager& m) { m.TutorialFunc(); }));
  closeControl(*card, call(ref, [](MenuManager& m) { m.GamePanel(false); }));
  menu.gamePanel = panel;
  menu.bg = bg;
  menu.title = title;
  menu.info = info;
  menu.rulesText = rules;
}

// The slider's track runs through the colours of the three words: green
// at Easy, orange at Medium, red at Hard.
Sprite difficultyTrack(int w, int h) {
  return art::paintSprite(art::SpriteKey("menuDifficultyTrack", w, h), w, h, [w, h](art::Painter& p) {
    const float width = static_cast<float>(w);
    p.fill(art::shapes::roundedBox(p.centre(), p.centre() - Vec2(1.f), h * 0.5f), [width](Vec2 at) {
      float t = std::clamp(at.x / width, 0.f, 1.f) * 2.f;
      return t < 1.f ? Color::lerp(kEasy, kMedium, t) : Color::lerp(kMedium, kHard, t - 1.f);
    });
  });
}

void difficultyPanel(Entity& root, MenuManager& menu) {
  Ref<MenuManager> ref(&menu);
  Entity* card = nullptr;
  // As large as the game's panel it covers, so one close button shows.
  Entity* panel = modal(root, "DifficultyPanel", kGameCard, card);
  label(*card, "Heading", "Choose the bot", kHeadingFont, MenuArt::kInk, {0.5f, 1.f}, {700.f, 110.f}, {0.f, -115.f});

  const Vec2 faceAt{0.f, -480.f};
  // Medium: two gold stars beside the face; Hard: a red ring and red stars.
  Entity* normal = uiChild(*card, "NormalImg");
  normal->get<RectLayout>()->stretch();
  for (float side : {-1.f, 1.f})
    picture(*normal, side < 0 ? "StarLeft" : "StarRight", art::star(128, kGold), {0.5f, 1.f}, {110.f, 110.f},
            faceAt + Vec2(side * 260.f, 40.f));
  Entity* hard = uiChild(*card, "HardImg");
  hard->get<RectLayout>()->stretch();
  picture(*hard, "Ring", art::ring(384, 22.f, colors::red), {0.5f, 1.f}, {390.f, 390.f}, faceAt);
  for (float side : {-1.f, 1.f})
    picture(*hard, side < 0 ? "FlameLeft" : "FlameRight", art::star(128, colors::red, 7, 0.5f), {0.5f, 1.f},
            {120.f, 120.f}, faceAt + Vec2(side * 280.f, 60.f));
  UiImage* face = picture(*card, "Emoticon", Sprite(), {0.5f, 1.f}, {320.f, 320.f}, faceAt);
  UiImage* word = picture(*card, "DiffImg", Sprite(), {0.5f, 1.f}, {520.f, 150.f}, {0.f, -800.f});

  UiSlider* bar = UiFactory::slider(*card, "DiffBar");
  bar->numberOfSteps = 3;
  bar->rect()->anchorAt({0.5f, 1.f}, {640.f, 36.f}, {0.f, -1000.f});
  bar->entity().get<UiImage>()->sprite = difficultyTrack(640, 36);
  bar->entity().get<UiImage>()->color = colors::white;
  bar->fillRect->entity().setActive(false);
  bar->fillRect = {};
  // The knob and the three stops keep clear of the track's round ends.
  const Vec4 travel{20.f, 0.f, 20.f, 0.f};
  Entity* stops = uiChild(bar->entity(), "Stops");
  stops->get<RectLayout>()->stretch(travel);
  for (int stop = 0; stop < 3; ++stop)
    picture(*stops, "Stop" + std::to_string(stop), art::circle(48, MenuArt::kPaper), {stop * 0.5f, 0.5f},
            {22.f, 22.f});
  Entity* handleArea = bar->handleRect->entity().parent();
  handleArea->get<RectLayout>()->stretch(travel);
  handleArea->transform().setChildIndex(bar->entity().transform().childCount() - 1);
  UiImage* knob = bar->handleRect->entity().get<UiImage>();
  knob->sprite = MenuArt::knob(128, MenuArt::kInk);
  knob->preserveAspect = true;
  bar->handleRect->sizeDelta = {100.f, 64.f};
  bar->onValueChanged.add([ref](float) {
    if (ref) ref->SetDifficulty();
  });

  wordButton(*card, "Play", "PLAY", kPlay, {560.f, 150.f}, {0.5f, 0.f}, {0.f, 125.f}, 76.f)
      ->onClick.add(call(ref, [](MenuManager& m) { m.PlayPressed(); }));
  closeControl(*card, call(ref, [](MenuManager& m) { m.DifficultyPanel(false); }));

  menu.difficultyPanel = panel;
  menu.diffBar = bar;
  menu.normalImg = normal;
  menu.hardImg = hard;
  menu.emoticon = face;
  menu.diffImg = word;
  menu.easyText = MenuArt::wordPill("EASY", kEasy);
  menu.mediumText = MenuArt::wordPill("MEDIUM", kMedium);
  menu.hardText = MenuArt::wordPill("HARD", kHard);
  menu.easyFace = art::face(320, art::Mood::Happy);
  menu.mediumFace = art::face(320, art::Mood::Neutral, Color::hex(0xFFB74D));
  menu.hardFace = art::face(320, art::Mood::Angry, Color::hex(0xFF7043));
}

TutorialAnimator* tutorialPanel(Scene& s, Entity& root) {
  auto* animator = s.create("TutorialAnimator")->add<TutorialAnimator>();
  Ref<TutorialAnimator> ref(animator);
  Entity* card = nullptr;
  Entity* panel = modal(root, "TutorialObj", kGameCard, card);  // as big as the game's panel it covers
  label(*card, "Heading", "How to play", kHeadingFont, MenuArt::kInk, {0.5f, 1.f}, {640.f, 110.f}, {0.f, -110.f});
  picture(*card, "FramePlate", art::roundedBox(860, 1360, 36.f, Color::hex(0xECEFF1)), {0.5f, 0.f}, {860.f, 1360.f},
          {0.f, 760.f});
  UiImage* frame = picture(*card, "Frame", Sprite(), {0.5f, 0.f}, {820.f, 1320.f}, {0.f, 760.f});
  frame->preserveAspect = true;
  closeControl(*card, [ref] {
    if (ref) ref->StopAnimation();
  });
  animator->TutorialObj = panel;
  animator->spriteRenderer = frame;
  return animator;
}

}  // namespace

void buildMenuScene(Scene& s) {
  Entity* root = s.create("MenuCanvas");
  auto* canvas = root->add<Canvas>();
  canvas->matchWidthOrHeight = 1.f;  // shapes MultiRez leaves alone fit the height
  root->add<MultiRez>(Ref<Canvas>(canvas));
  root->add<MultiRez2>(Ref<Canvas>(canvas));

  auto* menu = s.create("MenuManager")->add<MenuManager>();
  Entity* audio = s.create("MenuAudio");
  auto* music = audio->add<AudioSource>();
  music->setLoop(true);
  music->setVolume(kMusicVolume);
  menu->music = music;
  menu->sound = audio->add<AudioSource>();
  menu->click = SoundBank::get().stock(StockSound::Click);

  background(*root);
  header(*root, menu);
  TutorialAnimator* tutorial = tutorialPanel(s, *root);
  Entity* content = catalogue(*root, *menu, *tutorial);
  loadingBar(*root, *content, *menu->_scrollbar);
  settingsPanel(*root, *menu);
  gamePanel(*root, *menu);
  difficultyPanel(*root, *menu);
  // Opened from the game's panel, the tutorial shows over it.
  tutorial->TutorialObj->transform().setChildIndex(root->transform().childCount() - 1);
  menu->_tutorialAnimator = tutorial;
  // Last, so the music the bank makes on its worker has the most time to be ready.
  menu->musicClip = SoundBank::get().stock(StockSound::MenuMusic);
}

}  // namespace duel
