// The match around the moles: the opening, the count-down, the spawner's
// timing, the win at 30 and leaving.
#include "WhackAMoleFixture.h"
#include "engine/audio/AudioSource.h"

using namespace duel;
using duel::testing::WhackAMoleTest;

namespace {

using Match = WhackAMoleTest;

TEST_F(Match, EveryMolePeeksDuringTheCountDownAndHidesBeforePlay) {
  start(true);
  ASSERT_EQ(manager->moles.size(), 12u);
  for (const Ref<Mole>& m : manager->moles) {
    EXPECT_TRUE(atLocal(m.get(), m->endPosition));
    EXPECT_TRUE(m->hittable);
    EXPECT_TRUE(m->boxCollider2D->enabled());
  }
  runTo(Mole::kOpeningUpTime - kFrame);
  EXPECT_TRUE(atLocal(mole(0), mole(0)->endPosition)) << "still up until 1.5 s";
  runTo(Mole::kOpeningUpTime + 0.25);
  EXPECT_FALSE(atLocal(mole(0), mole(0)->endPosition)) << "sinking";
  runTo(Mole::kOpeningUpTime + 0.5 + 2 * kFrame);
  for (const Ref<Mole>& m : manager->moles) {
    EXPECT_TRUE(atLocal(m.get(), m->startPosition));
    EXPECT_FALSE(m->boxCollider2D->enabled());
    EXPECT_TRUE(m->hittable) << "the first rise after the count-down is already whackable";
  }
  EXPECT_FALSE(manager->isBattleTime);
  runTo(kPlay);
  EXPECT_TRUE(manager->isBattleTime);
  EXPECT_TRUE(manager->playing);
  EXPECT_TRUE(manager->currentMoles.empty());
  for (int i = 0; i < 12; ++i) EXPECT_EQ(mole(i)->moleIndex, i);
}

TEST_F(Match, SceneStartTakesTheModeAndResetsTheUpTime) {
  Mole::duration = 0.5f;  // left over from an earlier match
  start(false);
  EXPECT_FALSE(manager->isPlayervsPlayer);
  EXPECT_FLOAT_EQ(Mole::duration, 2.5f);
  EXPECT_EQ(manager->TotalPointsCounter, 0);
  start(true);
  EXPECT_TRUE(manager->isPlayervsPlayer);
}

TEST_F(Match, ATapOnAMolePeekingDuringTheCountDownScoresNothing) {
  start(true);
  h.step(10);
  ASSERT_TRUE(mole(1)->hittable);
  tapMole(mole(1));
  EXPECT_EQ(manager->RedPoints + manager->BluePoints, 0) << "the count-down panel lies over the field";
  EXPECT_TRUE(mole(1)->hittable);
}

TEST_F(Match, TheFirstMoleComesOneSpawnTimeAfterPlayStarts) {
  start(true);
  runTo(kPlay);
  const double spawn = manager->spawnTime;
  EXPECT_FLOAT_EQ(manager->timeRemaining, manager->spawnTime);
  runTo(kPlay + spawn - 2 * kFrame);
  EXPECT_TRUE(manager->currentMoles.empty());
  runTo(kPlay + spawn + kFrame);
  ASSERT_EQ(manager->currentMoles.size(), 1u);
  EXPECT_TRUE(manager->MoleShowSound->isPlaying());
}

// The opening ten seconds of play against the bot, with red idle and with
// red whacking every red mole the moment it is up: the first mole shows
// within a second, and from then on some mole is always out of its hole.
TEST_F(Match, TheFirstMolesComeAtOnceAndTheOpeningIsNeverEmpty) {
  for (bool quickRed : {false, true})
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(std::string(quickRed ? "quick red" : "idle red") + ", seed " + std::to_string(seed));
      start(false, 1, {1080.f, 1920.f}, seed);
      runTo(kPlay);
      auto anyShowing = [&] {
        for (const Ref<Mole>& m : manager->moles)
          if (!atLocal(m.get(), m->startPosition)) return true;
        return false;
      };
      double first = -1.0, emptySince = -1.0, longestEmpty = 0.0;
      while (now() < kPlay + 10.0) {
        h.step();
        if (quickRed)
          for (const Ref<Mole>& m : manager->moles)
            if (m->hittable && m->moleType == MoleType::Red && atLocal(m.get(), m->endPosition)) tapMole(m.get());
        if (anyShowing()) {
          if (first < 0) first = now() - kPlay;
          if (emptySince >= 0) longestEmpty = std::max(longestEmpty, now() - emptySince);
          emptySince = -1.0;
        } else if (first >= 0 && emptySince < 0) {
          emptySince = now();
        }
      }
      ASSERT_GE(first, 0.0);
      EXPECT_LE(first, 1.0);
      EXPECT_EQ(emptySince, -1.0) << "empty at the end";
      EXPECT_EQ(longestEmpty, 0.0);
      if (quickRed) EXPECT_GE(manager->RedPoints, 3);  // the quick red really whacked
    }
}

