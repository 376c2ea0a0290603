// The match around the chopping: the count-down, the win at 100, the menu,
// the back control, and a match from the keyboard.
#include "CutTheTreeFixture.h"
#include "tests/support/KeySteering.h"

using namespace duel;
using namespace duel::testing;

namespace {

using Match = CutTheTreeTest;

// Nothing chops during the count-down; play opens at 2.6 s.
TEST_F(Match, TheCountDownOpensPlay) {
  start(true);
  runTo(kPlay - 0.1);
  EXPECT_FALSE(manager->isBattleTime);
  chopSide(true, true);
  EXPECT_EQ(manager->RedPoints, 0);
  runTo(kPlay + 0.05);
  EXPECT_TRUE(manager->isBattleTime);
  chopSide(true, true);
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->RedPointsTxt->text, "1");
}

// The hundredth point shows the winner's panel in the same frame, with the
// fanfare; taps then do nothing, a chop already swinging scores nothing and
// starts no second win (for either side), and the menu opens 3 s later.
TEST_F(Match, TheWinShowsAtOnceAndNothingScoresAfterIt) {
  startQuietPlay(true);
  clearBranches(true);
  clearBranches(false);
  manager->RedPoints = CutTheTreeManager::kWinPoints - 1;
  manager->BluePoints = CutTheTreeManager::kWinPoints - 1;
  // Blue's chop swings first; red's point lands before blue's.
  tapSide(false, false);
  manager->AddRedPoint();
  EXPECT_TRUE(manager->RedWinPanel->activeSelf()) << "the panel shows with the winning point";
  EXPECT_TRUE(manager->WinSound->isPlaying());
  EXPECT_FALSE(manager->isBattleTime);
  const double won = now();
  runFor(0.1);  // blue's point arrives after the win
  EXPECT_EQ(manager->BluePoints, CutTheTreeManager::kWinPoints - 1);
  EXPECT_FALSE(manager->BlueWinPanel->activeSelf());
  chopSide(true, true);
  EXPECT_EQ(manager->RedPoints, CutTheTreeManager::kWinPoints);
  runTo(won + 2.9);
  EXPECT_FALSE(inMenu());
  runTo(won + 3.05);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

// The bot's chain stops with the match.
TEST_F(Match, TheBotStopsWhenTheMatchIsDecided) {
  start(false, 2);
  runTo(kPlay + 1.0);
  ASSERT_GT(manager->BluePoints, 0);
  manager->RedPoints = CutTheTreeManager::kWinPoints - 1;
  manager->AddRedPoint();
  const int blue = manager->BluePoints;
  runFor(2.0);
  EXPECT_LE(manager->BluePoints, blue + 1) << "at most the chop already swinging, which scores nothing";
  EXPECT_EQ(manager->BluePoints, blue);
}

// Back leaves at once with "Exit" and leaves the replay flag as it was.
TEST_F(Match, BackLeavesAtOnceAndKeepsTheReplayFlag) {
  openGame("CutTheTree", PlayMode::Bot, 1, {.replay = true});
  manager = h.findComponent<CutTheTreeManager>();
  runTo(1.0);
  manager->BackBtnFunc();
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event", "Exit"), 1);
  EXPECT_TRUE(GameManager::Instance().isReplayGame);
}

// Both sides chop from the keyboard alone: the main key chops where the
// highlight is, the direction keys move it to the other side.
TEST_F(Match, EachSideChopsFromTheKeyboardAlone) {
  startQuietPlay(true);
  clearBranches(true);
  clearBranches(false);
  h.tapKey(mainKey(Side::Red));
  h.step(6);
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_TRUE(onLeft(true));
  ASSERT_TRUE(steerTo(h, Side::Red, {1.1f, -2.9f}));
  h.tapKey(mainKey(Side::Red));
  h.step(6);
  EXPECT_EQ(manager->RedPoints, 2);
  EXPECT_FALSE(onLeft(true));
  h.tapKey(mainKey(Side::Blue));
  h.step(6);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_FALSE(onLeft(false));
}

}  // namespace
