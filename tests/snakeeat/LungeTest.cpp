// The lunge of every snake: out to its lunge point with the tongue flicking,
// back home, and exactly home again however many lunges follow each other.
#include "SnakeEatFixture.h"

using namespace duel;
using duel::testing::expectNear;
using duel::testing::SnakeEatFixture;

namespace {

enum class Who { Red, HumanBlue, Bot };

struct LungeCase {
  const char* name;
  Who who;
  float towardsMiddle;  // which way the lunge and the tongue go, in world y
};

const LungeCase kLungeCases[] = {
    {"red", Who::Red, 1.f},
    {"human blue", Who::HumanBlue, -1.f},
    {"bot", Who::Bot, -1.f},
};

struct LungeTest : SnakeEatFixture {
  Snake* snakeFor(const LungeCase& c) {
    start(c.who == Who::HumanBlue, 2);
    if (c.who == Who::Red) return red;
    if (c.who == Who::HumanBlue) return blue;
    return bot;
  }
  // Starts a lunge the way the player (or the bot) does.
  void lunge(const LungeCase& c, Snake& s) {
    if (c.who == Who::Red) tapRed();
    else if (c.who == Who::HumanBlue) tapBlue();
    else s.Eat();
  }
};

}  // namespace

TEST_F(LungeTest, ALungeReachesItsPointFlicksTheTongueAndComesHome) {
  for (const LungeCase& c : kLungeCases) {
    SCOPED_TRACE(c.name);
    Snake* s = snakeFor(c);
    const Vec3 rest = s->defaultPoint->transform().position();
    expectNear(s->transform().position(), rest);
    expectNear(s->targetPos, rest + Vec3(0.f, s->yOffset * c.towardsMiddle, 0.f));
    expectNear(s->eatPart->transform().position(), s->targetPos);
    EXPECT_TRUE(s->collider->isLive());
    EXPECT_FALSE(s->trigger->isLive());

    const double began = now();
    lunge(c, *s);
    EXPECT_TRUE(s->isEating);
    EXPECT_FALSE(s->collider->isLive()) << "the head lets balls in while it lunges";
    EXPECT_TRUE(s->trigger->isLive());

    runTo(began + 0.2);
    expectNear(s->transform().position(), s->targetPos, 0.02f);
    runTo(began + 0.3);  // the tongue is out, the bite has just begun
    EXPECT_NEAR(s->tongue->transform().localPosition().y,
                s->tongueRest().y + Snake::kTongueReach * c.towardsMiddle, 0.02f);
    EXPECT_TRUE(s->eatPart->activeSelf());
    EXPECT_TRUE(s->isEating);

    ASSERT_TRUE(runUntil([&] { return !s->isEating; }, 1.f));
    EXPECT_NEAR(now() - began, 0.4, 0.04);
    EXPECT_TRUE(s->collider->isLive());
    EXPECT_FALSE(s->trigger->isLive());
    runFor(0.2);
    expectNear(s->transform().position(), rest);
    expectNear(s->tongue->transform().localPosition(), s->tongueRest());
  }
}

TEST_F(LungeTest, LungeAfterLungeTheTongueAndHeadComeBackExactlyToRest) {
  for (const LungeCase& c : kLungeCases) {
    SCOPED_TRACE(c.name);
    Snake* s = snakeFor(c);
    const Vec3 rest = s->defaultPoint->transform().position();
    const Vec3 tongueRest = s->tongueRest();
    // Each lunge starts the moment the last one lets go, while the tongue is still on its way in.
    for (int i = 0; i < 12; ++i) {
      lunge(c, *s);
      ASSERT_TRUE(s->isEating) << i;
      ASSERT_TRUE(runUntil([&] { return !s->isEating; }, 1.f));
      EXPECT_NEAR(s->tongue->transform().localPosition().y, tongueRest.y,
                  Snake::kTongueReach + 1e-3f) << "the tongue never leaves its two places";
    }
    runFor(0.3);
    EXPECT_EQ(s->tongue->transform().localPosition(), tongueRest) << "exactly home, no drift";
    EXPECT_EQ(s->transform().position(), rest);
  }
}

TEST_F(LungeTest, ATouchDuringALungeIsIgnored) {
  start(true);
  const double began = now();
  tapRed();
  runTo(began + 0.3);
  ASSERT_TRUE(red->isEating);
  tapRed();  // 0.3 s after the first
  ASSERT_TRUE(runUntil([&] { return !red->isEating; }, 1.f));
  EXPECT_NEAR(now() - began, 0.4, 0.04) << "the first lunge ends on time and no second one follows";
  runFor(0.3);
  EXPECT_FALSE(red->isEating);
}

TEST_F(LungeTest, BothPlayersLungeAtOnceAndBeforeTheStartPanelCloses) {
  start(true);
  ASSERT_TRUE(manager->startPanel->activeSelf());
  h.pressWorld(1, kRedSpot);
  h.pressWorld(2, kBlueSpot);
  h.step();
  EXPECT_TRUE(red->isEating);
  EXPECT_TRUE(blue->isEating);
  EXPECT_FALSE(bot->entity().activeSelf());
}

TEST_F(LungeTest, AgainstTheBotTheBlueHalfTakesNoTouches) {
  start(false);
  EXPECT_FALSE(blue->entity().activeSelf());
  EXPECT_FALSE(manager->input->collider2->entity().activeSelf());
  tapBlue();
  EXPECT_FALSE(bot->isEating);
  EXPECT_FALSE(blue->isEating);
  tapRed();
  EXPECT_TRUE(red->isEating);
}
