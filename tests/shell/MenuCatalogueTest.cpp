/*
 * Opens the real menu over the registered games and checks that cards, game entries and tutorials
 * stay in the same order, with or without an order set remotely. A remote order is JSON with a
 * list of positions in the registered games, and must be set before openMenu because the menu
 * takes it up when it loads. An order that cannot be used leaves the usual one in place and is
 * reported in one line. The helpers turn each list into names so that whole orders can be compared
 * at once.
 */
#include "MenuFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/UiScrollbar.h"

using namespace duel;
using namespace duel::testing;

namespace {

// The menu's cards and its tutorials are separate lists that share one position, so tests compare
// both with the registered games.
struct MenuCatalogue : MenuTest {
  int count() const { return static_cast<int>(games.size()); }
  std::vector<std::string> shownNames() {
    std::vector<std::string> out;
    for (const GameInfo& g : menu().gameInfos) out.push_back(g.gameName);
    return out;
  }
  std::vector<std::string> tutorialNames() {
    std::vector<std::string> out;
    for (const AnimationGroup& g : tutorial().animationGroups) out.push_back(g.Name);
    return out;
  }
  std::vector<std::string> registeredNames() {
    std::vector<std::string> out;
    for (const GameEntry* g : games) out.push_back(g->name);
    return out;
  }
  // Every button shows the card of the entry at its position.
  void expectButtonsMatchEntries() {
    // The sizes must agree first, since the loop uses one index for both lists. sameSprite
    // compares the texture objects themselves and fails when there is none, so two blank cards do
    // not count as a match.
    ASSERT_EQ(menu().objects.size(), menu().gameInfos.size());
    for (std::size_t i = 0; i < menu().objects.size(); ++i) {
      ObjectButton& b = *menu().objects[i];
      EXPECT_EQ(b.index, static_cast<int>(i));
      EXPECT_TRUE(sameSprite(b.objectImg->sprite, menu().gameInfos[i].buttonSprite)) << i;
    }
  }
  // Puts a comma before every number but the first: 2, 0, 1 becomes {"Levels": [2,0,1]}.
  std::string orderOf(const std::vector<int>& levels) {
    std::string json = "{\"Levels\": [";
    for (std::size_t i = 0; i < levels.size(); ++i) json += (i ? "," : "") + std::to_string(levels[i]);
    return json + "]}";
  }
};

}  // namespace

TEST_F(MenuCatalogue, ListsEveryRegisteredGameInBuildIndexOrderAndStartsTheMusic) {
  ASSERT_TRUE(h.engine().scenes.has(GameRegistry::kMenuIndex));
  // Left over as if a match had just ended; opening the menu must clear it.
  GameManager::Instance().isGameCompleted = true;
  openMenu();
  EXPECT_EQ(h.engine().scenes.activeName(), "Menu");
  ASSERT_GE(games.size(), kCatalogueGames);
  EXPECT_EQ(shownNames(), registeredNames());
  EXPECT_EQ(tutorialNames(), registeredNames());
  for (std::size_t i = 0; i < games.size(); ++i) {
    EXPECT_EQ(menu().gameInfos[i].buildIndex, games[i]->buildIndex);
    // Frames are there, or painted when the tutorial is first shown.
    EXPECT_TRUE(!tutorial().animationGroups[i].frames.empty() || tutorial().animationGroups[i].makeFrames) << i;
  }
  expectButtonsMatchEntries();
  EXPECT_FALSE(GameManager::Instance().isGameCompleted);
  EXPECT_TRUE(menu().music->isPlaying());
  EXPECT_TRUE(menu().music->loop());
  EXPECT_EQ(menu().music->clip(), menu().musicClip);
  for (const Ref<Entity>& panel : {menu().gamePanel, menu().difficultyPanel, menu().settingPanel})
    EXPECT_FALSE(shown(panel));
  EXPECT_FALSE(shown(tutorial().TutorialObj));
}

TEST_F(MenuCatalogue, ASecondMenuManagerRemovesItself) {
  openMenu();
  MenuManager* first = &menu();
  Entity* extra = h.scene().create("ExtraMenu");
  extra->add<MenuManager>();
  // The extra manager is gone after one frame, together with its entity, and inst still points at
  // the first.
  h.step();
  EXPECT_EQ(MenuManager::inst.get(), first);
  EXPECT_EQ(h.find("ExtraMenu"), nullptr);
}

TEST_F(MenuCatalogue, AFingerOnACardOpensThatGamesPanel) {
  openMenu();
  const int pick = 4;  // second row, middle
  Entity& card = menu().objects[pick]->entity();
  Vec4 rect = card.get<RectLayout>()->screenRect();
  // Makes sure the layout has given the card a real size before positions inside it are worked
  // out.
  ASSERT_GT(rect.z, 100.f);
  // screenRect holds the corner in x and y and the size in z and w, so this point is 30 percent
  // across and 60 percent along the height: anywhere on the card counts, not just its centre.
  h.tap({rect.x + rect.z * 0.3f, rect.y + rect.w * 0.6f});
  ASSERT_TRUE(shown(menu().gamePanel));
  EXPECT_EQ(menu().gameIndex, pick);
  const GameInfo& game = menu().gameInfos[pick];
  EXPECT_TRUE(sameSprite(menu().bg->sprite, game.bgSprite));
  EXPECT_TRUE(sameSprite(menu().title->sprite, game.titleSprite));
  EXPECT_TRUE(sameSprite(menu().info->sprite, game.infoSprite));

  // The panel takes the touches: a tap on another card behind it does nothing.
  Vec4 other = menu().objects[0]->entity().get<RectLayout>()->screenRect();
  // Five units inside a corner of the first card. Had the touch gone through the panel, gameIndex
  // would have become 0.
  h.tap({other.x + 5.f, other.y + other.w - 5.f});
  EXPECT_EQ(menu().gameIndex, pick);

  tapIn(menu().gamePanel, "Close");
  EXPECT_FALSE(shown(menu().gamePanel));
}

