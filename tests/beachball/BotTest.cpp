// The blue bot: it looks along its aim, lets its first chance of the match
// pass, then throws at once, a moment late or not at all by its
// difficulty's table; a decided rally drops the throws it still had in mind.
#include "BeachBallFixture.h"

using namespace duel;
using duel::testing::BeachBallFixture;

namespace {
struct BeachBallBot : BeachBallFixture {
  // The beach ball straight down blue's aim, the swing held there.
  void ballInLineOfFire() {
    placeBall({0.f, 0.5f});
    faceAt(false, 0.f);
  }
  void clearThrown() {
    for (auto* p : h.scene().findComponents<BeachBallProjectile>()) p->entity().destroy();
  }
};
}  // namespace

TEST_F(BeachBallBot, TheDifficultySetsTheMissProbability) {
  const float expected[] = {0.7f, 0.45f, 0.3f};
  for (int d = 0; d < 3; ++d) {
    start(false, d);
    EXPECT_FLOAT_EQ(controller->BotMissProbability, expected[d]) << "difficulty " << d;
  }
}

TEST_F(BeachBallBot, TheFirstChanceOfTheMatchPassesAndTheNextIsTaken) {
  start(false, 2);
  toPlay();
  controller->BotMissProbability = 0.f;  // every later chance is a throw at once
  ballInLineOfFire();
  runFor(0.2);
  EXPECT_FALSE(controller->isFirstTime);
  EXPECT_EQ(thrown(false), 0);
  EXPECT_FALSE(controller->isEnabledBot);
  runFor(1.1);  // the bot looks again 1.2 s after its decision
  EXPECT_EQ(thrown(false), 1);
  EXPECT_FALSE(controller->isEnableBlueController);
}

TEST_F(BeachBallBot, TheBotPlaysOnlyInPlayerVsBot) {
  start(true, 2);
  toPlay();
  controller->isFirstTime = false;
  controller->BotMissProbability = 0.f;
  ballInLineOfFire();
  runFor(1.5);
  EXPECT_EQ(thrown(false), 0);
  EXPECT_TRUE(controller->isEnabledBot);
  EXPECT_FALSE(controller->isCallPending("ThrowBotBall"));
}

// Shares of the decisions after the first, measured over many draws.
TEST_F(BeachBallBot, EachDifficultyThrowsAtOnceLateOrNotAtAllByItsTable) {
  struct Row {
    int difficulty;
    double atOnce, late;
  };
  const Row table[] = {{0, 0.3, 0.7 / 3}, {1, 0.55, 0.45 / 3}, {2, 0.7, 0.1}};
  constexpr int kDecisions = 1500;
  for (const Row& row : table) {
    SCOPED_TRACE("difficulty " + std::to_string(row.difficulty));
    start(false, row.difficulty, duel::testing::kPhone, 11);
    toPlay();
    faceAt(false, 0.f);
    controller->isFirstTime = false;
    int atOnce = 0, late = 0;
    for (int i = 0; i < kDecisions; ++i) {
      controller->ThrowBotBall();
      atOnce += thrown(false);
      if (controller->isCallPending("ThrowBotBallWrongPosition")) ++late;
      controller->cancelAllCalls();
      controller->stopAllSequences();
      clearThrown();
      if (i % 100 == 99) h.step();
    }
    EXPECT_NEAR(atOnce / double(kDecisions), row.atOnce, 0.04);
    EXPECT_NEAR(late / double(kDecisions), row.late, 0.04);
  }
}

// A throw the bot had decided on used to land after the rally was over:
// the point stops it, whether it was due at once or a moment late.
TEST_F(BeachBallBot, ThrowsStillPendingWhenARallyEndsAreDropped) {
  for (bool lateThrow : {false, true}) {
    SCOPED_TRACE(lateThrow ? "a late throw" : "a throw at once");
    start(false, 2);
    toPlay();
    controller->cancelAllCalls();  // whatever it saw as play began
    controller->isFirstTime = false;
    controller->isEnabledBot = false;  // as when it has just decided
    faceAt(false, 0.f);
    if (lateThrow) {
      controller->BotMissProbability = 1.f;  // always the miss branch
      for (int i = 0; i < 100 && !controller->isCallPending("ThrowBotBallWrongPosition"); ++i) {
        controller->cancelAllCalls();
        controller->ThrowBotBall();
      }
      ASSERT_TRUE(controller->isCallPending("ThrowBotBallWrongPosition"));
    } else {
      controller->BotMissProbability = 0.f;
      controller->callLater("ThrowBotBall", 0.1f, [c = controller] { c->ThrowBotBall(); });
    }
    // Red scores before the throw is due.
    ball->transform().setPosition({0.f, 2.75f, 0.f});
    ballBody()->setVelocity({0.f, 4.f});
    h.step();
    ASSERT_FALSE(manager->isBattleTime);
    runFor(0.5);
    EXPECT_TRUE(controller->isEnableBlueController) << "blue threw after the point";
    EXPECT_TRUE(controller->isEnabledBot);  // it looks again in the next rally
  }
}

// What a player feels: left alone, the bot pushes the beach ball over red's
// line, and the harder it plays the sooner (a few seeded rallies each).
TEST_F(BeachBallBot, AHarderBotScoresSoonerAgainstAnIdleRed) {
  constexpr std::uint64_t kSeeds[] = {5, 6, 7, 8};
  double seconds[3] = {};
  for (int d = 0; d < 3; ++d)
    for (std::uint64_t seed : kSeeds) {
      start(false, d, duel::testing::kPhone, seed);
      toPlay();
      const double from = now();
      ASSERT_TRUE(runUntil([&] { return manager->BluePoints == 1; }, 45.f)) << "difficulty " << d;
      seconds[d] += (now() - from) / std::size(kSeeds);
      EXPECT_EQ(manager->RedPoints, 0);
    }
  EXPECT_GT(seconds[0], seconds[1]);
  EXPECT_GT(seconds[1], seconds[2]);
  std::cout << "mean seconds to the bot's first point, Easy/Medium/Hard: " << seconds[0] << " " << seconds[1] << " "
            << seconds[2] << "\n";
}
