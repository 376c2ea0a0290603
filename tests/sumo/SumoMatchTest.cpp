// Rounds, the fade and count-down between them, the winner, and the round
// ends that must not count twice.
#include <cmath>

#include "SumoFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiText.h"

using namespace duel;
using duel::testing::SumoFixture;

namespace {
// One frame at 60 frames a second. Timing tolerances are counted in it, and the "not yet" checks
// stop one frame before an event is due.
constexpr double kFrame = 1.0 / 60.0;
}  // namespace

TEST_F(SumoFixture, TheSceneStartsFromNothingAndShowsTheBlueButtonOnlyToTwoPlayers) {
  start(true);
  EXPECT_TRUE(manager->isPlayervsPlayer);
  EXPECT_TRUE(manager->BlueBtn->activeSelf());
  // A point is scored before the scene is opened again, so the zeroes below show that nothing
  // carries over.
  decideRound(true);
  EXPECT_EQ(manager->RedPoints, 1);

  start(false);  // the scene again, in the other mode
  EXPECT_EQ(manager->RedPoints, 0);
  EXPECT_EQ(manager->BluePoints, 0);
  EXPECT_EQ(manager->TotalPointsCounter, 0);
  EXPECT_EQ(manager->RedPointsTxt->text, "0");
  EXPECT_FALSE(manager->isPlayervsPlayer);
  EXPECT_FALSE(manager->BlueBtn->activeSelf());
  EXPECT_TRUE(manager->CountDownPanel->activeSelf());
  // Scene time starts at 0 on loading, so the time untilBattle() returns is the length of the
  // count-down itself.
  EXPECT_NEAR(untilBattle(), Level::kCountDownLength, 1e-3);
}

TEST_F(SumoFixture, TheFasterTapperPushesTheOtherOverTheLine) {
  start(true);
  untilBattle();
  // Red taps ten times a second, blue four: red wins the round at the top line.
  int frame = 0;
  // At 60 frames a second, a press every 6th frame is ten taps a second and one every 15th is
  // four. Each release comes a frame after its press, so the next press is a new tap, and each
  // side keeps its own finger.
  ASSERT_TRUE(h.runUntil([&] {
    if (frame % 6 == 0) h.pressWorld(1, redHalf);
    if (frame % 6 == 1) h.release(1);
    if (frame % 15 == 0) h.pressWorld(2, blueHalf);
    if (frame % 15 == 1) h.release(2);
    ++frame;
    return !manager->isBattleTime;
  }, 12.f));
  // The round can end between a press and its release, so both fingers are lifted before the late
  // taps are tried.
  h.release(1);
  h.release(2);
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 0);
  EXPECT_EQ(manager->TotalPointsCounter, 1);
  EXPECT_EQ(manager->RedPointsTxt->text, "1");
  EXPECT_EQ(manager->BluePointsTxt->text, "0");
  EXPECT_TRUE(manager->WhistleSound->isPlaying());
  // Blue's body touches the line before its centre gets there, so the centre may still be up to
  // 0.7 short.
  EXPECT_GT(blue->transform().position().y, lineY("TopTargetLine") - 0.7f);
  // The whistle has gone: taps push nobody now.
  const float v = blue->rb->velocity().y;
  // Each accepted tap flips the wrestler's flag, so an unchanged flag shows that the tap was
  // ignored.
  const bool redFlag = red->flag, blueFlag = blue->flag;
  tapHalf(redHalf);
  tapHalf(blueHalf);
  EXPECT_EQ(red->flag, redFlag);
  EXPECT_EQ(blue->flag, blueFlag);
  // Blue may still be sliding and slowing down, so only a gain in speed counts as a push.
  EXPECT_LE(std::abs(blue->rb->velocity().y), std::abs(v) + 1e-4f);
}

