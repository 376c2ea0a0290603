// The race from the start panel to the menu: the light cycle, who may move
// when, who is shot, who wins, and that the match ends once.
#include "RedLightFixture.h"

#include "services/ReportLog.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct RaceFlow : RedLightFixture {
  bool green() { return doll->greenLight->activeSelf(); }
  bool redLamp() { return doll->redLight->activeSelf(); }
  bool musicOn() { return manager->music->isPlaying(); }
  // Puts a runner just short of the finish line.
  void nearFinish(RedGreenLightRunner* r, float x = 0.f) {
    r->transform().setPosition({x, kFinishY() - 0.8f, 0.f});
  }
  float kFinishY() { return h.find("FinishLine")->transform().position().y; }
};
}  // namespace

TEST_F(RaceFlow, TheLightBlinksTwiceShowsRedHalfASecondThenTheDollAimsInSilence) {
  start(true);  // two players standing still: nobody ends the cycle
  EXPECT_TRUE(doll->isActive);
  EXPECT_TRUE(green());
  EXPECT_TRUE(musicOn());
  // The warning begins greenTimer after the start; then every half second.
  ASSERT_TRUE(runUntil([this] { return doll->isChanging; }, 5.f));
  const double w = now();
  EXPECT_NEAR(w - kRaceStarts, doll->greenTimer, 0.1);
  struct Step {
    double at;
    bool green, red, aiming, music;
  };
  const Step steps[] = {
      {0.25, false, false, false, true}, {0.75, true, false, false, true}, {1.25, false, false, false, true},
      {1.75, true, false, false, true},  {2.25, false, true, false, true}, {2.55, false, true, true, false},
      {2.5 + doll->redTimer - 0.1, false, true, true, false}, {2.5 + doll->redTimer + 0.1, true, false, false, true},
  };
  for (const Step& s : steps) {
    runTo(w + s.at);
    SCOPED_TRACE(s.at);
    EXPECT_EQ(green(), s.green);
    EXPECT_EQ(redLamp(), s.red);
    EXPECT_EQ(doll->isAiming, s.aiming);
    EXPECT_EQ(doll->hitmanOn->activeSelf(), s.aiming) << "the doll faces the runners exactly while she aims";
    EXPECT_EQ(musicOn(), s.music);
  }
}

TEST_F(RaceFlow, RunnersAreSafeThroughTheWarningAndOnlyMovingWhileTheDollAimsIsFatal) {
  start(true);
  // Red runs through the whole warning; blue stands with its finger on its stick.
  red->transform().setPosition({0.f, startY, 0.f});  // the middle way is always clear
  push(true, {0.f, 1.f});
  h.press(kBlueFinger, thumb(false));
  ASSERT_TRUE(runUntil([this] { return doll->isChanging; }, 5.f));
  ASSERT_TRUE(runUntil([this] { return redLamp(); }, 3.f));
  runFor(0.45);
  EXPECT_FALSE(red->isDead) << "still safe on red, before the doll looks";
  const float redY = y(red);
  runUntilAim(1.f);
  h.step();
  EXPECT_TRUE(red->isDead) << "shot the frame she looks";
  EXPECT_GT(redY, startY + 8.f) << "it ran the whole green light and warning";
  EXPECT_FALSE(blue->isDead) << "a finger held still on the stick is standing still";
  EXPECT_TRUE(blue->won || manager->isCompleted);
  EXPECT_TRUE(manager->isCompleted);
}

