// The splash scene: the studio's title over red and blue, and a loading bar
// that opens the menu when it is full.
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Paint.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "shell/LoadingFiller.h"
#include "shell/MultiRez.h"
#include "shell/Splash.h"
#include "shell/SplashScene.h"

namespace duel {

namespace {

// Long enough to read the title, short enough not to keep anyone waiting.
constexpr float kFillTime = 1.6f;
constexpr Vec2 kBarSize{760.f, 56.f};

Entity* node(Scene& s, Entity* parent, const std::string& name) {
  Entity* e = s.create(name, parent);
  e->add<RectLayout>();
  return e;
}

UiText* label(Scene& s, Entity* parent, const std::string& name, const std::string& text, float size, Color c) {
  Entity* e = node(s, parent, name);
  auto* t = e->add<UiText>();
  t->text = text;
  t->fontSize = size;
  t->color = c;
  t->raycastTarget = false;
  return t;
}

}  // namespace

void buildSplashScene(Scene& s) {
  s.create("Main Camera")->add<Camera>()->background = Color::hex(0x1B1F2A);

  Entity* root = s.create("Canvas");
  auto* canvas = root->add<Canvas>();
  root->add<MultiRez>(Ref<Canvas>(canvas));
  root->add<MultiRez2>(Ref<Canvas>(canvas));
  root->add<LowMemoryHandler>();

  // Red below, blue above: the two sides of every match.
  Entity* redHalf = node(s, root, "RedHalf");
  redHalf->get<RectLayout>()->anchorMin = {0.f, 0.f};
  redHalf->get<RectLayout>()->anchorMax = {1.f, 0.5f};
  redHalf->get<RectLayout>()->sizeDelta = {0.f, 0.f};
  redHalf->add<UiImage>()->color = colors::red;
  Entity* blueHalf = node(s, root, "BlueHalf");
  blueHalf->get<RectLayout>()->anchorMin = {0.f, 0.5f};
  blueHalf->get<RectLayout>()->anchorMax = {1.f, 1.f};
  blueHalf->get<RectLayout>()->sizeDelta = {0.f, 0.f};
  blueHalf->add<UiImage>()->color = colors::blue;

  Entity* redHand = node(s, root, "RedHand");
  redHand->get<RectLayout>()->anchorAt({0.5f, 0.3f}, {300.f, 300.f});
  redHand->add<UiImage>()->sprite = art::hand(300);
  Entity* blueHand = node(s, root, "BlueHand");
  blueHand->get<RectLayout>()->anchorAt({0.5f, 0.7f}, {300.f, 300.f});
  blueHand->add<UiImage>()->sprite = art::hand(300);
  blueHand->transform().setLocalEuler({0, 0, 180});

  Entity* badge = node(s, root, "TitleBadge");
  badge->get<RectLayout>()->anchorAt({0.5f, 0.5f}, {900.f, 260.f});
  badge->add<UiImage>()->sprite = art::roundedBox(900, 260, 120, colors::white, Color::hex(0x263238), 10);
  label(s, badge, "Title", "DUELBOX", 150.f, Color::hex(0x263238))->entity().get<RectLayout>()->stretch();
  label(s, root, "Tagline", "29 games for two", 58.f, colors::white)
      ->entity().get<RectLayout>()->anchorAt({0.5f, 0.12f}, {900.f, 90.f});

  Entity* bar = node(s, root, "LoadingBar");
  bar->get<RectLayout>()->anchorAt({0.5f, 0.06f}, kBarSize);
  bar->add<UiImage>()->sprite = art::roundedBox(760, 56, 28, Color(0.f, 0.f, 0.f, 0.35f));
  Entity* fill = node(s, bar, "Fill");
  fill->get<RectLayout>()->stretch({6.f, 6.f, 6.f, 6.f});
  auto* fillImg = fill->add<UiImage>();
  fillImg->sprite = art::roundedBox(748, 44, 22, Color::hex(0xFFC107));
  fillImg->fillMethod = FillMethod::Horizontal;
  fillImg->fillAmount = 0.f;

  auto* filler = bar->add<LoadingFiller>();
  filler->fillImg = fillImg;
  filler->fillTime = kFillTime;
  auto* splash = bar->add<Splash>();
  Ref<Splash> ref(splash);
  filler->LoadingCompleteEvent.add([ref] {
    if (ref) ref->LoadMenu();
  });
}

}  // namespace duel
