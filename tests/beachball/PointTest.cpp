// A point: the line lights, stars and fanfare, the throwers stop facing
// straight, the ball shrinks away and comes back at its playing size for a
// fresh count-down; the third point wins with the second whistle.
#include "BeachBallFixture.h"

#include "engine/render/SpriteRenderer.h"

using namespace duel;
using duel::testing::BeachBallFixture;

namespace {
struct BeachBallPoint : BeachBallFixture {
  // Alpha of the light on the line that belongs to the scoring side: 0 is dark, 1 fully lit.
  float lineLight(bool red) {
    Entity* line = red ? controller->RedWinLine.get() : controller->BlueWinLine.get();
    return line->findChild("Light")->get<SpriteRenderer>()->tint().a;
  }
};
}  // namespace

TEST_F(BeachBallPoint, ABallOverTheFarLineScoresAndComesBackForTheNextCountDown) {
  for (bool red : {true, false}) {
    SCOPED_TRACE(red ? "red scores" : "blue scores");
    start(true);
    toPlay();
    scoreFor(red);
    // scoreFor returns on the step that ends the rally, so this is the moment of the point to
    // within a frame. The later checks sit about 0.05 s either side of a change to absorb that.
    const double scored = now();
    EXPECT_EQ(manager->RedPoints, red ? 1 : 0);
    EXPECT_EQ(manager->BluePoints, red ? 0 : 1);
    EXPECT_EQ(manager->RedPointsTxt->text, red ? "1" : "0");
    EXPECT_TRUE(manager->WinSound->isPlaying());
    ParticleSystem* stars = red ? controller->RedWinStarParticles.get() : controller->BlueWinStarParticles.get();
    EXPECT_TRUE(stars->isRunning());
    EXPECT_FALSE(controller->isAiming(true));
    EXPECT_FALSE(controller->isAiming(false));
    EXPECT_FLOAT_EQ(thrower(true)->transform().localEuler().z, 0.f);
    EXPECT_FLOAT_EQ(thrower(false)->transform().localEuler().z, 0.f);
    // A static body ignores the speed scoreFor gave it, so the ball stays put while it shrinks.
    EXPECT_EQ(ballBody()->type(), BodyType::Static);

    runTo(scored + 0.25);
    EXPECT_GT(lineLight(red), 0.2f);  // coming up
    EXPECT_LT(lineLight(red), 0.95f);
    EXPECT_FLOAT_EQ(lineLight(!red), 0.f);
    runTo(scored + 0.55);
    EXPECT_FLOAT_EQ(lineLight(red), 1.f);
    EXPECT_LT(ball->transform().localScale().x, 1e-3f);  // shrunk away

    // This check and the next bracket the two-second mark, when the ball returns and the
    // count-down opens. Play itself stays off until the count-down has run.
    runTo(scored + 1.95);
    EXPECT_FALSE(manager->CountDownPanel->activeSelf());
    runTo(scored + 2.05);
    EXPECT_FLOAT_EQ(lineLight(red), 0.f);
    EXPECT_FLOAT_EQ(ball->transform().localScale().x, BeachBallController::kBallReturnScale);
    EXPECT_NEAR(glm::length(ballAt()), 0.f, 1e-4f);
    EXPECT_EQ(ballBody()->type(), BodyType::Dynamic);
    EXPECT_TRUE(manager->CountDownPanel->activeSelf());
    EXPECT_FALSE(manager->isBattleTime);

    runTo(scored + 2.f + Level::kCountDownLength + 0.05);
    EXPECT_TRUE(manager->isBattleTime);
    EXPECT_TRUE(controller->isAiming(true));
    EXPECT_TRUE(controller->isAiming(false));
    EXPECT_TRUE(controller->isEnableRedController);
  }
}

TEST_F(BeachBallPoint, TheThirdPointWinsWithTheSecondWhistleAndNothingScoresAfterIt) {
  start(true);
  for (int i = 0; i < 3; ++i) {
    // Play must be on before scoreFor, which waits for isBattleTime to turn false and would
    // otherwise pass at once without a point.
    ASSERT_TRUE(runUntil([&] { return manager->isBattleTime; }, 5.f)) << "rally " << i + 1;
    scoreFor(false);
  }
  const double won = now();
  EXPECT_EQ(manager->BluePoints, 3);
  EXPECT_TRUE(manager->isGameOver);
  EXPECT_FALSE(manager->isBattleTime);

  // The ball drifting back over a line after the win scores nothing.
  runTo(won + 2.2);
  EXPECT_FALSE(manager->CountDownPanel->activeSelf());  // no count-down after the win
  // The same push that scoreFor(true) uses to score for red, so only the finished match can keep
  // the points at 0 and 3.
  placeBall({0.f, 2.5f});
  ballBody()->setVelocity({0.f, 4.f});
  runFor(0.5);
  EXPECT_EQ(manager->RedPoints, 0);
  EXPECT_EQ(manager->BluePoints, 3);

  EXPECT_TRUE(manager->BlueWinPanel->activeSelf());
  EXPECT_FALSE(manager->RedWinPanel->activeSelf());
  EXPECT_FALSE(manager->WinSound->isPlaying());
  // The menu comes back five seconds after the win; the extra step below gives the change of scene
  // a frame to happen.
  runTo(won + 4.95);
  EXPECT_FALSE(inMenu());
  runTo(won + 5.05);
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

TEST_F(BeachBallPoint, TheSecondWhistleSoundsWithTheWinPanel) {
  start(true);
  // Setting two points directly makes the next one the winner without playing two rallies first.
  manager->RedPoints = 2;
  toPlay();
  scoreFor(true);
  const double won = now();
  // Whistle and panel both belong to the two-second mark: neither may show just before it, and
  // both must just after.
  runTo(won + 1.95);
  EXPECT_FALSE(manager->WhistleSound2->isPlaying());
  EXPECT_FALSE(manager->RedWinPanel->activeSelf());
  runTo(won + 2.05);
  EXPECT_TRUE(manager->WhistleSound2->isPlaying());
  EXPECT_TRUE(manager->RedWinPanel->activeSelf());
}