TEST_F(Match, AnAttemptOnATakenHoleIsLostAndTheNextComesAFullSpawnTimeLater) {
  start(true);
  manager->moles.resize(1);  // one hole: every attempt picks it
  manager->spawnTime = 1.f;
  struct Attempt {
    double at;
    float interval;   // the spawn time it waited
    bool taken;       // the hole was taken before it
    bool activated;
  };
  std::vector<Attempt> attempts;
  runTo(kPlay);
  float interval = manager->timeRemaining;
  while (now() < 8.5) {
    bool taken = !manager->currentMoles.empty();
    float before = manager->timeRemaining;
    h.step();
    if (manager->timeRemaining > before)  // an attempt reset the count
      attempts.push_back({now(), interval, taken, !taken && !manager->currentMoles.empty()});
    if (manager->timeRemaining > before) interval = manager->timeRemaining;
  }
  // Activation at 1 s; lost attempts at 2, 3 and 4 s while the mole is up;
  // it sinks unwhacked at 4.5 s, and only the attempt at 5 s raises it again.
  ASSERT_EQ(attempts.size(), 5u);
  const bool activated[5] = {true, false, false, false, true};
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    EXPECT_EQ(attempts[i].activated, activated[i]) << i;
    EXPECT_EQ(attempts[i].taken, !activated[i]) << i;
    double since = attempts[i].at - (i == 0 ? kPlay : attempts[i - 1].at);
    EXPECT_GE(since, attempts[i].interval - 1e-4) << i;
    EXPECT_LE(since, attempts[i].interval + kFrame + 1e-4) << i;
  }
  EXPECT_NEAR(manager->spawnTime, 0.9f, 1e-5f) << "the miss stepped the ramp";
}

TEST_F(Match, ThirtyPointsStopTheMolesAndShowTheWinnerOnce) {
  start(false, 2);
  runTo(kPlay + 0.5);
  manager->playing = false;
  Mole* red = mole(4);
  Mole* blue = mole(7);
  raise(red, MoleType::Red);
  raise(blue, MoleType::Blue);
  runUntilUp(red);
  manager->RedPoints = 29;
  const float spawnBefore = manager->spawnTime;
  tapMole(red);
  EXPECT_EQ(manager->RedPoints, 30);
  EXPECT_EQ(manager->RedPointsTxt->text, "30");
  EXPECT_NEAR(manager->spawnTime, spawnBefore - 0.1f, 1e-5f) << "the winning point still steps the ramp";
  EXPECT_TRUE(manager->winSequenceStarted());
  double won = now() - kFrame;  // the whack landed in the tap's first frame
  EXPECT_FALSE(manager->playing);
  EXPECT_TRUE(manager->isBattleTime) << "play stays on; only the moles stop";
  for (const Ref<Mole>& m : manager->moles) EXPECT_FALSE(m->hittable);
  const Vec3 frozen = blue->transform().localPosition();
  std::size_t taken = manager->currentMoles.size();

  // Nothing scores any more: not the bot's attempt, not a finger, not a stray point.
  tapMole(blue);
  runTo(won + 0.1 - 2 * kFrame);
  EXPECT_FALSE(manager->RedWinPanel->activeSelf());
  runTo(won + 0.1 + kFrame);
  EXPECT_TRUE(manager->RedWinPanel->activeSelf());
  EXPECT_TRUE(manager->WinSound->isPlaying());
  runTo(won + 1.5);  // past the bot's attempt on the blue mole
  EXPECT_EQ(manager->BluePoints, 0);
  for (int i = 0; i < 30; ++i) manager->AddBluePoint();
  runTo(won + 3.0);
  EXPECT_FALSE(manager->BlueWinPanel->activeSelf()) << "a match has one win sequence";
  EXPECT_EQ(manager->currentMoles.size(), taken) << "no mole rises again";
  EXPECT_EQ(blue->transform().localPosition(), frozen) << "the moles freeze where they are";
  runTo(won + 3.1 - 2 * kFrame);
  EXPECT_FALSE(inMenu());
  runTo(won + 3.1 + 2 * kFrame);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
  EXPECT_EQ(reports("Event", "Complete"), 1);
  EXPECT_EQ(reports("Interstitial"), 1);
}

TEST_F(Match, BlueWinsTheSameWayAtThirty) {
  start(true);
  startQuietPlay();
  Mole* blue = mole(9);
  raise(blue, MoleType::Blue);
  runUntilUp(blue);
  manager->BluePoints = 29;
  tapMole(blue, 3);
  EXPECT_EQ(manager->BluePoints, 30);
  h.run(0.15f);
  EXPECT_TRUE(manager->BlueWinPanel->activeSelf());
  EXPECT_FALSE(manager->RedWinPanel->activeSelf());
}

TEST_F(Match, BackLeavesAtOnceAndKeepsTheReplayFlag) {
  start(false);
  runTo(1.0);
  GameManager::Instance().isReplayGame = true;
  h.pressBack();
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event", "Exit"), 1);
  EXPECT_EQ(reports("Interstitial"), 1);
  EXPECT_TRUE(GameManager::Instance().isReplayGame);
  h.run(3.f);
  EXPECT_EQ(reports("Progression"), 0);
}

}  // namespace
