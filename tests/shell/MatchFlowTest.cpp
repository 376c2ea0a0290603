/*
 * Runs two kinds of match from their opening to the return to the menu and checks what is shown,
 * reported and started at given times. The count-down fixture drives a Level, the panel fixture a
 * StartPanelManager; both build a MatchHud in the scene and wire it to a small game that counts
 * its starts. Tests move the clock with runTo, which takes a scene time, or run, which takes a
 * length, and then read the game or the report log. Once the menu has loaded the game object is
 * gone, so from there on only the menu and the reports may be read.
 */
#include "tests/support/ShellFixture.h"
#include "shell/Level.h"
#include "shell/MatchHud.h"
#include "shell/StartPanel.h"
#include "shell/StartPanelManager.h"

using namespace duel;
using duel::testing::ShellFixture;

namespace {

// A single point ends the match unless a test changes target, and started tells how many
// count-downs have led to play.
struct CountDownGame : Level {
  int target = 1;
  int started = 0;
  int WinTarget() const override { return target; }
  void StartPlay() override { ++started; }
};

struct PanelGame : StartPanelManager {
  int botStarts = 0;
  void ActivateBot() override { ++botStarts; }
};

struct CountDownFlow : ShellFixture {
  CountDownGame* game = nullptr;
  MatchHud hud;
  void SetUp() override {
    h.loadScene([this](Scene& s) {
      hud = MatchHud::build(s, MatchHud::Flow::CountDown);
      game = s.create("Manager")->add<CountDownGame>();
      // Wiring comes last because it needs both the built HUD and the game, and inside the load so
      // that it is done before the first frame.
      hud.wire(*game);
    });
    h.step();  // the scene's first frame, at time 0
  }
};

struct PanelFlow : ShellFixture {
  PanelGame* game = nullptr;
  MatchHud hud;
  void SetUp() override {
    h.loadScene([this](Scene& s) {
      hud = MatchHud::build(s, MatchHud::Flow::StartPanel);
      game = s.create("Manager")->add<PanelGame>();
      // Blue or red wins at 3 points here, set before the HUD is wired.
      game->maxScore = 3;
      hud.wire(*game);
    });
    h.step();
  }
};

}  // namespace

TEST_F(CountDownFlow, PicturesAtTheirMomentsAndPlayAtTwoPointSix) {
  EXPECT_TRUE(game->CountDownPanel->activeSelf());
  EXPECT_FALSE(game->CountDownImg->enabled());
  const double at[4] = {0.2, 0.8, 1.4, 2.0};
  for (int i = 0; i < 4; ++i) {
    // Just before each moment the earlier picture must still be up, and at the moment the new one.
    // For i = 1 that is picture 0 at 0.78 and picture 1 at 0.8. The first has no predecessor,
    // hence the test on i.
    runTo(at[i] - 0.02);
    if (i > 0) EXPECT_EQ(game->CountDownImg->sprite.texture, game->CountDownSprites[i - 1].texture) << i;
    runTo(at[i]);
    EXPECT_TRUE(game->CountDownImg->enabled());
    EXPECT_EQ(game->CountDownImg->sprite.texture, game->CountDownSprites[i].texture) << i;
  }
  EXPECT_TRUE(game->WhistleSound->isPlaying());
  runTo(2.58);
  EXPECT_FALSE(game->isBattleTime);
  EXPECT_EQ(game->started, 0);
  runTo(2.6);
  EXPECT_TRUE(game->isBattleTime);
  EXPECT_FALSE(game->CountDownPanel->activeSelf());
  EXPECT_EQ(game->started, 1);
}

TEST_F(CountDownFlow, TargetOfOneShowsThePanelTwoSecondsLaterAndTheMenuFiveSecondsLater) {
  runTo(3.0);
  // With a target of 1 this point, at 3.0, wins the match. The panel is then due at 5.0 and the
  // menu at 8.0, and each is checked 0.02 before it is due as well as on time.
  game->AddRedPoint();
  EXPECT_EQ(game->RedPointsTxt->text, "1");
  EXPECT_FALSE(game->isBattleTime);
  runTo(4.98);
  EXPECT_FALSE(game->RedWinPanel->activeSelf());
  runTo(5.0);
  EXPECT_TRUE(game->RedWinPanel->activeSelf());
  EXPECT_TRUE(game->WinSound->isPlaying());
  runTo(7.98);
  EXPECT_FALSE(inMenu());
  // Taken while the game still exists, so that it can show afterwards that the load destroyed the
  // manager entity.
  Ref<Entity> manager(&game->entity());
  runTo(8.0);
  h.step();  // the load happens at the end of the frame that asked for it
  EXPECT_TRUE(inMenu());
  EXPECT_FALSE(manager);
  EXPECT_EQ(reports("Progression", "Complete"), 1);
  EXPECT_EQ(reports("Event", "Complete"), 1);
  EXPECT_EQ(reports("Interstitial"), 1);
}

