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
#include "engine/ui/UiFactory.h"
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

// A word the splash shows; nothing on the splash is touched.
UiText* label(Entity& parent, const std::string& name, const std::string& text, float size, Color c) {
  UiText* t = UiFactory::text(parent, name, text, size);
  t->color = c;
  t->raycastTarget = false;
  return t;
}

}  // namespace

// LoadingFiller and Splash both sit on the bar's entity. The filler fills the bar and raises its
// event, and the handler added at the end turns that into LoadMenu.
void buildSplashScene(Scene& s) {
  s.create("Main Camera")->add<Camera>()->background = Color::hex(0x1B1F2A);

  Entity* root = s.create("Canvas");
  auto* canvas = root->add<Canvas>();
  root->add<MultiRez>(Ref<Canvas>(canvas));
  root->add<MultiRez2>(Ref<Canvas>(canvas));

  // Red below, blue above: the two sides of every match.
  UiImage* redHalf = UiFactory::image(*root, "RedHalf", colors::red);
  redHalf->entity().get<RectLayout>()->stretch();
  // Set after stretch, so that red covers only the lower half, from 0 to 0.5 of the height; blue's
  // anchorMin below starts at the same 0.5 and leaves no gap.
  redHalf->entity().get<RectLayout>()->anchorMax = {1.f, 0.5f};
  UiImage* blueHalf = UiFactory::image(*root, "BlueHalf", colors::blue);
  blueHalf->entity().get<RectLayout>()->stretch();
  blueHalf->entity().get<RectLayout>()->anchorMin = {0.f, 0.5f};

  UiImage* redHand = UiFactory::image(*root, "RedHand");
  redHand->sprite = art::hand(300);
  redHand->entity().get<RectLayout>()->anchorAt({0.5f, 0.3f}, {300.f, 300.f});
  UiImage* blueHand = UiFactory::image(*root, "BlueHand");
  blueHand->sprite = art::hand(300);
  blueHand->entity().get<RectLayout>()->anchorAt({0.5f, 0.7f}, {300.f, 300.f});
  // Blue's hand mirrors red's: 0.7 of the height is as far from the top as 0.3 is from the bottom,
  // and the half turn makes it point the other way.
  blueHand->entity().transform().setLocalEuler({0, 0, 180});

  UiImage* badge = UiFactory::image(*root, "TitleBadge");
  badge->sprite = art::roundedBox(900, 260, 120, colors::white, Color::hex(0x263238), 10);
  badge->entity().get<RectLayout>()->anchorAt({0.5f, 0.5f}, {900.f, 260.f});
  label(badge->entity(), "Title", "DUELBOX", 150.f, Color::hex(0x263238))->entity().get<RectLayout>()->stretch();
  label(*root, "Tagline", "Duels for two", 58.f, colors::white)
      ->entity().get<RectLayout>()->anchorAt({0.5f, 0.12f}, {900.f, 90.f});

  UiImage* barImg = UiFactory::image(*root, "LoadingBar");
  barImg->sprite = art::roundedBox(760, 56, 28, Color(0.f, 0.f, 0.f, 0.35f));
  barImg->entity().get<RectLayout>()->anchorAt({0.5f, 0.06f}, kBarSize);
  Entity* bar = &barImg->entity();
  UiImage* fillImg = UiFactory::image(*bar, "Fill");
  // An inset of 6 on each side leaves 760 - 12 = 748 by 56 - 12 = 44, the size of the fill picture
  // below. A change to kBarSize has to be carried into both painted boxes.
  fillImg->entity().get<RectLayout>()->stretch({6.f, 6.f, 6.f, 6.f});
  fillImg->sprite = art::roundedBox(748, 44, 22, Color::hex(0xFFC107));
  fillImg->fillMethod = FillMethod::Horizontal;
  // The filler writes this from its first frame on; until then the bar shows as empty.
  fillImg->fillAmount = 0.f;

  auto* filler = bar->add<LoadingFiller>();
  filler->fillImg = fillImg;
  // At 1.6 s, a bar that has run for 0.4 s is a quarter full. Left at its default of 0, the filler
  // would return early on each frame and the menu would not open.
  filler->fillTime = kFillTime;
  auto* splash = bar->add<Splash>();
  Ref<Splash> ref(splash);
  filler->LoadingCompleteEvent.add([ref] {
    if (ref) ref->LoadMenu();
  });
}

}  // namespace duel
