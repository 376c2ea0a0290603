// One slap at a time: landed slaps, pull-aways in time, flinches, the
// unhittable window and the timing of a slap, all in game time.
#include "HandSlapFixture.h"

using namespace duel;
using duel::testing::expectNear;
using duel::testing::HandSlapFixture;

namespace {

struct LandedCase {
  const char* name;
  bool pvp;
  bool redSlaps;
  bool hitP1;  // which burst the landed slap plays (hitP2 otherwise)
};

const LandedCase kLandedCases[] = {
    {"red on the human blue hand", true, true, false},
    {"human blue on red", true, false, false},
    {"red on the bot", false, true, true},
    {"the bot on red", false, false, false},
};

struct RoundTest : HandSlapFixture {
  // A moment after the attacker's tap at which the defender's tap gets it
  // away: out of reach a little before the slap comes down.
  static double escapeMoment(const HandSlapHand& attacker, const HandSlapHand& defender) {
    return attacker.attackMove1.length() * attacker.attackMulti -
           HandSlapHand::kStillHittableShare * defender.defendMove.length() * defender.defendMulti - 0.05;
  }
};

}  // namespace

TEST_F(RoundTest, ALandedSlapScoresKeepsTheTurnAndPlaysNoMissSound) {
  for (const LandedCase& c : kLandedCases) {
    SCOPED_TRACE(c.name);
    startPlaying(c.pvp);
    HandSlapHand* blueHand = manager->blueSide();
    HandSlapHand* attacker = c.redSlaps ? static_cast<HandSlapHand*>(red) : blueHand;
    HandSlapHand* defender = c.redSlaps ? blueHand : static_cast<HandSlapHand*>(red);
    if (c.redSlaps) redAttacks();
    else blueAttacks();

    if (c.redSlaps) tapRed();
    else if (c.pvp) tapBlue();
    else bot->Attack();
    const double slapped = now();
    if (bot) bot->isReadyToDefend = false;  // the bot misses its cue and stays put
    ASSERT_TRUE(attacker->isAttacking);
    ASSERT_TRUE(runUntil([&] { return manager->player1Score + manager->player2Score > 0; }, 1.f));

    EXPECT_EQ(manager->player1Score, c.redSlaps ? 1 : 0);
    EXPECT_EQ(manager->player2Score, c.redSlaps ? 0 : 1);
    EXPECT_EQ(manager->scoreText1->text, c.redSlaps ? "1" : "0");
    EXPECT_EQ(manager->scoreText2->text, c.redSlaps ? "0" : "1");
    EXPECT_TRUE(playing(manager->slapHit));
    EXPECT_TRUE((c.hitP1 ? manager->hitP1 : manager->hitP2)->isRunning());
    EXPECT_FALSE((c.hitP1 ? manager->hitP2 : manager->hitP1)->isRunning());

    runTo(slapped + slapLength(*attacker) + 0.3);
    EXPECT_FALSE(attacker->isAttacking);
    EXPECT_FALSE(manager->skipTurn);
    EXPECT_EQ(manager->source->clip(), manager->slapHit);  // no miss sound after a landed slap
    EXPECT_TRUE(arrowShown(c.redSlaps ? manager->player1Arrow : manager->player2Arrow));
    EXPECT_FALSE(arrowShown(c.redSlaps ? manager->player2Arrow : manager->player1Arrow));
    expectNear(at(*attacker), attacker->attackPos);
    expectNear(at(*defender), defender->defendPos);
    EXPECT_TRUE(hittable(*defender));
    EXPECT_EQ(attacker->spriteRenderer->orderInLayer, 2);
    EXPECT_EQ(defender->spriteRenderer->orderInLayer, 0);
  }
}

TEST_F(RoundTest, TheSameSideSlapsAgainAfterALandedSlap) {
  startPlaying(true);
  redAttacks();
  tapRed();
  runFor(slapLength(*red) + 0.3f);
  ASSERT_EQ(manager->player1Score, 1);
  tapRed();  // red's finger still slaps
  EXPECT_TRUE(red->isAttacking);
  tapBlue();  // blue's still pulls away
  EXPECT_TRUE(blue->isDefending);
  EXPECT_FALSE(blue->isAttacking);
}

TEST_F(RoundTest, APullAwayInTimeMakesTheSlapMissAndPassesTheTurn) {
  startPlaying(true);
  redAttacks();
  tapRed();
  const double slapped = now();
  // Blue reacts to the wind-up: out of reach while the slap comes down.
  runTo(slapped + escapeMoment(*red, *blue));
  tapBlue();
  EXPECT_TRUE(runUntil([&] { return playing(manager->slapMiss); }, slapLength(*red)));
  EXPECT_GE(now() - slapped, red->attackMove1.length() + red->attackMove2.length() - 1e-4);
  runTo(slapped + slapLength(*red) + 0.3);
  EXPECT_EQ(manager->player1Score, 0);
  EXPECT_EQ(manager->player2Score, 0);  // the pull-away ended within the slap: no flinch
  EXPECT_TRUE(arrowShown(manager->player2Arrow));
  EXPECT_FALSE(arrowShown(manager->player1Arrow));
  expectNear(at(*blue), blue->attackPos);
  expectNear(at(*red), red->defendPos);

  // The fingers now do the other thing: blue slaps, red pulls away.
  tapBlue();
  EXPECT_TRUE(blue->isAttacking);
  tapRed();
  EXPECT_TRUE(red->isDefending);
}

