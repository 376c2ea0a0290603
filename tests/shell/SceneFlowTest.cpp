/*
 * Checks what surrounds the games: the way from splash to menu with its loading bar and banner,
 * the response to low memory, and the canvas match chosen for a screen shape. Most tests build
 * tiny scenes by hand so that a component runs almost alone. In registerScenes() the bar's
 * completion event is what leads from the splash to the menu. GameManager carries the first-visit
 * flag and the current game's name between scenes, and a scene load is followed by a step before
 * its result is read.
 */
#include "tests/support/ShellFixture.h"
#include "engine/ui/Canvas.h"
#include "services/AdCaller.h"
#include "shell/LoadingFiller.h"
#include "shell/MultiRez.h"
#include "shell/Splash.h"

using namespace duel;
using duel::testing::ShellFixture;

namespace {
struct SceneFlow : ShellFixture {
  // A splash with a bar bound to LoadMenu, and a menu whose bar is hidden on the first visit.
  void registerScenes() {
    h.engine().scenes.add(GameRegistry::kSplashIndex, "Splash", [](Scene& s) {
      Entity* bar = s.create("Bar");
      auto* img = bar->add<UiImage>();
      auto* fill = bar->add<LoadingFiller>();
      fill->fillImg = img;
      fill->fillTime = 1.f;
      auto* splash = bar->add<Splash>();
      // The pointer is captured by value because the local variable is gone when the bar
      // completes. Both components sit on the same entity.
      fill->LoadingCompleteEvent.add([splash] { splash->LoadMenu(); });
    });
    h.engine().scenes.add(GameRegistry::kMenuIndex, "Menu", [](Scene& s) {
      Entity* bar = s.create("MenuBar");
      auto* fill = bar->add<LoadingFiller>();
      fill->fillImg = bar->add<UiImage>();
      fill->fillTime = 0.5f;
    });
    h.engine().scenes.add(5, "Game", [](Scene& s) { s.create("GameRoot"); });
  }
};
}  // namespace

TEST_F(SceneFlow, SplashFillsThenTheFirstMenuVisitShowsNoBarAndALaterOneDoes) {
  registerScenes();
  h.load(GameRegistry::kSplashIndex);
  // The two runs add up to 1.1 s and so check the splash on either side of its fill time of 1 s.
  h.run(0.9f);
  EXPECT_FALSE(inMenu());
  h.run(0.2f);
  h.step();
  EXPECT_TRUE(inMenu());
  // The menu needs a frame of its own before its bar is hidden and the first-visit flag is
  // cleared.
  h.step();
  EXPECT_FALSE(h.find("MenuBar")->activeSelf());
  EXPECT_FALSE(GameManager::Instance().IsFromSplash);
  EXPECT_EQ(reports("Banner", "show"), 0);  // no banner on the splash or the first menu

  GameManager::Instance().Scrollvalue = 0.4f;
  h.engine().scenes.load(5);
  h.step();
  h.engine().scenes.load(GameRegistry::kMenuIndex);
  h.step();
  h.step();
  EXPECT_TRUE(h.find("MenuBar")->activeSelf());
  EXPECT_TRUE(AdCaller::isLargeBannerShown());
  // The run outlasts the menu bar's fill time of 0.5 s, after which the banner has to be gone.
  h.run(0.6f);
  EXPECT_FALSE(AdCaller::isLargeBannerShown());
}

TEST_F(SceneFlow, ABarWithoutTimeNeverFills) {
  h.loadScene([](Scene& s) {
    auto* fill = s.create("Bar")->add<LoadingFiller>();
    fill->fillImg = fill->entity().add<UiImage>();
    // A fill time of zero must count neither as finished at once nor as a reason to stop: the
    // event stays silent and filling stays true.
    fill->fillTime = 0.f;
  });
  int raised = 0;
  // The listener is added after loading, because the component does not exist before.
  h.findComponent<LoadingFiller>()->LoadingCompleteEvent.add([&] { ++raised; });
  h.run(5.f);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(h.findComponent<LoadingFiller>()->filling);
}

