#include "ArcheryFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct Archer : ArcheryFixture {};

float bowAngle(const ArcherBow* a) { return a->bow->transform().localEuler().z; }
float stringMiddleY(const ArcherBow* a) { return a->lineRenderer->points[1].y; }
}  // namespace

// The finger's x from -4 to +4 turns red's bow from -70° to +70°, and
// blue's the other way; beyond that the bow stays at its limit.
TEST_F(Archer, TheFingersSidewaysPlaceTurnsTheBowAcrossItsRange) {
  startPlaying(true);
  struct Case {
    float x, redAngle;
  };
  for (Case c : {Case{-4.f, -70.f}, {-2.f, -35.f}, {0.f, 0.f}, {2.f, 35.f}, {4.f, 70.f}, {9.f, 70.f}}) {
    manager->input->currentPos1 = {c.x, -3.f};
    manager->input->currentPos2 = {c.x, 3.f};
    red->RotationUpdate();
    blue->RotationUpdate();
    EXPECT_NEAR(bowAngle(red), c.redAngle, 1e-3f) << c.x;
    EXPECT_NEAR(bowAngle(blue), -c.redAngle, 1e-3f) << c.x;
  }
}

// The string is drawn only by a finger behind the bow, past a dead zone of
// 0.2, by (d - 0.2) / 0.8 x 0.5 and at most 0.5; red's back is down, blue's up.
TEST_F(Archer, PullingBackBehindTheBowDrawsTheString) {
  startPlaying(true);
  const float redRef = red->bow->transform().position().y + 0.2f;
  const float blueRef = blue->bow->transform().position().y - 0.2f;
  struct Case {
    float behind, draw;
  };
  for (Case c : {Case{0.1f, 0.f}, {0.6f, 0.25f}, {1.f, 0.5f}, {3.f, 0.5f}}) {
    red->ResetArrowPosition();
    blue->ResetArrowPosition();
    manager->input->currentPos1 = {0.f, redRef - c.behind};
    manager->input->currentPos2 = {0.f, blueRef + c.behind};
    red->RotationUpdate();
    red->ArrowPositionUpdate();
    blue->RotationUpdate();
    blue->ArrowPositionUpdate();
    EXPECT_NEAR(stringMiddleY(red), -c.draw, 1e-4f) << c.behind;
    EXPECT_NEAR(stringMiddleY(blue), c.draw, 1e-4f) << c.behind;
    EXPECT_NEAR(red->arrow->transform().localPosition().y, -c.draw, 1e-4f);
  }
  // In front of the bow the string stays as it is.
  red->ResetArrowPosition();
  manager->input->currentPos1 = {1.f, redRef + 1.f};
  red->RotationUpdate();
  red->ArrowPositionUpdate();
  EXPECT_FLOAT_EQ(stringMiddleY(red), 0.f);
}

// A finger that only moves sideways turns the bow without drawing, and
// lifting it still shoots: the arrow leaves along the bow at full speed,
// the draw does not change it.
TEST_F(Archer, ASidewaysFingerTurnsWithoutDrawingAndTheLiftShoots) {
  startPlaying(true);
  ArcherArrow* nocked = red->arrow.get();
  h.pressWorld(kRedFinger, {0.f, -1.5f});
  h.step();
  h.moveWorld(kRedFinger, {2.f, -1.5f});
  h.step();
  EXPECT_NEAR(bowAngle(red), 35.f, 0.5f);
  EXPECT_FLOAT_EQ(stringMiddleY(red), 0.f);
  h.releaseWorld(kRedFinger, {2.f, -1.5f});
  h.step(2);
  EXPECT_TRUE(nocked->isLaunched);
  EXPECT_EQ(manager->player1Count, 2);
  const Vec2 v = velocityOf(*nocked);
  EXPECT_NEAR(glm::length(v), nocked->speed, 1e-3f);
  EXPECT_LT(v.x, 0.f);  // turned to +35°, it flies up and to the left
  EXPECT_NE(red->arrow.get(), nocked);
  EXPECT_TRUE(red->arrow->entity().activeSelf());
}

// The icons show the arrows in reserve: the one on the bow has none.
TEST_F(Archer, TheIconsShowTheArrowsInReserve) {
  startPlaying(true);
  auto shown = [&] {
    int n = 0;
    for (auto& i : manager->arrowsPlayer1) n += i->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shown(), 2);
  redShootsStraight();
  EXPECT_EQ(shown(), 1);
  redShootsStraight();
  EXPECT_EQ(shown(), 0);
  redShootsStraight();
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(red->arrow.get(), nullptr);
}

// With its three arrows shot a side's touches are ignored until both
// quivers are empty and the last arrow is off the field; then a new round
// gives both three arrows and a new target set.
TEST_F(Archer, AnEmptySideWaitsForTheNextRound) {
  startPlaying(true);
  for (int i = 0; i < 3; ++i) redShootsStraight();
  EXPECT_FALSE(manager->input->player1Input);
  redShootsStraight();
  EXPECT_EQ(manager->player1Count, 0);
  for (int i = 0; i < 3; ++i) shoot(blue, {0.f, 4.2f}, {0.f, 4.2f});
  EXPECT_EQ(manager->player2Count, 0);
  TargetSet* before = manager->currentSet.get();
  // Blue's last arrow is still on its way when red's have all gone.
  ASSERT_TRUE(h.runUntil([&] { return !red->hasArrowInFlight(); }, 5.f));
  EXPECT_TRUE(blue->hasArrowInFlight());
  EXPECT_EQ(manager->player2Count + manager->player1Count, 0);
  ASSERT_TRUE(h.runUntil([&] { return manager->player1Count == 3; }, 5.f));
  EXPECT_FALSE(blue->hasArrowInFlight());
  EXPECT_EQ(manager->player2Count, 3);
  EXPECT_TRUE(manager->input->player1Input && manager->input->player2Input);
  EXPECT_NE(manager->currentSet.get(), before);
  EXPECT_EQ(red->index, 0);
  EXPECT_FLOAT_EQ(bowAngle(red), 0.f);
}

// An arrow back on its bow keeps still: the flight's velocity is cleared,
// so the next step does not carry it off the bow.
TEST_F(Archer, AReNockedArrowHasNoVelocityLeft) {
  startPlaying(true);
  ArcherArrow* first = red->arrow.get();
  redShootsStraight();
  ASSERT_TRUE(h.runUntil([&] { return !first->isLaunched; }, 5.f));
  EXPECT_EQ(first->transform().parent(), &red->arrowPoint->transform());
  EXPECT_FALSE(first->entity().activeSelf());
  EXPECT_LT(glm::length(velocityOf(*first)), 1e-6f);
  // Shown again at a new round it stays on the bow.
  for (int i = 0; i < 2; ++i) redShootsStraight();
  for (int i = 0; i < 3; ++i) shoot(blue, {0.f, 4.2f}, {0.f, 4.2f});
  ASSERT_TRUE(h.runUntil([&] { return manager->player1Count == 3; }, 6.f));
  ASSERT_EQ(red->arrow.get(), first);
  h.step(30);
  EXPECT_LT(glm::length(first->transform().position2() - red->arrowPoint->transform().position2()), 1e-4f);
}
