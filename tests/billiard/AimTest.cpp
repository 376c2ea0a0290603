// The touch cue: where a pull may start, what it shows, how hard it shoots,
// the camera's zoom, and which touches are ignored.
#include <cmath>

#include "BilliardFixture.h"
#include "engine/render/SpriteRenderer.h"

using namespace duel;
using duel::testing::BilliardFixture;

namespace {

struct BilliardAim : BilliardFixture {
  void SetUp() override {
    start(true);
    toPlay();
  }
  Entity* stick() { return h.find("CueStick"); }
};

}  // namespace

TEST_F(BilliardAim, NothingAimsBeforeTheCountDownEndsThenRedShootsFirst) {
  start(true);
  runTo(1.0);
  h.pressWorld(0, at(cueBall));
  h.step();
  EXPECT_FALSE(cue->isAiming);
  h.release(0);
  h.step();

  Entity* outline = h.find("CueBallYellowOutline");
  runTo(2.45);
  EXPECT_FLOAT_EQ(outline->transform().localScale().x, 0.f);
  runTo(2.6);
  EXPECT_TRUE(manager->isBattleTime);
  EXPECT_EQ(turns->billiardTurn, BilliardTurn::RedTurn);
  EXPECT_TRUE(turns->canShoot);
  EXPECT_GT(turns->RedTurnImg->color.a, 0.9f);  // the red banner opens the first turn
  EXPECT_FLOAT_EQ(turns->BlueTurnImg->color.a, 0.f);
  runTo(3.1);
  EXPECT_NEAR(outline->transform().localScale().x, BilliardTurnManager::kOutlineRestScale, 1e-4f);
  runTo(3.8);
  EXPECT_LT(turns->RedTurnImg->color.a, 0.01f);  // and fades away
}

TEST_F(BilliardAim, ATouchOffTheCueBallShootsNothing) {
  const Vec2 off = at(cueBall) + Vec2(0.8f, 0.f);
  h.pressWorld(0, off);
  h.step();
  h.moveWorld(0, off + Vec2(0.f, -1.5f));
  h.step();
  h.releaseWorld(0, off + Vec2(0.f, -1.5f));
  h.run(0.5f);
  EXPECT_FALSE(cue->isAiming);
  EXPECT_FALSE(stick()->activeSelf());
  EXPECT_FLOAT_EQ(speed(cueBall), 0.f);
  EXPECT_TRUE(turns->canShoot);
}

TEST_F(BilliardAim, APullShowsTheStickBehindTheBallTheLineAheadAndDrawsTheViewBack) {
  const Vec2 ball = at(cueBall);
  h.pressWorld(0, ball);
  h.step();
  ASSERT_TRUE(cue->isAiming);
  h.moveWorld(0, ball + Vec2(0.f, -0.1f));
  h.step();
  EXPECT_FALSE(stick()->activeSelf());  // under 0.2 the stick stays away
  for (int i = 1; i <= 10; ++i) {
    h.moveWorld(0, ball + Vec2(0.f, -0.15f * i));
    h.step();
  }
  const float d = cue->d;
  EXPECT_NEAR(d, 1.5f, 0.05f);  // the view grew meanwhile, so the same pixels reach a little further
  EXPECT_TRUE(stick()->activeSelf());
  const Vec2 stickAt = stick()->transform().position2();
  EXPECT_NEAR(stickAt.x, ball.x, 1e-4f);
  EXPECT_NEAR(stickAt.y, ball.y - (d / 2.5f + cue->cueStickOffset), 1e-4f);
  EXPECT_NEAR(std::fabs(stick()->transform().localEuler().z), 90.f, 1e-3f);  // its tip points at the ball
  ASSERT_EQ(cue->aimLine->points.size(), 2u);
  EXPECT_NEAR(glm::distance(Vec2(cue->aimLine->points[0]), ball), 0.f, 1e-4f);
  EXPECT_NEAR(cue->aimLine->points[1].y, ball.y + d * 0.5f, 1e-4f);  // the shot goes the other way
  EXPECT_FLOAT_EQ(cue->aimLine->startWidth, 0.2f);
  EXPECT_FLOAT_EQ(cue->aimLine->endWidth, 0.18f);
  const float grown = cue->_mainCamera->size;
  EXPECT_GT(grown, BilliardCue::kRestViewSize);

  h.step(20);  // a finger held still does not zoom
  EXPECT_FLOAT_EQ(cue->_mainCamera->size, grown);

  // Long quick strokes never take the view beyond 6.8.
  for (int i = 0; i < 120; ++i) {
    h.moveWorld(0, ball + Vec2(i % 2 ? 2.f : -2.f, -2.f));
    h.step();
    ASSERT_LE(cue->_mainCamera->size, BilliardCue::kMaxViewSize);
  }
  EXPECT_FLOAT_EQ(cue->_mainCamera->size, BilliardCue::kMaxViewSize);

  h.releaseWorld(0, ball);  // back where it began: no shot
  h.run(0.6f);
  EXPECT_NEAR(cue->_mainCamera->size, BilliardCue::kRestViewSize, 0.01f);
  EXPECT_FLOAT_EQ(cue->aimLine->points[1].x, 0.f);
  EXPECT_FLOAT_EQ(cue->aimLine->points[1].y, 0.f);
}

