// What a bite does: the points of the biting side, its pop-up, the sound,
// and the ball back in play at once.
#include "SnakeEatFixture.h"

using namespace duel;
using duel::testing::expectNear;
using duel::testing::SnakeEatFixture;

namespace {

struct BiteCase {
  const char* name;
  bool pvp;
  bool blueBites;   // the blue snake of the mode bites (red's otherwise)
  Player ball;      // the colour eaten
  int before;       // the biter's points before the bite
  int after;
  bool gain;        // from the gain pool (the loss pool otherwise)
};

const BiteCase kBiteCases[] = {
    {"red eats red", true, false, Player::Player1, 3, 5, true},
    {"red eats blue", true, false, Player::Player2, 3, 2, false},
    {"red eats blue at zero", true, false, Player::Player2, 0, 0, false},
    {"blue eats blue", true, true, Player::Player2, 0, 2, true},
    {"blue eats red", true, true, Player::Player1, 1, 0, false},
    {"the bot eats blue", false, true, Player::Player2, 4, 6, true},
    {"the bot eats red at zero", false, true, Player::Player1, 0, 0, false},
};

struct EatingTest : SnakeEatFixture {
  Ref<ObjectPoolController> poolFor(bool blueSide, bool gain) {
    ObjectPoolManager* pools = ObjectPoolManager::inst.get();
    if (blueSide) return gain ? pools->p2Score : pools->p2ScoreReduce;
    return gain ? pools->p1Score : pools->p1ScoreReduce;
  }
  // The biter lunges (by touch for a human) and the frames run until the ball is gone.
  bool bite(Snake& s, SnakeBall& ball) {
    if (&s == red) tapRed();
    else if (&s == blue) tapBlue();
    else s.Eat();
    Vec3 was = ball.transform().position();
    return runUntil([&] { return ball.transform().position() != was; }, 0.5f);
  }
};

}  // namespace

TEST_F(EatingTest, ABiteScoresForTheBiterShowsItsPopUpAndPutsTheBallBack) {
  for (const BiteCase& c : kBiteCases) {
    SCOPED_TRACE(c.name);
    startWithBalls(c.pvp);
    Snake* biter = c.blueBites ? blueSide() : static_cast<Snake*>(red);
    int& score = c.blueBites ? manager->player2Score : manager->player1Score;
    int& other = c.blueBites ? manager->player1Score : manager->player2Score;
    score = c.before;
    other = 1;
    clearField();
    SnakeBall* ball = park(balls(c.ball).front(), biteSpot(*biter));
    const bool wasFast = ball->isHighVelocity;
    const int voicesBefore = AudioMixer::get().voiceCount();

    ASSERT_TRUE(bite(*biter, *ball));
    const Vec3 eatenAt = Vec3(biteSpot(*biter), 0.f);
    EXPECT_EQ(score, c.after);
    EXPECT_EQ(other, 1);
    EXPECT_EQ((c.blueBites ? manager->scoreText2 : manager->scoreText1)->text, std::to_string(c.after));

    auto shown = popupsOutOf(poolFor(c.blueBites, c.gain));
    ASSERT_EQ(shown.size(), 1u);
    // Over the eaten ball, ahead of the snout at the end of the lunge.
    const Vec3 popupAt = shown[0]->transform().position();
    EXPECT_NEAR(popupAt.x, eatenAt.x, 0.2f);
    EXPECT_GE((popupAt.y - biter->targetPos.y) * biter->towardsMiddle(), biter->popupAhead - 1e-4f);
    for (bool side : {false, true})
      for (bool gain : {false, true})
        if (side != c.blueBites || gain != c.gain) {
          EXPECT_TRUE(popupsOutOf(poolFor(side, gain)).empty());
        }
    EXPECT_GT(AudioMixer::get().voiceCount(), voicesBefore) << "the pop of the eaten ball";

    // Back at once at a side edge, heading into the field, as it was.
    EXPECT_TRUE(ball->entity().activeSelf());
    EXPECT_EQ(ball->player, c.ball);
    EXPECT_EQ(ball->isHighVelocity, wasFast);
    const Vec3 at = ball->transform().position();
    EXPECT_NEAR(std::fabs(at.x), halfWidth() - 0.45f, 1e-3f);
    EXPECT_GT(ball->direction.x * -at.x, 0.f) << "it heads away from its edge";
    h.step();
    EXPECT_NEAR(glm::length(ball->rigidbody->velocity()), ball->speed(), 1e-3f);
  }
}

TEST_F(EatingTest, TwoBallsInOneLungeBothCountEachWithItsPopUp) {
  startWithBalls(true);
  clearField();
  auto reds = balls(Player::Player1);
  const Vec2 spot = biteSpot(*red);
  park(reds[0], spot + Vec2(-0.3f, 0.f));
  park(reds[1], spot + Vec2(0.3f, 0.f));
  tapRed();
  runFor(0.3);
  EXPECT_EQ(manager->player1Score, 4);
  EXPECT_EQ(popupsOutOf(ObjectPoolManager::inst->p1Score).size(), 2u);
}

TEST_F(EatingTest, ScoresNeverFallBelowZero) {
  start(true);
  for (int i = 0; i < 3; ++i) {
    manager->RemoveScorePlayer(Player::Player1);
    manager->RemoveScorePlayer(Player::Player2);
  }
  EXPECT_EQ(manager->player1Score, 0);
  EXPECT_EQ(manager->player2Score, 0);
  EXPECT_EQ(manager->scoreText1->text, "0");
  manager->player2Score = -3;  // however it got there, the next change puts it right
  manager->GiveScorePlayer(Player::Player1);
  EXPECT_EQ(manager->player1Score, 2);
  EXPECT_EQ(manager->player2Score, 0);
  EXPECT_EQ(manager->scoreText2->text, "0");
}

TEST_F(EatingTest, APopUpIsReusedOnceTheFirstHasGoneBack) {
  startWithBalls(true);
  clearField();
  SnakeBall* ball = balls(Player::Player1).front();
  for (int i = 0; i < 4; ++i) {
    park(ball, biteSpot(*red));
    ASSERT_TRUE(bite(*red, *ball)) << i;
    ASSERT_TRUE(runUntil([&] { return !red->isEating; }, 1.f));
    runFor(1.0);  // the pop-up has gone back to its pool
    ball->entity().setActive(false);
  }
  EXPECT_EQ(popupCopies(), 1u) << "one copy, handed out four times";
  EXPECT_EQ(manager->player1Score, 8);
}
