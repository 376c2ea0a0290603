#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ScreenShapes.h"
#include "tests/support/ShellFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/RectLayout.h"
#include "services/AdCaller.h"
#include "services/RemoteSettings.h"
#include "shell/MatchArt.h"
#include "shell/menu/MenuManager.h"
#include "shell/menu/MenuScene.h"

namespace duel::testing {

// Enough games to make the catalogue scroll: the registered ones, and
// stand-ins with pictures of their own under the catalogue's names still free.
inline constexpr std::size_t kCatalogueGames = 18;

inline void registerStandInGames() {
  const char* groups[] = {"board", "sports", "arena", "reflex"};
  const auto& names = GameRegistry::catalogueOrder();
  for (std::size_t i = 0; i < names.size() && GameRegistry::games().size() < kCatalogueGames; ++i) {
    const std::string name = names[i];
    if (GameRegistry::find(name)) continue;
    GameEntry e;
    e.name = name;
    e.title = "Game number " + std::to_string(i + 1);
    e.group = groups[i % 4];
    e.rules = "Tap your half as fast as you can when the light turns green. First to ten points wins.";
    e.makeArt = [i, name] {
      CatalogueArt art;
      Color c = i % 2 ? colors::blue : colors::red;
      art.button = art::numberBadge(240, static_cast<int>(i) + 1, c);
      art.title = MatchArt::word(name, 90);
      art.info = MatchArt::labelled("info:" + name, art::roundedBox(800, 600, 40.f, colors::white), "Tap fast!", 80, c);
      art.background = art::gradientBox(64, 256, colors::white, c);
      for (int f = 1; f <= 3; ++f) art.tutorial.push_back(art::numberBadge(200, f, c));
      return art;
    };
    GameRegistry::add(std::move(e));
  }
}

// The real menu over the stand-in games, in a fresh run.
struct MenuTest : ShellFixture {
  MenuTest() {
    registerStandInGames();
    RemoteSettings::setLevelsOrderJson(std::nullopt);
    RemoteSettings::setPrivacyPolicyUrl(RemoteSettings::kDefaultPrivacyUrl);
    AudioMixer::get().setVolume(1.f);
    GameRegistry::registerScenes(h.engine());  // the real menu replaces the fixture's stand-in
    games = GameRegistry::games();
    // Starting a game opens an empty scene here: these tests are about the menu.
    for (const GameEntry* g : games)
      h.engine().scenes.add(g->buildIndex, g->name, [](Scene& s) { s.create("GameRoot"); });
    AdCaller::HideLargeBanner();  // a menu visit of an earlier test may have left it up
    ReportLog::clear();
  }
  ~MenuTest() override {
    RemoteSettings::setLevelsOrderJson(std::nullopt);
    RemoteSettings::setPrivacyPolicyUrl(RemoteSettings::kDefaultPrivacyUrl);
    AudioMixer::get().setVolume(1.f);
  }

  // Loads the menu and runs its first frame.
  void openMenu() {
    h.load(GameRegistry::kMenuIndex);
    h.step();
  }
  MenuManager& menu() { return *MenuManager::inst; }
  TutorialAnimator& tutorial() { return *menu()._tutorialAnimator; }

  Vec2 centreOf(Entity& e) {
    Vec4 b = e.get<RectLayout>()->screenRect();
    return {b.x + b.z / 2, b.y + b.w / 2};
  }
  // A finger taps the middle of the named entity (the first of that name).
  void tapUi(const std::string& name) {
    Entity* e = h.find(name);
    ASSERT_NE(e, nullptr) << name;
    h.tap(centreOf(*e));
  }
  // The named entity inside a panel (names such as "Close" repeat across panels).
  Entity* inPanel(const Ref<Entity>& panel, const std::string& name) { return panel->findChild(name); }
  void tapIn(const Ref<Entity>& panel, const std::string& name) {
    Entity* e = inPanel(panel, name);
    ASSERT_NE(e, nullptr) << name;
    h.tap(centreOf(*e));
  }
  bool shown(const Ref<Entity>& e) { return e && e->activeInHierarchy(); }

  std::vector<const GameEntry*> games;
};

inline bool sameSprite(const Sprite& a, const Sprite& b) { return a.texture && a.texture == b.texture; }

}  // namespace duel::testing