TEST_F(CountDownFlow, OneWinSequenceHoweverManyPointsArrive) {
  runTo(3.0);
  // Blue's first point already decides the match, so the two after it must neither change the
  // winner nor start a second sequence.
  game->AddBluePoint();
  game->AddRedPoint();
  game->AddBluePoint();
  h.run(2.1f);
  EXPECT_TRUE(game->BlueWinPanel->activeSelf());
  EXPECT_FALSE(game->RedWinPanel->activeSelf());
  // Now 6.1 seconds after the win, past the menu's opening at five, so a second sequence would
  // have had time to report. Only the log is read here, as the game may be gone.
  h.run(4.f);
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

TEST_F(CountDownFlow, CheckWinnerGivesATieToBlue) {
  // With a target of 0 neither point may start a win: red scores first, and a win once begun is
  // not replaced. The 1-1 score is thus left for CheckWinner to settle.
  game->target = 0;
  runTo(3.0);
  game->AddRedPoint();
  game->AddBluePoint();
  game->CheckWinner();
  h.run(2.1f);
  EXPECT_TRUE(game->BlueWinPanel->activeSelf());
}

TEST_F(CountDownFlow, BackDuringTheCountDownLeavesAtOnce) {
  runTo(1.0);
  GameManager::Instance().isReplayGame = true;
  h.pressBack();
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event", "Exit"), 1);
  EXPECT_EQ(reports("Interstitial"), 1);
  EXPECT_FALSE(GameManager::Instance().isReplayGame);
  // Carries on to about 4.0, well past 2.6 when play would have begun, so a count-down that
  // outlived its scene would show up in the log.
  h.run(3.f);
  EXPECT_EQ(reports("Progression"), 0);  // the count-down and its match ended with the scene
}

TEST_F(CountDownFlow, ReportsWithoutTheAnalyticsWrapperStillLeave) {
  AMAnalytics::SetPresent(false);
  // Leaving does not depend on the analytics: without them no Event is recorded, yet the
  // interstitial is still reported and the menu still opens.
  game->BackBtnFunc();
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event"), 0);
  EXPECT_EQ(reports("Interstitial"), 1);
}

TEST_F(PanelFlow, StartEventStartsTheBotWhenThePanelCloses) {
  EXPECT_EQ(game->mode, PlayMode::Bot);
  // Stops 0.1 short of the panel's length; the 0.2 run below then crosses it.
  h.run(StartPanel::kLength - 0.1f);
  EXPECT_TRUE(game->startPanel->activeSelf());
  EXPECT_EQ(game->botStarts, 0);
  h.run(0.2f);
  EXPECT_FALSE(game->startPanel->activeSelf());
  EXPECT_EQ(game->botStarts, 1);
}

TEST_F(PanelFlow, RedIsCheckedFirstAndTheMenuOpensFourSecondsAfterTheWinningPoint) {
  h.run(3.f);
  // Blue is the winner expected here: it already stands at 3 when red is given a point, and
  // raising red to 3 afterwards must not change the result.
  game->player2Score = 3;  // blue reached the target in the same moment, red's point is checked first
  game->GiveScorePlayer1();
  game->player1Score = 3;
  game->CheckScore();
  EXPECT_TRUE(game->isCompleted);
  EXPECT_TRUE(game->isCallPending("BluePanel"));
  // No frame has run since the scores changed, so this is the moment of the win and the delays
  // below count from it.
  double won = now();
  game->GiveScorePlayer1();  // no second win
  runTo(won + 2.0);
  EXPECT_TRUE(game->completePanelBlue->activeSelf());
  EXPECT_FALSE(game->completePanelRed->activeSelf());
  runTo(won + 3.98);
  EXPECT_FALSE(inMenu());
  runTo(won + 4.0);
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

TEST_F(PanelFlow, PlayersModeShowsPlayerTwoAndHidesTheBot) {
  // SetUp has already loaded a scene for bot play, so the mode is changed first and a second scene
  // loaded; game and hud then refer to that one.
  GameManager::Instance().IsPlayerVsPlayer = true;
  h.loadScene([this](Scene& s) {
    hud = MatchHud::build(s, MatchHud::Flow::StartPanel);
    game = s.create("Manager")->add<PanelGame>();
    game->player2 = s.create("P2");
    game->bot = s.create("Bot");
    hud.wire(*game);
  }, 101);
  h.step();
  EXPECT_EQ(game->mode, PlayMode::Players);
  EXPECT_TRUE(game->player2->activeSelf());
  EXPECT_FALSE(game->bot->activeSelf());
  h.run(StartPanel::kLength + 0.1f);
  EXPECT_EQ(game->botStarts, 0);
}

// Blue reads the count-down from across the table: every picture's upper
// half is its lower half turned round.
TEST_F(CountDownFlow, EveryCountDownPictureReadsUprightFromBothSides) {
  for (const Sprite& s : game->CountDownSprites) {
    ASSERT_TRUE(s.texture);
    const Image& img = s.texture->image();
    int inked = 0;
    for (int y = 0; y < img.height / 2; ++y)
      for (int x = 0; x < img.width; ++x) {
        // Turning by 180 degrees takes (x, y) to (width - 1 - x, height - 1 - y). In a 100 by 100
        // picture the pixel at (10, 99) must match the one at (89, 0).
        Color low = img.pixel(x, img.height - 1 - y), high = img.pixel(img.width - 1 - x, y);
        ASSERT_NEAR(low.a, high.a, 0.01f) << x << "," << y;
        ASSERT_NEAR(low.r, high.r, 0.01f) << x << "," << y;
        inked += low.a > 0.5f;
      }
    EXPECT_GT(inked, 1000);  // a picture, not an empty frame
  }
}

TEST_F(CountDownFlow, TheWinPanelShowsTheFinalScoreToBothSides) {
  // Raised so that red's point does not end the match and blue's third one does, giving 1 - 3.
  game->target = 3;
  runTo(3.0);
  game->AddRedPoint();
  for (int i = 0; i < 3; ++i) game->AddBluePoint();
  h.run(2.1f);
  ASSERT_TRUE(game->BlueWinPanel->activeSelf());
  for (const char* line : {"Score", "ScoreFar"}) {
    Entity* e = nullptr;
    // The search covers the whole scene, so the parent check picks the line that belongs to blue's
    // panel.
    for (Entity* c : h.scene().findAll(line))
      if (c->parent() == game->BlueWinPanel.get()) e = c;
    ASSERT_NE(e, nullptr) << line;
    EXPECT_EQ(e->get<UiText>()->text, "RED 1 - 3 BLUE") << line;
  }
}

TEST_F(PanelFlow, AWinCalledTwiceOrForBothSidesIsTakenOnce) {
  h.run(3.f);
  game->player1Score = 3;
  game->Player1Win();
  game->Player1Win();
  game->Player2Win();
  h.run(2.1f);
  EXPECT_TRUE(game->completePanelRed->activeSelf());
  EXPECT_FALSE(game->completePanelBlue->activeSelf());
  // Together 4.2 seconds after the win, just past the four at which the menu opens.
  h.run(2.1f);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
  EXPECT_EQ(reports("Interstitial"), 1);
}

TEST_F(CountDownFlow, BetweenRoundsFadesOutResetsFadesInAndCountsDownOnce) {
  game->FadePanel = Level::addFadePanel(h.scene(), 5);
  runTo(3.0);
  game->isBattleTime = false;  // the game ended its round
  int resets = 0;
  float alphaAtReset = -1.f;
  auto reset = [&] {
    ++resets;
    alphaAtReset = game->FadePanel->alpha();
  };
  // From 3.0 the pause lasts until 4.0, the screen is dark at 4.1, where reset runs, and clear
  // again at 4.2, where the new count-down begins. The second call must be ignored while the first
  // is under way.
  game->BetweenRounds(1.f, 0.1f, reset);
  game->BetweenRounds(1.f, 0.1f, reset);  // a second round end noticed in the same moment
  EXPECT_TRUE(game->isBetweenRounds());
  runTo(3.98);
  EXPECT_EQ(game->FadePanel->alpha(), 0.f) << "the pause shows how the round ended";
  runTo(4.3);
  EXPECT_EQ(resets, 1);
  EXPECT_FLOAT_EQ(alphaAtReset, 1.f) << "the game is put back while the screen is dark";
  EXPECT_EQ(game->FadePanel->alpha(), 0.f);
  EXPECT_TRUE(game->CountDownPanel->activeSelf());
  EXPECT_FALSE(game->isBetweenRounds());
  runTo(4.2 + Level::kCountDownLength + 0.1);
  EXPECT_TRUE(game->isBattleTime);
  // One start from the opening count-down and one from this round; a doubled call would have made
  // more.
  EXPECT_EQ(game->started, 2);

  // A win outranks a new round: the request that follows it must neither call reset nor bring back
  // the count-down.
  game->StartRedWin();
  game->BetweenRounds(1.f, 0.1f, reset);
  h.run(4.f);
  EXPECT_EQ(resets, 1) << "no round after the win";
  EXPECT_FALSE(game->CountDownPanel->activeSelf());
}
