// Stars: a rocket bursts every star it passes, each for a point; a burst
// star is gone, collider and all, and back at its start a second later.
#include "ExplodeFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct Stars : ExplodeFixture {};
}  // namespace

TEST_F(Stars, OneRocketThroughTwoStarsScoresTwoAndFliesOn) {
  start(true);
  clearStars();
  aim(*red, 0.f);
  h.step();
  const Vec2 seat = red->rocket->transform().position2();
  std::vector<ExplodeStar*> all = stars();
  parkStar(all[0], seat + Vec2(0.f, 2.f));
  parkStar(all[1], seat + Vec2(-0.05f, 3.5f));
  tapRed();
  runFor(0.7);
  EXPECT_EQ(manager->player1Score, 2);
  EXPECT_EQ(manager->player2Score, 0);
  EXPECT_TRUE(red->rocket->isMoving) << "the rocket flies on through stars";
  EXPECT_EQ(manager->scoreText1->text, "2");
  int pops = 0;
  for (const Ref<Entity>& pop : manager->redScorePops) pops += pop->activeSelf() ? 1 : 0;
  EXPECT_EQ(pops, 2) << "a red +1 over each star";
}

TEST_F(Stars, ABurstStarHasNoColliderAndReturnsToItsStartAfterASecond) {
  start(true);
  clearStars();
  ExplodeStar* star = stars()[0];
  const Vec3 home = star->startPos;
  aim(*red, 0.f);
  h.step();
  parkStar(star, red->rocket->transform().position2() + Vec2(0.f, 2.f));
  tapRed();
  ASSERT_TRUE(runUntil([&] { return manager->player1Score == 1; }, 1.f));
  const double burst = now();
  EXPECT_FALSE(star->isShown());
  EXPECT_FALSE(star->collider->isLive()) << "a hidden star is not there to be hit";
  EXPECT_FALSE(star->sprite->isLive());
  auto* world = h.scene().findSystem<PhysicsWorld>();
  for (Collider* c : world->overlapCircle(star->transform().position2(), 0.1f))
    EXPECT_NE(c->entity().get<ExplodeStar>(), star) << "nothing of the star is left to be hit";
  runTo(burst + ExplodeManager::kStarReturnWait - 0.05);
  EXPECT_FALSE(star->isShown());
  runTo(burst + ExplodeManager::kStarReturnWait + 0.05);
  EXPECT_TRUE(star->isShown());
  EXPECT_TRUE(star->collider->isLive());
  EXPECT_NEAR(star->transform().position().x, home.x, 0.3f);
  EXPECT_NEAR(star->transform().position().y, home.y, 0.5f);
  EXPECT_TRUE(star->moveLoop->isLive()) << "it travels its path again";
}

// A seated rocket is out of play: a star passing over the wheel scores nothing.
TEST_F(Stars, ASeatedRocketDoesNotScoreOnAPassingStar) {
  start(true);
  clearStars();
  ExplodeStar* star = stars()[0];
  for (int i = 0; i < 30; ++i) {
    parkStar(star, red->rocket->transform().position2() + Vec2(0.02f * static_cast<float>(i - 15), 0.f));
    h.step();
  }
  EXPECT_EQ(manager->player1Score, 0);
  EXPECT_TRUE(star->isShown());
  EXPECT_TRUE(red->readyToFire);
}

// The picture leans 20° into the way the star travels, turning only when
// the way changes.
TEST_F(Stars, TheStarLeansIntoItsWayAndTurnsOnlyWhenTheWayChanges) {
  start(true);
  ExplodeStar* star = nullptr;
  for (ExplodeStar* s : stars())
    if (s->entity().name == "UpperStar") star = s;
  ASSERT_NE(star, nullptr);
  runFor(0.5);  // on its first leg, left to right
  EXPECT_NEAR(star->sprite->transform().localEuler().z, -ExplodeStar::kTilt, 0.5f);
  int turns = 0;
  float last = star->sprite->transform().localEuler().z;
  bool wasLeft = last < 0.f;
  const double end = now() + 20.0;
  while (now() < end) {
    h.step();
    const float z = star->sprite->transform().localEuler().z;
    ASSERT_LE(std::fabs(z), ExplodeStar::kTilt + 0.01f);
    if (std::fabs(z) > ExplodeStar::kTilt - 0.01f && (z < 0.f) != wasLeft) {
      ++turns;
      wasLeft = z < 0.f;
    }
    last = z;
  }
  EXPECT_GE(turns, 1) << "it leaned the other way on the way back";
  EXPECT_LE(turns, 6) << "no flicker";
}