TEST_F(SumoFixture, BetweenRoundsTheScreenFadesTheWrestlersGoBackAndTheCountDownRunsAgain) {
  start(true);
  // All times below are measured from this whistle: the fade starts after about 1.0 s, the screen
  // is dark at 1.1 s, the count-down panel appears at 1.2 s, and play opens one count-down later.
  const double decided = decideRound(false);
  EXPECT_EQ(manager->BluePoints, 1);
  UiImage* fade = manager->FadePanel.get();
  const Vec3 redStart = manager->RedSumoStartPos->transform().localPosition();
  const Vec3 blueStart = manager->BlueSumoStartPos->transform().localPosition();

  runTo(decided + 0.98);
  EXPECT_FLOAT_EQ(fade->alpha(), 0.f);
  EXPECT_FALSE(manager->CountDownPanel->activeSelf());
  runTo(decided + 1.05);
  EXPECT_GT(fade->alpha(), 0.1f);
  EXPECT_LT(fade->alpha(), 0.9f);
  EXPECT_NE(red->transform().localPosition(), redStart);  // still where the round ended

  ASSERT_TRUE(h.runUntil([&] { return fade->alpha() >= 1.f; }, 0.5f));
  // The tolerance of 2.5 frames is about 0.042 s, room for steps that can only happen on whole
  // frames.
  EXPECT_NEAR(now(), decided + 1.1, 2.5 * kFrame);
  EXPECT_EQ(red->transform().localPosition(), redStart);  // placed when the screen is dark
  EXPECT_EQ(blue->transform().localPosition(), blueStart);

  ASSERT_TRUE(h.runUntil([&] { return manager->CountDownPanel->activeSelf(); }, 0.5f));
  EXPECT_NEAR(now(), decided + 1.2, 3.5 * kFrame);
  EXPECT_FLOAT_EQ(fade->alpha(), 0.f);
  EXPECT_FALSE(manager->isBattleTime);

  const double playAgain = untilBattle();
  EXPECT_NEAR(playAgain, decided + 1.2 + Level::kCountDownLength, 3.5 * kFrame);
  EXPECT_FALSE(manager->CountDownPanel->activeSelf());
  EXPECT_FALSE(manager->isBetweenRounds());
}

TEST_F(SumoFixture, AWrestlerStillMovingAtTheResetKeepsItsSpeedFromItsMark) {
  start(true);
  const double decided = decideRound(true);
  runTo(decided + 1.05);  // the fade has begun
  // The speed is given in mid-fade, shortly before the reset, so that there is still plenty of it
  // when the wrestler is moved to its mark.
  blue->rb->setVelocity({0.f, 1.5f});
  UiImage* fade = manager->FadePanel.get();
  float before = 0.f;
  ASSERT_TRUE(h.runUntil([&] {
    // This is overwritten on each frame until the screen is dark, so it ends up holding the speed
    // from just before the reset.
    if (fade->alpha() < 1.f) before = blue->rb->velocity().y;
    return fade->alpha() >= 1.f;
  }, 0.5f));
  EXPECT_EQ(blue->transform().localPosition(), manager->BlueSumoStartPos->transform().localPosition());
  // This guards the comparison below, which would also pass if both speeds were close to zero.
  EXPECT_GT(before, 1.f);
  EXPECT_NEAR(blue->rb->velocity().y, before, 0.1f);
  const float placedAt = blue->transform().position().y;
  h.step();
  EXPECT_GT(blue->transform().position().y, placedAt);  // sliding on from its mark
}

TEST_F(SumoFixture, TapsDuringTheCountDownTheFadeOrTheWinSequenceDoNothing) {
  start(true);
  auto tryEverything = [&](const char* when) {
    SCOPED_TRACE(when);
    const Vec2 redV = red->rb->velocity(), blueV = blue->rb->velocity();
    // The moves are called directly as well as through taps, so both ways in must refuse them
    // outside play.
    red->MoveUp();
    blue->MoveDown();
    tapHalf(redHalf);
    tapHalf(blueHalf);
    // The flags still have their starting value in all three phases, because decideRound() ends
    // rounds by placing a wrestler on a line and never by tapping.
    EXPECT_TRUE(red->flag);
    EXPECT_TRUE(blue->flag);
    EXPECT_FALSE(manager->RedTapSound->isPlaying());
    EXPECT_FALSE(manager->BlueTapSound->isPlaying());
    EXPECT_LE(std::abs(red->rb->velocity().y), std::abs(redV.y) + 1e-4f);
    EXPECT_LE(std::abs(blue->rb->velocity().y), std::abs(blueV.y) + 1e-4f);
  };
  runTo(1.0);
  tryEverything("count-down");
  double decided = decideRound(true);
  runTo(decided + 1.05);
  tryEverything("fade");
  decideRound(true);
  decided = decideRound(false);
  // Red leads 2–1 after the third round. 2.5 s lies between the win panel at 2 s and the menu at 5
  // s, so the win sequence is still running.
  runTo(decided + 2.5);
  ASSERT_TRUE(manager->RedWinPanel->activeSelf());
  tryEverything("win sequence");
}

// The three round results of a match and who takes it.
struct MatchCase {
  // The order matters as well as the total: {true, true, false} settles the match after two rounds
  // but must still reach 2–1.
  bool rounds[3];  // true: red takes the round
  bool redWins;
  int red, blue;
};

