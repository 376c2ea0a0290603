#include "engine/physics/BoxCollider.h"
#include "tests/jumpchicken/JumpChickenFixture.h"

namespace duel::testing {

struct JumpChickenFlow : JumpChickenFixture {};

TEST_F(JumpChickenFlow, ATimedJumpLandsOnThePlacedCrateAndScoresItInRedsColour) {
  startPlaying(true);
  ASSERT_TRUE(untilArrivingIn(*redTower, 0, 0.95f));
  tapRed();
  EXPECT_FALSE(red->isReadyToJump);
  ASSERT_TRUE(runUntil([&] { return red->isReadyToJump; }, 3.f));
  JumpBlock* first = redTower->blocks[0].get();
  EXPECT_TRUE(first->onTarget);
  EXPECT_TRUE(first->givenScore);
  EXPECT_EQ(manager->player1Score, first->scoreToGive);
  EXPECT_EQ(manager->scoreText1->text, std::to_string(first->scoreToGive));
  EXPECT_EQ(first->renderers[0]->sprite().texture, first->player1Sprite.texture);
}

}  // namespace duel::testing

namespace duel::testing {

TEST_F(JumpChickenFlow, ASecondTapInTheAirDoesNothingAndTheChickenIsReadyOnlyOnceItLands) {
  startPlaying(true);
  tapRed();
  EXPECT_FALSE(red->isReadyToJump);
  runFor(0.1f);
  const float vy = red->rb->velocity().y;
  tapRed();
  EXPECT_LT(red->rb->velocity().y, vy);  // still falling back, not lifted again
  EXPECT_FALSE(red->isReadyToJump);
  ASSERT_TRUE(runUntil([&] { return red->isReadyToJump; }, 3.f));
}

// A crate that slides into the chicken's side knocks it off: it never
// scores, its tower sends nothing for the 4.5 s the chicken is away, the
// tower stands meanwhile, and the chicken comes back on top held as before.
TEST_F(JumpChickenFlow, AKnockOffTakesFourAndAHalfSecondsAndRestoresEveryHold) {
  startPlaying(true);
  ASSERT_TRUE(runUntil([&] { return red->isKnockedOff(); }, 8.f));  // red never jumps
  const double knocked = now();
  JumpBlock* striker = redTower->blocks[0].get();
  EXPECT_TRUE(striker->hitPlayer);
  EXPECT_FALSE(redTower->entity().activeSelf());
  EXPECT_FALSE(red->rb->freezeX());
  EXPECT_FALSE(manager->camDown->target);
  const std::size_t blocks = redTower->blocks.size();
  ASSERT_TRUE(runUntil([&] { return !red->isKnockedOff(); }, 6.f));
  EXPECT_NEAR(now() - knocked, 4.5, 0.05);
  EXPECT_EQ(redTower->blocks.size(), blocks);
  for (auto& b : redTower->blocks) EXPECT_TRUE(b->entity().activeInHierarchy());
  EXPECT_TRUE(redTower->entity().activeSelf());
  EXPECT_TRUE(red->rb->freezeX());
  EXPECT_TRUE(red->rb->freezeRotation());
  EXPECT_EQ(red->rb->type(), BodyType::Dynamic);
  EXPECT_TRUE(manager->camDown->target);
  EXPECT_TRUE(red->isReadyToJump);
  // Dropped onto the tower's top, from where it jumps on; the crate that
  // struck it gives nothing, whoever lands on it.
  JumpBlock* onTop = top(*redTower);
  runFor(1.f);
  const float standing = 0.5f * (onTop->entity().get<BoxCollider>()->size().y + red->collider->size().y);
  EXPECT_NEAR(y(*red), y(*onTop) + standing, 0.05f);
  EXPECT_NEAR(x(*red), JumpCamera::kRedX, 1e-3f);
  EXPECT_FALSE(striker->givenScore);
}

// Landing on a crate still on its way stops it there for good, for nothing,
// and the next crate is stacked on it where it stopped.
TEST_F(JumpChickenFlow, LandingOnASlidingCrateStopsItShortForNothing) {
  startPlaying(true);
  ASSERT_TRUE(untilArrivingIn(*redTower, 0, 1.6f));
  tapRed();
  ASSERT_TRUE(runUntil([&] { return red->isReadyToJump; }, 3.f));
  JumpBlock* first = redTower->blocks[0].get();
  EXPECT_FALSE(first->isMoving);
  EXPECT_FALSE(first->onTarget);
  const float stoppedAt = x(*first);
  EXPECT_GT(std::abs(stoppedAt - JumpCamera::kRedX), JumpBlock::kArriveDistance);
  runFor(2.f);
  EXPECT_FLOAT_EQ(x(*first), stoppedAt);
  EXPECT_EQ(manager->player1Score, 0);
  ASSERT_GE(redTower->blocks.size(), 2u);
  EXPECT_GT(y(*redTower->blocks[1]), y(*first));
}

TEST_F(JumpChickenFlow, NoMoreThanTwoCratesOfATowerSlideAtOnce) {
  startPlaying(false, 2);
  int most = 0;
  for (int i = 0; i < 60 * 20; ++i) {
    h.step();
    most = std::max({most, moving(*redTower), moving(*blueTower)});
    ASSERT_LE(most, 2);
  }
  EXPECT_EQ(most, 2);
}

// The views share the screen above the banner's strip, whatever its shape.
TEST_F(JumpChickenFlow, TheViewsSplitTheScreenAboveTheBannerOnEveryShape) {
  for (const ScreenShape& shape : everyScreenAnd()) {
    SCOPED_TRACE(shape.name);
    start(true, 1, {.screen = shape.size});
    h.step();
    const float b = manager->banner->screenRect().w / shape.size.y;
    EXPECT_GT(b, 0.04f);
    EXPECT_LT(b, 0.12f);
    const Vec4 down = manager->camDown->cam->viewRect, up = manager->camUp->cam->viewRect;
    EXPECT_NEAR(down.y, b, 1e-4f);
    EXPECT_NEAR(down.w, (1.f - b) * 0.5f, 1e-4f);
    EXPECT_NEAR(up.y, down.y + down.w, 1e-4f);
    EXPECT_NEAR(up.y + up.w, 1.f, 1e-4f);
    EXPECT_FLOAT_EQ(down.z, 1.f);
  }
}

TEST_F(JumpChickenFlow, EachSideJumpsAndScoresFromItsKeysAlone) {
  startPlaying(true);
  ASSERT_TRUE(untilArrivingIn(*redTower, 0, 0.95f));
  ASSERT_TRUE(blueTower->blocks[0]->isMoving);
  h.tapKey(Key::Space);
  h.tapKey(Key::Enter);
  ASSERT_TRUE(runUntil([&] { return manager->player1Score > 0 && manager->player2Score > 0; }, 3.f));
}

}  // namespace duel::testing

