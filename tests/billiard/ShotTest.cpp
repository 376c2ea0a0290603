// How the balls roll and stop, whose turn follows a shot, and the white
// ball's way back from a pocket.
#include <cmath>

#include "BilliardFixture.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/render/SpriteRenderer.h"

using namespace duel;
using duel::testing::BilliardFixture;

namespace {

struct BilliardShot : BilliardFixture {
  void SetUp() override {
    start(true);
    toPlay();
    clearTable();
    h.step();
  }
  // True when the ball's centre lies inside the line the cushions and pockets make.
  bool onTable(Entity* e) {
    const std::vector<Vec2>& line = h.find("Table")->get<EdgeCollider>()->points();
    const Vec2 p = at(e);
    bool inside = false;
    for (std::size_t i = 0, j = line.size() - 1; i < line.size(); j = i++)
      if ((line[i].y > p.y) != (line[j].y > p.y) &&
          p.x < (line[j].x - line[i].x) * (p.y - line[i].y) / (line[j].y - line[i].y) + line[i].x)
        inside = !inside;
    return inside;
  }
};

}  // namespace

TEST_F(BilliardShot, AStraightShotSendsTheBallOnAndEverythingComesToRest) {
  Entity* red = ball("RedBall 1");
  place(cueBall, {-1.f, -1.f});
  place(red, {0.f, -1.f});
  h.step();
  pullAndRelease({-0.35f, 0.f});  // a gentle shot
  ASSERT_TRUE(h.runUntil([&] { return speed(red) > 0.f; }, 2.f));
  h.step(2);
  const Vec2 v = body(red)->velocity();
  EXPECT_GT(v.x, 1.f);
  EXPECT_LT(std::fabs(v.y), 0.02f * v.x);
  EXPECT_LT(speed(cueBall), 0.2f * v.x);  // the white ball gives almost all its pace away

  const double shot = now();
  ASSERT_TRUE(settle());
  EXPECT_LT(now() - shot, 4.0);
  EXPECT_GT(at(red).x, 0.5f);
  EXPECT_NEAR(at(red).y, -1.f, 0.03f);
  EXPECT_GT(at(cueBall).x, -0.5f);
  EXPECT_LT(at(cueBall).x, at(red).x);
  for (const Ref<Entity>& b : turns->balls) {
    if (!b) continue;
    EXPECT_FLOAT_EQ(speed(b.get()), 0.f) << b->name;
  }
}

TEST_F(BilliardShot, TheHardestBreakComesToRestWithinSecondsAndNoBallLeavesTheTable) {
  for (Vec2 aim : {Vec2(0.f, 1.f), Vec2(0.06f, 1.f), Vec2(-0.15f, 1.f)}) {
    SCOPED_TRACE(aim.x);
    start(true);
    toPlay();
    strike(glm::normalize(aim), cue->maxPower);
    const double shot = now();
    ASSERT_TRUE(settle());
    EXPECT_LT(now() - shot, 7.0);
    EXPECT_TRUE(onTable(cueBall));
    for (Entity* b : allObjectBalls()) {
      if (b->get<BilliardBall>()->isPocketed()) continue;
      EXPECT_TRUE(onTable(b)) << b->name;
    }
    EXPECT_EQ(manager->RedPoints + manager->BluePoints + static_cast<int>(allObjectBalls().size()), 15);
  }
}

TEST_F(BilliardShot, PottingAnOwnBallKeepsTheTurnAnythingElsePassesIt) {
  struct Case {
    BilliardTurn shooter;
    const char* target;  // nullptr: the shot pots nothing
    int red, blue;
    BilliardTurn next;
  };
  const Case cases[] = {
      {BilliardTurn::RedTurn, "RedBall 2", 1, 0, BilliardTurn::RedTurn},
      {BilliardTurn::RedTurn, "BlueBall 2", 0, 1, BilliardTurn::BlueTurn},
      {BilliardTurn::BlueTurn, "BlueBall 2", 0, 1, BilliardTurn::BlueTurn},
      {BilliardTurn::BlueTurn, "RedBall 2", 1, 0, BilliardTurn::RedTurn},
      {BilliardTurn::RedTurn, nullptr, 0, 0, BilliardTurn::BlueTurn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target ? c.target : "nothing") +
                 (c.shooter == BilliardTurn::RedTurn ? " by red" : " by blue"));
    SetUp();
    giveTurnTo(c.shooter);
    if (c.target) {
      Entity* target = ball(c.target);
      lineUpForTopLeft(target);
      strike(-kDiagonal, 2.5f);
    } else {
      place(cueBall, {-1.f, -1.f});
      h.step();
      strike({0.f, -1.f}, 2.f);  // into the bottom cushion and back
    }
    ASSERT_TRUE(settle());
    if (c.target) {
      EXPECT_FALSE(ball(c.target) && !ball(c.target)->get<BilliardBall>()->isPocketed());
    }
    EXPECT_EQ(manager->RedPoints, c.red);
    EXPECT_EQ(manager->BluePoints, c.blue);
    EXPECT_EQ(turns->billiardTurn, c.next);
    EXPECT_TRUE(turns->canShoot);
    EXPECT_FALSE(turns->ballPocketed);
    const bool red = c.next == BilliardTurn::RedTurn;
    EXPECT_EQ(turns->cueStick->sprite().texture, (red ? turns->cueStickRedSprite : turns->cueStickBlueSprite).texture);
    h.run(0.5f);
    EXPECT_EQ(turns->BgSprite->tint(), red ? turns->redColor : turns->blueColor);
    EXPECT_NEAR(turns->cueBallYellowOutline->transform().localScale().x, BilliardTurnManager::kOutlineRestScale, 1e-3f);
  }
}