TEST_F(RoundTest, TheBotPullingAwayInTimeGetsTheTurn) {
  startPlaying(false);
  redAttacks();
  tapRed();
  const double slapped = now();
  bot->isReadyToDefend = false;  // its reaction is timed by hand here
  runTo(slapped + escapeMoment(*red, *bot));
  bot->Defend();
  runTo(slapped + slapLength(*red) + 0.3);
  EXPECT_EQ(manager->player1Score, 0);
  EXPECT_EQ(manager->player2Score, 0);
  EXPECT_TRUE(bot->isReadyToAttack);
  EXPECT_FALSE(bot->isReadyToDefend);
  EXPECT_TRUE(arrowShown(manager->player2Arrow));
  expectNear(at(*bot), bot->attackPos);
}

TEST_F(RoundTest, TheHandIsUnhittableForTheMiddleOfItsPullAway) {
  for (float d : {1.f, 2.f}) {
    SCOPED_TRACE(d);
    startPlaying(true);
    redAttacks();
    blue->SetMultiplier(1.f, d);
    tapBlue();
    const double tapped = now();
    double offAt = -1.0, onAgainAt = -1.0;
    while (now() < tapped + 2.0) {
      h.step();
      if (!hittable(*blue) && offAt < 0.0) offAt = now() - tapped;
      if (hittable(*blue) && offAt >= 0.0 && onAgainAt < 0.0) onAgainAt = now() - tapped;
    }
    const float pull = blue->defendMove.length() * d;
    EXPECT_GE(offAt, 0.3 * pull - 1e-4);
    EXPECT_LE(offAt, 0.3 * pull + kFrame + 1e-4);
    EXPECT_GE(onAgainAt, pull + 0.1 * d - 1e-4);
    EXPECT_LE(onAgainAt, pull + 0.1 * d + 3 * kFrame + 1e-4);
  }
}

TEST_F(RoundTest, ASlapComesDownAfterItsWindUpAndHandsOverTheTurnAtItsEnd) {
  for (float m : {1.f, 1.4f, 1.8f}) {
    SCOPED_TRACE(m);
    startPlaying(true);
    redAttacks();
    red->SetMultiplier(m, 1.f);
    blue->SetDefendColliderOff();  // nothing to hit: the slap runs its whole length
    tapRed();
    const double tapped = now();
    double onAt = -1.0, offAt = -1.0, overAt = -1.0;
    const Ref<Entity> zone(&manager->player1Trigger->entity());
    while (now() < tapped + 3.0) {
      h.step();
      if (zone->activeSelf() && onAt < 0.0) onAt = now() - tapped;
      if (!zone->activeSelf() && onAt >= 0.0 && offAt < 0.0) offAt = now() - tapped;
      if (!red->isAttacking && overAt < 0.0) overAt = now() - tapped;
    }
    const float windUp = red->attackMove1.length() * m, slap = red->attackMove2.length() * m;
    EXPECT_GE(onAt, windUp - 1e-4);
    EXPECT_LE(onAt, windUp + 2 * kFrame);
    EXPECT_GE(offAt, windUp + slap - 1e-4);
    EXPECT_LE(offAt, windUp + slap + 3 * kFrame);
    EXPECT_GE(overAt, slapLength(*red) - 1e-4);
    EXPECT_LE(overAt, slapLength(*red) + 4 * kFrame);
    EXPECT_TRUE(arrowShown(manager->player2Arrow));
  }
}

struct FlinchCase {
  const char* name;
  bool pvp;
  bool redFlinches;  // otherwise blue's hand (human or bot) pulls away for nothing
};

TEST_F(RoundTest, APullAwayWithNoSlapGivesTheOtherSideAPoint) {
  const FlinchCase cases[] = {
      {"human blue, red's turn", true, false},
      {"red, human blue's turn", true, true},
      {"red, the bot's turn", false, true},
  };
  for (const FlinchCase& c : cases) {
    SCOPED_TRACE(c.name);
    startPlaying(c.pvp);
    HandSlapHand* flincher = c.redFlinches ? static_cast<HandSlapHand*>(red) : manager->blueSide();
    if (c.redFlinches) blueAttacks();
    else redAttacks();
    if (c.redFlinches) tapRed();
    else tapBlue();
    ASSERT_TRUE(flincher->isDefending);
    runFor(1.f);
    EXPECT_EQ(manager->player1Score, c.redFlinches ? 0 : 1);
    EXPECT_EQ(manager->player2Score, c.redFlinches ? 1 : 0);
    EXPECT_FALSE(flincher->isDefending);
    // The turn stays where it was; the flincher is back at rest and hittable.
    EXPECT_TRUE(arrowShown(c.redFlinches ? manager->player2Arrow : manager->player1Arrow));
    expectNear(at(*flincher), flincher->defendPos);
    EXPECT_TRUE(hittable(*flincher));
  }
}

