/*
 * Follows a game choice from the menu to the loaded scene and checks what it leaves in
 * GameManager, ReportLog and the scene list. Some tests act by finger through h.tap() and tapIn(),
 * others call MenuManager directly. One index links a card in menu().objects with its entry in
 * gameInfos and games. ReportLog gathers entries over a whole test, so tests that look at the
 * start reports alone clear it just before starting. A scene change needs a frame before the
 * active index shows it.
 */
#include "MenuFixture.h"
#include "engine/core/Log.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/ui/ScrollView.h"
#include "services/AdCaller.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct MenuPlay : MenuTest {
  // Opens the game panel of catalogue position i with a finger.
  void pickGame(int i) {
    h.tap(centreOf(menu().objects[static_cast<std::size_t>(i)]->entity()));
    // This assertion returns from the helper only, so a caller carries on even when the panel did
    // not open.
    ASSERT_TRUE(shown(menu().gamePanel));
  }
  int difficulty() { return GameManager::Instance().DifficultyStatus; }
  // Keeps the log's order and drops other kinds, such as banner reports, which would upset a
  // comparison of the whole list.
  std::vector<Report> startReports() {
    std::vector<Report> out;
    for (const Report& r : ReportLog::all())
      if (r.kind == "Event" || r.kind == "Progression" || r.kind == "AdTimer") out.push_back(r);
    return out;
  }
};

}  // namespace

TEST_F(MenuPlay, TheSliderPicksTheBotAtItsBoundaries) {
  openMenu();
  MenuManager& m = menu();
  m.DifficultyPanel(true);
  m.diffBar->numberOfSteps = 0;  // any value the track can hold
  struct Case {
    float value;
    int difficulty;
  };
  // Values up to and including 0.25 are easy, values from 0.75 are hard, and 0.2501 and 0.7499
  // still count as medium. The closing 0.1 goes straight from hard to easy, so the hard picture
  // has to be hidden again.
  for (Case c : {Case{0.f, 0}, Case{0.25f, 0}, Case{0.2501f, 1}, Case{0.5f, 1}, Case{0.7499f, 1}, Case{0.75f, 2},
                 Case{1.f, 2}, Case{0.1f, 0}}) {
    SCOPED_TRACE(c.value);
    m.diffBar->setValue(c.value);  // raises the change the scene binds to SetDifficulty
    EXPECT_EQ(difficulty(), c.difficulty);
    // Both arrays are indexed by the difficulty number, so their order has to stay easy, medium,
    // hard.
    const Sprite* words[] = {&m.easyText, &m.mediumText, &m.hardText};
    const Sprite* faces[] = {&m.easyFace, &m.mediumFace, &m.hardFace};
    EXPECT_TRUE(sameSprite(m.diffImg->sprite, *words[c.difficulty]));
    EXPECT_TRUE(sameSprite(m.emoticon->sprite, *faces[c.difficulty]));
    // At difficulty 0 both extra pictures must be hidden.
    EXPECT_EQ(shown(m.normalImg), c.difficulty == 1);
    EXPECT_EQ(shown(m.hardImg), c.difficulty == 2);
  }
}

TEST_F(MenuPlay, AFingerOnTheThreeStepSliderChoosesEasyAndHard) {
  openMenu();
  pickGame(0);
  tapIn(menu().gamePanel, "PlayerVsBot");
  ASSERT_TRUE(shown(menu().difficultyPanel));
  Vec4 track = menu().diffBar->rect()->screenRect();
  // The finger lands two pixels inside the end of the track, yet the value must be exactly 0,
  // because the slider settles on one of its three steps.
  h.tap({track.x + 2.f, track.y + track.w / 2});
  EXPECT_EQ(difficulty(), 0);
  EXPECT_FLOAT_EQ(menu().diffBar->value(), 0.f);
  h.tap({track.x + track.z - 2.f, track.y + track.w / 2});
  EXPECT_EQ(difficulty(), 2);
  EXPECT_TRUE(shown(menu().hardImg));
}

