// A match has one winner, however the wins are asked for.
#include "LudoFixture.h"

using namespace duel;
using namespace duel::ludo;

namespace {
struct OneWinner : ludo::testing::LudoFixture {};
}  // namespace

// Mended in the shared flow: the second call used to show the other side's panel too.
TEST_F(OneWinner, ShowWinnerForTheOtherSideAfterAWinShowsNoSecondPanel) {
  open(true);
  manager().ShowWinner(1);
  manager().ShowWinner(2);
  EXPECT_TRUE(manager().RedWinPanel->activeSelf());
  EXPECT_FALSE(manager().BlueWinPanel->activeSelf());
  // A race has no score: the panel says who won and nothing more.
  for (auto* line : manager().RedWinPanel->getAllInChildren<UiText>())
    if (line->entity().name.rfind("Score", 0) == 0) EXPECT_EQ(line->text, "") << line->entity().name;
  h.run(6.f);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

TEST_F(OneWinner, ASecondTokenHomeAfterTheMatchIsDecidedChangesNothing) {
  open(false, 2);
  giveTurn(blue());
  blue()._onDice.front()->setActive(false);  // blue has rolled its winning number
  EXPECT_TRUE(manager().CheckWinCondition(PlayerLudo::Player2));
  EXPECT_FALSE(manager().CheckWinCondition(PlayerLudo::Player1));
  EXPECT_FALSE(manager().CheckWinCondition(PlayerLudo::None));
  h.run(LudoManager::kWinnerDelay + 0.05f);
  EXPECT_TRUE(manager().BlueWinPanel->activeSelf());
  EXPECT_FALSE(manager().RedWinPanel->activeSelf());
  EXPECT_EQ(state(), GameStateLudo::GameOver);
  manager().ChangePlayerState();  // a move that ended after the win
  EXPECT_EQ(state(), GameStateLudo::GameOver);
  EXPECT_FALSE(rollShown(red()));
  h.run(5.f);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

TEST_F(OneWinner, TheBackControlLeavesAtOnceEvenDuringTheCountDown) {
  open(true);
  h.run(0.5f);
  h.pressBack();
  h.step();
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event", "Exit"), 1);
}