TEST_F(RoundTest, ALateBotPullAwayGivesRedAPointAndTheTurn) {
  startPlaying(false);
  redAttacks();
  bot->Defend();  // its pull-away runs out while red is not slapping
  runFor(1.f);
  EXPECT_EQ(manager->player1Score, 1);
  EXPECT_EQ(manager->player2Score, 0);
  EXPECT_TRUE(arrowShown(manager->player1Arrow));
  EXPECT_TRUE(bot->isReadyToDefend);
  expectNear(at(*bot), bot->defendPos);
}

TEST_F(RoundTest, TapsDuringARunningSlapOrPullAwayDoNothing) {
  startPlaying(true);
  redAttacks();
  tapRed();
  const double slapped = now();
  runFor(0.1f);
  tapRed();
  runFor(0.3f);
  tapRed();
  ASSERT_TRUE(runUntil([&] { return !red->isAttacking; }, 2.f));
  EXPECT_NEAR(now() - slapped, slapLength(*red), 4 * kFrame);  // the first slap's length, not restarted
  EXPECT_EQ(manager->player1Score, 1);                          // one slap, one point

  // Blue taps three times while its one pull-away runs: one flinch point.
  runFor(0.3f);
  tapBlue();
  runFor(0.05f);
  tapBlue();
  runFor(0.1f);
  tapBlue();
  runFor(1.f);
  EXPECT_EQ(manager->player1Score, 2);
  EXPECT_EQ(manager->player2Score, 0);
}

// A hand hit while it was pulling away comes back to its defence position and
// stays there: the pull-away's move, still running when the hit came, must
// not carry it off again, and its flinch point never comes.
TEST_F(RoundTest, AHandHitWhilePullingAwayComesBackAndStays) {
  startPlaying(true);
  redAttacks();
  blue->SetMultiplier(1.f, 2.f);  // a slow pull-away: its move outlasts the way back to rest
  tapRed();
  const double slapped = now();
  // Late: the slap comes down while the hand is still within reach.
  runTo(slapped + red->attackMove1.length() - 0.05);
  tapBlue();
  ASSERT_TRUE(blue->isDefending);
  ASSERT_TRUE(runUntil([&] { return manager->player1Score == 1; }, 0.5f));
  EXPECT_FALSE(blue->isDefending);
  EXPECT_TRUE(hittable(*blue));

  runFor(HandSlapHand::kRestMoveSeconds + kFrame);
  for (int frame = 0; frame < 90; ++frame) {
    expectNear(at(*blue), blue->defendPos);
    h.step();
  }
  EXPECT_EQ(manager->player1Score, 1);
  EXPECT_EQ(manager->player2Score, 0);
  EXPECT_TRUE(hittable(*blue));
}

TEST_F(RoundTest, TheBotHitBeforeItReactsNeverPullsAway) {
  startPlaying(false, 0);
  redAttacks();
  tapRed();
  ASSERT_TRUE(runUntil([&] { return bot->isCallPending("Defend"); }, 1.f));
  bot->GotHit();
  EXPECT_FALSE(bot->isCallPending("Defend"));
  EXPECT_TRUE(bot->isReadyToDefend);
  runFor(1.f);
  EXPECT_FALSE(bot->isDefending);
  expectNear(at(*bot), bot->defendPos);
}

// A pull-away that outlasts the slap it escaped still costs its flinch point,
// but the hand, handed the turn meanwhile, comes back to its attack position.
TEST_F(RoundTest, APullAwayOutlastingTheSlapEndsInAttackPosition) {
  startPlaying(true);
  redAttacks();
  blue->SetMultiplier(1.f, 2.f);  // a pull-away longer than the whole slap
  tapRed();
  const double slapped = now();
  runTo(slapped + 0.05);
  tapBlue();
  ASSERT_TRUE(runUntil([&] { return arrowShown(manager->player2Arrow); }, 2.f));  // the slap missed
  EXPECT_TRUE(blue->isDefending);
  ASSERT_TRUE(runUntil([&] { return !blue->isDefending; }, 2.f));
  runFor(HandSlapHand::kPullBackSeconds * 3.f);
  EXPECT_EQ(manager->player1Score, 1);
  EXPECT_EQ(manager->player2Score, 0);
  expectNear(at(*blue), blue->attackPos);
  tapBlue();
  EXPECT_TRUE(blue->isAttacking);
}