TEST_F(MenuPlay, PlayerVsBotUntouchedPlaysMediumInAFreshRun) {
  openMenu();
  // The middle step, 0.5, stands for difficulty 1. Nothing moves the slider in this test, so
  // medium has to come from the opening state.
  EXPECT_FLOAT_EQ(menu().diffBar->value(), 0.5f);
  pickGame(1);
  tapIn(menu().gamePanel, "PlayerVsBot");
  ASSERT_TRUE(shown(menu().difficultyPanel));
  EXPECT_FALSE(GameManager::Instance().IsPlayerVsPlayer);
  EXPECT_TRUE(sameSprite(menu().diffImg->sprite, menu().mediumText));
  EXPECT_TRUE(shown(menu().normalImg));
  EXPECT_FALSE(shown(menu().hardImg));
  tapIn(menu().difficultyPanel, "Play");
  EXPECT_EQ(h.engine().scenes.activeIndex(), games[1]->buildIndex);
  EXPECT_EQ(difficulty(), 1);
  // This counts the events that have a field equal to the text, so a second report of the same
  // choice would fail here.
  EXPECT_EQ(reports("Event", "Player vs Bot"), 1);
  EXPECT_EQ(reports("Event", "Medium"), 1);
}

TEST_F(MenuPlay, TheSliderOpensOnTheLastChoiceWithoutChangingIt) {
  // The choice is stored before the menu opens, because the slider takes its starting position
  // from it: difficulty 2 becomes 1.0.
  GameManager::Instance().DifficultyStatus = 2;
  openMenu();
  EXPECT_FLOAT_EQ(menu().diffBar->value(), 1.f);
  EXPECT_TRUE(sameSprite(menu().diffImg->sprite, menu().hardText));
  EXPECT_TRUE(sameSprite(menu().emoticon->sprite, menu().hardFace));
  // Placing the slider while the menu opens must not write a different difficulty back.
  EXPECT_EQ(difficulty(), 2);
  // Closing the panel and playing two players keeps it too.
  menu().DifficultyPanel(true);
  tapIn(menu().difficultyPanel, "Close");
  EXPECT_FALSE(shown(menu().difficultyPanel));
  EXPECT_EQ(difficulty(), 2);
}

TEST_F(MenuPlay, PlayerVsPlayerStartsAtOnceWithTheReportsInOrder) {
  openMenu();
  pickGame(2);
  const std::string name = games[2]->name;
  // Clearing after the game is picked leaves only the reports made by the start itself.
  ReportLog::clear();
  tapIn(menu().gamePanel, "PlayerVsPlayer");
  EXPECT_TRUE(GameManager::Instance().IsPlayerVsPlayer);
  const std::vector<Report> expected = {
      {"Event", {ProgressionAnalytics::kProgressionName, name, ""}},
      {"Event", {"Progression", name, "Start"}},
      {"Event", {"Game Type", "Player vs Player", name}},
      {"Event", {"Difficulty Status", "Medium", name}},  // made in the two-player mode too
      {"Progression", {"Start", ProgressionAnalytics::kProgressionName, name}},
      {"AdTimer", {"restart"}},
  };
  std::vector<Report> got = startReports();
  // The sizes have to match before the loop, which indexes both lists with the same i.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].kind, expected[i].kind) << i;
    EXPECT_EQ(got[i].fields, expected[i].fields) << i;
  }
  EXPECT_EQ(GameManager::Instance().CurrentGameName, name);
  EXPECT_EQ(h.engine().scenes.activeIndex(), games[2]->buildIndex);
  EXPECT_NE(h.find("GameRoot"), nullptr);
}

TEST_F(MenuPlay, WithoutTheAnalyticsWrapperOnlyTheServiceReports) {
  openMenu();
  // With the wrapper absent its events disappear, while the progression report and the ad timer
  // restart must still be made.
  AMAnalytics::SetPresent(false);
  menu().SetGamePanel(0);
  ReportLog::clear();
  menu().SetIsPlayers(true);
  EXPECT_EQ(reports("Event"), 0);
  EXPECT_EQ(reports("Progression", "Start"), 1);
  EXPECT_EQ(reports("AdTimer"), 1);
  // The start only asks for the new scene; this frame carries out the change.
  h.step();
  EXPECT_EQ(h.engine().scenes.activeIndex(), games[0]->buildIndex);
}

