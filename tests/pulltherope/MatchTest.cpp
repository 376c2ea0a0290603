// Rounds, the lit line, the pause, fade and count-down between them, all
// three rounds played, the winner, and the round ends that must not count twice.
#include "PullTheRopeFixture.h"
#include "engine/ui/UiText.h"

using namespace duel;
using duel::testing::PullTheRopeFixture;

namespace {

using Match = PullTheRopeFixture;
constexpr double kFrame = 1.0 / 60.0;

TEST_F(Match, TheSceneStartsFromNothingWithTheCountDownAndTheBotsBeatFromTheDifficulty) {
  struct Case {
    int difficulty;
    float interval;
  };
  for (Case c : {Case{0, 0.4f}, Case{1, 0.18f}, Case{2, 0.1f}, Case{7, 0.25f}}) {
    SCOPED_TRACE(c.difficulty);
    start(false, c.difficulty);
    EXPECT_FLOAT_EQ(bot->pullInterval, c.interval);
    EXPECT_FALSE(manager->isPlayervsPlayer);
    EXPECT_EQ(manager->RedPoints + manager->BluePoints + manager->TotalPointsCounter, 0);
    EXPECT_TRUE(manager->CountDownPanel->activeSelf());
    EXPECT_FALSE(manager->TopTargetLineLight->activeSelf());
    EXPECT_FALSE(manager->BottomTargetLineLight->activeSelf());
    EXPECT_NEAR(untilBattle(), Level::kCountDownLength, 1e-3);
  }
  start(true);
  EXPECT_TRUE(manager->isPlayervsPlayer);
}

TEST_F(Match, ARoundWonLightsTheLineWhistlesThenFadesResetsAndCountsDownAgain) {
  start(false, 1);
  untilBattle();
  tapRed();
  tapRed();  // red's rope moving, the bot's too, the feet a step behind
  h.run(0.5f);
  ASSERT_TRUE(bot->isMoving);
  const int botPulls = bot->pullCounter;
  bowOnto(false);
  const double decided = untilDecided(1.f);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(manager->TotalPointsCounter, 1);
  EXPECT_EQ(manager->BluePointsTxt->text, "1");
  EXPECT_EQ(manager->RedPointsTxt->text, "0");
  EXPECT_TRUE(manager->TopTargetLineLight->activeSelf());
  EXPECT_FALSE(manager->BottomTargetLineLight->activeSelf());
  EXPECT_TRUE(manager->WhistleSound->isPlaying());

  UiImage* fade = manager->FadePanel.get();
  runTo(decided + 2.0 - kFrame);
  EXPECT_FLOAT_EQ(fade->alpha(), 0.f);
  EXPECT_TRUE(manager->TopTargetLineLight->activeSelf());
  ASSERT_TRUE(h.runUntil([&] { return fade->alpha() >= 1.f; }, 0.5f));
  EXPECT_NEAR(now(), decided + 2.05, 2.5 * kFrame);
  // Reset while the screen is dark.
  EXPECT_FALSE(manager->TopTargetLineLight->activeSelf());
  EXPECT_EQ(rope->transform().localPosition(), manager->MovingPartPos->transform().localPosition());
  EXPECT_EQ(legs->transform().position(), legs->defaultPosition);
  for (PullTheRopeMover* m : {static_cast<PullTheRopeMover*>(red), static_cast<PullTheRopeMover*>(blue),
                              static_cast<PullTheRopeMover*>(bot)}) {
    EXPECT_FALSE(m->isMoving);
    EXPECT_EQ(m->targetPosition, Vec3(0.f));
  }
  ASSERT_TRUE(h.runUntil([&] { return manager->CountDownPanel->activeSelf(); }, 0.5f));
  EXPECT_NEAR(now(), decided + 2.1, 3.5 * kFrame);
  EXPECT_FALSE(manager->isBattleTime);
  EXPECT_NEAR(untilBattle(), decided + 2.1 + Level::kCountDownLength, 3.5 * kFrame);
  EXPECT_FALSE(manager->isBetweenRounds());

  // The new round: the first-tap rule is spent, and the bot's next pull comes
  // on the round's first frame (its beat was set in the round before).
  EXPECT_FALSE(red->isFirstPullPlayer1);
  EXPECT_EQ(bot->pullCounter, botPulls);
  h.step();
  EXPECT_EQ(bot->pullCounter, botPulls + 1);
  EXPECT_TRUE(bot->isMoving);
  tapRed();
  EXPECT_TRUE(red->isMoving);
}

// The three round results of a match and who takes it.
struct MatchCase {
  bool rounds[3];  // true: red takes the round
  bool redWins;
  int red, blue;
};

TEST_F(Match, AllThreeRoundsArePlayedAndTheSideWithMoreWins) {
  const MatchCase table[] = {
      {{true, true, false}, true, 2, 1},  // 2-0 up, and the third round is still played
      {{false, false, false}, false, 0, 3},
      {{true, false, false}, false, 1, 2},
      {{false, true, true}, true, 2, 1},
  };
  for (const MatchCase& c : table) {
    SCOPED_TRACE(::testing::Message() << c.red << "-" << c.blue);
    start(true);
    double end = 0.0;
    for (int round = 0; round < 3; ++round) {
      end = decideRound(c.rounds[round]);
      EXPECT_EQ(manager->TotalPointsCounter, round + 1);
    }
    EXPECT_EQ(manager->RedPoints, c.red);
    EXPECT_EQ(manager->BluePoints, c.blue);
    EXPECT_TRUE(manager->winSequenceStarted());
    EXPECT_FALSE(manager->isBetweenRounds());

    Ref<Entity> winner = c.redWins ? manager->RedWinPanel : manager->BlueWinPanel;
    Ref<Entity> loser = c.redWins ? manager->BlueWinPanel : manager->RedWinPanel;
    runTo(end + 2.0 - kFrame);
    EXPECT_FALSE(winner->activeSelf());
    runTo(end + 2.0);
    EXPECT_TRUE(winner->activeSelf());
    EXPECT_FALSE(loser->activeSelf());
    EXPECT_TRUE(manager->WinSound->isPlaying());
    EXPECT_FALSE(manager->CountDownPanel->activeSelf());
    runTo(end + 5.0 - kFrame);
    EXPECT_FALSE(inMenu());
    runTo(end + 5.0);
    h.step();  // the menu loads at the end of the frame that asked for it
    EXPECT_TRUE(inMenu());
    EXPECT_EQ(reports("Progression", "Complete"), 1);
    EXPECT_EQ(reports("Interstitial"), 1);
  }
}

TEST_F(Match, ALineTouchedAfterTheRoundIsDecidedCountsForNothing) {
  start(true);
  const double decided = decideRound(true);
  bowOnto(false);  // the rope flicked onto the other line before the reset
  h.run(0.1f);
  bowOnto(true);
  h.run(0.1f);
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 0);
  EXPECT_EQ(manager->TotalPointsCounter, 1);
  manager->ResetFunc();  // asked again directly: still one pause, one fade
  int fades = 0;
  bool dark = false;
  ASSERT_TRUE(h.runUntil([&] {
    const bool nowDark = manager->FadePanel->alpha() >= 1.f;
    if (nowDark && !dark) ++fades;
    dark = nowDark;
    return manager->isBattleTime;
  }, 6.f));
  EXPECT_EQ(fades, 1);
  EXPECT_NEAR(now(), decided + 2.1 + Level::kCountDownLength, 3.5 * kFrame);
}

TEST_F(Match, NothingReopensPlayOrStartsASecondWinDuringTheWinSequence) {
  start(true);
  decideRound(true);
  decideRound(true);
  const double end = decideRound(false);
  bowOnto(false);
  h.run(0.1f);
  bowOnto(true);
  h.run(0.1f);
  manager->ResetFunc();
  manager->StartBlueWin();
  EXPECT_EQ(manager->RedPoints, 2);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(manager->TotalPointsCounter, 3);
  bool played = false, countDown = false;
  while (!inMenu() && now() < end + 6.0) {
    h.step();
    if (inMenu()) break;
    played = played || manager->isBattleTime;
    countDown = countDown || manager->CountDownPanel->activeSelf();
    EXPECT_FALSE(manager->BlueWinPanel->activeSelf());
  }
  EXPECT_FALSE(played);
  EXPECT_FALSE(countDown);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

TEST_F(Match, BackDuringTheCountDownLeavesAtOnce) {
  start(false);
  runTo(1.0);
  h.pressBack();
  h.step();
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event", "Exit"), 1);
  EXPECT_EQ(reports("Interstitial"), 1);
}

}  // namespace
