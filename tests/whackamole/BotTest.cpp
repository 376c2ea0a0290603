// The bot: its difficulty table, its whack chance, and when it whacks.
#include "WhackAMoleFixture.h"
#include "games/reflex/whackamole/BurrowSprite.h"
#include "engine/render/ParticleSystem.h"

using namespace duel;
using duel::testing::WhackAMoleTest;

namespace {

using Bot = WhackAMoleTest;

struct Skill {
  int difficulty;
  float missProbability;
};
const Skill kTable[] = {{0, 0.5f}, {1, 0.3f}, {2, 0.15f}};

TEST_F(Bot, TheDifficultyTableSetsTheMissProbabilityWhenTheSceneStarts) {
  for (const Skill& l : kTable) {
    start(false, l.difficulty);
    EXPECT_FLOAT_EQ(manager->MissProbability, l.missProbability) << l.difficulty;
  }
  start(false, 2);
  manager->DifficultyFunc(1);
  EXPECT_FLOAT_EQ(manager->MissProbability, 0.3f);
  for (int unknown : {-1, 3, 99}) {
    manager->DifficultyFunc(unknown);
    EXPECT_FLOAT_EQ(manager->MissProbability, 0.3f) << unknown;
  }
}

// Over thousands of blue moles the bot whacks 50 %, 70 % and 85 % of them.
TEST_F(Bot, ItWhacksBlueMolesWithOneMinusTheMissProbability) {
  constexpr int kMoles = 2000;
  for (const Skill& l : kTable) {
    start(false, l.difficulty, {1080.f, 1920.f}, 17);
    startQuietPlay();
    Mole* m = mole(6);
    raise(m, MoleType::Blue);
    runUntilUp(m);
    int whacked = 0;
    for (int i = 0; i < kMoles; ++i) {
      if (i % 50 == 0) h.step();  // let the scene tidy the stopped sequences away
      m->StopGame();
      m->hittable = true;
      manager->BluePoints = 0;  // stay clear of the win
      m->AutoClickFunc();
      if (!m->hittable) ++whacked;
    }
    EXPECT_NEAR(whacked / static_cast<double>(kMoles), 1.0 - l.missProbability, 0.03) << l.difficulty;
  }
}

TEST_F(Bot, ItTriesOnceHalfWayThroughTheUpTimeAndNeverOnRed) {
  start(false, 2);
  startQuietPlay();
  manager->MissProbability = 0.f;  // every attempt lands
  Mole* blue = mole(2);
  Mole* red = mole(3);
  raise(blue, MoleType::Blue);
  raise(red, MoleType::Red);
  runUntilUp(blue);
  double up = now();
  EXPECT_TRUE(blue->isCallPending("AutoClickFunc"));
  runTo(up + 0.5 * Mole::duration - 2 * kFrame);
  EXPECT_EQ(manager->BluePoints, 0);
  runTo(up + 0.5 * Mole::duration + kFrame);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_FALSE(blue->hittable);
  EXPECT_TRUE(blue->TapParticlesAI->isRunning());
  EXPECT_NEAR(glm::distance(blue->TapParticlesAI->transform().position(), blue->transform().position()), 0.f, 1e-4f);
  // The red mole is left to sink: a miss like any other.
  runTo(up + 3.1);
  EXPECT_EQ(manager->RedPoints, 0);
  EXPECT_FALSE(manager->isOccupied(*red));
  EXPECT_NEAR(Mole::duration, 2.42f, 1e-5f);
  EXPECT_EQ(manager->BluePoints, 1);
}

TEST_F(Bot, AMoleTheHumanWhacksFirstGetsNoBotWhack) {
  start(false, 2);
  startQuietPlay();
  manager->MissProbability = 0.f;
  Mole* blue = mole(1);
  raise(blue, MoleType::Blue);
  runUntilUp(blue);
  double up = now();
  h.run(0.3f);
  tapMole(blue);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_FALSE(blue->isCallPending("AutoClickFunc"));
  runTo(up + 0.5 * Mole::duration + 0.2);  // past the moment of the bot's attempt
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_FALSE(blue->TapParticlesAI->isRunning());
}

TEST_F(Bot, ThereIsNoBotWithTwoPlayers) {
  start(true, 2);
  startQuietPlay();
  Mole* blue = mole(11);
  raise(blue, MoleType::Blue);
  runUntilUp(blue);
  EXPECT_FALSE(blue->isCallPending("AutoClickFunc"));
  h.run(3.f);
  EXPECT_EQ(manager->BluePoints, 0);
  EXPECT_FALSE(manager->isOccupied(*blue));
}

// Whole matches against the Hard bot with nobody touching the screen: the
// bot only ever scores blue, it wins at 30, and over a few matches it whacks
// near its 85 % of the blue moles that come and go.
TEST_F(Bot, UntouchedMatchesAgainstTheHardBotEndInBluesWin) {
  int blueDone = 0, blueWhacked = 0;
  for (std::uint64_t seed = 5; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    start(false, 2, {1080.f, 1920.f}, seed);
    h.frameTime = 1.f / 30.f;
    // Each blue appearance that is over (its hole free again), and whether
    // the bot whacked it (the dizzy eyes showed).
    std::vector<bool> wasTaken(manager->moles.size(), false), dizzy(manager->moles.size(), false);
    bool won = h.runUntil(
        [&] {
          for (std::size_t i = 0; i < manager->moles.size(); ++i) {
            Mole& m = *manager->moles[i];
            bool taken = manager->isOccupied(m);
            dizzy[i] = dizzy[i] || m.stareye_1->get<BurrowSprite>()->enabled();
            if (wasTaken[i] && !taken && m.moleType == MoleType::Blue) {
              ++blueDone;
              blueWhacked += dizzy[i];
            }
            if (!taken) dizzy[i] = false;
            wasTaken[i] = taken;
          }
          return manager->winSequenceStarted();
        },
        400.f);
    ASSERT_TRUE(won);
    EXPECT_EQ(manager->BluePoints, 30);
    EXPECT_EQ(manager->RedPoints, 0);
    h.run(3.5f);
    EXPECT_TRUE(inMenu());
    EXPECT_EQ(reports("Progression", "Complete"), 1);
  }
  ASSERT_GT(blueDone, 80);
  EXPECT_NEAR(static_cast<double>(blueWhacked) / blueDone, 0.85, 0.07) << blueDone;
}

}  // namespace