TEST_F(MenuPlay, TwoPressesInOneFrameStartOneGame) {
  openMenu();
  menu().SetGamePanel(3);
  ReportLog::clear();
  menu().SetIsPlayers(true);
  // No frame runs between the two calls, so the menu is still loaded when the second one arrives
  // and has to ignore it itself.
  menu().PlayPressed();
  EXPECT_EQ(reports("Progression", "Start"), 1);
  EXPECT_EQ(reports("AdTimer"), 1);
}

TEST_F(MenuPlay, AnEntryWithoutAScenePlaysNothingAndReportsNoStart) {
  openMenu();
  // No scene is registered under 999. The entry is changed after openMenu(), when gameInfos has
  // been filled.
  menu().gameInfos[0].buildIndex = 999;
  menu().SetGamePanel(0);
  ReportLog::clear();
  menu().SetIsPlayers(true);
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event"), 0);
  EXPECT_EQ(reports("Progression"), 0);
  EXPECT_EQ(GameManager::Instance().CurrentGameName, "");
}

TEST_F(MenuPlay, TheCatalogueComesBackWhereItWasLeft) {
  // First visit, from the splash: no bar, no banner, the cards pop in.
  openMenu();
  EXPECT_FALSE(h.find("LoadingBar")->activeSelf());
  EXPECT_EQ(reports("Banner", "show"), 0);
  EXPECT_TRUE(h.find("ScrollContent")->get<AnimationPlayer>()->isPlaying());
  h.run(0.5f);

  // A finger scrolls the catalogue down a little.
  ScrollView* view = h.findComponent<ScrollView>();
  // The drag below covers 10 * 30 = 300, so the catalogue needs a longer range to stop short of
  // its end.
  ASSERT_GT(view->scrollRange(), 300.f);
  Vec2 from = centreOf(view->entity());
  h.press(0, from);
  h.step();
  for (int i = 1; i <= 10; ++i) {
    // Each position is worked out from the starting point, so the finger rises 30 a frame and ends
    // 300 above it.
    h.move(0, from + Vec2(0.f, 30.f * i));
    h.step();
  }
  // The finger rests for 30 frames before it lifts, and two more seconds pass, so that the value
  // read next is a settled one.
  h.step(30);
  h.release(0);
  h.run(2.f);
  float left = menu()._scrollbar->value();
  // The position has to be clear of both ends, or a catalogue that merely opened at an end could
  // pass for a restored one.
  ASSERT_GT(left, 0.05f);
  ASSERT_LT(left, 0.95f);

  menu().SetGamePanel(5);
  menu().SetIsPlayers(true);
  h.step();
  // The scroll position is kept in GameManager because the menu's own objects go away with its
  // scene.
  EXPECT_FLOAT_EQ(GameManager::Instance().Scrollvalue, left);

  // The way back: the bar and the banner show for a second, then the catalogue is where it was.
  h.engine().scenes.load(GameRegistry::kMenuIndex);
  // One frame changes the scene and the next lets the new menu run.
  h.step();
  h.step();
  EXPECT_TRUE(h.find("LoadingBar")->activeSelf());
  EXPECT_TRUE(AdCaller::isLargeBannerShown());
  // The earlier pointer belonged to the unloaded menu, so the view has to be looked up again.
  view = h.findComponent<ScrollView>();
  EXPECT_NEAR(view->normalizedPosition(), 1.f, 1e-4);  // at the top while it loads
  h.run(1.1f);
  EXPECT_FALSE(h.find("LoadingBar")->activeSelf());
  EXPECT_FALSE(AdCaller::isLargeBannerShown());
  EXPECT_NEAR(menu()._scrollbar->value(), left, 1e-4);
  EXPECT_NEAR(view->normalizedPosition(), left, 1e-3);
}