TEST_F(SceneFlow, LowMemoryReportsTheGameDropsQualityAndStopsListeningWhenDisabled) {
  int unloads = 0;
  h.engine().settings.unloadUnusedAssets = [&] { ++unloads; };
  h.loadScene([](Scene& s) { s.create("Mem")->add<LowMemoryHandler>(); });
  h.step();
  h.engine().settings.lowMemory.raise();
  // No frame runs after raise(), so the handler has to do its work within the call.
  EXPECT_EQ(h.engine().settings.qualityLevel, 0);
  EXPECT_EQ(unloads, 1);
  ASSERT_EQ(ReportLog::ofKind("Event").size(), 1u);
  EXPECT_EQ(ReportLog::ofKind("Event")[0].fields, (std::vector<std::string>{"LowMemoryCallback", "", ""}));
  // Deactivating the entity has to end the subscription, so the second raise must leave the count
  // at 1.
  h.find("Mem")->setActive(false);
  h.engine().settings.lowMemory.raise();
  EXPECT_EQ(unloads, 1);
}

TEST(MultiRez, ScreenShapesSetTheCanvasMatch) {
  struct Case {
    Vec2 screen;
    float start, multiRez, multiRez2;
  };
  const float keep = 0.7f;
  // MultiRez maps the rounded ratio r to (r - 0.439) / 0.311, so 0.439 gives 0 and 9:16 gives
  // 0.123 / 0.311, about 0.395. At 10:16 and 3:4 it leaves the canvas as it was. The result is not
  // clamped: 0.4 gives about -0.125. MultiRez2 changes only the 3:4 row, to 1.
  for (const Case& c : {Case{{1080, 1920}, keep, (0.562f - 0.439f) / 0.311f, keep},  // 9:16, r rounds to 0.562
                        Case{{1080, 2340}, keep, (0.462f - 0.439f) / 0.311f, keep},  // 9:19.5
                        Case{{1200, 1920}, keep, keep, keep},                        // 10:16 keeps both
                        Case{{1536, 2048}, keep, keep, 1.f},                         // 3:4 fits the height
                        Case{{439, 1000}, keep, 0.f, keep},
                        Case{{400, 1000}, keep, (0.4f - 0.439f) / 0.311f, keep}}) {  // narrower: negative, applied
    // Each case gets its own harness, since the screen size is passed in when it is built.
    Harness h(1, c.screen);
    h.loadScene([&](Scene& s) {
      // The two components get separate canvases with the same starting match, so neither can hide
      // what the other did.
      Entity* a = s.create("A");
      auto* ca = a->add<Canvas>();
      ca->matchWidthOrHeight = c.start;
      a->add<MultiRez>(Ref<Canvas>(ca));
      Entity* b = s.create("B");
      auto* cb = b->add<Canvas>();
      cb->matchWidthOrHeight = c.start;
      b->add<MultiRez2>(Ref<Canvas>(cb));
    });
    EXPECT_NEAR(h.find("A")->get<Canvas>()->matchWidthOrHeight, c.multiRez, 1e-4) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(h.find("B")->get<Canvas>()->matchWidthOrHeight, c.multiRez2, 1e-4) << c.screen.x << "x" << c.screen.y;
  }
  EXPECT_FLOAT_EQ(roundedScreenRatio(9, 16), 0.562f);  // 0.5625: the tie goes to the even digit
}

TEST_F(SceneFlow, LowMemoryIsHeardInTheMenuAndInEveryGameOnce) {
  int unloads = 0;
  h.engine().settings.unloadUnusedAssets = [&] { ++unloads; };
  GameRegistry::registerScenes(h.engine());
  GameRegistry::registerScenes(h.engine());  // registering again adds no second listener
  h.load(GameRegistry::kMenuIndex);
  h.step();
  h.engine().settings.lowMemory.raise();
  EXPECT_EQ(unloads, 1);
  const GameEntry* game = GameRegistry::games().front();
  // The test loads the game without going through the menu, so it sets the name that the report
  // takes from GameManager.
  GameManager::Instance().CurrentGameName = game->name;
  h.load(game->buildIndex);
  h.step();
  // The first signal already left the quality at 0, so it is raised to make the second drop
  // visible.
  h.engine().settings.qualityLevel = 3;
  h.engine().settings.lowMemory.raise();
  // The total is 2 after two signals: the menu's listener must not answer again while the game is
  // loaded.
  EXPECT_EQ(unloads, 2);
  EXPECT_EQ(h.engine().settings.qualityLevel, 0);
  auto events = ReportLog::ofKind("Event");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].fields, (std::vector<std::string>{"LowMemoryCallback", game->name, ""}));
}