TEST_F(MenuCatalogue, ARemoteOrderOfTheRightLengthReordersButtonsAndTutorialsAlike) {
  const int n = count();
  std::vector<int> levels;
  // With 18 games this gives 2, 3 and so on to 17, then 0 and 1: each game once, and every one
  // away from its usual place.
  for (int i = 0; i < n; ++i) levels.push_back((i + 2) % n);  // the third game first
  RemoteSettings::setLevelsOrderJson(orderOf(levels));
  openMenu();
  std::vector<std::string> expected;
  // Each number is a position in the registered list, and its place in the order is the card it
  // appears on.
  for (int i : levels) expected.push_back(games[static_cast<std::size_t>(i)]->name);
  EXPECT_EQ(shownNames(), expected);
  EXPECT_EQ(tutorialNames(), expected);
  expectButtonsMatchEntries();

  // The first card now opens the third game, and its tutorial is the third game's.
  h.tap(centreOf(menu().objects[0]->entity()));
  // gameIndex is the card's position, 0, and not the game's place in the registered list, which is
  // 2.
  EXPECT_EQ(menu().gameIndex, 0);
  EXPECT_EQ(menu().gameInfos[0].gameName, games[2]->name);
  // The tutorial is looked up by that same position, which works only because both lists were
  // reordered alike.
  menu().TutorialFunc();
  EXPECT_EQ(tutorial().currentAnimationIndex, 0);
  EXPECT_EQ(tutorial().animationGroups[0].Name, games[2]->name);
  EXPECT_FALSE(DebugLog::contains("Invalid animation index."));
}

TEST_F(MenuCatalogue, ARepeatedIndexShowsThatGameTwice) {
  std::vector<int> levels;
  for (int i = 0; i < count(); ++i) levels.push_back(i);
  // The order becomes 0, 0, 2, 3 and so on. The length is right and every number is in range, so
  // it is accepted, and the second game simply has no card.
  levels[1] = 0;
  RemoteSettings::setLevelsOrderJson(orderOf(levels));
  openMenu();
  EXPECT_EQ(menu().gameInfos[0].gameName, games[0]->name);
  EXPECT_EQ(menu().gameInfos[1].gameName, games[0]->name);
  EXPECT_EQ(tutorial().animationGroups[1].Name, games[0]->name);
  EXPECT_EQ(menu().gameInfos[2].gameName, games[2]->name);
}

TEST_F(MenuCatalogue, ABadRemoteOrderKeepsTheUsualOrderAndSaysWhyOnce) {
  std::vector<int> identity;
  for (int i = 0; i < count(); ++i) identity.push_back(i);
  std::vector<int> outOfRange = identity, negative = identity, shorter = identity;
  // Equal to the number of games, so one past the last valid position.
  outOfRange[3] = count();
  negative[0] = -1;
  shorter.pop_back();
  std::vector<int> longer = identity;
  longer.push_back(0);
  // Each text breaks one rule, among them numbers too large for their type: 99999999999 is above
  // the int limit of 2147483647, and 1e400 is above what a double can hold. In "other members" the
  // list itself is valid; substr drops its opening brace so that it joins the object with the
  // extra member, which alone makes it unusable.
  const std::pair<std::string, std::string> cases[] = {
      {"wrong length", orderOf(shorter)},
      {"too long", orderOf(longer)},
      {"outside the list", orderOf(outOfRange)},
      {"negative", orderOf(negative)},
      {"malformed", "{\"Levels\": [2, 0, "},
      {"not an object", "[2, 0, 1]"},
      {"no Levels", "{\"levels\": [0]}"},
      {"empty Levels", "{\"Levels\": []}"},
      {"Levels not a list", "{\"Levels\": 3}"},
      {"not whole numbers", "{\"Levels\": [0.5, 1]}"},
      {"beyond an int", "{\"Levels\": [99999999999]}"},
      {"beyond a double", "{\"Levels\": [1e400, 1, 2]}"},
      {"wrong types", "{\"Levels\": [true, \"1\", null, {}, []]}"},
      {"other members", "{\"Other\": 1, " + orderOf(identity).substr(1)},
      {"empty text", ""},
  };
  for (const auto& [what, json] : cases) {
    SCOPED_TRACE(what);
    // Cleared for each case, like the captured stderr, so that the counts below belong to this one
    // opening of the menu.
    DebugLog::clear();
    RemoteSettings::setLevelsOrderJson(json);
    ::testing::internal::CaptureStderr();
    openMenu();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(shownNames(), registeredNames());
    EXPECT_EQ(tutorialNames(), registeredNames());
    expectButtonsMatchEntries();
    // One line break means one message. The rfind calls with position 0 check that a line begins
    // with the given text.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("Catalogue order ignored: ", 0), 0u) << err;
    // The same message must also reach the debug log exactly once, whatever else was logged while
    // the menu opened.
    std::size_t logged = std::count_if(DebugLog::lines().begin(), DebugLog::lines().end(), [](const std::string& l) {
      return l.rfind("Catalogue order ignored: ", 0) == 0;
    });
    EXPECT_EQ(logged, 1u);
  }
}

TEST_F(MenuCatalogue, NoRemoteOrderIsQuiet) {
  ::testing::internal::CaptureStderr();
  // The fixture has set no order, which is a normal state and not an error, so nothing may be
  // written.
  openMenu();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(shownNames(), registeredNames());
}
