#include <cmath>

#include "KnifeThrowFixture.h"
#include "common/motion/Shake.h"
#include "engine/core/Log.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct TargetChange : KnifeThrowFixture {
  // Throws every knife `side` has left for this target.
  void throwAll(KnifeThrower &side) {
    while (side.knife) throwAndLand(side);
  }
};
}  // namespace

TEST_F(TargetChange, OneSideOutOfKnivesLeavesTheTargetUntilTheOtherHasThrownAll) {
  startPlaying(true);
  KnifeTarget *first = target();
  throwAll(*red);
  EXPECT_EQ(manager->player1Count, 0);
  runFor(5.0);
  EXPECT_EQ(target(), first);
  EXPECT_FALSE(manager->changingTarget());
  EXPECT_TRUE(first->isUpdating);
  throwAll(*blue);
  EXPECT_TRUE(manager->changingTarget());
}

// Stop for 1 s, slide for 2 s, then a fresh set: counts, icons, knives,
// touches.
TEST_F(TargetChange, AnEmptiedTargetStopsSlidesAwayAndANewSetIsDealt) {
  startPlaying(true);
  throwAll(*red);
  throwAll(*blue);
  KnifeTarget *old = target();
  Ref<KnifeTarget> oldRef(old);
  const double changed = now();
  EXPECT_FALSE(manager->input->player1Input);
  EXPECT_FALSE(manager->input->player2Input);
  EXPECT_FALSE(old->isUpdating);
  EXPECT_EQ(old->rigidbody->type(), BodyType::Static);
  EXPECT_FALSE(old->entity().get<CircleCollider>()->enabled());
  for (KnifeObject *k : stuckKnives()) EXPECT_EQ(k->rigidBody->type(), BodyType::Static);
  tapRed();
  EXPECT_EQ(red->knife.get(), nullptr);
  runTo(changed + KnifeThrowManager::kStopPause + 1.0);
  EXPECT_EQ(target(), old);
  EXPECT_LT(old->transform().position().x,
            -5.f);  // on its way out, the new one on its way in
  runTo(changed + KnifeThrowManager::kStopPause + KnifeThrowManager::kSlideSeconds + 0.05);
  ASSERT_NE(target(), old);
  EXPECT_FALSE(oldRef);  // gone with its knives
  EXPECT_NEAR(target()->transform().position().x, 0.f, 1e-3f);
  EXPECT_TRUE(target()->isUpdating);
  EXPECT_TRUE(target()->enabled());
  EXPECT_EQ(manager->player1Count, 6);
  EXPECT_EQ(manager->player2Count, 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(iconShows(manager->player1imgs, i, manager->redSprite));
    EXPECT_TRUE(iconShows(manager->player2imgs, i, manager->blueSprite));
  }
  EXPECT_TRUE(manager->input->player1Input);
  EXPECT_TRUE(manager->input->player2Input);
  ASSERT_NE(red->knife.get(), nullptr);
  ASSERT_NE(blue->knife.get(), nullptr);
  // Points carry over; the new target takes knives.
  const int before = manager->player1Score;
  KnifeObject *k = throwAndLand(*red);
  EXPECT_TRUE(k->isStuck);
  EXPECT_EQ(k->transform().parent(), &target()->transform());
  EXPECT_EQ(manager->player1Score, before + 1);
}

// Blue's last knife is still on its way when red's last one strikes: the
// target waits for it, and it scores on the target it was thrown at.
TEST_F(TargetChange, TheChangeWaitsForTheLastKnifeInFlight) {
  startPlaying(true);
  stopSpin();
  manager->player1Count = 1;
  manager->player2Count = 1;
  tapRed();
  runFor(0.05);
  tapBlue();
  KnifeObject *blues = blue->flying.get();
  ASSERT_NE(blues, nullptr);
  runUntil([this] { return !red->flying; }, 1.f);
  EXPECT_FALSE(manager->changingTarget());
  EXPECT_TRUE(blues->isLaunched);
  runUntil([blues] { return !blues->isLaunched; }, 1.f);
  EXPECT_TRUE(blues->isStuck);
  EXPECT_EQ(manager->player2Score, 1);
  EXPECT_TRUE(manager->changingTarget());
}

// After a reversal has eased over, the target keeps the opposite spin; the
// next reversal brings the first one back.
TEST_F(TargetChange, AReversalEasesOverAndKeepsTheNewSpin) {
  startPlaying(true);
  KnifeTarget *t = target();
  const float spin = t->angularVelocity;
  EXPECT_NEAR(t->rigidbody->angularVelocity(), spin, 0.5f);
  runFor(KnifeTarget::kFirstChange - 0.2);
  EXPECT_NEAR(t->rigidbody->angularVelocity(), spin, 0.5f);
  EXPECT_FALSE(t->changingRotation);
  runFor(0.3);
  EXPECT_TRUE(t->changingRotation);
  EXPECT_GE(t->timeToChange, 6.f);
  EXPECT_LE(t->timeToChange, 7.f);
  runUntil([t] { return !t->changingRotation; }, 5.f);
  EXPECT_EQ(t->changedValue, -spin);
  for (int i = 0; i < 30; ++i) {
    runFor(0.1);
    ASSERT_NEAR(t->rigidbody->angularVelocity(), -spin, 1e-3f) << "after " << i << " tenths";
  }
}

TEST_F(TargetChange, TheShakerIsAddedOnceHoweverOftenTheTargetIsEnabled) {
  startPlaying(true);
  KnifeTarget *t = target();
  for (int i = 0; i < 3; ++i) {
    t->setEnabled(false);
    t->setEnabled(true);
  }
  EXPECT_EQ(t->entity().getAll<Shake>().size(), 1u);
  ASSERT_TRUE(t->shake);
  t->Shake();
  EXPECT_TRUE(t->shake->isShaking);
  EXPECT_FLOAT_EQ(t->shake->speed, 0.05f);
}

// An icon row shorter than the knives: the knife with no icon is logged and
// counts for nothing; the game goes on without a crash.
TEST_F(TargetChange, AKnifeWithNoIconCountsForNothing) {
  startPlaying(true);
  manager->player1imgs.pop_back();  // five icons for six knives: the first knife has none
  KnifeObject *k = throwAndLand(*red);
  EXPECT_TRUE(k->isStuck);
  EXPECT_TRUE(logged("no icon 5 in red's row"));
  EXPECT_EQ(manager->player1Score, 0);
  EXPECT_EQ(red->knife.get(), nullptr);
  EXPECT_FALSE(manager->changingTarget());
}