TEST_F(BilliardShot, AnOwnBallAndTheWhiteBallInOneShotKeepTheTurnAndTheWhiteBallComesBack) {
  Entity* red = ball("RedBall 3");
  place(red, pocketAt(4) + kDiagonal * 0.5f);
  place(cueBall, pocketAt(1) + glm::normalize(Vec2(1.f, 1.f)) * 0.6f);
  h.step();
  strike(glm::normalize(Vec2(-1.f, -1.f)), 2.5f);  // the white ball into the bottom-left pocket
  body(red)->setVelocity(-kDiagonal * 2.5f);       // and a red one rolling into the top-left, in the same shot
  ASSERT_TRUE(h.runUntil([&] { return cueBall->get<BilliardCueBall>()->isReturning(); }, 2.f));
  EXPECT_FALSE(turns->AreAllBallsStopped());  // the shot is not over while the white ball is away
  ASSERT_TRUE(settle());
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(turns->billiardTurn, BilliardTurn::RedTurn);
  EXPECT_TRUE(turns->canShoot);

  Entity* spot = h.find("CueBallPos");
  EXPECT_EQ(cueBall->transform().parent(), spot->transform().parent());
  EXPECT_LT(glm::distance(at(cueBall), at(spot)), 1e-4f);
  EXPECT_FLOAT_EQ(cueBall->transform().localScale().x, spot->transform().localScale().x);
  EXPECT_EQ(body(cueBall)->type(), BodyType::Dynamic);
  pullAndRelease({0.f, -1.f});  // and it plays from there
  h.run(0.5f);
  EXPECT_GT(speed(cueBall), 0.f);
}

TEST_F(BilliardShot, TheWhiteBallAloneInAPocketPassesTheTurnAndStepsAsideFromABallOnItsSpot) {
  Entity* blocker = ball("BlueBall 4");
  place(blocker, at(h.find("CueBallPos")));
  place(cueBall, pocketAt(1) + glm::normalize(Vec2(1.f, 1.f)) * 0.6f);
  h.step();
  strike(glm::normalize(Vec2(-1.f, -1.f)), 2.5f);
  ASSERT_TRUE(settle());
  EXPECT_EQ(turns->billiardTurn, BilliardTurn::BlueTurn);
  EXPECT_EQ(manager->RedPoints + manager->BluePoints, 0);
  EXPECT_GE(glm::distance(at(cueBall), at(blocker)), 2.f * 0.13f);
  EXPECT_LT(glm::distance(at(cueBall), at(h.find("CueBallPos"))), 0.6f);
  h.run(1.f);
  EXPECT_FLOAT_EQ(speed(blocker), 0.f);  // nothing was shoved apart
}

TEST_F(BilliardShot, SoftShotsStillBounceOffBallsAndCushions) {
  // A gentle roll into a ball: the struck ball takes nearly all the pace,
  // as it does in a hard shot, rather than both creeping on together.
  Entity* red = ball("RedBall 1");
  place(cueBall, {-0.5f, -1.f});
  place(red, {0.f, -1.f});
  h.step();
  strike({1.f, 0.f}, 0.8f);
  ASSERT_TRUE(h.runUntil([&] { return speed(red) > 0.f; }, 2.f));
  h.step();
  EXPECT_GT(speed(red), 0.3f);
  EXPECT_LT(speed(cueBall), 0.2f * speed(red));

  // A gentle roll into a cushion comes back off it.
  place(cueBall, {-1.3f, -2.f});
  h.step();
  strike({-1.f, 0.f}, 0.8f);
  ASSERT_TRUE(h.runUntil([&] { return body(cueBall)->velocity().x > 0.f; }, 2.f));
  h.step();
  EXPECT_GT(body(cueBall)->velocity().x, 0.2f);
}

TEST_F(BilliardShot, ObjectBallsClickWhenTheyHitTheWhiteBallAloneDoesNot) {
  place(cueBall, {-1.f, -1.f});
  h.step();
  strike({-1.f, 0.f}, 2.f);  // straight into the left cushion
  bool clicked = false;
  h.runUntil(
      [&] {
        clicked = clicked || manager->BallHitSound->isPlaying();
        return turns->canShoot;
      },
      6.f);
  EXPECT_FALSE(clicked);

  Entity* red = ball("RedBall 1");
  place(cueBall, {-1.f, -1.f});
  place(red, {0.f, -1.f});
  h.step();
  strike({1.f, 0.f}, 2.f);
  EXPECT_TRUE(h.runUntil([&] { return manager->BallHitSound->isPlaying(); }, 2.f));
}
