/*
 * Plays whole rounds on a canvas with known paint and checks the clocks, the scores, the winner
 * and the way back to the menu. The tests lay squares straight through the painters, so the
 * expected points are a number of squares times kDab. The manager then counts down by itself, and
 * the tests read its state at chosen moments after play begins.
 */
#include "PaintFightFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct Round : PaintFightFixture {
  // Two players and no fingers: only the squares a test lays are on the canvas.
  void startShort(float seconds) {
    // The length is set after start, which gives a round of 60 s, and before the count-down ends.
    start(true);
    manager->roundSeconds = seconds;
  }
  // `n` separate squares of a painter's colour, in a row starting at `row`.
  void squares(paintfight::Drawable* p, int n, int row) {
    // The 45 pixel spacing keeps the squares from overlapping, since a shared pixel would count
    // once: three squares sit at x = 25, 70 and 115.
    for (int i = 0; i < n; ++i) p->ColourPixels({25.f + 45.f * i, static_cast<float>(row)}, paintfight::Drawable::Pen_Width, p->Pen_Colour);
  }
  // A panel that is active itself but lies under a hidden parent counts as not shown.
  bool shown(const std::string& name) { return h.find(name)->activeInHierarchy(); }
};

}  // namespace

TEST_F(Round, AMinuteOnTheClocksCountsDownAndWarnsInTheLastSeconds) {
  start(true);
  EXPECT_FLOAT_EQ(manager->roundSeconds, 60.f);
  for (const Ref<UiText>& t : manager->clockTexts) {
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text, "1:00");
  }
  EXPECT_NEAR(manager->clockTexts[1]->transform().localEuler().z, 180.f, 0.01f) << "blue's clock faces blue";
  manager->roundSeconds = 12.f;
  const double battle = untilBattle();
  runTo(battle + 1.5);
  // The clock rounds up: 12 - 1.5 leaves 10.5 s, shown as 0:11, and at 3.1 s the remaining 8.9 s
  // show as 0:09.
  EXPECT_EQ(manager->clockTexts[0]->text, "0:11");
  EXPECT_FLOAT_EQ(manager->clockTexts[0]->transform().localScale().x, 1.f);
  EXPECT_EQ(manager->clockTexts[0]->color, PaintFightManager::kClockColor);
  runTo(battle + 3.1);
  EXPECT_EQ(manager->clockTexts[1]->text, "0:09");
  EXPECT_EQ(manager->clockTexts[1]->color, PaintFightManager::kWarnColor);
  EXPECT_GT(manager->clockTexts[1]->transform().localScale().x, 1.05f) << "each last second swells the clock";
  // The pulse is read 0.1 s after the second changed, when it has come down from its peak but not
  // yet settled at 1.
  EXPECT_LT(manager->clockTexts[0]->transform().localScale().x, PaintFightManager::kPulseScale);
}

TEST_F(Round, WhenTheTimeIsUpThePaintedPixelsAreThePointsAndTheSideWithMoreWins) {
  struct Case {
    const char* what;
    int red, blue;
    bool redWins;
  };
  const Case cases[] = {{"more red", 3, 2, true}, {"more blue", 1, 2, false}, {"a tie goes to blue", 2, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startShort(2.f);
    // The paint goes down during the count-down and still counts at the end; separate rows keep
    // one colour from covering the other.
    squares(redPainter, c.red, 30);
    squares(bluePainter, c.blue, 120);
    const double battle = untilBattle();
    ASSERT_TRUE(runUntil([this] { return manager->isRoundOver(); }, 3.f));
    EXPECT_NEAR(now() - battle, 2.0, 0.05);
    EXPECT_EQ(manager->RedPoints, c.red * kDab);
    EXPECT_EQ(manager->BluePoints, c.blue * kDab);
    EXPECT_FALSE(manager->isBattleTime);
    EXPECT_EQ(manager->clockTexts[0]->text, "0:00");
    // The panel is due about 2 s after the end and the menu about 3 s later, so each wait runs 0.1
    // s over.
    runFor(2.1);
    EXPECT_EQ(shown("RedWinPanel"), c.redWins);
    EXPECT_EQ(shown("BlueWinPanel"), !c.redWins);
    runFor(3.1);
    EXPECT_TRUE(inMenu());
    EXPECT_EQ(reports("Progression", "Complete"), 1);
  }
}

TEST_F(Round, TheScoreTextsShowEachSidesShareOfTheCanvas) {
  startShort(5.f);
  const int all = canvas->width() * canvas->height();
  squares(redPainter, 4, 30);
  untilBattle();
  // The share is recounted at intervals, so one full interval has to pass before the texts can be
  // trusted.
  runFor(PaintFightManager::kShareRefresh + 0.05);
  const int share = static_cast<int>(std::lround(100.0 * 4 * kDab / all));
  EXPECT_EQ(manager->RedPointsTxt->text, std::to_string(share) + "%");
  EXPECT_EQ(manager->BluePointsTxt->text, "0%");
}

TEST_F(Round, TheMatchHasOneWinnerHoweverOftenTheEndIsAskedFor) {
  startShort(1.f);
  squares(bluePainter, 1, 30);
  untilBattle();
  ASSERT_TRUE(runUntil([this] { return manager->isRoundOver(); }, 2.f));
  // These calls fall between the end of the round and the panel's appearance, when a second
  // decision could still change the winner or report the match twice.
  manager->TimeUp();
  for (int i = 0; i < 5; ++i) manager->AddRedPoint();
  manager->CheckWinner();
  runFor(2.1);
  EXPECT_TRUE(shown("BlueWinPanel"));
  EXPECT_FALSE(shown("RedWinPanel"));
  runFor(3.1);
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

TEST_F(Round, BackDuringPlayLeavesAtOnce) {
  startShort(30.f);
  untilBattle();
  runFor(1.0);
  h.pressBack();
  h.step(2);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event", "Exit"), 1);
}