TEST_F(RaceFlow, TheSlightestPushWhileTheDollAimsKillsAndALetGoStickIsStill) {
  struct Case {
    const char* what;
    float amount;  // of the base's radius; 0 lets go of the stick
    bool shot;
  };
  const Case cases[] = {{"the stick let go", 0.f, false}, {"a finger pushed a hair", 0.02f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(true);
    push(true, {1.f, 1.f});
    letGo(true);
    ASSERT_TRUE(runUntilAim());
    if (c.amount > 0.f) push(true, {1.f, 0.f}, c.amount);
    else runFor(0.1);
    EXPECT_EQ(red->isDead, c.shot);
  }
}

TEST_F(RaceFlow, TheStickRunsForwardsAndSidewaysAtFullSpeedAndNeverBack) {
  struct Case {
    const char* what;
    Vec2 stick;
    Vec2 expected;  // direction of the run, times full speed
  };
  const float d = 1.f / std::sqrt(2.f);
  const Case cases[] = {
      {"straight up", {0.f, 1.f}, {0.f, 1.f}},
      {"up and left", {-1.f, 1.f}, {-d, d}},
      {"down and right runs right at full speed", {1.f, -1.f}, {1.f, 0.f}},
      {"straight down stands still", {0.f, -1.f}, {0.f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(false, 0);
    const Vec2 from = at(red);
    push(true, c.stick);
    const Vec2 before = at(red);
    runFor(0.5);
    const Vec2 moved = at(red) - before;
    EXPECT_NEAR(moved.x, c.expected.x * red->speed * 0.5f, 0.06f);
    EXPECT_NEAR(moved.y, c.expected.y * red->speed * 0.5f, 0.06f);
    EXPECT_GE(at(red).y, from.y - 1e-3f) << "never back";
    EXPECT_EQ(red->animator->isPlaying(), c.expected != Vec2(0.f)) << "the legs run only when it runs";
  }
}

TEST_F(RaceFlow, TheFirstOverTheLineWinsWalksTwoUnitsOnAndTheOtherIsShotAtOnce) {
  start(false, 1);
  nearFinish(red);
  push(true, {0.f, 1.f});
  ASSERT_TRUE(runUntil([this] { return red->won; }, 2.f));
  const double crossed = now();
  EXPECT_TRUE(bot->isDead) << "the bot is shot the moment red crosses, far behind as it is";
  EXPECT_TRUE(manager->isCompleted);
  EXPECT_FALSE(doll->isActive);
  EXPECT_EQ(reports("Progression", "Complete"), 1) << "reported with the win";
  letGo(true);
  const float crossY = y(red);
  runTo(crossed + RedGreenLightRunner::kWalkOnSeconds + 0.1);
  EXPECT_NEAR(y(red) - crossY, RedGreenLightRunner::kWalkOn, 0.2f) << "the winner walks on by itself";
  runTo(crossed + StartPanelManager::kPanelDelay + 0.05);
  EXPECT_TRUE(manager->completePanelRed->activeSelf());
  EXPECT_FALSE(manager->completePanelBlue->activeSelf());
  runTo(crossed + StartPanelManager::kPanelDelay + StartPanelManager::kHomeDelay + 0.05);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1) << "declared once, for all the checks a finish makes";
}

TEST_F(RaceFlow, TheFirstToFallHandsTheWinToTheOtherAtOnce) {
  start(true);
  // Blue runs into its ditch at the right-hand edge; red has not moved at all.
  push(false, {1.f, 0.f});
  ASSERT_TRUE(runUntil([this] { return blue->isDead; }, 3.f));
  EXPECT_TRUE(manager->isCompleted);
  EXPECT_FALSE(red->isDead);
  EXPECT_FALSE(doll->isActive) << "the light cycle ends with the race";
  runFor(StartPanelManager::kPanelDelay + 0.05);
  EXPECT_TRUE(manager->completePanelRed->activeSelf());
}

// Once the race is decided it stays decided: a winner is never shot, a shot
// runner never wins, and there is never a second winner.
TEST_F(RaceFlow, AWinnerCannotBeShotAndAShotRunnerCannotWin) {
  start(true);
  push(false, {1.f, 0.f});
  ASSERT_TRUE(runUntil([this] { return blue->isDead; }, 3.f));
  const double decided = now();
  // Red, the winner, walks into its own ditch; and blue, shot, is dragged over the line.
  letGo(false);
  push(true, {-1.f, 0.f});
  runFor(1.2);
  ASSERT_LT(at(red).x, h.find("LeftDitch")->transform().position().x + 0.2f) << "red is in the ditch";
  EXPECT_FALSE(red->isDead) << "the winner is not shot after the race";
  blue->Win();
  EXPECT_FALSE(blue->won);
  EXPECT_TRUE(blue->isDead);
  runTo(decided + StartPanelManager::kPanelDelay + 0.05);
  EXPECT_TRUE(manager->completePanelRed->activeSelf());
  EXPECT_FALSE(manager->completePanelBlue->activeSelf());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

// The doll's turn is pending for 0.2 s after the red light; whatever ends the
// race in that gap also calls it off, so nobody is aimed at afterwards.
TEST_F(RaceFlow, TheDollsPendingTurnIsCalledOffWhenTheRaceEndsOrSheIsStopped) {
  struct Case {
    const char* what;
    std::function<void(RaceFlow&)> end;
  };
  const Case cases[] = {
      {"red dies", [](RaceFlow& f) { f.red->Death(); }},
      {"red wins", [](RaceFlow& f) { f.red->Win(); }},
      {"the doll is stopped", [](RaceFlow& f) { f.doll->Disable(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(false, 2);
    ASSERT_TRUE(runUntil([this] { return doll->isCallPending("HitmanOn"); }, 6.f));
    c.end(*this);
    runFor(RedGreenLightHitman::kTurnDelay + 0.3);
    EXPECT_FALSE(doll->isAiming);
    EXPECT_FALSE(doll->hitmanOn->activeSelf());
    EXPECT_FALSE(red->isDead && bot->isDead) << "one winner";
  }
}

TEST_F(RaceFlow, ADollStoppedMidAimShootsNobody) {
  start(false, 2);
  ASSERT_TRUE(runUntilAim());
  doll->Disable();  // she still faces the runners, but the cycle is over
  bot->AllowMove();
  push(true, {0.f, 1.f});
  runFor(0.5);
  EXPECT_FALSE(bot->isDead);
  EXPECT_FALSE(red->isDead);
}

TEST_F(RaceFlow, BackLeavesAtOnceWithTheExitReport) {
  start(false, 1);
  h.pressBack();
  h.step();
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event", "Exit"), 1);
}