TEST_F(BilliardAim, PowerGrowsEvenlyWithThePullUpToTheFullPull) {
  struct Case {
    float pull;
    bool shoots;
    float power;
  };
  // The full pull is 2.4 units, and gives the hardest shot of 10.
  const Case cases[] = {{0.1f, false, 0.f}, {0.2f, true, 10.f * 0.2f / 2.4f}, {0.8f, true, 10.f / 3.f},
                        {1.8f, true, 7.5f},   {2.4f, true, 10.f},               {11.f, true, 10.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pull);
    start(true);
    toPlay();
    const Vec2 ball = at(cueBall);
    h.pressWorld(0, ball);
    h.step();
    h.moveWorld(0, ball + Vec2(0.f, -c.pull));
    h.step();
    h.releaseWorld(0, ball + Vec2(0.f, -c.pull));  // through the view as it is now
    h.step();
    h.run(3.f);
    if (!c.shoots) {
      EXPECT_TRUE(turns->canShoot);  // the same side may aim again
      EXPECT_EQ(turns->billiardTurn, BilliardTurn::RedTurn);
      EXPECT_FALSE(stick()->activeSelf());
      EXPECT_LT(glm::distance(at(cueBall), ball), 1e-4f);
      continue;
    }
    EXPECT_NEAR(cue->strikePower, c.power, 2e-4f);
    EXPECT_NEAR(cue->strikeDirection.y, 1.f, 1e-4f);
    EXPECT_GT(glm::distance(at(cueBall), ball), 0.01f);
  }
}

TEST_F(BilliardAim, TheStickReturnsAtFiveUnitsASecondBeforeItStrikes) {
  const Vec2 ball = at(cueBall);
  h.pressWorld(0, ball);
  h.step();
  h.moveWorld(0, ball + Vec2(-2.5f, 0.f));
  h.step();
  h.releaseWorld(0, ball + Vec2(-2.5f, 0.f));
  h.step();
  EXPECT_FALSE(turns->canShoot);  // no second pull while the stick comes back
  const double released = now();
  const float drawBack = cue->dist / 2.5f;  // 1 unit: 0.2 s
  EXPECT_TRUE(h.runUntil([&] { return speed(cueBall) > 0.f; }, 1.f));
  EXPECT_NEAR(now() - released, drawBack / cue->returnSpeed, 2.5 / 60.0);
  EXPECT_FALSE(stick()->activeSelf());
  EXPECT_GT(body(cueBall)->velocity().x, 0.f);
  EXPECT_NEAR(body(cueBall)->velocity().y, 0.f, 1e-4f);
  EXPECT_TRUE(manager->StickSound->isPlaying());
}

TEST_F(BilliardAim, OnlyTheFingerThatTookTheCueAimsAndATakenAwayTouchShootsNothing) {
  const Vec2 ball = at(cueBall);
  // Ten fingers at once: the first one is on the white ball.
  h.pressWorld(0, ball);
  for (int f = 1; f < 10; ++f) h.pressWorld(f, {-1.5f + 0.3f * f, 2.f});
  h.pressWorld(10, ball);  // an eleventh finger is more than a screen takes
  h.step();
  ASSERT_TRUE(cue->isAiming);
  for (int f = 1; f < 10; ++f) h.moveWorld(f, {-1.5f + 0.3f * f, -3.f});
  h.moveWorld(0, ball + Vec2(0.f, -1.f));
  h.step();
  h.release(5);
  h.step();
  EXPECT_TRUE(cue->isAiming);
  EXPECT_GT(cue->d, 0.9f);  // still the first finger's pull (the view has grown since)
  h.engine().input.fingerCancel(0);
  h.step();
  EXPECT_FALSE(cue->isAiming);
  EXPECT_FALSE(stick()->activeSelf());
  for (int f = 1; f < 10; ++f) h.release(f);
  h.run(1.f);
  EXPECT_FLOAT_EQ(speed(cueBall), 0.f);
  EXPECT_TRUE(turns->canShoot);

  pullAndRelease({0.f, -1.f});  // and the cue works again
  h.run(0.5f);
  EXPECT_GT(speed(cueBall), 0.f);
}

TEST_F(BilliardAim, TouchesDuringTheBotsTurnAreIgnored) {
  start(false, 1);
  toPlay();
  turns->ChangePlayerTurn();  // red's shot is over and potted nothing
  ASSERT_EQ(turns->billiardTurn, BilliardTurn::BlueTurn);
  EXPECT_FALSE(turns->canShoot);
  const double turnAt = now();
  pullAndRelease({0.f, -1.5f});
  EXPECT_FALSE(cue->isAiming);
  EXPECT_FALSE(stick()->activeSelf());
  runTo(turnAt + 1.9);
  EXPECT_FLOAT_EQ(speed(cueBall), 0.f);
  runTo(turnAt + 2.1);
  EXPECT_GT(speed(cueBall), 0.f);  // the bot's own shot
}
