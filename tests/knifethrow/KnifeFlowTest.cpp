#include <algorithm>
#include <cmath>

#include "KnifeThrowFixture.h"
#include "engine/physics/PhysicsWorld.h"

using namespace duel;
using namespace duel::testing;

namespace {
using KnifeFlow = KnifeThrowFixture;

// Distance from a stuck knife's pivot to its target's centre.
float radiusOf(const KnifeObject &k, const KnifeTarget &t) {
  return glm::length(k.transform().position2() - t.WorldCentre());
}
}  // namespace

TEST_F(KnifeFlow, AKnifeInTheWoodSticksSpinsWithTheTargetAndScores) {
  startPlaying(true);
  ASSERT_NE(red->knife.get(), nullptr);
  KnifeObject *k = throwAndLand(*red);
  ASSERT_TRUE(k->isStuck);
  EXPECT_FALSE(k->isLaunched);
  EXPECT_EQ(k->transform().parent(), &target()->transform());
  EXPECT_EQ(manager->player1Score, 1);
  EXPECT_EQ(manager->player1Count, 5);
  EXPECT_TRUE(iconShows(manager->player1imgs, 5, manager->targetSprite));
  EXPECT_TRUE(iconShows(manager->player1imgs, 4, manager->redSprite));
  EXPECT_EQ(manager->scoreText1->text, "1");
  ASSERT_NE(red->knife.get(), nullptr);  // the next one is dealt
  // Into the rim, pointing at the middle, and round with the target.
  const float r = radiusOf(*k, *target());
  EXPECT_NEAR(r, target()->Radius() - k->radiusOffset, 1e-3f);
  const float before = k->transform().angleZ();
  runFor(0.5);
  EXPECT_NEAR(radiusOf(*k, *target()), r, 1e-3f);
  EXPECT_GT(std::abs(k->transform().angleZ() - before), 10.f);
}

// A target away from the world's origin (as the Part's arrival height puts
// it) still takes its knives on its own rim, and a bounce leaves from it.
TEST_F(KnifeFlow, SticksAndBouncesAreWorkedOutAboutTheTargetsOwnCentre) {
  startPlaying(true);
  stopSpin();
  target()->transform().setPosition({0.4f, 0.9f, 0.f});
  runFor(0.05);
  KnifeObject *first = throwAndLand(*red);
  ASSERT_TRUE(first->isStuck);
  EXPECT_NEAR(radiusOf(*first, *target()), target()->Radius() - first->radiusOffset, 1e-3f);
  // Red flies straight up at x = 0: it strikes left of the centre, and
  // stays on that side of it.
  EXPECT_LT(first->transform().position().x, 0.4f);
  runFor(0.2);
  KnifeObject *second = throwAndLand(*red);
  ASSERT_TRUE(second->isHit);
  const Vec2 away = glm::normalize(second->transform().position2() - target()->WorldCentre());
  EXPECT_NEAR(second->backVector.x, away.x, 0.05f);
  EXPECT_NEAR(second->backVector.y, away.y, 0.05f);
}

TEST_F(KnifeFlow, AKnifeOnAStuckKnifeBouncesOffMarksAMissAndCostsAKnife) {
  startPlaying(true);
  stopSpin();
  throwAndLand(*red);
  runFor(0.2);
  KnifeObject *k = throwAndLand(*red);
  ASSERT_TRUE(k->isHit);
  EXPECT_FALSE(k->isStuck);
  EXPECT_EQ(manager->player1Score, 1);
  EXPECT_EQ(manager->player1Count, 4);
  EXPECT_TRUE(iconShows(manager->player1imgs, 4, manager->missSprite));
  // Its collider is out of play: no query finds it, and it falls through the
  // stuck knives.
  const Vec2 at = k->transform().position2();
  for (Collider *c : h.scene().system<PhysicsWorld>().overlapCircle(at, 0.3f))
    EXPECT_NE(c->entity().get<KnifeObject>(), k);
  // Knocked back down, turning, falling away, and gone 3 s later.
  runFor(0.1);
  Rigidbody *rb = k->rigidBody.get();
  EXPECT_EQ(rb->type(), BodyType::Dynamic);
  EXPECT_LT(rb->velocity().y, -4.f);
  EXPECT_GT(std::abs(rb->angularVelocity()), 180.f);
  EXPECT_TRUE(k->entity().activeSelf());
  Ref<KnifeObject> gone(k);
  runFor(KnifeObject::kCloseAfterBounce);
  EXPECT_FALSE(gone);
  ASSERT_NE(red->knife.get(), nullptr);
}

TEST_F(KnifeFlow, ATapTooSoonOrBeforeTheNextKnifeThrowsNothing) {
  startPlaying(true);
  tapRed();
  EXPECT_EQ(manager->player1Count, 5);
  EXPECT_EQ(red->knife.get(), nullptr);
  // While the first knife is still on its way: no knife to throw.
  tapRed();
  EXPECT_EQ(manager->player1Count, 5);
  // Within 0.1 s of a throw even with a knife in hand.
  runUntil([this] { return red->knife.get() != nullptr; }, 2.f);
  tapRed();
  EXPECT_EQ(manager->player1Count, 4);
  red->SetKnife();
  tapRed();
  EXPECT_EQ(manager->player1Count, 4);
  runFor(KnifeThrowPlayer::kRelaunchSeconds);
  tapRed();
  EXPECT_EQ(manager->player1Count, 3);
  // Blue's half throws blue's knife only.
  EXPECT_EQ(manager->player2Count, 6);
  tapBlue();
  EXPECT_EQ(manager->player2Count, 5);
}

TEST_F(KnifeFlow, NothingIsThrownWhileTheStartPanelShows) {
  start(true);
  tapRed();
  tapBlue();
  runFor(1.0);
  EXPECT_EQ(manager->player1Count, 6);
  EXPECT_EQ(manager->player2Count, 6);
}

// The fastest target at the knives' one speed: every knife that reaches a
// stuck one bounces off it; none slips between two physics steps into the
// wood beside or under it.
TEST_F(KnifeFlow, AtTheFastestSpinNoKnifePassesThroughAStuckOne) {
  int bounced = 0, thrown = 0;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    startPlaying(true, 1, {.seed = seed});
    target()->angularVelocity = 190.f;
    target()->changedValue = 190.f;
    for (KnifeThrowPlayer *side : {red, blue}) {
      for (int i = 0; i < 6 && side->knife; ++i) {
        const std::vector<KnifeObject *> before = stuckKnives();
        KnifeObject *k = throwAndLand(*side);
        ++thrown;
        ASSERT_TRUE(k->isStuck || k->isHit)
            << "a knife had no result: seed " << seed << " knife " << i << " at " << k->transform().position().x << ", "
            << k->transform().position().y << " blue " << side->IsBlue() << " launched " << k->isLaunched;
        if (k->isHit) {
          ++bounced;
          continue;
        }
        // Two stuck knives side by side leave at least a knife's width between
        // their middles.
        for (KnifeObject *other : before)
          EXPECT_GT(glm::length(other->transform().position2() - k->transform().position2()), 0.24f)
              << "seed " << seed << ": a knife stuck through another";
        runFor(0.05 * static_cast<double>(i));
      }
    }
  }
  EXPECT_EQ(thrown, 48);
  EXPECT_GT(bounced, 0);
}