namespace duel::testing {

// Red is checked first; once decided, later points change the texts but
// start no second win. Taps and crates stop; the panel comes 2 s after the
// win and the menu 2 s after that.
TEST_F(JumpChickenFlow, TheFirstToTheTargetWinsOnceAndPlayStops) {
  startPlaying(true);
  manager->player2Score = manager->maxScore - 1;
  manager->GiveScorePlayer1(manager->maxScore);
  manager->GiveScorePlayer2(1);
  EXPECT_EQ(manager->scoreText2->text, std::to_string(manager->maxScore));
  EXPECT_TRUE(manager->isCompleted);
  EXPECT_FALSE(manager->input1->entity().activeSelf());
  EXPECT_FALSE(manager->input2->entity().activeSelf());
  EXPECT_FALSE(redTower->entity().activeSelf());
  EXPECT_FALSE(blueTower->entity().activeSelf());
  runFor(StartPanelManager::kPanelDelay + 0.05f);
  EXPECT_TRUE(manager->completePanelRed->activeSelf());
  EXPECT_FALSE(manager->completePanelBlue->activeSelf());
  runFor(StartPanelManager::kHomeDelay);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

}  // namespace duel::testing

namespace duel::testing {

// Nothing comes at a chicken while the start panel still covers the screen.
TEST_F(JumpChickenFlow, TheTowersSendNothingUntilPlayOpens) {
  start(true);
  runFor(StartPanel::kLength - 0.1f);
  EXPECT_TRUE(redTower->blocks.empty());
  EXPECT_TRUE(blueTower->blocks.empty());
  runFor(0.2f);
  EXPECT_EQ(redTower->blocks.size(), 1u);
  EXPECT_EQ(blueTower->blocks.size(), 1u);
}

}  // namespace duel::testing