TEST_F(SumoFixture, ThreeRoundsAreAlwaysPlayedAndTheSideWithMoreWins) {
  const MatchCase table[] = {
      {{true, true, false}, true, 2, 1},  // 2–0 up, and the third round is still played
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
    // Checked in the frame of the third whistle: the win sequence takes the place of the usual
    // fade and reset at once, though its panel comes 2 s later.
    EXPECT_TRUE(manager->winSequenceStarted());
    EXPECT_FALSE(manager->isBetweenRounds());

    Ref<Entity> winner = c.redWins ? manager->RedWinPanel : manager->BlueWinPanel;
    Ref<Entity> loser = c.redWins ? manager->BlueWinPanel : manager->RedWinPanel;
    // Looking one frame early and again on time pins the panel and its sound to 2 s, not just to
    // some moment before it. The menu at 5 s is checked the same way.
    runTo(end + 2.0 - kFrame);
    EXPECT_FALSE(winner->activeSelf());
    EXPECT_FALSE(manager->WinSound->isPlaying());
    runTo(end + 2.0);
    EXPECT_TRUE(winner->activeSelf());
    EXPECT_FALSE(loser->activeSelf());
    EXPECT_TRUE(manager->WinSound->isPlaying());
    EXPECT_FALSE(manager->isBattleTime);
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

TEST_F(SumoFixture, ALineCrossedAfterTheRoundIsDecidedCountsForNothing) {
  start(true);
  const double decided = decideRound(true);
  // The pusher follows the pushed one over the top line, and red slides onto
  // its own line too.
  onto(red, "TopTargetLine");
  // Physics needs a step to notice a body on a line, so time runs after each placing; otherwise
  // the second move would replace the first unseen.
  h.run(0.1f);
  onto(red, "BottomTargetLine");
  h.run(0.1f);
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 0);
  EXPECT_EQ(manager->TotalPointsCounter, 1);
  manager->ResetFunc();  // a second reset asked for directly changes nothing either
  EXPECT_EQ(manager->RedPointsTxt->text, "1");

  // One fade and one count-down: play comes back once and stays on.
  int fades = 0;
  bool dark = false;
  ASSERT_TRUE(h.runUntil([&] {
    const bool nowDark = manager->FadePanel->alpha() >= 1.f;
    // Only the change from not dark to dark is counted, so a screen that stays black for several
    // frames is still one fade.
    if (nowDark && !dark) ++fades;
    dark = nowDark;
    return manager->isBattleTime;
  }, 5.f));
  EXPECT_EQ(fades, 1);
  const double playAgain = now();
  EXPECT_NEAR(playAgain, decided + 1.2 + Level::kCountDownLength, 3.5 * kFrame);
  bool panelAgain = false;
  // 240 frames are 4 s of play, during which a leftover second reset would show up as a fade, a
  // count-down panel or a stop in play.
  for (int i = 0; i < 240; ++i) {
    h.step();
    panelAgain = panelAgain || manager->CountDownPanel->activeSelf() || manager->FadePanel->alpha() > 0.f;
    ASSERT_TRUE(manager->isBattleTime) << i;
  }
  EXPECT_FALSE(panelAgain);
}

TEST_F(SumoFixture, BothLinesInOneStepDecideOneRound) {
  start(true);
  untilBattle();
  // Both wrestlers are placed before any step runs, so the two crossings are noticed together.
  // Which side gets the point is left open; only the sum is checked.
  onto(blue, "TopTargetLine");
  onto(red, "BottomTargetLine");
  untilDecided(1.f);
  // The extra 0.2 s gives the other crossing time to be counted, if it were going to be.
  h.run(0.2f);
  EXPECT_EQ(manager->RedPoints + manager->BluePoints, 1);
  EXPECT_EQ(manager->TotalPointsCounter, 1);
}

TEST_F(SumoFixture, NothingReopensPlayOrStartsASecondWinDuringTheWinSequence) {
  start(true);
  decideRound(true);
  decideRound(true);
  const double end = decideRound(false);
  // With red 2–1 up, two late crossings, a reset and a win for blue are all tried while the win
  // sequence runs. None may change the score or the winner.
  onto(blue, "TopTargetLine");  // a late crossing
  h.run(0.1f);
  onto(red, "BottomTargetLine");
  h.run(0.1f);
  manager->ResetFunc();
  manager->StartBlueWin();
  EXPECT_EQ(manager->RedPoints, 2);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(manager->TotalPointsCounter, 3);
  bool played = false, countDown = false;
  // The menu is due 5 s after the last whistle; the limit of 6 s ends the loop if it never comes.
  while (!inMenu() && now() < end + 6.0) {
    h.step();
    // The step may have replaced the sumo scene with the menu, and manager belongs to that scene,
    // so the loop must leave before reading it.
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
